/*
 * Connects a Slate viewport widget to the game. Events on the widget enter the Handle methods,
 * which broadcast keys and characters to listeners and pass keys, axes and the mouse position to
 * the first local player. GameKeysDown is shared by the key and mouse handlers: it decides which
 * releases belong to the game and how long the mouse stays captured. Init links the client to its
 * context and game instance and must come before SetWindow, which fills the window and sends its
 * size to the players.
 */
#include "Viewport/GameViewportClient.h"

#include "Core/App.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Math/Saturate.h"
#include "Object/ObjectGlobals.h"
#include "Slate/Application/SlateApplication.h"
#include "Slate/Widgets/SOverlay.h"
#include "Slate/Widgets/SViewport.h"
#include "Slate/Widgets/SWindow.h"
#include "Viewport/SOnScreenDebugMessages.h"

#include <algorithm>

IMPLEMENT_CLASS(UGameViewportClient, "/Script/Engine", CLASS_None)

UGameViewportClient::~UGameViewportClient()
{
    // The window may outlive the client, so its handlers are taken off here, and its content is
    // cleared only if it is still this client's widget.
    if (const std::shared_ptr<SWindow> Shown = Window.lock())
    {
        Shown->GetOnWindowChanged().Remove(WindowChangedHandle);
        Shown->SetRequestDestroyWindowOverride({});
        if (Shown->GetContent() == ViewportWidget) Shown->SetContent(nullptr);
    }
    if (FWorldContext* Context = FindWorldContext()) Context->GameViewport = nullptr;
    // Another client may have registered with the engine since, and its pointer must stay.
    if (GEngine && GEngine->GameViewport == this) GEngine->GameViewport = nullptr;
}

FWorldContext* UGameViewportClient::FindWorldContext() const
{
    if (!GEngine) return nullptr;
    for (const std::unique_ptr<FWorldContext>& Context : GEngine->GetWorldContexts())
    {
        if (Context && Context->GameViewport == this) return Context.get();
    }
    return nullptr;
}

UGameViewportClient* UGameViewportClient::CreateForWorldContext(FWorldContext& Context, std::shared_ptr<SWindow> InWindow)
{
    UGameViewportClient* Client = NewObject<UGameViewportClient>(GEngine ? static_cast<UObject*>(GEngine) : nullptr);
    // Init goes first because SetWindow ends by syncing player sizes, which does nothing without a
    // game instance.
    Client->Init(Context, Context.OwningGameInstance);
    // Without Slate the window stays null, and the client works with no window until SetWindow is
    // given one.
    if (!InWindow && FSlateApplication::IsInitialized())
    {
        InWindow = FSlateApplication::Get().AddWindow(SNew(SWindow).Title(FApp::GetProjectName()));
    }
    Client->SetWindow(std::move(InWindow));
    return Client;
}

void UGameViewportClient::Init(FWorldContext& Context, UGameInstance* OwningGameInstance)
{
    GameInstance = OwningGameInstance;
    Context.GameViewport = this;
    // Only game and play-in-editor worlds claim the engine-wide viewport; of several such clients
    // the last one initialised holds it.
    if (GEngine && (Context.WorldType == EWorldType::Game || Context.WorldType == EWorldType::PIE)) GEngine->GameViewport = this;
    BuildViewportWidget();
}

