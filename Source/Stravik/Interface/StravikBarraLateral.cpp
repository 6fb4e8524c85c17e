/*
 * Builds the side toolbar, holds its state and answers presses on its tabs. Everything goes
 * through the one FSTRVBarraLateral that BarraLateral() returns: a press writes the mode and the
 * shown flag there, and the widgets' lambdas read them back, so tints, tooltips, position and
 * visibility follow without a rebuild. The box's width and content are set when built, so a change
 * of Modo or bCompacta has to be followed by RefrescarBarra. Modo, bMostrada and bCompacta outlive
 * the widgets, which lets a rebuilt bar come back as it was.
 */
#include "Interface/StravikBarraLateral.h"

#include "Frame/StravikTipoDeMundo.h"
#include "Interface/StravikAjustesUsuario.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikHostPaneles.h"
#include "Interface/StravikPanelesLaterales.h"
#include "Interface/StravikPestanas.h"
#include "Interface/StravikSeccionFlotante.h"
#include "Interface/StravikSondeo.h"
#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/SImage.h"
#include "Slate/Widgets/STextBlock.h"
#include "Viewport/GameViewportClient.h"

#include <algorithm>

namespace
{
    constexpr float AnchoCompacto = 56.0f;
    constexpr float AnchoNormal = 250.0f;
    const FLinearColor ColorActivo(0.55f, 0.85f, 1.0f, 1.0f);

    // Handed to the "P" tab as a plain function pointer, so it takes its state from BarraLateral()
    // and captures nothing. It tells what was asked for, not where the slide is: it turns true at
    // the press, while the box may still be moving.
    bool ListaFuera()
    {
        return BarraLateral().bMostrada && BarraLateral().Modo == 0;
    }

    bool AjustesFuera()
    {
        return BarraLateral().bMostrada && BarraLateral().Modo == 1;
    }

    // Makes new widgets on each call, so whatever the previous content held in its own widgets is
    // gone after a refresh. A mode other than 1 gives the actions list.
    std::shared_ptr<SWidget> ContenidoCaja(UWorld* Mundo)
    {
        return BarraLateral().Modo == 1 ? CrearPanelAjustes() : CrearPanelAcciones(Mundo);
    }

    // "P" and the gear: a 24 x 30 tab tinted while its box is out.
    std::shared_ptr<SWidget> PestanaPropia(std::shared_ptr<SWidget> Contenido, bool (*Activa)(), void (*Pulsar)(), const char* AyudaActiva,
                                           const char* AyudaInactiva)
    {
        // Activa is asked again whenever Slate reads the tint or the tooltip. The two help texts
        // are captured as bare pointers, so they must outlive the widget; the callers pass string
        // literals.
        return SNew(SBox)
                   .WidthOverride(24.0f)
                   .HeightOverride(30.0f)
               [
                   SNew(SButton)
                       .ButtonStyle(&EstiloUI().BtnBarra)
                       .ContentPadding(FMargin(0.0f))
                       .HAlign(HAlign_Center)
                       .VAlign(VAlign_Center)
                       .IsFocusable(false)
                       .ColorAndOpacity_Lambda([Activa] { return Activa() ? ColorActivo : FLinearColor::White; })
                       .ToolTipText_Lambda([Activa, AyudaActiva, AyudaInactiva] { return Traducir(Activa() ? AyudaActiva : AyudaInactiva); })
                       .OnClicked_Lambda([Pulsar] {
                           Pulsar();
                           return FReply::Handled();
                       })
                   [
                       Contenido
                   ]
               ];
    }

    // "C", "O" and "L": their side panel in the bar's world.
    std::shared_ptr<SWidget> PestanaPanel(const char* Letra, const char* Titulo, ESTRVPanelLateral Panel)
    {
        return CrearBotonLateral(
            std::string(Letra), [Panel] { return PanelAbierto(Panel); },
            [Panel] {
                // The world is looked up at the click through the weak pointer, not captured when
                // the tab is built; once that world is gone the click does nothing.
                if (UWorld* Mundo = BarraLateral().Mundo.Get()) AlternarPanel(Mundo, Panel);
            },
            [Titulo, Letra] { return Traducir(Titulo) + "  (" + Letra + ")"; }, [] { return !BarraLateral().bEditorVisible; }, false);
    }

