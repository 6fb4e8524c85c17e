#include "Render/Shaders/GlobalShaders.h"

// Per-draw data, seven texels a draw from FirstDraw on, one draw per
// instance: LocalToWorld's four columns, then NormalToWorld's three.
const char* const ShaderSources::MeshVertex = R"(#version 330 core
uniform samplerBuffer DrawData;
uniform int FirstDraw;
uniform mat4 WorldToClip;
in vec3 InPosition;
in vec3 InNormal;
in vec4 InTangent;
in vec2 InUV;
in vec4 InColor;
out vec3 WorldPosition;
out vec3 WorldNormal;
out vec2 UV;
out vec4 VertexColor;
void main()
{
    int Draw = (FirstDraw + gl_InstanceID) * 7;
    mat4 LocalToWorld = mat4(texelFetch(DrawData, Draw), texelFetch(DrawData, Draw + 1), texelFetch(DrawData, Draw + 2),
                             texelFetch(DrawData, Draw + 3));
    mat3 NormalToWorld = mat3(texelFetch(DrawData, Draw + 4).xyz, texelFetch(DrawData, Draw + 5).xyz, texelFetch(DrawData, Draw + 6).xyz);
    vec4 World = LocalToWorld * vec4(InPosition, 1.0);
    WorldPosition = World.xyz;
    WorldNormal = NormalToWorld * InNormal;
    UV = InUV;
    VertexColor = InColor.bgra;
    gl_Position = WorldToClip * World;
    // Images are stored top row first: the top of the view goes to NDC -1.
    gl_Position.y = -gl_Position.y;
}
)";

// Shading models: 0 lit, 1 unlit, 2 sky gradient. Blend modes: 0 opaque,
// 1 masked, 2 translucent, 3 additive.
const char* const ShaderSources::MeshPixel = R"(#version 330 core
const int MAX_POINT_LIGHTS = 8;
const int MAX_DIRECTIONAL_LIGHTS = 4;
uniform int ShadingModel;
uniform int BlendMode;
uniform vec4 BaseColor;
uniform sampler2D BaseTexture;
uniform int bBaseTexture;
uniform vec4 BaseTextureRect;
uniform int bBaseTextureSRGB;
uniform vec3 EmissiveColor;
uniform sampler2D EmissiveTexture;
uniform int bEmissiveTexture;
uniform float Opacity;
uniform float OpacityMaskClip;
uniform sampler2D MaskTexture;
uniform int bMaskTexture;
uniform vec2 FlipUV;
uniform int bVertexColor;
uniform float GridStep;
uniform float GridOffsetY;
uniform vec3 CameraPosition;
uniform int NumDirectionalLights;
uniform vec3 DirectionalLightDirection[MAX_DIRECTIONAL_LIGHTS]; // towards the light
uniform vec3 DirectionalLightColor[MAX_DIRECTIONAL_LIGHTS];
// The sky's light received facing +X, -X, +Y, -Y, +Z, -Z.
uniform vec3 SkyLightCube[6];
uniform int NumPointLights;
uniform vec4 PointLightPositionRadius[MAX_POINT_LIGHTS];
uniform vec3 PointLightColor[MAX_POINT_LIGHTS];
// A spot's axis (xyz) and the cosine of its outer half angle (w); the fade is 1 / (cos inner - cos outer).
uniform vec4 PointLightSpot[MAX_POINT_LIGHTS];
uniform float PointLightSpotFade[MAX_POINT_LIGHTS];
uniform vec4 SkyZenith;
uniform vec4 SkyHorizon;
uniform vec4 SkyGround;
uniform vec3 SunDirection;
uniform vec4 SunColor;
in vec3 WorldPosition;
in vec3 WorldNormal;
in vec2 UV;
in vec4 VertexColor;
out vec4 OutColor;

vec3 SkyColor(vec3 Direction)
{
    float Up = Direction.z;
    vec3 Color = Up >= 0.0 ? mix(SkyHorizon.rgb, SkyZenith.rgb, sqrt(clamp(Up, 0.0, 1.0)))
                           : mix(SkyHorizon.rgb, SkyGround.rgb, clamp(-Up * 8.0, 0.0, 1.0));
    float Sun = dot(Direction, normalize(SunDirection + vec3(0.0, 0.0, 1e-6)));
    return Color + SunColor.rgb * smoothstep(0.9990, 0.9996, Sun);
}

