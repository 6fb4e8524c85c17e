/*
 * Shows up to three side panels in one scrolling column at the top right of the game viewport,
 * with their open flags and widgets in one shared state. AlternarPanel changes a flag, creates the
 * column when there is none and has AplicarEstadoPaneles refill the boxes or, with no flag left,
 * take the column down. While the column lives, a ticker locks and frees the view with the right
 * mouse button. RefrescarPanelCamaras gathers refresh requests into one rebuild that waits while a
 * panel's text box has the focus.
 */
#include "Interface/StravikHostPaneles.h"

#include "Cameras/StravikCamaraRig.h"
#include "Interface/StravikPanelesLaterales.h"
#include "Language/StravikIdioma.h"

#include "Core/Ticker.h"
#include "Engine/Engine.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Object/WeakObjectPtr.h"
#include "Slate/Application/SlateApplication.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SScrollBox.h"
#include "UMG/WidgetBlueprintLibrary.h"
#include "Viewport/GameViewportClient.h"

namespace
{
    constexpr float AnchoPanel = 330.0f;
    constexpr float EsperaDesplazar = 0.05f;

    struct FEstadoHost
    {
        bool bCamaras = false;
        bool bRec = false;
        bool bLuz = false;
        // True while CajaLuz holds a panel that is still current. Clearing it makes the next
        // refresh build the light panel anew.
        bool bLuzConstruida = false;
        bool bRefrescoPendiente = false;
        std::shared_ptr<SBox> Raiz;
        std::shared_ptr<SBox> CajaCamaras;
        std::shared_ptr<SBox> CajaRec;
        std::shared_ptr<SBox> CajaLuz;
        std::shared_ptr<SScrollBox> Desplazable;
        // Weak, because nothing here keeps the world or the viewport alive: once destroyed they
        // read as null instead of dangling.
        TWeakObjectPtr<UWorld> Mundo;
        TWeakObjectPtr<UGameViewportClient> Viewport;
        // Whether the cursor was already shown when the column was created; closing goes back to
        // game-only input only if it was not.
        bool bCursorAntes = false;
        FTSTicker::FDelegateHandle TickerVista;
        bool bSuscrito = false;
    };

    FEstadoHost& Host()
    {
        static FEstadoHost Estado;
        return Estado;
    }

    // Returns a reference into the shared state, so assigning to the result opens or closes the
    // panel's flag. A value other than Camaras and Rec selects bLuz.
    bool& Bandera(ESTRVPanelLateral Panel)
    {
        FEstadoHost& Estado = Host();
        return Panel == ESTRVPanelLateral::Camaras ? Estado.bCamaras : Panel == ESTRVPanelLateral::Rec ? Estado.bRec : Estado.bLuz;
    }

    UWorld* MundoDe(UObject* Contexto)
    {
        return GEngine && Contexto ? GEngine->GetWorldFromContextObject(Contexto) : nullptr;
    }

    bool CamaraFijaEn(UWorld* Mundo)
    {
        // Cameras 1 to 7 count as fixed; without a rig, or with any other number, the view is
        // treated as free.
        const AStravikCamaraRig* Rig = ObtenerRig(Mundo, false);
        return Rig && Rig->CamaraActual >= 1 && Rig->CamaraActual <= 7;
    }

    void AplicarBloqueoVista(APlayerController* Controlador, bool bCamaraFija)
    {
        if (!Controlador) return;
        // The engine counts ignore requests, so repeated calls with true would pile up and need as
        // many with false. Resetting first leaves at most one request of each kind, and also drops
        // those made elsewhere.
        Controlador->ResetIgnoreMoveInput();
        Controlador->ResetIgnoreLookInput();
        if (bCamaraFija)
        {
            Controlador->SetIgnoreMoveInput(true);
            Controlador->SetIgnoreLookInput(true);
        }
        else if (HostPanelesVivo() && !BotonDerechoPulsado())
        {
            // With a free camera only looking is locked, so the player can still move;
            // TickVistaConRaton lifts the lock once the right button goes down.
            Controlador->SetIgnoreLookInput(true);
        }
    }

    // The mouse turns the technician view only while the right button is held.
    bool TickVistaConRaton(float)
    {
        FEstadoHost& Estado = Host();
        if (!HostPanelesVivo())
        {
            // Forgetting the handle lets the next column register a new ticker, while returning
            // false ends this one.
            Estado.TickerVista.Reset();
            return false;
        }
        UWorld* Mundo = Estado.Mundo.Get();
        APlayerController* Controlador = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
        // A fixed camera keeps the full lock from AplicarBloqueoVista, which the right button must
        // not lift. The ticker stays registered for when the camera is free again.
        if (!Controlador || CamaraFijaEn(Mundo)) return true;
        const bool bDerecho = BotonDerechoPulsado();
        // Acting only when the lock differs from the button keeps the ignore count from growing
        // every frame.
        if (bDerecho && Controlador->IsLookInputIgnored()) Controlador->ResetIgnoreLookInput();
        if (!bDerecho && !Controlador->IsLookInputIgnored()) Controlador->SetIgnoreLookInput(true);
        return true;
    }

