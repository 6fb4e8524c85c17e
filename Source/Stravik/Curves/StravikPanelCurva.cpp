/*
 * Builds the curve section of a panel: chips, entry fields and a profile drawing that show and
 * edit the curve settings of the current selection. RebuildWidget makes the whole widget tree in
 * one go, with a row for each segment index up to MaxTramosCurva, and visibility lambdas then
 * decide what is on screen. Text, highlights and enabled state that can change are read back
 * through Leido, which refreshes the selection before Ajustes and Plan are looked at. Edits travel
 * the other way: a chip click or a committed entry hands AplicarASeleccion a function that changes
 * one FSTRVCurvaSlice. The lambdas hold the panel weakly and have an answer for when it is gone,
 * while the functions that create widgets need it alive.
 */
#include "Curves/StravikPanelCurva.h"

#include "Curves/SSTRVPerfilCurva.h"
#include "Curves/StravikEdicionCurva.h"
#include "Curves/StravikPanelCurvaSeleccion.h"
#include "Curves/StravikTextosCurva.h"
#include "Interface/StravikRecursos.h"
#include "Language/StravikIdioma.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/SEditableTextBox.h"
#include "Slate/Widgets/STextBlock.h"

#include <cmath>
#include <cstdio>
#include <string>

IMPLEMENT_CLASS(UStravikPanelCurva, "/Script/Stravik", CLASS_None)

void UStravikPanelCurva::BindMembers(TClassBuilder<UStravikPanelCurva>& B)
{
    // Transient keeps the list out of saved data. It belongs to one build of the widgets:
    // RebuildWidget empties it before loading, and ReleaseSlateResources empties it again.
    B.Property<&UStravikPanelCurva::Recursos>("Recursos", CPF_Transient | CPF_Private);
}

namespace
{
    using FPanelDebil = TWeakObjectPtr<UStravikPanelCurva>;
    using FPredicado = std::function<bool(const UStravikPanelCurva&)>;
    using FEdicion = std::function<void(FSTRVCurvaSlice&)>;

    // The degree sign as its two UTF-8 bytes, written as escapes so that it does not depend on the
    // encoding of the source file.
    constexpr const char* Grado = "\xC2\xB0";
    const FLinearColor ColorEtiqueta(0.55f, 0.62f, 0.78f, 1.0f);
    const FLinearColor ColorResumen(0.8f, 0.86f, 1.0f, 1.0f);
    const FLinearColor ColorValidacion(1.0f, 0.42f, 0.42f, 1.0f);
    const FLinearColor FondoTramo(0.1f, 0.14f, 0.25f, 0.35f);
    // These two tint the chip's own material. White leaves it as it is, so the chosen chip has
    // full brightness, and ChipOtro darkens the others.
    const FLinearColor ChipElegido(1.0f, 1.0f, 1.0f, 1.0f);
    const FLinearColor ChipOtro(0.45f, 0.45f, 0.5f, 1.0f);
    // Margins run left, top, right, bottom. Titulo goes above a heading's control, Campo only
    // insets the sides, and Texto adds space above a block of text.
    const FMargin Titulo(0.0f, 6.0f, 0.0f, 3.0f);
    const FMargin Campo(2.0f, 0.0f, 2.0f, 0.0f);
    const FMargin Texto(2.0f, 6.0f, 2.0f, 0.0f);

    // The panel, with its selection read for this frame; null once it is gone.
    UStravikPanelCurva* Leido(const FPanelDebil& Debil)
    {
        // Many widgets ask within one frame and in no order that this code fixes, so each of them
        // refreshes the selection first instead of counting on another to have done it. New
        // lambdas that read Seleccion, Ajustes or Plan should come through here too.
        UStravikPanelCurva* Panel = Debil.Get();
        if (Panel) ActualizarSeleccion(*Panel);
        return Panel;
    }

    // False both for an empty selection and for a panel that is gone, which greys out the chips
    // and fields that use it.
    bool HaySeleccion(const FPanelDebil& Debil)
    {
        const UStravikPanelCurva* Panel = Leido(Debil);
        return Panel && !Panel->Seleccion.empty();
    }

    // Formato has to take an int precision followed by a double, as "%.*f" does; any other order
    // of arguments would read the wrong types. With 2 decimals, 3.456 gives "3.46". The buffer
    // holds 63 characters and the terminator, and snprintf cuts a longer result there.
    std::string Formatear(const char* Formato, int Decimales, double Valor)
    {
        char Texto[64];
        std::snprintf(Texto, sizeof(Texto), Formato, Decimales, Valor);
        return Texto;
    }

    // The form in which angles are shown in their fields: 10 becomes "10.0" and 7.5 stays "7.5".
    std::string UnDecimal(double Valor)
    {
        return Formatear("%.*f", 1, Valor);
    }

    // The tint lets one material serve two states: the disabled chip is the normal material in
    // white at 0.4 opacity.
    FSlateBrush BrochaMaterial(UObject* Material, const FLinearColor& Tinte = FLinearColor::White)
    {
        FSlateBrush Brocha;
        Brocha.ImageSize = FVector2D(32.0, 32.0);
        Brocha.SetResourceObject(Material);
        Brocha.TintColor = Tinte;
        return Brocha;
    }

