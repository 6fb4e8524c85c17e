/*
 * Defines the GLSL pair that draws a textured rectangle. Vertex ids 0 to 3 give corners (0,0),
 * (1,0), (0,1), (1,1), the order of a triangle strip.
 */
#include "Render/Shaders/GlobalShaders.h"

// A rectangle from four vertices without buffers: gl_VertexID picks the corner.
const char* const ShaderSources::ScreenVertex = R"(#version 330 core
uniform vec4 DestRect;   // x, y, width, height in NDC
uniform vec4 SourceRect; // u, v, width, height
out vec2 UV;
void main()
{
    vec2 Corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    UV = SourceRect.xy + Corner * SourceRect.zw;
    gl_Position = vec4(DestRect.xy + Corner * DestRect.zw, 0.0, 1.0);
}
)";

// Tint scales alpha too; all ones leaves the texel unchanged.
const char* const ShaderSources::ScreenPixel = R"(#version 330 core
uniform sampler2D Source;
uniform vec4 Tint;
in vec2 UV;
out vec4 OutColor;
void main()
{
    OutColor = texture(Source, UV) * Tint;
}
)";
