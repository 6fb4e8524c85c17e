/*
 * Builds two rows of chips that poll the selection instead of being told about it. While Slate
 * draws them, each chip's enabled state and colour call RefrescarSeleccionAncla, which reads the
 * editor's selection and its common anchor once per frame and keeps them in Seleccion, ComunH and
 * ComunV. A click goes to ElegirAnclaSelector, which forces a fresh read, sets the anchor on the
 * surviving actors and then notifies the content. SelloRefresco ties these together: set to -1, it
 * makes the next query read again.
 */
#include "Venue/StravikSelectorAncla.h"

#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikRecursos.h"
#include "Language/StravikIdioma.h"
#include "Venue/StravikAncla.h"
#include "Venue/StravikEditorContenido.h"

#include "Core/CoreGlobals.h"
#include "Engine/Actor.h"
#include "Slate/Fonts/Font.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/STextBlock.h"
#include "UMG/UserWidget.h"

IMPLEMENT_CLASS(UStravikSelectorAncla, "/Script/Stravik", CLASS_None)

void UStravikSelectorAncla::BindMembers(TClassBuilder<UStravikSelectorAncla>& B)
{
    // Being a registered property makes the objects in this list visible to the garbage collector;
    // transient keeps them out of saved data.
    B.Property<&UStravikSelectorAncla::Recursos>("Recursos", CPF_Transient | CPF_Private);
}

namespace
{
    constexpr const char* RutaChipN = "/Game/Kestrune/UI/MI_UI_Chip_N.MI_UI_Chip_N";
    constexpr const char* RutaChipH = "/Game/Kestrune/UI/MI_UI_Chip_H.MI_UI_Chip_H";
    constexpr const char* RutaChipP = "/Game/Kestrune/UI/MI_UI_Chip_P.MI_UI_Chip_P";
    constexpr const char* RutaSemiBold = "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-SemiBold_Font.SairaSemiCondensed-SemiBold_Font";
    constexpr const char* RutaMedium = "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-Medium_Font.SairaSemiCondensed-Medium_Font";
    // A label's position is the anchor value itself: it is compared with ComunH or ComunV and
    // passed to FijarAncla unchanged, so reordering the labels changes what a click sets.
    constexpr const char* EtiquetasX[3] = {"LEFT", "CENTER", "RIGHT"};
    constexpr const char* EtiquetasZ[3] = {"BOTTOM", "CENTER", "TOP"};
    const FLinearColor ChipElegido(1.0f, 1.0f, 1.0f, 1.0f);
    const FLinearColor ChipApagado(0.45f, 0.45f, 0.5f, 1.0f);

    FSlateBrush BrochaDe(UObject* Material)
    {
        FSlateBrush Brocha;
        Brocha.SetResourceObject(Material);
        return Brocha;
    }

    // The loaded font in its "Default" typeface, or the engine's default font, at that size and spacing.
    FSlateFontInfo FuenteDe(UObject* Recurso, int32_t Espaciado)
    {
        // Starts from the engine font, so a null resource or one that is not a font simply keeps
        // it.
        FSlateFontInfo Fuente = FuentePorDefecto("Regular", 8.0f, Espaciado);
        if (auto* Cargada = Cast<UFont>(Recurso))
        {
            Fuente.FontObject = Cargada;
            Fuente.TypefaceFontName = FName("Default");
        }
        return Fuente;
    }
}