    // Collapsed, unlike Hidden, takes no room in the layout, so the rows below move up. A panel
    // that is gone collapses the widget as well. The predicate is copied into the lambda and runs
    // at each evaluation, so it should stay cheap and free of side effects.
    TAttribute<EVisibility> VisibleSi(const FPanelDebil& Debil, FPredicado Predicado)
    {
        return TAttribute<EVisibility>::CreateLambda([Debil, Predicado] {
            const UStravikPanelCurva* Panel = Leido(Debil);
            return Panel && Predicado(*Panel) ? EVisibility::Visible : EVisibility::Collapsed;
        });
    }

    // A row that shows while the predicate holds, with its padding inside so that it goes with it.
    std::shared_ptr<SWidget> Fila(const FPanelDebil& Debil, const FMargin& Relleno, FPredicado Predicado, std::shared_ptr<SWidget> Contenido)
    {
        return SNew(SBox).Padding(Relleno).Visibility(VisibleSi(Debil, std::move(Predicado)))[std::move(Contenido)];
    }

    // The panel is used at once for its style and font, so it must be alive here. The button is
    // given the address of EstiloChip, a member of the panel, which is why RebuildWidget fills the
    // styles before it creates any chip.
    std::shared_ptr<SWidget> CrearChip(const FPanelDebil& Debil, const std::string& Etiqueta, FPredicado Elegido,
                                       std::function<void(UStravikPanelCurva&)> Clic)
    {
        UStravikPanelCurva* Panel = Debil.Get();
        return SNew(SBox).MinDesiredHeight(22.0f)
        [
            SNew(SButton)
                .ButtonStyle(&Panel->EstiloChip)
                .HAlign(HAlign_Center)
                .VAlign(VAlign_Center)
                .IsFocusable(false)
                .IsEnabled_Lambda([Debil] { return HaySeleccion(Debil); })
                .ButtonColorAndOpacity_Lambda([Debil, Elegido] {
                    // The highlight is worked out from the settings and not remembered from the
                    // last click. After an edit or a change of selection the right chip lights up
                    // without any notification, and none of a group lights up when no predicate
                    // holds.
                    const UStravikPanelCurva* Leida = Leido(Debil);
                    return FSlateColor(Leida && Elegido(*Leida) ? ChipElegido : ChipOtro);
                })
                .OnClicked_Lambda([Debil, Clic] {
                    // A click does not go through Leido; the panel is handed on as it stands. The
                    // event counts as handled even when the panel is gone.
                    if (UStravikPanelCurva* Vivo = Debil.Get()) Clic(*Vivo);
                    return FReply::Handled();
                })
            [
                SNew(STextBlock)
                    .Font(Panel->FuenteChip)
                    .Justification(ETextJustify::Center)
                    .ColorAndOpacity(FSlateColor::UseForeground())
                    .Text_Lambda([Etiqueta] { return Traducir(Etiqueta); })
            ]
        ];
    }

    // A chip whose click is an edit of the selection's settings.
    std::shared_ptr<SWidget> CrearChipEdicion(const FPanelDebil& Debil, const std::string& Etiqueta, FPredicado Elegido, FEdicion Edicion)
    {
        // The edit receives the settings to change by reference. It should work on that argument
        // alone and not assume that it is the copy the panel shows in Ajustes.
        return CrearChip(Debil, Etiqueta, std::move(Elegido), [Edicion](UStravikPanelCurva& Panel) { AplicarASeleccion(Panel, Edicion); });
    }

    // A field is a pair of functions: TextoDe supplies the text shown and AlConfirmar receives the
    // raw entry, which it has to parse and may turn down. When it turns one down it simply applies
    // nothing, and the field's text still comes from the settings. As with the chips, the panel
    // must be alive here for its style.
    std::shared_ptr<SWidget> CrearCampo(const FPanelDebil& Debil, std::function<std::string(const UStravikPanelCurva&)> TextoDe,
                                        std::function<void(UStravikPanelCurva&, const std::string&)> AlConfirmar)
    {
        UStravikPanelCurva* Panel = Debil.Get();
        return SNew(SBox).MinDesiredHeight(22.0f)
        [
            SNew(SEditableTextBox)
                .Style(&Panel->EstiloCampo)
                .IsEnabled_Lambda([Debil] { return HaySeleccion(Debil); })
                .Text_Lambda([Debil, TextoDe] {
                    const UStravikPanelCurva* Leida = Leido(Debil);
                    return Leida ? TextoDe(*Leida) : std::string();
                })
                .OnTextCommitted_Lambda([Debil, AlConfirmar](const FText& Escrito, ETextCommit::Type Tipo) {
                    // Enter and moving the focus away confirm an entry. The other kinds, such as
                    // OnCleared when Escape abandons the entry, must not change the settings.
                    if (Tipo != ETextCommit::OnEnter && Tipo != ETextCommit::OnUserMovedFocus) return;
                    if (UStravikPanelCurva* Vivo = Debil.Get()) AlConfirmar(*Vivo, Escrito.ToString());
                })
        ];
    }

