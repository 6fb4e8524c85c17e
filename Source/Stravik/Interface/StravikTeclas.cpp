/*
 * Listens to key presses ahead of the widgets and toggles a side panel for three of them, without
 * consuming the press. The handler rejects by key and modifiers first, then by typing focus, and
 * only then looks for the world behind the active window. The application owns the registered
 * listener, and a weak pointer to it tells whether registration is still needed.
 */
#include "Interface/StravikTeclas.h"

#include "Interface/StravikHostPaneles.h"

#include "Core/CaseBlind.h"
#include "Engine/Character.h"
#include "Engine/Engine.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Slate/Application/SlateApplication.h"
#include "Slate/Widgets/SWindow.h"
#include "Viewport/GameViewportClient.h"

#include <optional>

namespace
{
    std::optional<ESTRVPanelLateral> PanelDeTecla(const FKey& Tecla)
    {
        if (Tecla == EKeys::L) return ESTRVPanelLateral::Luz;
        if (Tecla == EKeys::C) return ESTRVPanelLateral::Camaras;
        if (Tecla == EKeys::O) return ESTRVPanelLateral::Rec;
        return std::nullopt;
    }

    bool EscribiendoEn(const FSlateApplication& App)
    {
        const std::shared_ptr<SWidget> Foco = App.GetKeyboardFocusedWidget();
        // Matches part of the type name, so single-line and multi-line editable texts both count.
        return Foco && CaseBlind::Contains(Foco->GetTypeAsString(), "EditableText");
    }

    // The first game world whose viewport shows the active window.
    UWorld* MundoDeVentanaActiva(const FSlateApplication& App)
    {
        const std::shared_ptr<SWindow> Activa = App.GetActiveTopLevelWindow();
        // The null test on the window matters: a viewport without a window would otherwise compare
        // equal to it.
        if (!GEngine || !Activa) return nullptr;
        for (const std::unique_ptr<FWorldContext>& Contexto : GEngine->GetWorldContexts())
        {
            UWorld* Mundo = Contexto->World();
            if (!IsValid(Mundo) || !Mundo->IsGameWorld() || !IsValid(Contexto->GameViewport)) continue;
            if (Contexto->GameViewport->GetWindow() == Activa) return Mundo;
        }
        return nullptr;
    }
}

void FSTRVTeclas::Tick(const float, FSlateApplication&, std::shared_ptr<ICursor>)
{
}

bool FSTRVTeclas::HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent)
{
    const std::optional<ESTRVPanelLateral> Panel = PanelDeTecla(InKeyEvent.GetKey());
    const FModifierKeysState& Modificadores = InKeyEvent.GetModifierKeys();
    // Without the repeat test, holding the key down would open and close the panel over and over.
    if (!Panel || InKeyEvent.IsRepeat() || Modificadores.IsControlDown() || Modificadores.IsAltDown() || Modificadores.IsCommandDown()) return false;
    if (EscribiendoEn(SlateApp) || TextoDePanelConFoco()) return false;
    UWorld* Mundo = MundoDeVentanaActiva(SlateApp);
    APlayerController* Controlador = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
    if (Controlador && Cast<ACharacter>(Controlador->GetPawn())) AlternarPanel(Mundo, *Panel);
    return false;
}

void RegistrarTeclas()
{
    // The application keeps the one reference: a new application gets a new one.
    static std::weak_ptr<FSTRVTeclas> Registradas;
    if (!Registradas.expired() || !FSlateApplication::IsInitialized()) return;
    // This local reference keeps the listener alive until the application takes its own; the
    // static pointer is weak and would not.
    std::shared_ptr<FSTRVTeclas> Teclas = std::make_shared<FSTRVTeclas>();
    Registradas = Teclas;
    FSlateApplication::Get().RegisterInputPreProcessor(Teclas);
}

bool EscribiendoTexto()
{
    return FSlateApplication::IsInitialized() && EscribiendoEn(FSlateApplication::Get());
}
