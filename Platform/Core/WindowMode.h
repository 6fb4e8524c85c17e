#pragma once
// The modes of the main window, shared by the game user settings that store
// them and the windows that show them.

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