    // No panel is passed in, so a TextoDe that needs one has to capture its own weak pointer and
    // cope with null. With bAjustar the text wraps to the width it gets, which the longer
    // sentences need.
    std::shared_ptr<STextBlock> CrearTexto(const FSlateFontInfo& Fuente, const FLinearColor& Color, std::function<std::string()> TextoDe, bool bAjustar = false)
    {
        return SNew(STextBlock).Font(Fuente).ColorAndOpacity(Color).AutoWrapText(bAjustar).Text_Lambda(std::move(TextoDe));
    }

    std::shared_ptr<SWidget> CrearEtiqueta(const UStravikPanelCurva& Panel, const std::string& Ingles)
    {
        // Traducir runs each time the text is read and not once at build time, so a change in what
        // it returns shows without rebuilding the widgets.
        return CrearTexto(Panel.FuenteEtiqueta, ColorEtiqueta, [Ingles] { return Traducir(Ingles); });
    }

    // Two or more chips sharing a row.
    std::shared_ptr<SWidget> FilaDeChips(std::initializer_list<std::shared_ptr<SWidget>> Chips)
    {
        std::shared_ptr<SHorizontalBox> Caja = SNew(SHorizontalBox);
        // Equal fill weights share the row evenly: two chips get half of it each, whatever the
        // length of their labels.
        for (const std::shared_ptr<SWidget>& Chip : Chips) Caja->AddSlot().FillWidth(1.0f).Padding(Campo)[Chip];
        return Caja;
    }

    // The piece rows matter where something turns piece by piece: in Cabinets mode, or in Tramos
    // mode once at least one segment is of type Cabinets. With segments Recto and Curvado they
    // stay hidden; turning the second into Cabinets brings them up.
    bool PiezaVisible(const UStravikPanelCurva& Panel)
    {
        const FSTRVCurvaSlice& A = Panel.Ajustes;
        if (A.Modo == ESTRVModoCurva::Cabinets) return true;
        if (A.Modo != ESTRVModoCurva::Tramos) return false;
        for (const FSTRVTramoCurva& Tramo : A.Tramos)
        {
            if (Tramo.Tipo == ESTRVTipoTramo::Cabinets) return true;
        }
        return false;
    }

    // A flat slice shows no plan even when Plan.bValido is set. The validation row near the end of
    // the tree tests the same mode with the opposite bValido, so outside flat mode either the
    // drawing and summary show or the validation text does, not both.
    bool PlanMostrado(const UStravikPanelCurva& Panel)
    {
        return Panel.Ajustes.Modo != ESTRVModoCurva::Plana && Panel.Plan.bValido;
    }

    // The mode is captured by value, so the predicate can outlive the call. It serves both to
    // light a mode chip and to show the rows that belong to that mode.
    FPredicado ModoEs(ESTRVModoCurva Modo)
    {
        return [Modo](const UStravikPanelCurva& Panel) { return Panel.Ajustes.Modo == Modo; };
    }

    std::shared_ptr<SWidget> ChipModo(const FPanelDebil& Debil, const char* Etiqueta, ESTRVModoCurva Modo)
    {
        // The mode is set through CambiarModoCurva and not by a plain assignment as ChipBandera
        // does for flags, so whatever has to change together with the mode belongs in that
        // function.
        return CrearChipEdicion(Debil, Etiqueta, ModoEs(Modo), [Modo](FSTRVCurvaSlice& C) { CambiarModoCurva(C, Modo); });
    }

    // Two chips on the same flag, one with false and one with true, make an either-or pair: the
    // predicates are opposites, so one of them is lit. Clicking the lit one writes the value it
    // already has. The pointer to member lets one function serve each bool of the settings.
    std::shared_ptr<SWidget> ChipBandera(const FPanelDebil& Debil, const char* Etiqueta, bool FSTRVCurvaSlice::*Bandera, bool bValor)
    {
        return CrearChipEdicion(
            Debil, Etiqueta, [Bandera, bValor](const UStravikPanelCurva& Panel) { return Panel.Ajustes.*Bandera == bValor; },
            [Bandera, bValor](FSTRVCurvaSlice& C) { C.*Bandera = bValor; });
    }

    // An entry of one angle of the settings, one decimal shown.
    std::shared_ptr<SWidget> CampoAngulo(const FPanelDebil& Debil, float FSTRVCurvaSlice::*Angulo)
    {
        return CrearCampo(
            Debil, [Angulo](const UStravikPanelCurva& Panel) { return UnDecimal(Panel.Ajustes.*Angulo); },
            [Angulo](UStravikPanelCurva& Panel, const std::string& Escrito) {
                // The text is read once, before the edit, so that each application of it writes
                // the same number. LeerAngulo returns a plain float with no "not read" result, so
                // each confirmed entry is applied, unlike a piece width.
                const float Valor = LeerAngulo(Escrito);
                AplicarASeleccion(Panel, [Angulo, Valor](FSTRVCurvaSlice& C) { C.*Angulo = Valor; });
            });
    }

