/*
 * Describes each pixel format through switches that give its size, name, sRGB support and DXGI
 * code. PF_Unknown leaves the switch and gets the fallback after it.
 */
#include "Render/RHI/PixelFormat.h"

int32_t FPixelFormatInfo::BytesPerPixel(EPixelFormat Format)
{
    switch (Format)
    {
    case PF_B8G8R8A8:
    case PF_R8G8B8A8:
    // 10 + 10 + 10 + 2 bits make 32, so this packed format is as large as the 8-bit ones.
    case PF_A2B10G10R10: return 4;
    case PF_FloatRGBA: return 8;
    case PF_A32B32G32R32F: return 16;
    case PF_Unknown: break;
    }
    return 0;
}

const char* FPixelFormatInfo::Name(EPixelFormat Format)
{
    switch (Format)
    {
    case PF_B8G8R8A8: return "PF_B8G8R8A8";
    case PF_R8G8B8A8: return "PF_R8G8B8A8";
    case PF_FloatRGBA: return "PF_FloatRGBA";
    case PF_A32B32G32R32F: return "PF_A32B32G32R32F";
    case PF_A2B10G10R10: return "PF_A2B10G10R10";
    case PF_Unknown: break;
    }
    return "PF_Unknown";
}

bool FPixelFormatInfo::SupportsSRGB(EPixelFormat Format)
{
    return Format == PF_B8G8R8A8 || Format == PF_R8G8B8A8;
}

// bSRGB matters only for the two 8-bit formats; PF_FloatRGBA gives 10 either way.
uint32_t FPixelFormatInfo::DXGIFormat(EPixelFormat Format, bool bSRGB)
{
    switch (Format)
    {
    case PF_B8G8R8A8: return bSRGB ? 91 : 87;
    case PF_R8G8B8A8: return bSRGB ? 29 : 28;
    case PF_FloatRGBA: return 10;
    case PF_A32B32G32R32F: return 2;
    case PF_A2B10G10R10: return 24;
    case PF_Unknown: break;
    }
    return 0;
}
