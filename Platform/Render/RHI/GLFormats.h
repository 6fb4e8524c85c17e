#pragma once
// Internal to the RHI: the GL names of a pixel format.

#include "Render/RHI/PixelFormat.h"

#include <epoxy/gl.h>

struct FGLFormat
{
    GLint Internal = 0;
    GLenum Layout = 0;
    GLenum Type = 0;
};

inline FGLFormat GLFormatOf(EPixelFormat Format, bool bSRGB)
{
    switch (Format)
    {
    case PF_B8G8R8A8: return {bSRGB ? GL_SRGB8_ALPHA8 : GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE};
    case PF_R8G8B8A8: return {bSRGB ? GL_SRGB8_ALPHA8 : GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    case PF_FloatRGBA: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
    case PF_A32B32G32R32F: return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
    case PF_A2B10G10R10: return {GL_RGB10_A2, GL_RGBA, GL_UNSIGNED_INT_2_10_10_10_REV};
    case PF_Unknown: break;
    }
    return {};
}

// Whether the format stores sRGB-encoded bytes.
inline bool IsSRGBStorage(EPixelFormat Format, bool bSRGB)
{
    return bSRGB && FPixelFormatInfo::SupportsSRGB(Format);
}
