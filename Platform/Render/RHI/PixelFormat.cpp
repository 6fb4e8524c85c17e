#include "Render/RHI/PixelFormat.h"

int32_t FPixelFormatInfo::BytesPerPixel(EPixelFormat Format)
{
    switch (Format)
    {
    case PF_B8G8R8A8:
    case PF_R8G8B8A8: return 4;
    case PF_FloatRGBA: return 8;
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
    case PF_Unknown: break;
    }
    return "PF_Unknown";
}
