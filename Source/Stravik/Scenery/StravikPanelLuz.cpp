/*
 * Builds the Slate controls that edit the ambient level and the model lights' brightness and
 * colour, and decides which of them show. RebuildWidget prepares fonts and styles in the panel,
 * then assembles the rows from small builders that take those styles from it. A number entered in
 * a field built here is checked, handed to the row's own setter, which clamps it into
 * AjustesEscenografia(), and then the unsaved mark is set. Nothing is cached on the way back: the
 * fields and the colour swatch read those same settings through lambdas, and the visibility tests
 * are polled in the same way.
 */
#include "Scenery/StravikPanelLuz.h"

#include "Language/StravikIdioma.h"
#include "Scenery/StravikCielo.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaMundo.h"
#include "Scenery/StravikLuces.h"
#include "Scenery/StravikPanelDiaNoche.h"
#include "Scenery/StravikPanelEscenografia.h"

#include "Engine/World.h"
#include "Object/ObjectGlobals.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/SImage.h"
#include "Slate/Widgets/SSpinBox.h"
#include "Slate/Widgets/STextBlock.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_CLASS(UStravikPanelLuz, "/Script/Stravik", CLASS_None)

namespace
{
    const FLinearColor ColorMensaje(0.69f, 0.76f, 0.89f, 1.0f);

    // No world counts as not playing, so the visibility tests below then show the panel and its
    // controls, as they do in a designer.
    bool EsMundoDeJuego(const UWorld* Mundo)
    {
        if (!Mundo) return false;
        switch (Mundo->WorldType)
        {
        case EWorldType::Game:
        case EWorldType::PIE:
        case EWorldType::GamePreview:
        case EWorldType::GameRPC: return true;
        default: return false;
        }
    }

    // Collapsed, unlike Hidden, also gives up the widget's space, so parts that do not show leave
    // no gap.
    EVisibility Mostrar(bool bMostrar)
    {
        return bMostrar ? EVisibility::Visible : EVisibility::Collapsed;
    }

    // A panel function read through a weak reference, false once the panel is gone.
    std::function<EVisibility()> Ver(const TWeakObjectPtr<UStravikPanelLuz>& Debil, bool (UStravikPanelLuz::*Prueba)() const)
    {
        // Slate may still poll this after the panel object is gone, so the weak pointer is
        // resolved on each call. Taking the test as a member pointer lets the Mostrar functions of
        // the panel share one wrapper.
        return [Debil, Prueba] {
            const UStravikPanelLuz* Panel = Debil.Get();
            return Mostrar(Panel && (Panel->*Prueba)());
        };
    }