void UGameViewportClient::BuildViewportWidget()
{
    // Several methods call this as a precaution, and only the first call builds; rebuilding would
    // lose the layers already added.
    if (ViewportWidget) return;
    Layers = SNew(SOverlay);
    // The widget may outlive this client: its handlers hold it weakly.
    const TWeakObjectPtr<UGameViewportClient> Self(this);
    ViewportWidget = SNew(SViewport)
                         .Cursor(TAttribute<std::optional<EMouseCursor::Type>>::CreateLambda([Self] {
                             // Once the client is gone the widget shows the default arrow, and its
                             // input handlers report events as unhandled.
                             return Self.IsValid() ? Self->GetCursor() : EMouseCursor::Default;
                         }))
                         .OnKeyDown_Lambda([Self](const FGeometry&, const FKeyEvent& Event) {
                             return Self.IsValid() ? Self->HandleKey(Event, true) : FReply::Unhandled();
                         })
                         .OnKeyUp_Lambda([Self](const FGeometry&, const FKeyEvent& Event) {
                             return Self.IsValid() ? Self->HandleKey(Event, false) : FReply::Unhandled();
                         })
                         .OnKeyChar_Lambda([Self](const FGeometry&, const FCharacterEvent& Event) {
                             return Self.IsValid() ? Self->HandleChar(Event) : FReply::Unhandled();
                         })
                         .OnMouseButtonDown_Lambda([Self](const FGeometry& Geometry, const FPointerEvent& Event) {
                             return Self.IsValid() ? Self->HandleMouseButton(Geometry, Event, true) : FReply::Unhandled();
                         })
                         .OnMouseButtonUp_Lambda([Self](const FGeometry& Geometry, const FPointerEvent& Event) {
                             return Self.IsValid() ? Self->HandleMouseButton(Geometry, Event, false) : FReply::Unhandled();
                         })
                         .OnMouseMove_Lambda([Self](const FGeometry& Geometry, const FPointerEvent& Event) {
                             return Self.IsValid() ? Self->HandleMouseMove(Geometry, Event) : FReply::Unhandled();
                         })
                         .OnMouseWheel_Lambda([Self](const FGeometry& Geometry, const FPointerEvent& Event) {
                             return Self.IsValid() ? Self->HandleMouseWheel(Geometry, Event) : FReply::Unhandled();
                         })
                     [
                         // The engine's debug messages stay readable over every layer, and take no pointer from them.
                         SNew(SOverlay)
                         + SOverlay::Slot()[Layers]
                         + SOverlay::Slot()[SNew(SOnScreenDebugMessages)]
                     ];
    if (FSlateApplication::IsInitialized()) FSlateApplication::Get().RegisterGameViewport(ViewportWidget);
}

void UGameViewportClient::SetWindow(std::shared_ptr<SWindow> InWindow)
{
    // The old window must be detached before Window is overwritten, as WindowChangedHandle belongs
    // to its delegate and is replaced below.
    if (const std::shared_ptr<SWindow> Old = Window.lock())
    {
        Old->GetOnWindowChanged().Remove(WindowChangedHandle);
        Old->SetRequestDestroyWindowOverride({});
    }
    Window = InWindow;
    if (!InWindow) return;
    BuildViewportWidget();
    InWindow->SetContent(ViewportWidget);
    const TWeakObjectPtr<UGameViewportClient> Self(this);
    WindowChangedHandle = InWindow->GetOnWindowChanged().AddLambda([Self](SWindow&) {
        if (Self.IsValid()) Self->SyncPlayerViewportSizes();
    });
    InWindow->SetRequestDestroyWindowOverride(SWindow::FOnWindowEvent::CreateLambda([Self](const std::shared_ptr<SWindow>& Closing) {
        // A live client can refuse the close. Without one the window just closes, so it cannot get
        // stuck open. The override stands in for the normal destruction, which is why the lambda
        // destroys the window itself.
        if (Self.IsValid() && !Self->WindowCloseRequested()) return;
        if (FSlateApplication::IsInitialized()) FSlateApplication::Get().DestroyWindowImmediately(Closing);
    }));
    // The window's present size has to be sent once by hand, since the handler above only hears
    // later changes.
    SyncPlayerViewportSizes();
}

UWorld* UGameViewportClient::GetWorld() const
{
    const FWorldContext* Context = FindWorldContext();
    return Context ? Context->World() : nullptr;
}

void UGameViewportClient::AddViewportWidgetContent(const std::shared_ptr<SWidget>& Content, int32_t ZOrder)
{
    // Adding a widget that is already a layer changes nothing, not even its z-order; remove it
    // first to move it.
    if (!Content || HasViewportWidgetContent(Content)) return;
    BuildViewportWidget();
    // Negative orders are raised to 0, so -5 lies level with the default layers.
    Layers->AddSlot(std::max(0, ZOrder))[Content];
}

void UGameViewportClient::RemoveViewportWidgetContent(const std::shared_ptr<SWidget>& Content)
{
    if (Layers && Content) Layers->RemoveSlot(Content);
}