    std::shared_ptr<SWidget> CrearBarraLateral(UWorld* Mundo)
    {
        // CajaPanel and ListaPestanas are stored in the shared state before the tree is put
        // together, because the tree takes them in by these pointers and RefrescarBarra later
        // changes the box in place through the same one.
        FSTRVBarraLateral& Barra = BarraLateral();
        const FSTRVEstiloUI& Estilo = EstiloUI();
        Barra.CajaPanel = SNew(SBox).WidthOverride(AnchoPanelBarra())[ContenidoCaja(Mundo)];
        Barra.ListaPestanas = SNew(SVerticalBox);
        RefrescarPestanas();

        std::shared_ptr<SWidget> LetraP = SNew(STextBlock).Text("P").Font(Estilo.FuenteCabecera).ColorAndOpacity(FSlateColor::UseForeground());
        std::shared_ptr<SWidget> Engranaje = SNew(SImage).Image(&Estilo.IconoAjustes).ColorAndOpacity(FSlateColor::UseForeground());
        return SNew(SBox)
                   .HAlign(HAlign_Left)
                   .VAlign(VAlign_Top)
                   .Padding_Lambda([] { return FMargin(float(BarraLateral().AnclaX), float(BarraLateral().AnclaY + 12.0), 0.0f, 0.0f); })
                   .Visibility_Lambda([] { return BarraLateral().bDisponible ? EVisibility::SelfHitTestInvisible : EVisibility::Collapsed; })
               [
                   // The box slid in still spans its width here: only the tabs and the box take the pointer.
                   SNew(SBox)
                       .Clipping(EWidgetClipping::ClipToBounds)
                       .Visibility(EVisibility::SelfHitTestInvisible)
                   [
                       SNew(SHorizontalBox)
                           .Visibility(EVisibility::SelfHitTestInvisible)
                           .RenderTransform_Lambda([] {
                               // Shifts the whole row, tabs included, to the left by the part of
                               // the box that is still in. With a width of 250, a slide of 0 gives
                               // -250, 0.5 gives -125 and 1 gives 0, so the tabs rest at the
                               // anchor when the box is in and at its right edge when it is out. A
                               // render transform leaves the layout alone; the clipping of the
                               // parent box cuts what sticks out on the left.
                               return std::optional<FSlateRenderTransform>(
                                   FSlateRenderTransform(FVector2D((DeslizamientoSuave() - 1.0f) * AnchoPanelBarra(), 0.0)));
                           })
                       + SHorizontalBox::Slot().AutoWidth()
                       [
                           SNew(SBox)
                               .Visibility_Lambda([] { return BarraLateral().Deslizamiento > 0.001f ? EVisibility::SelfHitTestInvisible : EVisibility::Hidden; })
                           [
                               Barra.CajaPanel
                           ]
                       ]
                       + SHorizontalBox::Slot().AutoWidth()
                       [
                           SNew(SVerticalBox)
                               .Visibility(EVisibility::SelfHitTestInvisible)
                           + SVerticalBox::Slot().AutoHeight()
                           [
                               PestanaPropia(LetraP, &ListaFuera, &PulsarListaPaneles, "Hide the list of panels", "Every panel and its key")
                           ]
                           + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))
                           [
                               PestanaPropia(Engranaje, &AjustesFuera, &PulsarAjustes, "Hide the settings", "Settings: graphics and language")
                           ]
                           + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
                           [
                               PestanaPanel("C", "CAMERAS", ESTRVPanelLateral::Camaras)
                           ]
                           + SVerticalBox::Slot().AutoHeight()[PestanaPanel("O", "REC OUTPUT", ESTRVPanelLateral::Rec)]
                           + SVerticalBox::Slot().AutoHeight()[PestanaPanel("L", "SCENERY LIGHT", ESTRVPanelLateral::Luz)]
                           + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
                           [
                               Barra.ListaPestanas
                           ]
                       ]
                   ]
               ];
    }

    // The tab of a mode: its box out, or in again when it is the one out.
    void PulsarPestanaDeModo(int32_t Modo)
    {
        // With the list out (mode 0), the gear sets mode 1 and leaves the box out with its content
        // swapped; the gear again puts it in. "P" then brings it out in mode 0.
        FSTRVBarraLateral& Barra = BarraLateral();
        if (Barra.bMostrada && Barra.Modo == Modo)
        {
            // Modo keeps its value, so the box still has its content while it goes in, and the
            // same tab can bring it out later without building anything.
            Barra.bMostrada = false;
            return;
        }
        // Compared before Modo is overwritten. The refresh comes after the assignment because
        // RefrescarBarra takes both width and content from the new mode.
        const bool bCambiaModo = Barra.Modo != Modo;
        Barra.Modo = Modo;
        Barra.bMostrada = true;
        if (bCambiaModo) RefrescarBarra();
    }

    // Redoes the parts whose texts were translated when they were built. The tooltips of the bar's
    // own tabs are not touched here: their lambdas translate on every read.
    void AlCambiarIdiomaBarra()
    {
        RefrescarBarra();
        RefrescarPestanas();
        RefrescarVentanaPorIdioma();
    }
}

FSTRVBarraLateral& BarraLateral()
{
    // Made on the first call and kept until the program ends, so references to it stay good across
    // rebuilds of the bar.
    static FSTRVBarraLateral Barra;
    return Barra;
}

float AnchoPanelBarra()
{
    const FSTRVBarraLateral& Barra = BarraLateral();
    // Settings keep the full width even when the bar is compact: mode 0 with bCompacta gives 56,
    // mode 1 gives 250.
    return Barra.bCompacta && Barra.Modo != 1 ? AnchoCompacto : AnchoNormal;
}