    std::shared_ptr<SWidget> FilaAngulos(const FPanelDebil& Debil)
    {
        std::shared_ptr<SHorizontalBox> Caja = SNew(SHorizontalBox);
        for (const float Valor : {2.5f, 5.0f, 7.5f, 10.0f})
        {
            // Whole angles drop their decimal: 5.0 equals its floor and gives "5" plus the degree
            // sign, while 2.5 has floor 2 and keeps one decimal.
            const bool bEntero = std::floor(Valor) == Valor;
            const std::string Etiqueta = Formatear("%.*f", bEntero ? 0 : 1, Valor) + Grado;
            // The comparison has a tolerance because AnguloUnion can also come from the free
            // entry. A stored 7.505 lights the 7.5 chip; 7.52 lights none, although the field
            // beside it shows "7.5".
            Caja->AddSlot().FillWidth(1.0f).Padding(Campo)[CrearChipEdicion(
                Debil, Etiqueta, [Valor](const UStravikPanelCurva& Panel) { return std::fabs(Panel.Ajustes.AnguloUnion - Valor) <= 0.01f; },
                [Valor](FSTRVCurvaSlice& C) { C.AnguloUnion = Valor; })];
        }
        // The free entry edits the same AnguloUnion as the four chips. Of the total weight of 5.2
        // it gets 1.2, about 23 % of the row against 19 % for a chip.
        Caja->AddSlot().FillWidth(1.2f).Padding(Campo)[CampoAngulo(Debil, &FSTRVCurvaSlice::AnguloUnion)];
        return Caja;
    }

    // Null when the slice has no segment at that index, which is normal: rows exist for indices
    // beyond the current count. The pointer leads into the Ajustes.Tramos vector, so use it at
    // once and do not keep it across an edit.
    const FSTRVTramoCurva* TramoDe(const UStravikPanelCurva& Panel, size_t I)
    {
        return I < Panel.Ajustes.Tramos.size() ? &Panel.Ajustes.Tramos[I] : nullptr;
    }

    // The plan's pixel count comes first because it also covers a segment without a length of its
    // own. If PxPorTramo is {960, 480, 480}, the third row shows "480" even when its Px is 0.
    // Without a plan entry the segment's own Px is shown, and "-" when that is not positive.
    std::string TextoLargoTramo(const UStravikPanelCurva& Panel, size_t I)
    {
        if (I < Panel.Plan.PxPorTramo.size()) return std::to_string(Panel.Plan.PxPorTramo[I]);
        const FSTRVTramoCurva* Tramo = TramoDe(Panel, I);
        return Tramo && Tramo->Px > 0 ? std::to_string(Tramo->Px) : std::string("-");
    }

    std::string SufijoLargoTramo(const UStravikPanelCurva& Panel, size_t I)
    {
        // Pixels times centimetres per pixel times 0.01 gives metres: 960 px at 0.25 cm is 240 cm,
        // shown as "2.40 m". Without a positive scale there is no length to state, and the code
        // falls through to the "rest" mark.
        if (I < Panel.Plan.PxPorTramo.size() && Panel.Plan.CmPorPx > 0.0)
        {
            return Formatear("%.*f", 2, Panel.Plan.PxPorTramo[I] * Panel.Plan.CmPorPx * 0.01) + " m";
        }
        return I + 1 == Panel.Ajustes.Tramos.size() ? Traducir("rest") : std::string();
    }

    // The index travels with both functions. A segment that is not there counts as not chosen, so
    // the chip of an unused row stays dim.
    std::shared_ptr<SWidget> ChipTipo(const FPanelDebil& Debil, size_t I, const char* Etiqueta, ESTRVTipoTramo Tipo)
    {
        return CrearChipEdicion(
            Debil, Etiqueta, [I, Tipo](const UStravikPanelCurva& Panel) { const FSTRVTramoCurva* T = TramoDe(Panel, I); return T && T->Tipo == Tipo; },
            [I, Tipo](FSTRVCurvaSlice& C) { FijarTipoTramo(C, I, Tipo); });
    }

    std::shared_ptr<SWidget> ChipSentidoTramo(const FPanelDebil& Debil, size_t I, const char* Etiqueta, bool bAdentro)
    {
        return CrearChipEdicion(
            Debil, Etiqueta,
            [I, bAdentro](const UStravikPanelCurva& Panel) { const FSTRVTramoCurva* T = TramoDe(Panel, I); return T && T->bHaciaAdentro == bAdentro; },
            [I, bAdentro](FSTRVCurvaSlice& C) {
                // The index is checked against the settings being edited, because they need not
                // have as many segments as the ones the row was showing.
                if (I < C.Tramos.size()) C.Tramos[I].bHaciaAdentro = bAdentro;
            });
    }

