#pragma once
// FImage: a picture in memory, 8 bits per channel in R, G, B, A order, top
// row first, Width * Height * 4 bytes. The image codec (ImageCodec.h) and
// the resizer (ImageResize.h) read and make them; textures take them as
// PF_R8G8B8A8.
//
//   FImage Picture{64, 32, std::vector<uint8_t>(64 * 32 * 4, 255)};   // opaque white
//   if (!Picture.IsValid()) ...
//
// FImageLimits are the caps a caller puts on pictures that come from
// outside: at most MaxSide pixels across and down, at most MaxPixels in all.

#include <cstdint>
#include <string>
#include <vector>

struct FImage
{
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Pixels;

    // A positive size and exactly as many bytes as it needs.
    bool IsValid() const
    {
        return Width > 0 && Height > 0 && Pixels.size() == static_cast<size_t>(Width) * static_cast<size_t>(Height) * 4;
    }
};

struct FImageLimits
{
    int32_t MaxSide = 0;
    int64_t MaxPixels = 0;
};