    // One row of label, number field and RESET. Fila 0 is the ambient level, 0 to 1, which can be
    // edited at any time; another value is the model lights' brightness, 0 to 10, disabled while
    // HayLucesModelo is false. The lambdas capture bAmbiente alone and look the settings up on
    // each call.
    std::shared_ptr<SWidget> FilaLuz(UStravikPanelLuz& Panel, const char* Etiqueta, int32_t Fila)
    {
        const bool bAmbiente = Fila == 0;
        // An exponent above 1 gives the low values more of the slider's travel: with 3, the middle
        // of the ambient slider is 0.5 cubed, about 0.125, so small levels can be set finely.
        const FSTRVCampoLuz Campo = bAmbiente ? FSTRVCampoLuz{0.0f, 1.0f, 3.0f, 0.001f, 3} : FSTRVCampoLuz{0.0f, 10.0f, 2.0f, 0.01f, 2};
        std::function<float()> Valor = [bAmbiente] { return bAmbiente ? AjustesEscenografia().LuzAmbiente : AjustesEscenografia().BrilloLuces; };
        // Clamps here as well, so the stored range does not depend on the field's own limits.
        // std::clamp does not stop NaN; ConstruirCampoLuz turns that away before it calls a
        // setter.
        std::function<void(float)> Fijar = [bAmbiente](float Nuevo) {
            FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
            (bAmbiente ? Ajustes.LuzAmbiente : Ajustes.BrilloLuces) = std::clamp(Nuevo, 0.0f, bAmbiente ? 1.0f : 10.0f);
        };
        // ConMarca runs the reset and then marks the change; the chip button by itself marks
        // nothing.
        const std::function<void()> Reiniciar = ConMarca(Panel, [bAmbiente] {
            FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
            if (bAmbiente)
            {
                Ajustes.LuzAmbiente = 0.03f;
                return;
            }
            // This is also the reset of the three colour fields, which have none of their own:
            // brightness and colour go back together.
            Ajustes.BrilloLuces = 1.0f;
            Ajustes.ColorLuces = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
        });
        return SNew(SHorizontalBox)
            + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center)[SNew(SBox).WidthOverride(98.0f)[ConstruirEtiquetaSeccion(Panel, Etiqueta)]]
            + SHorizontalBox::Slot().FillWidth(1.0f)
            [
                ConstruirCampoLuz(Panel, Campo, std::move(Valor), std::move(Fijar), bAmbiente ? std::function<bool()>() : &HayLucesModelo)
            ]
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(4.0f, 0.0f, 0.0f, 0.0f))
            [
                SNew(SBox).WidthOverride(54.0f)[ConstruirBotonChip(Panel, "RESET", Reiniciar)]
            ];
    }

    // One channel of the lights' colour as a whole number from 0 to 255. Canal must be 0, 1 or 2,
    // since it indexes both tables. The number is scaled straight into the linear colour, without
    // gamma conversion: 128 is stored as about 0.502, and 0.502 times 255 plus 0.5, floored, reads
    // 128 again. Without the added 0.5, a product just under a whole number would show one too
    // low.
    std::shared_ptr<SWidget> CampoColor(UStravikPanelLuz& Panel, int32_t Canal)
    {
        const char* Letras[] = {"R", "G", "B"};
        const FLinearColor Colores[] = {FLinearColor(1.0f, 0.35f, 0.35f, 1.0f), FLinearColor(0.35f, 1.0f, 0.4f, 1.0f), FLinearColor(0.45f, 0.62f, 1.0f, 1.0f)};
        // Returns a reference, so the same selector serves both to read the setting and to write
        // it.
        const auto CanalDe = [Canal](FLinearColor& Color) -> float& { return Canal == 0 ? Color.R : Canal == 1 ? Color.G : Color.B; };
        return SNew(SHorizontalBox)
            + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(0.0f, 0.0f, 3.0f, 0.0f))
            [
                SNew(STextBlock).Text(Letras[Canal]).Font(Panel.FuenteBoton).ColorAndOpacity(Colores[Canal])
            ]
            + SHorizontalBox::Slot().FillWidth(1.0f).VAlign(VAlign_Center)
            [
                ConstruirCampoLuz(
                    Panel, FSTRVCampoLuz{0.0f, 255.0f, 1.0f, 1.0f, 0},
                    [CanalDe] { return std::floor(CanalDe(AjustesEscenografia().ColorLuces) * 255.0f + 0.5f); },
                    [CanalDe](float Valor) { CanalDe(AjustesEscenografia().ColorLuces) = std::clamp(Valor, 0.0f, 255.0f) * 0.003921569f; },
                    &HayLucesModelo)
            ];
    }
}

// The title starts without a background; FondoTitulo is an editable property, so content can give
// it one.
UStravikPanelLuz::UStravikPanelLuz()
{
    FondoTitulo.DrawAs = ESlateBrushDrawType::NoDrawType;
}

// Only the look of the header is open to editing. The other fonts and styles are not bound, as
// RebuildWidget sets them anew each time. Transient keeps Recursos out of saved content.
void UStravikPanelLuz::BindMembers(TClassBuilder<UStravikPanelLuz>& B)
{
    B.Property<&UStravikPanelLuz::FondoTitulo>("FondoTitulo", CPF_Edit);
    B.Property<&UStravikPanelLuz::RellenoTitulo>("RellenoTitulo", CPF_Edit);
    B.Property<&UStravikPanelLuz::FuenteSeccion>("FuenteSeccion", CPF_Edit);
    B.Property<&UStravikPanelLuz::ColorSeccion>("ColorSeccion", CPF_Edit);
    B.Property<&UStravikPanelLuz::Recursos>("Recursos", CPF_Transient | CPF_Private);
}

// IsValid also rejects a panel that has been destroyed, and a new one is made then. Exterior
// matters only at that moment: a later call with another outer gets the existing panel, still
// under its first one.
UStravikPanelLuz* ObtenerPanelLuz(USTRVEscenografiaMundo* Mundo, UObject* Exterior)
{
    if (!Mundo) return nullptr;
    if (!IsValid(Mundo->PanelLuz))
    {
        Mundo->PanelLuz = NewObject<UStravikPanelLuz>(Exterior ? Exterior : static_cast<UObject*>(Mundo));
        Mundo->PanelLuz->bEnPanelLateral = true;
    }
    return Mundo->PanelLuz;
}

