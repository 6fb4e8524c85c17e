#pragma once
// What happened to a key, as the game's input hears it: pressed, held down
// (the keyboard's repeats) or released.
//
//   if (Event == EInputEvent::Pressed) ...     // the first press only; repeats come as Repeat

#include <cstdint>

enum class EInputEvent : uint8_t
{
    Pressed,
    Released,
    Repeat,
};
