/*
 * Shows one picture at a time in the library's CapaVisor layer and keeps the texture cache from
 * filling with full-size pictures. Two keys on the library drive it: VisorUrl is what the layer
 * shows now, and VisorUrlCargada is the last remote picture opened, which outlives closing.
 * Opening evicts, records the keys and then builds the layer, in that order, because the builder
 * reads its key from VisorUrl. The built widgets poll for their brush through a weak pointer.
 */
#include "Library/StravikVisorLibreria.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikImagenesLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikMarcoLibreria.h"

#include "Core/CaseBlind.h"
#include "Render/Textures/Texture.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SImage.h"
#include "Slate/Widgets/SNullWidget.h"
#include "Slate/Widgets/SOverlay.h"
#include "Slate/Widgets/SScaleBox.h"

namespace
{
    const FLinearColor TinteVisor(0.0f, 0.005f, 0.02f, 0.94f);

    // Drops the brush before its texture, so the brush map never holds an entry for a texture
    // already marked as garbage. A Url in neither map changes nothing.
    void Desalojar(UStravikLibreria& Libreria, const std::string& Url)
    {
        Libreria.Pinceles.erase(Url);
        if (const auto Textura = Libreria.Texturas.find(Url); Textura != Libreria.Texturas.end())
        {
            if (IsValid(Textura->second)) Textura->second->MarkAsGarbage();
            Libreria.Texturas.erase(Textura);
        }
    }
}

bool EsClaveCaptura(std::string_view Clave)
{
    return CaseBlind::Equals(Clave, "#captura");
}

void AbrirVisor(UStravikLibreria& Libreria, const std::string& Clave)
{
    if (Clave.empty()) return;
    // Must run before VisorUrlCargada is overwritten below. Opening A and then B evicts A; closing
    // and reopening B keeps B.
    if (!Libreria.VisorUrlCargada.empty() && !CaseBlind::Equals(Libreria.VisorUrlCargada, Clave)) Desalojar(Libreria, Libreria.VisorUrlCargada);
    if (!EsClaveCaptura(Clave)) Libreria.VisorUrlCargada = Clave;
    Libreria.VisorUrl = Clave;
    // Without a layer the keys are still recorded, and only the display is skipped.
    if (Libreria.CapaVisor) Libreria.CapaVisor->SetContent(ConstruirVisor(Libreria));
}

// Leaves VisorUrlCargada and the cached picture alone, so the same picture can be shown again
// without a new load; eviction waits for the next different key.
void CerrarVisor(UStravikLibreria& Libreria)
{
    Libreria.VisorUrl.clear();
    if (Libreria.CapaVisor) Libreria.CapaVisor->SetContent(SNullWidget::NullWidget);
}

std::shared_ptr<SWidget> ConstruirVisor(UStravikLibreria& Libreria)
{
    // A copy, because the brush lambda outlives this call and CerrarVisor clears VisorUrl.
    const std::string Clave = Libreria.VisorUrl;
    // The result is not used: the picture reaches the widgets through PincelDeImagen below. The
    // share picture is not remote and skips this call.
    if (!EsClaveCaptura(Clave)) ImagenRemota(Libreria, Clave);
    const TWeakObjectPtr<UStravikLibreria> Debil(&Libreria);
    const auto Pincel = [Debil, Clave]() -> const FSlateBrush* {
        UStravikLibreria* Viva = Debil.Get();
        return Viva ? PincelDeImagen(*Viva, Clave) : nullptr;
    };
    const std::function<void()> Cerrar = ConLibreria(Libreria, [](UStravikLibreria& L) { CerrarVisor(L); });
    // The text and the picture are at most HitTestInvisible, so a press on either falls through to
    // this border and closes the viewer. Their visibilities test the same brush in opposite ways,
    // so one replaces the other.
    return SNew(SBorder)
        .BorderImage(FCoreStyle::Get().GetBrush("WhiteBrush"))
        .BorderBackgroundColor(TinteVisor)
        .Padding(FMargin(16.0f, 12.0f, 16.0f, 16.0f))
        .OnMouseButtonDown_Lambda([Cerrar](const FGeometry&, const FPointerEvent&) {
            Cerrar();
            return FReply::Handled();
        })
    [
        SNew(SVerticalBox)
        + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Right).Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
        [
            CrearBoton(EstiloLibreria().BotonBtn, "CLOSE", true, Cerrar)
        ]
        + SVerticalBox::Slot().FillHeight(1.0f)
        [
            SNew(SOverlay)
            + SOverlay::Slot().HAlign(HAlign_Center).VAlign(VAlign_Center)
            [
                SNew(SBox).Visibility_Lambda([Pincel] { return Pincel() ? EVisibility::Collapsed : EVisibility::HitTestInvisible; })
                [
                    CrearTexto(Traducir("Loading the image..."), ColorSuave, false)
                ]
            ]
            + SOverlay::Slot()
            [
                SNew(SScaleBox)
                    .Stretch(EStretch::ScaleToFit)
                    .StretchDirection(EStretchDirection::Both)
                    .Visibility_Lambda([Pincel] { return Pincel() ? EVisibility::HitTestInvisible : EVisibility::Collapsed; })
                [
                    SNew(SImage).Image_Lambda([Pincel] { return Pincel() ? Pincel() : FCoreStyle::Get().GetBrush("NoBorder"); })
                ]
            ]
        ]
    ];
}

std::shared_ptr<SWidget> ImagenClicable(std::shared_ptr<SWidget> Imagen, std::function<void()> Accion)
{
    return SNew(SBorder)
        .BorderImage(FCoreStyle::Get().GetBrush("NoBorder"))
        .Padding(FMargin(0.0f))
        .Cursor(EMouseCursor::Hand)
        .ToolTipText(Traducir("Click to see it full size"))
        .OnMouseButtonDown_Lambda([Accion = std::move(Accion)](const FGeometry&, const FPointerEvent& Evento) {
            // An empty Accion also leaves the press unhandled, since calling an empty
            // std::function would throw.
            if (Evento.GetEffectingButton() != EKeys::LeftMouseButton || !Accion) return FReply::Unhandled();
            Accion();
            return FReply::Handled();
        })
    [
        std::move(Imagen)
    ];
}