void UGameViewportClient::RemoveAllViewportWidgets()
{
    if (Layers) Layers->ClearChildren();
}

bool UGameViewportClient::HasViewportWidgetContent(const std::shared_ptr<SWidget>& Content) const
{
    if (!Layers || !Content) return false;
    FChildren* Children = Layers->GetChildren();
    for (int32_t I = 0; I < Children->Num(); ++I)
    {
        // Compares identity among the direct children only; a widget nested inside a layer is not
        // found.
        if (Children->GetChildAt(I) == Content) return true;
    }
    return false;
}

int32_t UGameViewportClient::GetNumViewportWidgets() const
{
    return Layers ? Layers->GetNumWidgets() : 0;
}

void UGameViewportClient::GetViewportSize(FVector2D& OutSize) const
{
    const std::shared_ptr<SWindow> Shown = Window.lock();
    OutSize = Shown ? Shown->GetClientSizeInScreen() : FVector2D::ZeroVector;
}

float UGameViewportClient::GetDPIScale() const
{
    const std::shared_ptr<SWindow> Shown = Window.lock();
    const float AppScale = FSlateApplication::IsInitialized() ? FSlateApplication::Get().GetApplicationScale() : 1.0f;
    // The two scales multiply: a window at 1.5 with an application scale of 2 gives 3 pixels per
    // unit.
    return (Shown ? Shown->GetDPIScaleFactor() : 1.0f) * AppScale;
}

bool UGameViewportClient::WindowCloseRequested()
{
    return !CloseRequested.IsBound() || CloseRequested.Execute();
}

EMouseCursor::Type UGameViewportClient::GetCursor() const
{
    const APlayerController* Controller = GEngine ? GEngine->GetFirstLocalPlayerController(GetWorld()) : nullptr;
    return Controller && !Controller->bShowMouseCursor ? EMouseCursor::None : EMouseCursor::Default;
}

void UGameViewportClient::SetInputMode(EInputMode InMode, EMouseLockMode InLock, bool bInHideCursorDuringCapture)
{
    // Keys already held stay in GameKeysDown across a change of mode, so their releases still
    // reach the game.
    InputMode = InMode;
    MouseLockMode = InLock;
    bHideCursorDuringCapture = bInHideCursorDuringCapture;
}

void UGameViewportClient::SyncPlayerViewportSizes()
{
    if (!IsValid(GameInstance)) return;
    FVector2D Size;
    GetViewportSize(Size);
    const FIntPoint Pixels(Saturate::ToInt32(Size.X), Saturate::ToInt32(Size.Y));
    for (ULocalPlayer* Player : GameInstance->GetLocalPlayers())
    {
        if (Player) Player->SetViewportSize(Pixels);
    }
}

FReply UGameViewportClient::HandleKey(const FKeyEvent& Event, bool bPressed)
{
    const FKey& Key = Event.GetKey();
    if (!bPressed)
    {
        // Erasing nothing means the press was not the game's. The input mode is not asked here: W
        // pressed in GameOnly and released in UIOnly still arrives, so the player is not left with
        // the key down.
        if (GameKeysDown.erase(Key) == 0) return FReply::Unhandled();
    }
    else
    {
        if (InputMode == EInputMode::UIOnly) return FReply::Unhandled();
        // A repeat inserts the same key again without effect, so one release is enough to clear
        // it.
        GameKeysDown.insert(Key);
    }
    const EInputEvent Kind = !bPressed ? EInputEvent::Released : (Event.IsRepeat() ? EInputEvent::Repeat : EInputEvent::Pressed);
    InputKeyEvent.Broadcast(Key, Kind, Event.GetModifierKeys());
    // The player is looked up after the broadcast, because a listener may have changed the players
    // or the game instance.
    ULocalPlayer* Player = IsValid(GameInstance) ? GameInstance->GetFirstGamePlayer() : nullptr;
    if (IsValid(Player)) Player->InputKey(Key, Kind);
    return FReply::Handled();
}