// The style and both fonts have to be filled before the rows at the end are created, because the
// titles and chips take them while they are being built.
std::shared_ptr<SWidget> UStravikSelectorAncla::RebuildWidget()
{
    Recursos.clear();
    UObject* ChipN = CargarRecurso(this, RutaChipN);
    UObject* ChipH = CargarRecurso(this, RutaChipH);
    UObject* ChipP = CargarRecurso(this, RutaChipP);
    UObject* SemiBold = CargarRecurso(this, RutaSemiBold);
    UObject* Medium = CargarRecurso(this, RutaMedium);

    EstiloChip = FButtonStyle::GetDefault();
    EstiloChip.SetNormal(BrochaDe(ChipN)).SetHovered(BrochaDe(ChipH)).SetPressed(BrochaDe(ChipP));
    // A disabled chip reuses the normal material at 40% opacity, so it needs no material of its
    // own.
    FSlateBrush Apagada = BrochaDe(ChipN);
    Apagada.TintColor = FLinearColor(1.0f, 1.0f, 1.0f, 0.4f);
    EstiloChip.SetDisabled(Apagada);
    EstiloChip.SetNormalForeground(FLinearColor(0.49f, 0.56f, 0.71f, 1.0f))
        .SetHoveredForeground(FLinearColor(0.9f, 0.86f, 1.0f, 1.0f))
        .SetPressedForeground(FLinearColor(0.9f, 0.98f, 1.0f, 1.0f))
        .SetDisabledForeground(FLinearColor(0.3f, 0.33f, 0.4f, 1.0f))
        .SetNormalPadding(FMargin(2.0f, 3.0f, 2.0f, 3.0f))
        .SetPressedPadding(FMargin(2.0f, 3.0f, 2.0f, 3.0f));
    FuenteChip = FuenteDe(SemiBold, 20);
    FuenteTitulo = FuenteDe(Medium, 80);

    return SNew(SVerticalBox)
           + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 3.0f))[CrearTituloFila("MEASURE X FROM")]
           + SVerticalBox::Slot().AutoHeight()[CrearFilaChips(0, EtiquetasX)]
           + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 6.0f, 0.0f, 3.0f))[CrearTituloFila("MEASURE Z FROM")]
           + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))[CrearFilaChips(1, EtiquetasZ)];
}

std::shared_ptr<SWidget> UStravikSelectorAncla::CrearTituloFila(const char* Titulo) const
{
    // The lambda keeps the bare pointer and reads it at each evaluation, so Titulo must be a
    // string literal or live as long as the widget.
    return SNew(STextBlock)
        .Text_Lambda([Titulo] { return Traducir(Titulo); })
        .Font(FuenteTitulo)
        .ColorAndOpacity(FLinearColor(0.55f, 0.62f, 0.78f, 1.0f));
}

// Taking the labels as a reference to an array of exactly three makes the compiler reject a list
// that does not match the loop.
std::shared_ptr<SWidget> UStravikSelectorAncla::CrearFilaChips(int32_t Eje, const char* const (&Etiquetas)[3])
{
    std::shared_ptr<SHorizontalBox> Fila = SNew(SHorizontalBox);
    for (int32_t Indice = 0; Indice < 3; ++Indice)
    {
        Fila->AddSlot().FillWidth(1.0f).Padding(FMargin(2.0f, 0.0f, 2.0f, 0.0f))[CrearChipAncla(Eje, Indice, Etiquetas[Indice])];
    }
    return Fila;
}

