#include "Render/Shaders/GlobalShaders.h"

// UI vertices in screen pixels, drawn relative to ViewOrigin (the window's top left). InNormal.x is the mode: 0 texture times colour,
// 1 glyph coverage (texture alpha) times colour, 2 rounded box fill, 3 rounded
// box outline. For the rounded modes InUV is the position from the box centre
// and InTangent (half width, half height, corner radius, outline width).
const char* const ShaderSources::SlateVertex = R"(#version 330 core
uniform vec2 ViewSize;
uniform vec2 ViewOrigin;
in vec3 InPosition;
in vec3 InNormal;
in vec4 InTangent;
in vec2 InUV;
in vec4 InColor;
out vec2 UV;
out vec4 Color;
flat out int Mode;
flat out vec4 Box;
void main()
{
    UV = InUV;
    // Vertex colours are sRGB bytes; blending happens in linear light.
    vec4 C = InColor.bgra;
    vec3 Low = C.rgb / 12.92;
    vec3 High = pow((C.rgb + 0.055) / 1.055, vec3(2.4));
    Color = vec4(mix(High, Low, vec3(lessThanEqual(C.rgb, vec3(0.04045)))), C.a);
    Mode = int(InNormal.x + 0.5);
    Box = InTangent;
    vec2 NDC = (InPosition.xy - ViewOrigin) / ViewSize * 2.0 - 1.0;
    gl_Position = vec4(NDC, 0.0, 1.0);
}
)";

const char* const ShaderSources::SlatePixel = R"(#version 330 core
uniform sampler2D Texture;
in vec2 UV;
in vec4 Color;
flat in int Mode;
flat in vec4 Box;
out vec4 OutColor;

float RoundedDistance(vec2 P, vec2 Half, float Radius)
{
    vec2 Q = abs(P) - Half + vec2(Radius);
    return length(max(Q, 0.0)) + min(max(Q.x, Q.y), 0.0) - Radius;
}

void main()
{
    if (Mode == 0)
    {
        OutColor = texture(Texture, UV) * Color;
        return;
    }
    if (Mode == 1)
    {
        OutColor = vec4(Color.rgb, Color.a * texture(Texture, UV).a);
        return;
    }
    float Radius = min(Box.z, min(Box.x, Box.y));
    float Distance = RoundedDistance(UV, Box.xy, Radius);
    float Coverage = clamp(0.5 - Distance, 0.0, 1.0);
    if (Mode == 3)
    {
        float Inner = RoundedDistance(UV, Box.xy - vec2(Box.w), max(Radius - Box.w, 0.0));
        Coverage *= clamp(0.5 + Inner, 0.0, 1.0);
    }
    OutColor = vec4(Color.rgb, Color.a * Coverage);
}
)";
