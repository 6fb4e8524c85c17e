#pragma once
// The renderer's own shader programs, compiled on first use for each device.
//
//   Screen  FScreenVS / FScreenPS: a textured rectangle (copies, presentation)
//   Mesh    every material: lit or unlit, opaque, masked, translucent, additive, sky gradient
//   Slate   UI triangles: vertex colour times a texture, rounded boxes, glyph coverage
//
// Rendering thread only; null when a program does not compile (logged).

#include "Render/RHI/RHIResources.h"

enum class EGlobalShader : uint8_t
{
    Screen,
    Mesh,
    Slate,
    Count,
};

struct FGlobalShaders
{
    static const FRHIShaderProgram* Get(EGlobalShader Shader);
};

namespace ShaderSources
{
    extern const char* const ScreenVertex;
    extern const char* const ScreenPixel;
    extern const char* const MeshVertex;
    extern const char* const MeshPixel;
    extern const char* const SlateVertex;
    extern const char* const SlatePixel;
}
