#pragma once
// UGameViewportClient: the game's view in a window, with the widget layers
// drawn over it.
//
//   UGameViewportClient* Viewport = UGameViewportClient::CreateForWorldContext(Context, Window);
//   Viewport->AddViewportWidgetContent(Toast, 50);     // higher z-order lies above
//
// The client puts an SViewport (the game's focusable widget) into the
// window; layers are children of its overlay, sorted by z-order (equal ones
// in adding order), each over the whole view and under the engine's on-screen
// debug messages (SOnScreenDebugMessages.h), which take no pointer. Keys that no layer handles
// (and keys while no widget has keyboard focus) are the game's: OnInputKey
// hears them, then the first local player (ULocalPlayer::InputKey, where the
// Enhanced Input subsystem takes them); a release whose press the game did
// not get is not passed on. Characters reach OnInputChar. Mouse buttons
// pressed over the game's view (where no layer takes them) are the game's
// keys too, and the view holds the mouse while one is down: its moves then
// reach the first local player as the axes MouseX and MouseY (pixels, Y
// up; ULocalPlayer::InputAxis), so that dragging looks around; the wheel
// turned over the game's view is the axis MouseWheelAxis (notches, up
// positive), handled when a mapped action took it. Where the
// mouse moves or presses over the game's view (where no layer takes it) is
// the first local player's mouse position (pixels of the view). Over the game's
// view the mouse cursor shows while the world's first local player
// controller says so (bShowMouseCursor; a layer's own cursor, such as a
// text field's beam, still shows over that layer). Asking the window
// to close asks OnWindowCloseRequested first: false keeps it open. The
// client registers itself with its world context, the engine and the local
// players (their viewport size follows the window). The program (or a test)
// hands it the FViewport that draws its pictures; Viewport is null until then.

#include "Core/Delegate.h"
#include "Engine/Engine.h"
#include "Input/InputEvent.h"
#include "Input/Keys.h"
#include "Math/Vector2D.h"
#include "Object/Reflection.h"
#include "Slate/Types/Events.h"
#include "Slate/Types/SlateEnums.h"

#include <memory>
#include <set>
#include <vector>

class FGeometry;
class FViewport;
class SOverlay;
class SViewport;
class SWidget;
class SWindow;
class UGameInstance;
class UWorld;

// How the mouse and focus behave for the game and the interface.
enum class EMouseLockMode : uint8_t
{
    DoNotLock,
    LockOnCapture,
    LockAlways,
};

enum class EInputMode : uint8_t
{
    GameOnly,
    GameAndUI,
    UIOnly,
};

class UGameViewportClient : public UObject
{
    DECLARE_CLASS(UGameViewportClient, UObject)

public:
    using FOnWindowCloseRequested = TDelegate<bool()>;
    using FOnInputKey = TMulticastDelegate<void(const FKey&, EInputEvent, const FModifierKeysState&)>;
    using FOnInputChar = TMulticastDelegate<void(char32_t)>;

    ~UGameViewportClient() override;

    // A client for the context's world shown in Window (a new application window when null).
    static UGameViewportClient* CreateForWorldContext(FWorldContext& Context, std::shared_ptr<SWindow> Window = nullptr);

    void Init(FWorldContext& Context, UGameInstance* OwningGameInstance);
    // Shows the game's viewport in Window.
    void SetWindow(std::shared_ptr<SWindow> InWindow);
    std::shared_ptr<SWindow> GetWindow() const { return Window.lock(); }
    const std::shared_ptr<SViewport>& GetGameViewportWidget() const { return ViewportWidget; }
    UWorld* GetWorld() const override;
    UGameInstance* GetGameInstance() const { return GameInstance; }

    // Layers
    void AddViewportWidgetContent(const std::shared_ptr<SWidget>& Content, int32_t ZOrder = 0);
    void RemoveViewportWidgetContent(const std::shared_ptr<SWidget>& Content);
    void RemoveAllViewportWidgets();
    bool HasViewportWidgetContent(const std::shared_ptr<SWidget>& Content) const;
    int32_t GetNumViewportWidgets() const;

    // The pictures of the game view (owned by the program), null when none.
    FViewport* Viewport = nullptr;

    // The view in window pixels, and pixels per Slate unit.
    void GetViewportSize(FVector2D& OutSize) const;
    float GetDPIScale() const;

    FOnWindowCloseRequested& OnWindowCloseRequested() { return CloseRequested; }
    // True when the window may close (nothing bound, or the delegate agrees).
    bool WindowCloseRequested();

    FOnInputKey& OnInputKey() { return InputKeyEvent; }
    FOnInputChar& OnInputChar() { return InputCharEvent; }

    // The cursor over the view: None while the player controller hides it, else (also with no player) the arrow.
    EMouseCursor::Type GetCursor() const;

    // Input mode (as the player controller sets it): the game gets no pointer clicks in UIOnly.
    void SetInputMode(EInputMode InMode, EMouseLockMode InLock = EMouseLockMode::DoNotLock, bool bInHideCursorDuringCapture = true);
    EInputMode GetInputMode() const { return InputMode; }
    EMouseLockMode GetMouseLockMode() const { return MouseLockMode; }
    bool GetHideCursorDuringCapture() const { return bHideCursorDuringCapture; }

private:
    // The context that shows its world through this client (found anew: contexts come and go).
    FWorldContext* FindWorldContext() const;
    void BuildViewportWidget();
    void SyncPlayerViewportSizes();
    FReply HandleKey(const FKeyEvent& Event, bool bPressed);
    FReply HandleChar(const FCharacterEvent& Event);
    FReply HandleMouseButton(const FGeometry& Geometry, const FPointerEvent& Event, bool bPressed);
    FReply HandleMouseMove(const FGeometry& Geometry, const FPointerEvent& Event);
    FReply HandleMouseWheel(const FGeometry& Geometry, const FPointerEvent& Event);
    void TrackMouse(const FGeometry& Geometry, const FPointerEvent& Event) const;

    UGameInstance* GameInstance = nullptr;
    std::weak_ptr<SWindow> Window;
    std::shared_ptr<SViewport> ViewportWidget;
    std::shared_ptr<SOverlay> Layers;
    FDelegateHandle WindowChangedHandle;
    FOnWindowCloseRequested CloseRequested;
    FOnInputKey InputKeyEvent;
    FOnInputChar InputCharEvent;
    // Keys whose press went to the game, so that their release does too.
    std::set<FKey> GameKeysDown;
    EInputMode InputMode = EInputMode::GameOnly;
    EMouseLockMode MouseLockMode = EMouseLockMode::DoNotLock;
    bool bHideCursorDuringCapture = true;
};
