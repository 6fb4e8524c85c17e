#pragma once
// Internal: the one place that compiles stb_image_write (kept private to this library).

#include <cstdint>
#include <vector>

namespace StbImageWrite
{
    // RGBA bytes, top row first.
    std::vector<uint8_t> EncodePNG(int32_t Width, int32_t Height, const uint8_t* Rgba);
}