vec3 SkyLight(vec3 N)
{
    vec3 Squared = N * N;
    return Squared.x * (N.x >= 0.0 ? SkyLightCube[0] : SkyLightCube[1]) + Squared.y * (N.y >= 0.0 ? SkyLightCube[2] : SkyLightCube[3]) +
           Squared.z * (N.z >= 0.0 ? SkyLightCube[4] : SkyLightCube[5]);
}

void main()
{
    vec2 TexUV = mix(UV, vec2(1.0) - UV, FlipUV);
    if (ShadingModel == 2)
    {
        OutColor = vec4(SkyColor(normalize(WorldPosition - CameraPosition)), 1.0);
        return;
    }
    vec4 Base = BaseColor;
    if (bBaseTexture != 0)
    {
        vec4 Texel = texture(BaseTexture, BaseTextureRect.xy + TexUV * BaseTextureRect.zw);
        if (bBaseTextureSRGB != 0)
        {
            vec3 C = clamp(Texel.rgb, 0.0, 1.0);
            Texel.rgb = mix(C / 12.92, pow((C + 0.055) / 1.055, vec3(2.4)), step(0.04045, C));
        }
        Base *= Texel;
    }
    if (bVertexColor != 0) Base *= VertexColor;
    vec3 Emissive = EmissiveColor;
    if (bEmissiveTexture != 0) Emissive *= texture(EmissiveTexture, TexUV).rgb;
    float Alpha = Opacity * Base.a;
    if (bMaskTexture != 0)
    {
        // Red: the surface exists; green: it shows its picture. The mask
        // marks the surface, not the picture, so a flip leaves it in place.
        vec4 Mask = texture(MaskTexture, UV);
        if (BlendMode == 1 && Mask.r < OpacityMaskClip) discard;
        Base.rgb *= Mask.g;
        Emissive *= Mask.g;
    }
    else if (BlendMode == 1 && Alpha < OpacityMaskClip)
    {
        discard;
    }
    if (GridStep > 0.0)
    {
        // Lines 2 cm wide, darker than the surface.
        vec2 Cell = (WorldPosition.xy - vec2(0.0, GridOffsetY)) / GridStep;
        vec2 Distance = abs(fract(Cell + 0.5) - 0.5) * GridStep;
        float Line = 1.0 - smoothstep(0.5, 1.5, min(Distance.x, Distance.y));
        Base.rgb *= 1.0 - 0.6 * Line;
        Emissive *= 1.0 - 0.6 * Line;
    }
    vec3 Color = Emissive;
    if (ShadingModel == 0)
    {
        vec3 N = normalize(WorldNormal);
        vec3 ToCamera = CameraPosition - WorldPosition;
        // Two-sided: light the side the camera sees.
        if (dot(N, ToCamera) < 0.0) N = -N;
        vec3 Light = SkyLight(N);
        for (int I = 0; I < NumDirectionalLights && I < MAX_DIRECTIONAL_LIGHTS; ++I)
        {
            Light += DirectionalLightColor[I] * max(dot(N, normalize(DirectionalLightDirection[I] + vec3(0.0, 0.0, 1e-9))), 0.0);
        }
        for (int I = 0; I < NumPointLights && I < MAX_POINT_LIGHTS; ++I)
        {
            vec3 ToLight = PointLightPositionRadius[I].xyz - WorldPosition;
            float Distance = length(ToLight);
            float Radius = max(PointLightPositionRadius[I].w, 1.0);
            float Falloff = clamp(1.0 - pow(Distance / Radius, 4.0), 0.0, 1.0);
            Falloff = Falloff * Falloff / (Distance * Distance / 10000.0 + 1.0);
            float Cone = clamp((dot(-ToLight / max(Distance, 1e-4), PointLightSpot[I].xyz) - PointLightSpot[I].w) * PointLightSpotFade[I], 0.0, 1.0);
            Falloff *= Cone * Cone;
            Light += PointLightColor[I] * Falloff * max(dot(N, ToLight / max(Distance, 1e-4)), 0.0);
        }
        Color += Base.rgb * Light;
    }
    else
    {
        Color += Base.rgb;
    }
    OutColor = vec4(Color, BlendMode >= 2 ? clamp(Alpha, 0.0, 1.0) : 1.0);
}
)";