void UGameViewportClient::TrackMouse(const FGeometry& Geometry, const FPointerEvent& Event) const
{
    ULocalPlayer* Player = IsValid(GameInstance) ? GameInstance->GetFirstGamePlayer() : nullptr;
    // Makes the position relative to the view: a cursor at (500, 300) over a view starting at
    // (100, 50) gives (400, 250).
    if (IsValid(Player)) Player->SetMousePosition(Event.GetScreenSpacePosition() - Geometry.GetAbsolutePosition());
}

FReply UGameViewportClient::HandleMouseButton(const FGeometry& Geometry, const FPointerEvent& Event, bool bPressed)
{
    // The position is updated before the button is passed on, so code reacting to the click reads
    // the spot that was clicked. This happens even when the button itself is then refused.
    TrackMouse(Geometry, Event);
    const FKey& Button = Event.GetEffectingButton();
    if (bPressed && InputMode == EInputMode::UIOnly) return FReply::Unhandled();
    if (!bPressed && GameKeysDown.count(Button) == 0) return FReply::Unhandled();
    if (bPressed) GameKeysDown.insert(Button);
    else GameKeysDown.erase(Button);
    const EInputEvent Kind = bPressed ? EInputEvent::Pressed : EInputEvent::Released;
    InputKeyEvent.Broadcast(Button, Kind, Event.GetModifierKeys());
    ULocalPlayer* Player = IsValid(GameInstance) ? GameInstance->GetFirstGamePlayer() : nullptr;
    if (IsValid(Player)) Player->InputKey(Button, Kind);
    // Capture keeps moves and the release coming to this widget when the cursor leaves the view
    // during a drag.
    if (bPressed) return FReply::Handled().CaptureMouse(ViewportWidget);
    // Looks at what is left after the erase: with left and right held, releasing left keeps the
    // capture and releasing right ends it.
    const bool bOtherButtonDown = std::any_of(GameKeysDown.begin(), GameKeysDown.end(), [](const FKey& Key) { return Key.IsMouseButton(); });
    return bOtherButtonDown ? FReply::Handled() : FReply::Handled().ReleaseMouseCapture();
}

FReply UGameViewportClient::HandleMouseMove(const FGeometry& Geometry, const FPointerEvent& Event)
{
    TrackMouse(Geometry, Event);
    const bool bHeld = std::any_of(GameKeysDown.begin(), GameKeysDown.end(), [](const FKey& Key) { return Key.IsMouseButton(); });
    // With no game button held a move only updates the position and stays unhandled.
    if (!bHeld) return FReply::Unhandled();
    const FVector2D Delta = Event.GetCursorDelta();
    ULocalPlayer* Player = IsValid(GameInstance) ? GameInstance->GetFirstGamePlayer() : nullptr;
    if (IsValid(Player) && Delta.X != 0.0) Player->InputAxis(EKeys::MouseX, static_cast<float>(Delta.X));
    // Screen Y grows downwards while the axis grows upwards, so moving up by 5 pixels, a delta of
    // -5, gives +5.
    if (IsValid(Player) && Delta.Y != 0.0) Player->InputAxis(EKeys::MouseY, static_cast<float>(-Delta.Y));
    return FReply::Handled();
}

FReply UGameViewportClient::HandleMouseWheel(const FGeometry& Geometry, const FPointerEvent& Event)
{
    // Unlike a click, a wheel turn in UIOnly does not update the mouse position either.
    if (InputMode == EInputMode::UIOnly) return FReply::Unhandled();
    TrackMouse(Geometry, Event);
    ULocalPlayer* Player = IsValid(GameInstance) ? GameInstance->GetFirstGamePlayer() : nullptr;
    // The wheel counts as handled only if the player's input took it, so an unused turn is left to
    // others. A zero delta is not passed on.
    const bool bTaken = IsValid(Player) && Event.GetWheelDelta() != 0.0f && Player->InputAxis(EKeys::MouseWheelAxis, Event.GetWheelDelta());
    return bTaken ? FReply::Handled() : FReply::Unhandled();
}

FReply UGameViewportClient::HandleChar(const FCharacterEvent& Event)
{
    if (InputMode == EInputMode::UIOnly) return FReply::Unhandled();
    // A character has no release, so nothing is recorded in GameKeysDown.
    InputCharEvent.Broadcast(Event.GetCharacter());
    return FReply::Handled();
}