    void Rellenar(const std::shared_ptr<SBox>& Caja, bool bAbierto, const std::shared_ptr<SWidget>& Contenido)
    {
        if (!Caja) return;
        Caja->SetContent(bAbierto ? Contenido : SNullWidget::NullWidget);
        Caja->SetVisibility(bAbierto ? EVisibility::Visible : EVisibility::Collapsed);
    }

    void RefrescarPanelesHost()
    {
        FEstadoHost& Estado = Host();
        UWorld* Mundo = Estado.Mundo.Get();
        if (Estado.CajaLuz)
        {
            // The light panel is emptied when closed or out of date and built only when missing,
            // so a refresh leaves an open one untouched. The other two panels are rebuilt on each
            // refresh.
            if (!Estado.bLuz || !Estado.bLuzConstruida)
            {
                Estado.CajaLuz->SetContent(SNullWidget::NullWidget);
                Estado.bLuzConstruida = false;
            }
            if (Estado.bLuz && !Estado.bLuzConstruida)
            {
                Estado.CajaLuz->SetContent(ConstruirPanelLuzLateral(Mundo));
                Estado.bLuzConstruida = true;
            }
            Estado.CajaLuz->SetVisibility(Estado.bLuz ? EVisibility::Visible : EVisibility::Collapsed);
        }
        Rellenar(Estado.CajaCamaras, Estado.bCamaras, Estado.bCamaras ? CrearPanelCamaras(Mundo) : nullptr);
        Rellenar(Estado.CajaRec, Estado.bRec, Estado.bRec ? CrearPanelRec(Mundo) : nullptr);
        // Works out the desired sizes of the new content at once instead of leaving it to the next
        // layout pass.
        if (Estado.Raiz && FSlateApplication::IsInitialized()) Estado.Raiz->SlatePrepass(FSlateApplication::Get().GetApplicationScale());
    }

    void AplicarEstadoPaneles(UWorld* Mundo)
    {
        FEstadoHost& Estado = Host();
        APlayerController* Controlador = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
        if (Estado.bCamaras || Estado.bRec || Estado.bLuz)
        {
            RefrescarPanelesHost();
        }
        else
        {
            if (Estado.Raiz)
            {
                // Has to come before Raiz is reset, since the viewport needs the same widget
                // pointer to find what to remove.
                if (UGameViewportClient* Viewport = Estado.Viewport.Get()) Viewport->RemoveViewportWidgetContent(Estado.Raiz);
            }
            Estado.Raiz.reset();
            Estado.CajaCamaras.reset();
            Estado.CajaRec.reset();
            Estado.CajaLuz.reset();
            Estado.Desplazable.reset();
            Estado.bLuzConstruida = false;
            Estado.Viewport = nullptr;
            if (Controlador && !Estado.bCursorAntes)
            {
                Controlador->bShowMouseCursor = false;
                UWidgetBlueprintLibrary::SetInputMode_GameOnly(Controlador);
            }
        }
        // Comes last because it asks HostPanelesVivo: after a teardown that is false, so looking
        // is freed unless a fixed camera is active.
        AplicarBloqueoVista(Controlador, CamaraFijaEn(Mundo));
    }

    void AlCambiarIdiomaHost()
    {
        // A refresh alone would keep the built light panel with its texts in the old language.
        Host().bLuzConstruida = false;
        RefrescarPanelCamaras();
    }

    bool CrearHostPaneles(UWorld* Mundo)
    {
        FEstadoHost& Estado = Host();
        // The subscription is never removed, so the flag keeps each new column from adding the
        // handler again.
        if (!Estado.bSuscrito)
        {
            Estado.bSuscrito = true;
            AlCambiarIdioma().AddStatic(&AlCambiarIdiomaHost);
        }
        // Reusing the live column also protects bCursorAntes: opening a second panel would
        // otherwise record the cursor that the first one turned on.
        if (HostPanelesVivo()) return true;
        UGameViewportClient* Viewport = Mundo ? Mundo->GetGameViewport() : nullptr;
        APlayerController* Controlador = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
        if (!IsValid(Viewport) || !Controlador) return false;

        Estado.Mundo = Mundo;
        Estado.Viewport = Viewport;
        Estado.CajaCamaras = SNew(SBox).WidthOverride(AnchoPanel);
        Estado.CajaRec = SNew(SBox).WidthOverride(AnchoPanel);
        Estado.CajaLuz = SNew(SBox).WidthOverride(AnchoPanel);
        Estado.bLuzConstruida = false;
        Estado.Desplazable = SNew(SScrollBox)
            + SScrollBox::Slot()
            [
                SNew(SVerticalBox)
                + SVerticalBox::Slot().AutoHeight()[Estado.CajaCamaras]
                + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 0.0f))[Estado.CajaRec]
                + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 0.0f))[Estado.CajaLuz]
            ];
        // Only the panels take the pointer; the rest of the view stays the game's.
        Estado.Raiz = SNew(SBox)
                          .Visibility(EVisibility::SelfHitTestInvisible)
                          .HAlign(HAlign_Right)
                          .VAlign(VAlign_Top)
                          .Padding(FMargin(0.0f, 2.0f, 2.0f, 2.0f))
                      [
                          Estado.Desplazable
                      ];
        Viewport->AddViewportWidgetContent(Estado.Raiz, CapaHostPaneles);

        Estado.bCursorAntes = Controlador->bShowMouseCursor;
        Controlador->bShowMouseCursor = true;
        UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(Controlador, nullptr, EMouseLockMode::DoNotLock, false);
        // A column closed and reopened before the ticker's next run finds it still registered and
        // keeps it, so two never run side by side.
        if (!Estado.TickerVista.IsValid())
        {
            Estado.TickerVista = FTSTicker::GetCoreTicker().AddTicker("STRVVistaConRaton", 0.0f, &TickVistaConRaton);
        }
        return true;
    }
}

