#pragma once
// What the mesh passes draw, as plain values made on the game thread and read
// on the rendering thread: a material's resolved inputs, one mesh section
// with its transform, the view's matrices and the lights of the scene.

#include "Math/Color.h"
#include "Math/Matrix.h"
#include "Math/Vector.h"
#include "Render/RHI/RHIResources.h"

#include <array>
#include <cstdint>
#include <vector>

enum EMaterialShadingModel : uint8_t
{
    MSM_DefaultLit,
    MSM_Unlit,
    // A sky dome: a gradient by the viewing direction with a sun disc.
    MSM_SkyGradient,
};

enum EBlendMode : uint8_t
{
    BLEND_Opaque,
    BLEND_Masked,
    BLEND_Translucent,
    BLEND_Additive,
};

// A material's inputs to the mesh shader, with its parameters applied.
struct FMaterialRenderData
{
    EMaterialShadingModel ShadingModel = MSM_DefaultLit;
    EBlendMode BlendMode = BLEND_Opaque;
    FLinearColor BaseColor = FLinearColor::White;
    FRHITextureRef BaseTexture;
    // The part of the base texture the surface shows (U, V of its corner, then
    // its width and height), applied after the flips; the mask keeps the
    // surface's own coordinates.
    FLinearColor BaseTextureRect = FLinearColor(0.0f, 0.0f, 1.0f, 1.0f);
    // The base texture holds sRGB-encoded values read as linear (a picture stored raw): decode them.
    bool bBaseTextureSRGB = false;
    FLinearColor Emissive = FLinearColor::Black;
    FRHITextureRef EmissiveTexture;
    float Opacity = 1.0f;
    float OpacityMaskClip = 0.3333f;
    // Red: the surface exists (masked materials); green: it shows its colour.
    FRHITextureRef MaskTexture;
    bool bFlipU = false;
    bool bFlipV = false;
    bool bUseVertexColor = false;
    // Drawn over whatever is nearer (translucent surfaces only write no depth either way).
    bool bDisableDepthTest = false;
    // A floor grid: lines every GridStep cm along world X and Y (none when 0), offset along Y.
    float GridStep = 0.0f;
    float GridOffsetY = 0.0f;
    // Sky gradient inputs.
    FLinearColor SkyZenith = FLinearColor::Black;
    FLinearColor SkyHorizon = FLinearColor::Black;
    FLinearColor SkyGround = FLinearColor::Black;
    FVector SunDirection = FVector::UpVector;
    FLinearColor SunColor = FLinearColor::Black;

    bool IsTranslucent() const { return BlendMode == BLEND_Translucent || BlendMode == BLEND_Additive; }
    bool operator==(const FMaterialRenderData&) const = default;
};

// One section of a mesh to draw.
struct FMeshBatch
{
    FRHIMeshBuffersRef Buffers;
    int32_t FirstIndex = 0;
    int32_t NumIndices = 0;
    FMatrix LocalToWorld;
    FMaterialRenderData Material;
    // Translucent batches draw far to near by this point, then by priority.
    FVector SortOrigin;
    int32_t TranslucencySortPriority = 0;
};

struct FViewMatrices
{
    FVector ViewOrigin;
    // World to view (X right, Y up, Z forward) and view to clip.
    FMatrix ViewMatrix;
    FMatrix ProjectionMatrix;

    FMatrix GetViewProjectionMatrix() const { return ViewMatrix * ProjectionMatrix; }
    // A camera at Location looking along Rotation (engine axes) with a horizontal field of view in degrees.
    static FViewMatrices FromCamera(const FVector& Location, const FMatrix& RotationMatrix, float FOVDegrees, float AspectRatio,
                                    float NearClip = 10.0f, float FarClip = 2000000.0f);
};

// A point light, or a spot light when its cone is set.
struct FPointLightData
{
    FVector Position;
    float Radius = 1000.0f;
    FLinearColor Color = FLinearColor::White;
    // The spot's axis and the cosines of its half angles; a point light shines everywhere.
    FVector SpotDirection = FVector::ZeroVector;
    float CosInnerCone = -1.0f;
    float CosOuterCone = -2.0f;
};

// A directional light: the direction towards it, and its colour holding the intensity.
struct FDirectionalLightData
{
    FVector Direction = FVector::UpVector;
    FLinearColor Color = FLinearColor::Black;
};

// Light from all around, as what a surface facing +X, -X, +Y, -Y, +Z and -Z
// receives; a surface facing between them mixes those by its normal's
// squared components, so a flat cube lights every way alike.
struct FAmbientCube
{
    std::array<FLinearColor, 6> Faces{};

    static FAmbientCube Flat(const FLinearColor& Color)
    {
        FAmbientCube Cube;
        Cube.Faces.fill(Color);
        return Cube;
    }
    FAmbientCube& operator+=(const FAmbientCube& Other)
    {
        for (size_t I = 0; I < Faces.size(); ++I) Faces[I] += Other.Faces[I];
        return *this;
    }
};

struct FSceneLightData
{
    // The shader sums this many directional lights; later ones are left out.
    static constexpr size_t MaxDirectionalLights = 4;
    std::vector<FDirectionalLightData> DirectionalLights;
    FAmbientCube SkyLight;
    std::vector<FPointLightData> PointLights;
};