    // A row is tied to a position and not to a particular segment. When the list shifts, the same
    // row shows whatever segment now sits at index I. It is built before that segment may exist,
    // so its lambdas go through TramoDe or check the index themselves. The panel must be alive,
    // since it is dereferenced straight away.
    std::shared_ptr<SWidget> CrearFilaTramo(const FPanelDebil& Debil, size_t I)
    {
        const UStravikPanelCurva& Panel = *Debil.Get();
        const auto Siempre = [](const UStravikPanelCurva&) { return true; };
        std::shared_ptr<SWidget> Largo = CrearCampo(
            Debil, [I](const UStravikPanelCurva& P) { return TextoLargoTramo(P, I); },
            [I](UStravikPanelCurva& P, const std::string& Escrito) {
                // The entry is first tried on a copy. If FijarLargoTramo turns it down,
                // AplicarASeleccion is not called at all and the selection stays untouched.
                FSTRVCurvaSlice Prueba = P.Ajustes;
                const double CmPorPx = P.Plan.CmPorPx;
                if (!FijarLargoTramo(Prueba, I, Escrito, CmPorPx)) return;
                // The scale is captured by value together with the text, so the edit converts with
                // the same CmPorPx as the trial, even if the panel's plan changes meanwhile.
                AplicarASeleccion(P, [I, Escrito, CmPorPx](FSTRVCurvaSlice& C) { FijarLargoTramo(C, I, Escrito, CmPorPx); });
            });
        std::shared_ptr<SWidget> Quitar = CrearChipEdicion(Debil, "X", Siempre, [I](FSTRVCurvaSlice& C) { QuitarTramoCurva(C, I); });
        std::shared_ptr<SWidget> Angulo = CrearCampo(
            Debil,
            [I](const UStravikPanelCurva& P) {
                // One field serves two angles: AnguloUnion for a Cabinets segment, AnguloTotal for
                // the others. Straight segments have a value here too, but the row around the
                // field is collapsed for them. The entry goes on as text to FijarAnguloTramo, with
                // the index.
                const FSTRVTramoCurva* T = TramoDe(P, I);
                return T ? UnDecimal(T->Tipo == ESTRVTipoTramo::Cabinets ? T->AnguloUnion : T->AnguloTotal) : std::string();
            },
            [I](UStravikPanelCurva& P, const std::string& Escrito) {
                AplicarASeleccion(P, [I, Escrito](FSTRVCurvaSlice& C) { FijarAnguloTramo(C, I, Escrito); });
            });

        // The plain white brush takes its colour from the tint, so FondoTramo alone sets the faint
        // background that groups the rows of one segment.
        return SNew(SBorder)
            .BorderImage(FCoreStyle::Get().GetBrush("WhiteBrush"))
            .BorderBackgroundColor(FondoTramo)
            .Padding(FMargin(2.0f, 3.0f))
        [
            SNew(SVerticalBox)
            + SVerticalBox::Slot().AutoHeight()
            [
                SNew(SHorizontalBox)
                + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(2.0f, 0.0f, 4.0f, 0.0f))
                [
                    CrearTexto(Panel.FuenteEtiqueta, ColorEtiqueta, [I] { return std::to_string(I + 1); })
                ]
                + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(1.0f, 0.0f))[Largo]
                + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(4.0f, 0.0f, 2.0f, 0.0f))
                [
                    CrearTexto(Panel.FuenteCampo, ColorResumen, [Debil, I] {
                        const UStravikPanelCurva* P = Leido(Debil);
                        return P ? SufijoLargoTramo(*P, I) : std::string();
                    })
                ]
                + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(2.0f, 0.0f, 0.0f, 0.0f))
                [
                    // Hidden, not collapsed, with one segment: the rows keep their widths.
                    SNew(SBox).WidthOverride(22.0f).Visibility_Lambda([Debil] {
                        const UStravikPanelCurva* P = Leido(Debil);
                        return P && P->Ajustes.Tramos.size() > 1 ? EVisibility::Visible : EVisibility::Hidden;
                    })[Quitar]
                ]
            ]
            + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 3.0f, 0.0f, 0.0f))
            [
                SNew(SHorizontalBox)
                + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(1.0f, 0.0f))[ChipTipo(Debil, I, "STRAIGHT", ESTRVTipoTramo::Recto)]
                + SHorizontalBox::Slot().FillWidth(1.2f).Padding(FMargin(1.0f, 0.0f))[ChipTipo(Debil, I, "CABINETS", ESTRVTipoTramo::Cabinets)]
                + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(1.0f, 0.0f))[ChipTipo(Debil, I, "CURVED", ESTRVTipoTramo::Curvado)]
            ]
            + SVerticalBox::Slot().AutoHeight()
            [
                Fila(Debil, FMargin(0.0f, 3.0f, 0.0f, 0.0f),
                     [I](const UStravikPanelCurva& P) { const FSTRVTramoCurva* T = TramoDe(P, I); return T && T->Tipo != ESTRVTipoTramo::Recto; },
                     SNew(SHorizontalBox)
                     + SHorizontalBox::Slot().FillWidth(0.9f).Padding(FMargin(1.0f, 0.0f))[Angulo]
                     + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(1.0f, 0.0f, 3.0f, 0.0f))
                     [
                         CrearTexto(Panel.FuenteCampo, ColorResumen, [Debil, I] {
                             const UStravikPanelCurva* P = Leido(Debil);
                             const FSTRVTramoCurva* T = P ? TramoDe(*P, I) : nullptr;
                             // The suffix has to follow the same test as the angle field next to
                             // it: "/u" goes with AnguloUnion, the bare degree sign with
                             // AnguloTotal.
                             return std::string(T && T->Tipo == ESTRVTipoTramo::Cabinets ? "\xC2\xB0/u" : Grado);
                         })
                     ]
                     + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(1.0f, 0.0f))[ChipSentidoTramo(Debil, I, "IN", true)]
                     + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(1.0f, 0.0f))[ChipSentidoTramo(Debil, I, "OUT", false)])
            ]
        ];
    }

    std::shared_ptr<SWidget> CrearPerfil(const FPanelDebil& Debil)
    {
        // The height is fixed and the width comes from the slot. The points are a lambda, so the
        // drawing follows the plan without being told of edits.
        return SNew(SBox).HeightOverride(64.0f)[SNew(SSTRVPerfilCurva).Puntos_Lambda([Debil] { return PuntosPerfil(Debil); })];
    }
}

