#pragma once
// Pixel formats of textures and render targets, and what each means to GL
// and to Direct3D (its DXGI format code).
//
// PF_B8G8R8A8 and PF_R8G8B8A8 are 8 bits per channel in the byte order their
// names give; either may be sampled as sRGB (decoded to linear when read) or
// as linear. PF_FloatRGBA is 16-bit float per channel and PF_A32B32G32R32F
// 32-bit float, both linear; PF_A2B10G10R10 packs 10 bits of red (lowest),
// green and blue and 2 of alpha into 32 bits.

#include <cstdint>

enum EPixelFormat : uint8_t
{
    PF_Unknown,
    PF_B8G8R8A8,
    PF_R8G8B8A8,
    PF_FloatRGBA,
    PF_A32B32G32R32F,
    PF_A2B10G10R10,
};

enum TextureFilter : uint8_t
{
    TF_Nearest,
    TF_Bilinear,
    TF_Trilinear,
    TF_Default,
};

enum TextureAddress : uint8_t
{
    TA_Wrap,
    TA_Clamp,
    TA_Mirror,
};

struct FPixelFormatInfo
{
    // Bytes per pixel of mip data in this format (0 for PF_Unknown).
    static int32_t BytesPerPixel(EPixelFormat Format);
    static const char* Name(EPixelFormat Format);
    // Whether the format can store sRGB-encoded values (the 8-bit ones).
    static bool SupportsSRGB(EPixelFormat Format);
    // The DXGI format of the same memory layout (the sRGB form for 8-bit sRGB storage); 0 for PF_Unknown.
    static uint32_t DXGIFormat(EPixelFormat Format, bool bSRGB);
};