// For a panel placed by content, a game world without a model collapses the whole widget, header
// included, whatever the other tests answer.
bool UStravikPanelLuz::MostrarPanel() const
{
    return bEnPanelLateral || !EsMundoDeJuego(GetWorld()) || HayModeloCargado();
}

// In the side panel of a game world exactly one of this and MostrarControles is true; outside a
// game world the message stays away.
bool UStravikPanelLuz::MostrarMensaje() const
{
    return bEnPanelLateral && EsMundoDeJuego(GetWorld()) && !HayModeloCargado();
}

bool UStravikPanelLuz::MostrarCabecera() const
{
    return !bEnPanelLateral;
}

// Outside a game world the controls show even when folded. In play the side panel goes by the
// model and the placed one by bAbierto alone, because MostrarPanel already hides the latter when
// no model is loaded.
bool UStravikPanelLuz::MostrarControles() const
{
    if (!EsMundoDeJuego(GetWorld())) return true;
    return bEnPanelLateral ? HayModeloCargado() : bAbierto;
}

void UStravikPanelLuz::ReleaseSlateResources(bool bReleaseChildren)
{
    Super::ReleaseSlateResources(bReleaseChildren);
    Recursos.clear();
}

// The fonts and styles must be filled before the rows are built, since the builders read them from
// the panel at that moment. The folded state survives a rebuild because bAbierto lives in the
// panel and not in a widget.
std::shared_ptr<SWidget> UStravikPanelLuz::RebuildWidget()
{
    Recursos.clear();
    FuenteEtiqueta = FuenteDePanel(this, EscenografiaFuentes::Medium, 8.0f, 80, "Regular");
    FuenteBoton = FuenteDePanel(this, EscenografiaFuentes::SemiBold, 8.0f, 20, "Bold");
    FuenteNumero = FuenteDePanel(this, EscenografiaFuentes::Mono, 9.0f, 0, "Regular");
    // A font chosen by content is kept; the default goes in only while no font object is set.
    if (!FuenteSeccion.FontObject) FuenteSeccion = FuenteDePanel(this, EscenografiaFuentes::SemiBold, 9.0f, 0, "Bold");
    EstiloChip = CrearEstiloBoton(this, "Chip", FLinearColor(0.04f, 0.06f, 0.14f, 1.0f), FMargin(4.0f, 2.0f, 4.0f, 2.0f));
    EstiloSpin = CrearEstiloSpin(FMargin(5.0f, 1.0f, 5.0f, 1.0f));

    TWeakObjectPtr<UStravikPanelLuz> Debil(this);
    return SNew(SBox)
        .Visibility_Lambda(Ver(Debil, &UStravikPanelLuz::MostrarPanel))
    [
        SNew(SVerticalBox)
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 2.0f, 0.0f, 4.0f))
        [
            SNew(STextBlock)
                .Visibility_Lambda(Ver(Debil, &UStravikPanelLuz::MostrarMensaje))
                .Text_Lambda([] { return Traducir("Load a 3D model in SCENERY (3D editor, SPACE) to adjust its light and the day / night."); })
                .Font(FuenteBoton)
                .AutoWrapText(true)
                .ColorAndOpacity(ColorMensaje)
        ]
        + SVerticalBox::Slot().AutoHeight()
        [
            SNew(SButton)
                .Visibility_Lambda(Ver(Debil, &UStravikPanelLuz::MostrarCabecera))
                .ButtonStyle(&FAppStyle::GetWidgetStyle<FButtonStyle>("NoBorder"))
                .ContentPadding(FMargin(0.0f))
                .IsFocusable(false)
                .OnClicked_Lambda([Debil] {
                    // Only the flag flips here; the arrow in the title and the visibility of the
                    // controls follow when they are next polled.
                    if (UStravikPanelLuz* Panel = Debil.Get()) Panel->bAbierto = !Panel->bAbierto;
                    return FReply::Handled();
                })
            [
                SNew(SBorder)
                    .BorderImage(&FondoTitulo)
                    .Padding(RellenoTitulo)
                [
                    SNew(STextBlock)
                        .Text_Lambda([Debil] {
                            const UStravikPanelLuz* Panel = Debil.Get();
                            return std::string(Panel && Panel->bAbierto ? "v  " : ">  ") + Traducir("SCENERY LIGHT");
                        })
                        .Font(FuenteSeccion)
                        .ColorAndOpacity(ColorSeccion)
                ]
            ]
        ]
        + SVerticalBox::Slot().AutoHeight()
        [
            SNew(SVerticalBox)
                .Visibility_Lambda(Ver(Debil, &UStravikPanelLuz::MostrarControles))
            + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 6.0f, 0.0f, 2.0f))[FilaLuz(*this, "AMBIENT", 0)]
            + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 2.0f, 0.0f, 2.0f))[FilaLuz(*this, "MODEL LIGHTS", 1)]
            + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 2.0f))
            [
                SNew(SHorizontalBox)
                + SHorizontalBox::Slot().FillWidth(1.0f)[ConstruirEtiquetaSeccion(*this, "LIGHTS COLOR")]
                + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center)
                [
                    SNew(SBox)
                        .WidthOverride(46.0f)
                        .HeightOverride(10.0f)
                    [
                        SNew(SImage)
                            .Image(FAppStyle::GetBrush("WhiteBrush"))
                            .ColorAndOpacity_Lambda([] { return FSlateColor(AjustesEscenografia().ColorLuces); })
                    ]
                ]
            ]
            + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 2.0f, 0.0f, 4.0f))
            [
                SNew(SHorizontalBox)
                + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(0.0f, 0.0f, 3.0f, 0.0f))[CampoColor(*this, 0)]
                + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(2.0f, 0.0f, 2.0f, 0.0f))[CampoColor(*this, 1)]
                + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(3.0f, 0.0f, 0.0f, 0.0f))[CampoColor(*this, 2)]
            ]
            + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))[ConstruirPanelDiaNoche(*this)]
        ]
    ];
}

