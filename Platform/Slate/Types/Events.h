/*
 * Carries one input to a widget and the widget's answer back. Key, character and pointer events
 * extend one base that keeps the modifier keys by value, so a handler reads them as they were when
 * the event was built. A handler returns a reply that only records requests such as capture or
 * focus; nothing is carried out here, and whoever receives the reply reads them back through its
 * getters. The event classes have no setters and no virtual functions, so pass them by reference
 * as their concrete type or the derived part is cut off.
 */
#pragma once
// Input events as widgets receive them, and the reply a handler gives.

#include "Input/Keys.h"
#include "Input/ModifierKeysState.h"
#include "Math/Vector2D.h"
#include "Slate/Types/SlateEnums.h"

#include <memory>
#include <set>

class SWidget;

class FInputEvent
{
public:
    FInputEvent() = default;
    FInputEvent(const FModifierKeysState& InModifiers, bool bInIsRepeat) : Modifiers(InModifiers), bIsRepeat(bInIsRepeat) {}

    const FModifierKeysState& GetModifierKeys() const { return Modifiers; }
    bool IsRepeat() const { return bIsRepeat; }
    bool IsShiftDown() const { return Modifiers.IsShiftDown(); }
    bool IsLeftShiftDown() const { return Modifiers.IsLeftShiftDown(); }
    bool IsRightShiftDown() const { return Modifiers.IsRightShiftDown(); }
    bool IsControlDown() const { return Modifiers.IsControlDown(); }
    bool IsLeftControlDown() const { return Modifiers.IsLeftControlDown(); }
    bool IsRightControlDown() const { return Modifiers.IsRightControlDown(); }
    bool IsAltDown() const { return Modifiers.IsAltDown(); }
    bool IsLeftAltDown() const { return Modifiers.IsLeftAltDown(); }
    bool IsRightAltDown() const { return Modifiers.IsRightAltDown(); }
    bool IsCommandDown() const { return Modifiers.IsCommandDown(); }
    bool IsLeftCommandDown() const { return Modifiers.IsLeftCommandDown(); }
    bool IsRightCommandDown() const { return Modifiers.IsRightCommandDown(); }
    // One user is assumed: the index is fixed at 0 and not stored in the event.
    uint32_t GetUserIndex() const { return 0; }

private:
    FModifierKeysState Modifiers;
    bool bIsRepeat = false;
};

class FKeyEvent : public FInputEvent
{
public:
    FKeyEvent() = default;
    FKeyEvent(const FKey& InKey, const FModifierKeysState& InModifiers, bool bInIsRepeat = false, uint32_t InCharacterCode = 0)
        : FInputEvent(InModifiers, bInIsRepeat), Key(InKey), CharacterCode(InCharacterCode)
    {
    }
    const FKey& GetKey() const { return Key; }
    // Stays 0 unless the creator of the event passes a code, so 0 means none was given.
    uint32_t GetCharacter() const { return CharacterCode; }

private:
    FKey Key;
    uint32_t CharacterCode = 0;
};

// A typed character (after the keyboard layout), as text input wants it.
class FCharacterEvent : public FInputEvent
{
public:
    FCharacterEvent() = default;
    FCharacterEvent(char32_t InCharacter, const FModifierKeysState& InModifiers = {}, bool bInIsRepeat = false)
        : FInputEvent(InModifiers, bInIsRepeat), Character(InCharacter)
    {
    }
    // One UTF-32 unit, so a character beyond 16 bits still arrives as a single event.
    char32_t GetCharacter() const { return Character; }

private:
    char32_t Character = 0;
};

// A mouse event: positions are absolute (window pixels).
class FPointerEvent : public FInputEvent
{
public:
    FPointerEvent() = default;
    // The repeat flag is fixed to false, since only key and character events can repeat. The set
    // of pressed buttons is copied, so later presses do not change an event already built.
    FPointerEvent(const FVector2D& InScreenSpacePosition, const FVector2D& InLastScreenSpacePosition, const std::set<FKey>& InPressedButtons,
                  const FKey& InEffectingButton, float InWheelDelta, const FModifierKeysState& InModifiers)
        : FInputEvent(InModifiers, false), ScreenSpacePosition(InScreenSpacePosition), LastScreenSpacePosition(InLastScreenSpacePosition),
          PressedButtons(InPressedButtons), EffectingButton(InEffectingButton), WheelDelta(InWheelDelta)
    {
    }

