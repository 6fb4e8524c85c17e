/*
 * Holds the flags of one moment, set at construction and read through getters; there are no
 * setters, so a change means assigning a new state. The questions that name no side are true when
 * either side is held.
 */
#pragma once
// Which modifier keys are held, left and right apart, as input events carry it.

class FModifierKeysState
{
public:
    FModifierKeysState() = default;
    // The arguments are all bool, so the compiler will not notice two swapped: keep left before
    // right, in the order Shift, Control, Alt, Command.
    FModifierKeysState(bool bInLeftShift, bool bInRightShift, bool bInLeftControl, bool bInRightControl, bool bInLeftAlt,
                       bool bInRightAlt, bool bInLeftCommand, bool bInRightCommand, bool bInCapsLocked = false)
        : bLeftShift(bInLeftShift), bRightShift(bInRightShift), bLeftControl(bInLeftControl), bRightControl(bInRightControl),
          bLeftAlt(bInLeftAlt), bRightAlt(bInRightAlt), bLeftCommand(bInLeftCommand), bRightCommand(bInRightCommand),
          bCapsLocked(bInCapsLocked)
    {
    }

    bool IsShiftDown() const { return bLeftShift || bRightShift; }
    bool IsLeftShiftDown() const { return bLeftShift; }
    bool IsRightShiftDown() const { return bRightShift; }
    bool IsControlDown() const { return bLeftControl || bRightControl; }
    bool IsLeftControlDown() const { return bLeftControl; }
    bool IsRightControlDown() const { return bRightControl; }
    bool IsAltDown() const { return bLeftAlt || bRightAlt; }
    bool IsLeftAltDown() const { return bLeftAlt; }
    bool IsRightAltDown() const { return bRightAlt; }
    bool IsCommandDown() const { return bLeftCommand || bRightCommand; }
    bool IsLeftCommandDown() const { return bLeftCommand; }
    bool IsRightCommandDown() const { return bRightCommand; }
    bool AreCapsLocked() const { return bCapsLocked; }
    // Caps Lock does not count: a state with only bCapsLocked set gives false here, yet differs
    // from a default one under ==.
    bool AnyModifiersDown() const { return IsShiftDown() || IsControlDown() || IsAltDown() || IsCommandDown(); }

    // Compares field by field, so left Shift and right Shift are different states although
    // IsShiftDown is true for both.
    bool operator==(const FModifierKeysState&) const = default;

private:
    bool bLeftShift = false;
    bool bRightShift = false;
    bool bLeftControl = false;
    bool bRightControl = false;
    bool bLeftAlt = false;
    bool bRightAlt = false;
    bool bLeftCommand = false;
    bool bRightCommand = false;
    bool bCapsLocked = false;
};
