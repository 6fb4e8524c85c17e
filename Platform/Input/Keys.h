#pragma once
// Keys of the keyboard and the mouse, named as the engine names them.
//
//   if (Event.GetKey() == EKeys::L && !Event.IsRepeat()) ...
//   FKey Key("F11");              // the same key as EKeys::F11
//
// A key is its name ("A", "Zero", "SpaceBar", "LeftMouseButton"), compared
// ignoring case. Names that are not keys of EKeys make keys all the same;
// IsValid() tells them apart.

#include "Core/Name.h"

#include <string>

class FKey
{
public:
    FKey() = default;
    FKey(FName InName) : KeyName(InName) {}
    FKey(const char* InName) : KeyName(InName) {}

    FName GetFName() const { return KeyName; }
    const std::string& ToString() const { return KeyName.ToString(); }
    // A key that EKeys knows.
    bool IsValid() const;
    bool IsModifierKey() const;
    bool IsMouseButton() const;
    // The text a user reads on the key ("L", "Space Bar", "Left Mouse Button").
    std::string GetDisplayName() const;

    friend bool operator==(const FKey& A, const FKey& B) { return A.KeyName == B.KeyName; }
    friend bool operator<(const FKey& A, const FKey& B) { return A.KeyName < B.KeyName; }

private:
    FName KeyName;
};

template <>
struct std::hash<FKey>
{
    size_t operator()(const FKey& Key) const { return std::hash<FName>()(Key.GetFName()); }
};

struct EKeys
{
    static const FKey Invalid;

    static const FKey A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z;
    static const FKey Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine;
    static const FKey F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12;

    static const FKey Enter, Escape, SpaceBar, BackSpace, Tab, Delete, Insert;
    static const FKey Left, Right, Up, Down, Home, End, PageUp, PageDown;
    static const FKey LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand;
    static const FKey CapsLock;

    static const FKey LeftMouseButton, RightMouseButton, MiddleMouseButton, ThumbMouseButton, ThumbMouseButton2;
    static const FKey MouseX, MouseY, MouseWheelAxis;

    // The key that types this character ('a' and 'A' give EKeys::A, '1' EKeys::One, ' ' SpaceBar);
    // Invalid for other characters.
    static FKey FromCharacter(char32_t Character);
};