// Texto is the untranslated text. It goes through Traducir on each read, so the label is not tied
// to the language in use when it was built.
std::shared_ptr<SWidget> ConstruirEtiquetaSeccion(const UStravikPanelLuz& Panel, const std::string& Texto)
{
    return SNew(STextBlock).Text_Lambda([Texto] { return Traducir(Texto); }).Font(Panel.FuenteEtiqueta).ColorAndOpacity(EscenografiaColores::Etiqueta);
}

// Accion runs as given, so a caller that changes the scenery wraps it in ConMarca first, as
// FilaLuz does for RESET.
std::shared_ptr<SWidget> ConstruirBotonChip(const UStravikPanelLuz& Panel, const std::string& Texto, std::function<void()> Accion)
{
    return CrearBotonTexto(Panel.FuenteBoton, Texto, Panel.EstiloChip, std::move(Accion), 20.0f);
}

// Valor supplies the number shown and Fijar is the only way in; an empty Activo leaves the field
// enabled. Campo is read only while building, so it may be a temporary. Typing and dragging share
// one range.
std::shared_ptr<SWidget> ConstruirCampoLuz(UStravikPanelLuz& Panel, const FSTRVCampoLuz& Campo, std::function<float()> Valor,
                                           std::function<void(float)> Fijar, std::function<bool()> Activo)
{
    // Each step while dragging or typing, and the commit, store and mark.
    const std::function<void(float)> Guardar = [Fijar = std::move(Fijar), Marca = ConMarca(Panel, [] {})](float Nuevo) {
        // Comes first so that a rejected number is neither stored nor marked as a change.
        if (!NumeroDeCampoValido(Nuevo)) return;
        Fijar(Nuevo);
        Marca();
    };
    // The spin box is given the address of the panel's style, so that style has to be a member and
    // not a local. Equal minimum and maximum decimals fix the format: an ambient level of 0.03
    // shows as 0.030.
    return SNew(SBox)
               .MinDesiredHeight(20.0f)
           [
               SNew(SSpinBox<float>)
                   .Style(&Panel.EstiloSpin)
                   .Font(Panel.FuenteNumero)
                   .IsEnabled_Lambda([Activo = std::move(Activo)] { return !Activo || Activo(); })
                   .MinValue(Campo.Minimo)
                   .MaxValue(Campo.Maximo)
                   .MinSliderValue(Campo.Minimo)
                   .MaxSliderValue(Campo.Maximo)
                   .SliderExponent(Campo.Exponente)
                   .Delta(Campo.Paso)
                   .MinFractionalDigits(std::optional<int32_t>(Campo.Decimales))
                   .MaxFractionalDigits(std::optional<int32_t>(Campo.Decimales))
                   .Value_Lambda(std::move(Valor))
                   .OnValueChanged_Lambda(Guardar)
                   .OnValueCommitted_Lambda([Guardar](float Nuevo, ETextCommit::Type) { Guardar(Nuevo); })
           ];
}