std::vector<FVector2D> PuntosPerfil(const TWeakObjectPtr<UStravikPanelCurva>& Panel)
{
    const UStravikPanelCurva* Leida = Leido(Panel);
    // The axis flag goes along with the profile so that the drawing agrees with the heading above
    // it, which picks side view or top view from the same flag. A panel that is gone gives no
    // points.
    return Leida ? PerfilParaDibujar(Leida->Plan.Perfil, Leida->Ajustes.bEjeVertical) : std::vector<FVector2D>();
}

void UStravikPanelCurva::ReleaseSlateResources(bool bReleaseChildren)
{
    // The base class releases first, while the loaded objects are still listed; the lists are
    // emptied afterwards. With Seleccion empty, HaySeleccion stays false until a refresh fills it
    // again.
    Super::ReleaseSlateResources(bReleaseChildren);
    Recursos.clear();
    Seleccion.clear();
}

std::shared_ptr<SWidget> UStravikPanelCurva::RebuildWidget()
{
    // Each rebuild starts from an empty list, so entries of an earlier build do not pile up.
    Recursos.clear();
    UObject* ChipN = CargarRecurso(this, "/Game/Kestrune/UI/MI_UI_Chip_N.MI_UI_Chip_N");
    UObject* ChipH = CargarRecurso(this, "/Game/Kestrune/UI/MI_UI_Chip_H.MI_UI_Chip_H");
    UObject* ChipP = CargarRecurso(this, "/Game/Kestrune/UI/MI_UI_Chip_P.MI_UI_Chip_P");
    UObject* Caja = CargarRecurso(this, "/Game/Kestrune/UI/MI_UI_Campo.MI_UI_Campo");
    UObject* CajaFoco = CargarRecurso(this, "/Game/Kestrune/UI/MI_UI_CampoFoco.MI_UI_CampoFoco");
    UObject* SemiBold = CargarRecurso(this, "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-SemiBold_Font.SairaSemiCondensed-SemiBold_Font");
    UObject* Medium = CargarRecurso(this, "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-Medium_Font.SairaSemiCondensed-Medium_Font");
    UObject* Regular = CargarRecurso(this, "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-Regular_Font.SairaSemiCondensed-Regular_Font");

    // Normal and pressed padding are the same, so the label does not shift while the button is
    // held down. The foreground colours reach the label because CrearChip gives its text
    // UseForeground.
    EstiloChip = FButtonStyle()
                     .SetNormal(BrochaMaterial(ChipN))
                     .SetHovered(BrochaMaterial(ChipH))
                     .SetPressed(BrochaMaterial(ChipP))
                     .SetDisabled(BrochaMaterial(ChipN, FLinearColor(1.0f, 1.0f, 1.0f, 0.4f)))
                     .SetNormalForeground(FLinearColor(0.49f, 0.56f, 0.71f, 1.0f))
                     .SetHoveredForeground(FLinearColor(0.9f, 0.86f, 1.0f, 1.0f))
                     .SetPressedForeground(FLinearColor(0.9f, 0.98f, 1.0f, 1.0f))
                     .SetDisabledForeground(FLinearColor(0.3f, 0.33f, 0.4f, 1.0f))
                     .SetNormalPadding(FMargin(2.0f, 3.0f))
                     .SetPressedPadding(FMargin(2.0f, 3.0f));
    FuenteChip = FSlateFontInfo(SemiBold, 8.0f, "Default");
    FuenteChip.LetterSpacing = 20;
    FuenteEtiqueta = FSlateFontInfo(Medium, 8.0f, "Default");
    FuenteEtiqueta.LetterSpacing = 80;
    // Falls back to the Medium face when the Regular one does not load. This must come before
    // EstiloCampo, whose SetFont takes FuenteCampo as it is at that moment.
    FuenteCampo = FSlateFontInfo(Regular ? Regular : Medium, 9.0f, "Default");
    // Starting from the core style gives a sensible value to whatever is not overridden below. The
    // focused look falls back to the normal box when its own material is missing.
    EstiloCampo = FCoreStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>("NormalEditableTextBox");
    EstiloCampo.SetBackgroundImageNormal(BrochaMaterial(Caja))
        .SetBackgroundImageHovered(BrochaMaterial(Caja))
        .SetBackgroundImageReadOnly(BrochaMaterial(Caja))
        .SetBackgroundImageFocused(BrochaMaterial(CajaFoco ? CajaFoco : Caja))
        .SetForegroundColor(FLinearColor(0.85f, 0.9f, 1.0f, 1.0f))
        .SetFont(FuenteCampo)
        .SetPadding(FMargin(6.0f, 3.0f));

    const FPanelDebil Debil(this);
    const auto Siempre = [](const UStravikPanelCurva&) { return true; };
    const auto NoPlana = [](const UStravikPanelCurva& P) { return P.Ajustes.Modo != ESTRVModoCurva::Plana; };
    const auto Tramos = ModoEs(ESTRVModoCurva::Tramos);

    std::shared_ptr<SVerticalBox> ListaTramos = SNew(SVerticalBox);
    // All rows are made now, so adding or removing a segment only changes visibility and needs no
    // rebuild. With three segments, rows 0 to 2 show and the rest collapse together with their
    // bottom padding. The mode is tested as well as the count, because a slice in another mode may
    // still hold segments.
    for (size_t I = 0; I < MaxTramosCurva; ++I)
    {
        ListaTramos->AddSlot().AutoHeight()[Fila(
            Debil, FMargin(0.0f, 0.0f, 0.0f, 4.0f),
            [I](const UStravikPanelCurva& P) { return P.Ajustes.Modo == ESTRVModoCurva::Tramos && I < P.Ajustes.Tramos.size(); },
            CrearFilaTramo(Debil, I))];
    }
    std::shared_ptr<SWidget> Angulos = FilaAngulos(Debil);

    std::shared_ptr<SWidget> AnchoPieza = CrearCampo(
        Debil, [](const UStravikPanelCurva& P) { return std::to_string(P.Ajustes.PiezaPx); },
        [](UStravikPanelCurva& P, const std::string& Escrito) {
            // An entry that cannot be read as a width gives an empty optional and is dropped
            // before any edit starts.
            const std::optional<int32_t> Ancho = LeerAnchoPieza(Escrito);
            if (Ancho) AplicarASeleccion(P, [Ancho](FSTRVCurvaSlice& C) { C.PiezaPx = *Ancho; });
        });
    std::shared_ptr<SWidget> AnadirTramo = CrearChip(Debil, "+ ADD SEGMENT", Siempre, [](UStravikPanelCurva& P) {
        // The lengths are copied out of the plan before the edit begins, so the edit does not
        // depend on P.Plan staying the same while it runs.
        const std::vector<int32_t> PxPorTramo = P.Plan.PxPorTramo;
        AplicarASeleccion(P, [PxPorTramo](FSTRVCurvaSlice& C) { AnadirTramoCurva(C, PxPorTramo); });
    });

    // Slots appear in this order from top to bottom. A heading and its control are separate rows
    // and need the same predicate, or one would show without the other. In flat mode only the
    // CURVE label, the mode chips and the closing space remain. The DIRECTION chips leave out
    // Tramos mode, where each segment has its own IN and OUT.
    return SNew(SVerticalBox)
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 3.0f))[CrearEtiqueta(*this, "CURVE")]
        + SVerticalBox::Slot().AutoHeight()
        [
            FilaDeChips({ChipModo(Debil, "FLAT", ESTRVModoCurva::Plana), ChipModo(Debil, "CABINETS", ESTRVModoCurva::Cabinets)})
        ]
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 3.0f, 0.0f, 0.0f))
        [
            FilaDeChips({ChipModo(Debil, "CURVED", ESTRVModoCurva::Curvada), ChipModo(Debil, "SEGMENTS", ESTRVModoCurva::Tramos)})
        ]
        + SVerticalBox::Slot().AutoHeight()[Fila(Debil, Titulo, NoPlana, CrearEtiqueta(*this, "CURVE AXIS"))]
        + SVerticalBox::Slot().AutoHeight()
        [
            Fila(Debil, FMargin(0.0f), NoPlana,
                 FilaDeChips({ChipBandera(Debil, "HORIZONTAL", &FSTRVCurvaSlice::bEjeVertical, false),
                              ChipBandera(Debil, "VERTICAL", &FSTRVCurvaSlice::bEjeVertical, true)}))
        ]
        + SVerticalBox::Slot().AutoHeight()[Fila(Debil, Titulo, PiezaVisible, CrearEtiqueta(*this, "PIECE THAT TURNS"))]
        + SVerticalBox::Slot().AutoHeight()
        [
            Fila(Debil, FMargin(0.0f), PiezaVisible,
                 FilaDeChips({ChipBandera(Debil, "CABINET", &FSTRVCurvaSlice::bPiezaModulo, false),
                              ChipBandera(Debil, "MODULE", &FSTRVCurvaSlice::bPiezaModulo, true)}))
        ]
        + SVerticalBox::Slot().AutoHeight()
        [
            Fila(Debil, Titulo, PiezaVisible, CrearTexto(FuenteEtiqueta, ColorEtiqueta, [Debil] {
                     // Only the wording follows bPiezaModulo. The field below edits the same
                     // PiezaPx for cabinets and modules, so switching between them through these
                     // chips does not bring up a second stored width.
                     const UStravikPanelCurva* P = Leido(Debil);
                     return Traducir(P && P->Ajustes.bPiezaModulo ? "MODULE WIDTH (px)" : "CABINET WIDTH (px)");
                 }))
        ]
        + SVerticalBox::Slot().AutoHeight()[Fila(Debil, Campo, PiezaVisible, AnchoPieza)]
        + SVerticalBox::Slot().AutoHeight()[Fila(Debil, Titulo, ModoEs(ESTRVModoCurva::Cabinets), CrearEtiqueta(*this, "ANGLE PER JOINT"))]
        + SVerticalBox::Slot().AutoHeight()[Fila(Debil, FMargin(0.0f), ModoEs(ESTRVModoCurva::Cabinets), Angulos)]
        + SVerticalBox::Slot().AutoHeight()[Fila(Debil, Titulo, ModoEs(ESTRVModoCurva::Curvada), CrearEtiqueta(*this, "TOTAL ANGLE"))]
        + SVerticalBox::Slot().AutoHeight()[Fila(Debil, Campo, ModoEs(ESTRVModoCurva::Curvada), CampoAngulo(Debil, &FSTRVCurvaSlice::AnguloTotal))]
        + SVerticalBox::Slot().AutoHeight()[Fila(Debil, Titulo, Tramos, CrearEtiqueta(*this, "SEGMENTS (px)"))]
        + SVerticalBox::Slot().AutoHeight()[ListaTramos]
        + SVerticalBox::Slot().AutoHeight()
        [
            Fila(Debil, Campo, [](const UStravikPanelCurva& P) { return P.Ajustes.Modo == ESTRVModoCurva::Tramos && P.Ajustes.Tramos.size() < MaxTramosCurva; },
                 AnadirTramo)
        ]
        + SVerticalBox::Slot().AutoHeight()
        [
            Fila(Debil, Titulo, PlanMostrado, CrearTexto(FuenteEtiqueta, ColorEtiqueta, [Debil] {
                     // The space after \xB7 also ends the hex escape: an A right behind it would
                     // be read as one more hex digit.
                     const UStravikPanelCurva* P = Leido(Debil);
                     return Traducir(P && P->Ajustes.bEjeVertical ? "SIDE VIEW \xC2\xB7 AUDIENCE ON THE RIGHT" : "TOP VIEW \xC2\xB7 AUDIENCE BELOW");
                 }, true))
        ]
        + SVerticalBox::Slot().AutoHeight()[Fila(Debil, Campo, PlanMostrado, CrearPerfil(Debil))]
        + SVerticalBox::Slot().AutoHeight()
        [
            Fila(Debil, Titulo, [](const UStravikPanelCurva& P) { return P.Ajustes.Modo == ESTRVModoCurva::Cabinets || P.Ajustes.Modo == ESTRVModoCurva::Curvada; },
                 CrearEtiqueta(*this, "DIRECTION"))
        ]
        + SVerticalBox::Slot().AutoHeight()
        [
            Fila(Debil, FMargin(0.0f), [](const UStravikPanelCurva& P) { return P.Ajustes.Modo == ESTRVModoCurva::Cabinets || P.Ajustes.Modo == ESTRVModoCurva::Curvada; },
                 FilaDeChips({ChipBandera(Debil, "INWARD", &FSTRVCurvaSlice::bHaciaAdentro, true),
                              ChipBandera(Debil, "OUTWARD", &FSTRVCurvaSlice::bHaciaAdentro, false)}))
        ]
        + SVerticalBox::Slot().AutoHeight()
        [
            Fila(Debil, Texto, PlanMostrado, CrearTexto(FuenteCampo, ColorResumen, [Debil] {
                     const UStravikPanelCurva* P = Leido(Debil);
                     return P ? TextoResumenCurva(P->SeleccionMezclada, P->Ajustes, P->Plan) : std::string();
                 }, true))
        ]
        + SVerticalBox::Slot().AutoHeight()
        [
            Fila(Debil, Texto, [](const UStravikPanelCurva& P) { return P.Ajustes.Modo != ESTRVModoCurva::Plana && !P.Plan.bValido; },
                 CrearTexto(FuenteCampo, ColorValidacion, [Debil] {
                     // Shown only for a curve whose plan is not valid. It takes the same three
                     // inputs as the summary, so both texts describe the same state of the
                     // selection.
                     const UStravikPanelCurva* P = Leido(Debil);
                     return P ? TextoValidacionCurva(P->SeleccionMezclada, P->Ajustes, P->Plan) : std::string();
                 }, true))
        ]
        + SVerticalBox::Slot().AutoHeight()[SNew(SBox).Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))];
}
