/*
 * Resizes RGBA pictures with stb_image_resize, compiled privately into this file. MakeMipChain
 * calls ResizeImage once per level, feeding each result into the next. Both build their result in
 * locals and move it out only on success.
 */
#include "Formats/ImageResize.h"

#include "Core/StringUtil.h"

#include <algorithm>
#include <climits>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>
#pragma GCC diagnostic pop

bool ResizeImage(const FImage& Source, int32_t Width, int32_t Height, EImageColorSpace Space, FImage& Out, std::string& Error)
{
    if (!Source.IsValid())
    {
        Error = Printf("Cannot resize a %d x %d picture of %zu bytes", Source.Width, Source.Height, Source.Pixels.size());
        return false;
    }
    // The resizer counts bytes in int.
    if (Width < 1 || Height < 1 || static_cast<int64_t>(Width) * Height * 4 > INT_MAX || static_cast<int64_t>(Source.Width) * 4 > INT_MAX)
    {
        Error = Printf("Cannot resize a picture to %d x %d", Width, Height);
        return false;
    }
    std::vector<uint8_t> Pixels(static_cast<size_t>(Width) * static_cast<size_t>(Height) * 4);
    const stbir_colorspace ColorSpace = Space == EImageColorSpace::SRGB ? STBIR_COLORSPACE_SRGB : STBIR_COLORSPACE_LINEAR;
    // Rows are packed, hence strides of width * 4. The 4 is the channel count and the 3 the index
    // of alpha; with flags 0 the resizer weights colour by alpha itself, so the input must not be
    // premultiplied.
    if (!stbir_resize_uint8_generic(Source.Pixels.data(), Source.Width, Source.Height, Source.Width * 4, Pixels.data(), Width, Height, Width * 4, 4, 3,
                                    0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, ColorSpace, nullptr))
    {
        Error = Printf("Not enough memory to resize a %d x %d picture to %d x %d", Source.Width, Source.Height, Width, Height);
        return false;
    }
    // Source is not read after this point, so Out may be the same object as Source.
    Out.Width = Width;
    Out.Height = Height;
    Out.Pixels = std::move(Pixels);
    return true;
}

bool MakeMipChain(const FImage& Source, EImageColorSpace Space, std::vector<FImage>& OutLevels, std::string& Error)
{
    std::vector<FImage> Levels;
    const FImage* Above = &Source;
    // Halving rounds down and stops at 1: 5 x 3 gives 2 x 1, then 1 x 1. A 1 x 1 source gives an
    // empty chain and true.
    while (Above->Width > 1 || Above->Height > 1)
    {
        FImage Level;
        if (!ResizeImage(*Above, std::max(Above->Width / 2, 1), std::max(Above->Height / 2, 1), Space, Level, Error)) return false;
        Levels.push_back(std::move(Level));
        // push_back may move the vector's storage, so the pointer is taken anew after each one.
        Above = &Levels.back();
    }
    OutLevels = std::move(Levels);
    return true;
}