bool HostPanelesVivo()
{
    // Raiz alone is not enough: it stays set when the viewport is destroyed without the panels
    // being closed.
    return Host().Raiz && Host().Viewport.IsValid();
}

bool PanelAbierto(ESTRVPanelLateral Panel)
{
    return HostPanelesVivo() && Bandera(Panel);
}

void AlternarPanel(UObject* WorldContextObject, ESTRVPanelLateral Panel)
{
    UWorld* Mundo = MundoDe(WorldContextObject);
    if (!Mundo) return;
    FEstadoHost& Estado = Host();
    bool& Abierto = Bandera(Panel);
    if (HostPanelesVivo() && Abierto)
    {
        Abierto = false;
        AplicarEstadoPaneles(Mundo);
        return;
    }
    if (!HostPanelesVivo())
    {
        // Flags can survive a column whose viewport is gone, and the new column would then open
        // those panels too. Abierto refers to one of these flags, so it is raised only after this.
        Estado.bCamaras = Estado.bRec = Estado.bLuz = false;
    }
    Abierto = true;
    if (!CrearHostPaneles(Mundo))
    {
        Abierto = false;
        return;
    }
    AplicarEstadoPaneles(Mundo);
    if (Panel == ESTRVPanelLateral::Luz && (Estado.bCamaras || Estado.bRec))
    {
        // The light panel is the lowest in the column and may lie out of view below the others.
        // The 0.05 s leave time for its layout before scrolling to the end, and both conditions
        // are read again because the panel may have been closed meanwhile.
        FTSTicker::GetCoreTicker().AddTicker("STRVHostAlFinal", EsperaDesplazar, [](float) {
            if (Host().Desplazable && Host().bLuz) Host().Desplazable->ScrollToEnd();
            return false;
        });
    }
}

void CerrarPanelesLaterales(UObject* WorldContextObject)
{
    UWorld* Mundo = MundoDe(WorldContextObject);
    if (!Mundo) return;
    for (ESTRVPanelLateral Panel : {ESTRVPanelLateral::Rec, ESTRVPanelLateral::Camaras, ESTRVPanelLateral::Luz})
    {
        if (!PanelAbierto(Panel)) continue;
        Bandera(Panel) = false;
        // Applied after each flag: with all three open, the first two passes refill what is left
        // and the third takes the column down.
        AplicarEstadoPaneles(Mundo);
    }
}

void RefrescarPanelCamaras()
{
    FEstadoHost& Estado = Host();
    if (!HostPanelesVivo() || !Estado.Mundo.IsValid() || Estado.bRefrescoPendiente) return;
    // Requests made before the ticker has done its work fold into one: three calls in a row cause
    // a single rebuild.
    Estado.bRefrescoPendiente = true;
    FTSTicker::GetCoreTicker().AddTicker("STRVRefrescoPaneles", 0.0f, [](float) {
        FEstadoHost& Ahora = Host();
        // Returning true tries again on the next tick, because a rebuild now would destroy the
        // text box being typed in. The wait also ends when the column or its world is gone.
        if (TextoDePanelConFoco() && HostPanelesVivo() && Ahora.Mundo.IsValid()) return true;
        Ahora.bRefrescoPendiente = false;
        RefrescarPanelesHost();
        return false;
    });
}

// Weak entries do not keep the text boxes of a closed panel alive; an expired one simply counts as
// not focused.
std::array<std::weak_ptr<SWidget>, 3>& TextosDePanel()
{
    static std::array<std::weak_ptr<SWidget>, 3> Textos;
    return Textos;
}

bool TextoDePanelConFoco()
{
    for (const std::weak_ptr<SWidget>& Texto : TextosDePanel())
    {
        // Descendants count too, since the keyboard focus of a text box can sit on a widget inside
        // it.
        if (const std::shared_ptr<SWidget> Vivo = Texto.lock(); Vivo && Vivo->HasAnyUserFocusOrFocusedDescendants()) return true;
    }
    return false;
}

bool BotonDerechoPulsado()
{
    return FSlateApplication::IsInitialized() && FSlateApplication::Get().GetPressedMouseButtons().count(EKeys::RightMouseButton) > 0;
}
