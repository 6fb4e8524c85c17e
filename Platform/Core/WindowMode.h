#pragma once
// EWindowMode: how a top-level window occupies its monitor, by the numbers
// the game user settings store. One definition for the user settings, the
// UI's windows and the program's native window.

#include <cstdint>

namespace EWindowMode
{
    enum Type : uint8_t
    {
        Fullscreen,
        WindowedFullscreen,
        Windowed,
    };
}