// Eje 0 is the X row, matched with ComunH, and Eje 1 the Z row, matched with ComunV. Etiqueta is
// captured as a bare pointer, so it too must outlive the chip.
std::shared_ptr<SWidget> UStravikSelectorAncla::CrearChipAncla(int32_t Eje, int32_t Indice, const char* Etiqueta)
{
    // The Slate chips may outlive the selector: they hold it weakly.
    const TWeakObjectPtr<UStravikSelectorAncla> Debil(this);
    return SNew(SBox)
        .MinDesiredHeight(22.0f)
        [
            SNew(SButton)
                .ButtonStyle(&EstiloChip)
                .HAlign(HAlign_Center)
                .VAlign(VAlign_Center)
                .IsFocusable(false)
                .IsEnabled_Lambda([Debil] {
                    UStravikSelectorAncla* Selector = Debil.Get();
                    if (!Selector) return false;
                    // Both attributes refresh first because neither can count on the other having
                    // run; after the first query of a frame the call returns at once.
                    Selector->RefrescarSeleccionAncla();
                    return !Selector->Seleccion.empty();
                })
                .ButtonColorAndOpacity_Lambda([Debil, Eje, Indice] {
                    UStravikSelectorAncla* Selector = Debil.Get();
                    if (!Selector) return FSlateColor(Indice == 1 ? ChipElegido : ChipApagado);
                    Selector->RefrescarSeleccionAncla();
                    // With ComunV at 2 the Z row lights TOP and dims the other two; -1 equals no
                    // index, so the whole row stays dim.
                    return FSlateColor(Indice == (Eje == 1 ? Selector->ComunV : Selector->ComunH) ? ChipElegido : ChipApagado);
                })
                .OnClicked_Lambda([Debil, Eje, Indice] {
                    // Only the clicked row carries a value: RIGHT on the X row calls
                    // ElegirAnclaSelector(2, -1), which leaves Z alone.
                    if (UStravikSelectorAncla* Selector = Debil.Get()) Selector->ElegirAnclaSelector(Eje == 0 ? Indice : -1, Eje == 1 ? Indice : -1);
                    return FReply::Handled();
                })
                [
                    SNew(STextBlock)
                        .Text_Lambda([Etiqueta] { return Traducir(Etiqueta); })
                        .Font(FuenteChip)
                        .ColorAndOpacity(FSlateColor::UseForeground())
                ]
        ];
}

void UStravikSelectorAncla::ReleaseSlateResources(bool bReleaseChildren)
{
    Super::ReleaseSlateResources(bReleaseChildren);
    Recursos.clear();
    Seleccion.clear();
}

// Seleccion holds weak pointers because an actor can be destroyed between this read and a later
// use.
void UStravikSelectorAncla::RefrescarSeleccionAncla()
{
    const int64_t Frame = static_cast<int64_t>(GFrameCounter);
    if (Frame == SelloRefresco) return;
    SelloRefresco = Frame;
    Seleccion.clear();
    // Reset before the lookup, so an empty selection cannot keep the anchor of the previous one.
    ComunH = ComunV = -1;
    const std::vector<AActor*> Actores = SeleccionadasDeEditor(BuscarEditorContenido(GetWorld(), Editor));
    Seleccion.assign(Actores.begin(), Actores.end());
    if (!Actores.empty()) UStravikAncla::AnclaDeSeleccion(Actores, ComunH, ComunV);
}

void UStravikSelectorAncla::ElegirAnclaSelector(int32_t H, int32_t V)
{
    // No frame number is -1, so this forces a read: the click acts on the selection as it is now,
    // not as it was when the chips were drawn earlier in the frame.
    SelloRefresco = -1;
    RefrescarSeleccionAncla();
    std::vector<AActor*> Vivas;
    for (const TWeakObjectPtr<AActor>& Pantalla : Seleccion)
    {
        if (AActor* Viva = Pantalla.Get()) Vivas.push_back(Viva);
    }
    // With nothing alive to change, the content is not called and no unsaved change is marked.
    if (Vivas.empty()) return;
    UStravikAncla::FijarAncla(Vivas, H, V);
    // The cached common anchor is now out of date. It is invalidated here, before the content
    // calls, because the widget may not survive them.
    SelloRefresco = -1;
    // The content's functions may rebuild or release this widget: nothing of it is needed after them but weak links.
    const TWeakObjectPtr<UUserWidget> Contenedor(GetTypedOuter<UUserWidget>());
    // Copied to a local because the member goes away with the widget if the first call releases
    // it.
    const TWeakObjectPtr<AActor> EditorVivo = Editor;
    LlamarSinParametros(Contenedor.Get(), "ActualizarInspector");
    LlamarSinParametros(EditorVivo.Get(), "CalcPivote");
    MarcarCambiosSinGuardar(Contenedor.Get());
}