    const FVector2D& GetScreenSpacePosition() const { return ScreenSpacePosition; }
    const FVector2D& GetLastScreenSpacePosition() const { return LastScreenSpacePosition; }
    // Movement in absolute pixels, not in a widget's units: from (100, 60) to (110, 50) gives (10,
    // -10). Divide by the geometry's scale before applying it to a local offset.
    FVector2D GetCursorDelta() const { return ScreenSpacePosition - LastScreenSpacePosition; }
    bool IsMouseButtonDown(const FKey& Button) const { return PressedButtons.count(Button) > 0; }
    const std::set<FKey>& GetPressedButtons() const { return PressedButtons; }
    // The button pressed or released by this event (none for moves and the wheel).
    const FKey& GetEffectingButton() const { return EffectingButton; }
    float GetWheelDelta() const { return WheelDelta; }

private:
    FVector2D ScreenSpacePosition;
    FVector2D LastScreenSpacePosition;
    std::set<FKey> PressedButtons;
    FKey EffectingButton;
    float WheelDelta = 0.0f;
};

class FFocusEvent
{
public:
    explicit FFocusEvent(EFocusCause InCause = EFocusCause::SetDirectly) : Cause(InCause) {}
    EFocusCause GetCause() const { return Cause; }

private:
    EFocusCause Cause;
};

// A handler's answer: handled or not, and what the application should do next.
class FReply
{
public:
    static FReply Handled() { return FReply(true); }
    static FReply Unhandled() { return FReply(false); }

    bool IsEventHandled() const { return bHandled; }

    // Only notes the wish. The reply shares ownership of the widget, so the widget lives at least
    // as long as the reply; null is the same as not asking. The setters return a reference to this
    // reply, so a chain that starts from Handled() must be returned or copied within the same
    // expression.
    FReply& CaptureMouse(std::shared_ptr<SWidget> InWidget)
    {
        MouseCaptor = std::move(InWidget);
        return *this;
    }
    FReply& ReleaseMouseCapture()
    {
        bReleaseMouseCapture = true;
        return *this;
    }
    FReply& SetUserFocus(std::shared_ptr<SWidget> InWidget, EFocusCause InCause = EFocusCause::SetDirectly)
    {
        FocusRecipient = std::move(InWidget);
        FocusCause = InCause;
        return *this;
    }
    // Shares FocusCause with SetUserFocus, so the later call decides the cause. It leaves
    // FocusRecipient alone: SetUserFocus(W, EFocusCause::Mouse).ClearUserFocus() holds W, the
    // clear flag and the cause SetDirectly.
    FReply& ClearUserFocus(EFocusCause InCause = EFocusCause::SetDirectly)
    {
        bClearFocus = true;
        FocusCause = InCause;
        return *this;
    }

    const std::shared_ptr<SWidget>& GetMouseCaptor() const { return MouseCaptor; }
    bool ShouldReleaseMouse() const { return bReleaseMouseCapture; }
    const std::shared_ptr<SWidget>& GetUserFocusRecipient() const { return FocusRecipient; }
    bool ShouldClearUserFocus() const { return bClearFocus; }
    EFocusCause GetFocusCause() const { return FocusCause; }

private:
    // Private, so a reply has to start from Handled() or Unhandled() and the choice is explicit.
    explicit FReply(bool bInHandled) : bHandled(bInHandled) {}

    bool bHandled = false;
    bool bReleaseMouseCapture = false;
    bool bClearFocus = false;
    EFocusCause FocusCause = EFocusCause::SetDirectly;
    std::shared_ptr<SWidget> MouseCaptor;
    std::shared_ptr<SWidget> FocusRecipient;
};

class FCursorReply
{
public:
    static FCursorReply Unhandled() { return FCursorReply(); }
    static FCursorReply Cursor(EMouseCursor::Type InCursor)
    {
        FCursorReply Reply;
        Reply.bHandled = true;
        Reply.MouseCursor = InCursor;
        return Reply;
    }
    // Check this before GetCursor(): an unhandled reply also holds Default, the same value as a
    // handler that asked for the default cursor.
    bool IsEventHandled() const { return bHandled; }
    EMouseCursor::Type GetCursor() const { return MouseCursor; }

private:
    bool bHandled = false;
    EMouseCursor::Type MouseCursor = EMouseCursor::Default;
};