float DeslizamientoSuave()
{
    // The clamp keeps the curve from running past its ends. A position of 0.25 gives 0.0625 * 2.5
    // = 0.15625, so the movement starts and ends gently, while 0, 0.5 and 1 map to themselves.
    const float S = std::clamp(BarraLateral().Deslizamiento, 0.0f, 1.0f);
    return S * S * (3.0f - 2.0f * S);
}

void MostrarBarraLateral(UWorld* Mundo)
{
    if (!IsValid(Mundo) || !AdmiteTipoDeMundo(Mundo->WorldType)) return;
    UGameViewportClient* Viewport = Mundo->GetGameViewport();
    if (!IsValid(Viewport)) return;
    FSTRVBarraLateral& Barra = BarraLateral();
    // The cheap way out for the calls made every frame. All three must hold: a bar exists, and
    // both world and viewport are the ones it was built for.
    if (Barra.Raiz && Barra.Mundo.Get() == Mundo && Barra.Viewport.Get() == Viewport) return;

    // Must come before Mundo and Viewport are overwritten, since the old root has to be taken out
    // of the viewport it was added to.
    DestruirBarraLateral();
    Barra.Mundo = Mundo;
    Barra.Viewport = Viewport;
    // Has to be set before the tree is built and shown, so the first frame already draws the box
    // at its resting place.
    Barra.Deslizamiento = Barra.bMostrada ? 1.0f : 0.0f;
    // With no saved value, the flag keeps what it had. It is read before CrearBarraLateral because
    // the width of the box depends on it.
    if (const std::optional<bool> bCompacta = LeerAjusteBool("BarraCompacta")) Barra.bCompacta = *bCompacta;
    Barra.ProximoSondeo = 0.0;
    Barra.Raiz = CrearBarraLateral(Mundo);
    Viewport->AddViewportWidgetContent(Barra.Raiz, CapaBarraLateral);

    // The ticker handle is not cleared by DestruirBarraLateral, so a valid one means that the
    // ticker and the language handler below are already registered. Without this return each new
    // world would add another pair.
    if (Barra.TickerDeslizar.IsValid()) return;
    Barra.TickerDeslizar = FTSTicker::GetCoreTicker().AddTicker("STRVDeslizarBarra", 0.0f, [](float Delta) { return TickDeslizarBarra(Delta); });
    AlCambiarIdioma().AddStatic(&AlCambiarIdiomaBarra);
}

void DestruirBarraLateral()
{
    FSTRVBarraLateral& Barra = BarraLateral();
    if (Barra.Raiz)
    {
        // The viewport is held weakly and may be gone before the bar; then there is nothing to
        // remove and dropping the pointers is enough.
        if (UGameViewportClient* Viewport = Barra.Viewport.Get()) Viewport->RemoveViewportWidgetContent(Barra.Raiz);
    }
    CerrarSeccionFlotante();
    Barra.Raiz.reset();
    Barra.CajaPanel.reset();
    Barra.ListaPestanas.reset();
    Barra.Menu = nullptr;
    Barra.PanelMenu = nullptr;
    Barra.Editor = nullptr;
    Barra.PanelEditor = nullptr;
    // A new bar therefore starts collapsed and stays so until the flag is set again, instead of
    // showing at an anchor found for the previous content.
    Barra.bDisponible = false;
}

void RefrescarBarra()
{
    FSTRVBarraLateral& Barra = BarraLateral();
    UWorld* Mundo = Barra.Mundo.Get();
    // Lets callers refresh at any time: before the first build or after the world has gone, the
    // new mode or compact flag simply waits in the state for the next build.
    if (!Barra.CajaPanel || !Mundo) return;
    Barra.CajaPanel->SetWidthOverride(AnchoPanelBarra());
    Barra.CajaPanel->SetContent(ContenidoCaja(Mundo));
}

void PulsarListaPaneles()
{
    PulsarPestanaDeModo(0);
}

void PulsarAjustes()
{
    PulsarPestanaDeModo(1);
}

void AlternarBarraCompacta()
{
    FSTRVBarraLateral& Barra = BarraLateral();
    // Inverted before it is saved and before the refresh, as both use the new value. In mode 1 the
    // width stays at 250 and the change shows when the list is next out.
    Barra.bCompacta = !Barra.bCompacta;
    GuardarAjusteBool("BarraCompacta", Barra.bCompacta);
    RefrescarBarra();
}

void AlternarListaPaneles(UObject* WorldContextObject)
{
    UWorld* Mundo = GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    if (!Mundo) return;
    // Comes before the press so that a bar built here takes its starting slide from the old
    // bMostrada; the press then changes the flag. If the bar already stands in this world, this
    // call returns early and only the toggle is left.
    MostrarBarraLateral(Mundo);
    PulsarListaPaneles();
}
