#include "Render/Renderer/MeshPassRenderer.h"

#include "Core/StringUtil.h"
#include "Render/RHI/RHICommandList.h"
#include "Render/Shaders/GlobalShaders.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
    constexpr int32_t MaxPointLights = 8;

    void ToFloats(const FMatrix& M, float* Out)
    {
        for (int R = 0; R < 4; ++R)
        {
            for (int C = 0; C < 4; ++C) Out[R * 4 + C] = static_cast<float>(M.M[R][C]);
        }
    }

    void SetMaterial(const FRHIShaderProgram& Program, const FMaterialRenderData& Material)
    {
        Program.SetInt("ShadingModel", Material.ShadingModel);
        Program.SetInt("BlendMode", Material.BlendMode);
        Program.SetVector4("BaseColor", Material.BaseColor);
        Program.SetInt("bBaseTexture", Material.BaseTexture != nullptr);
        Program.SetTexture("BaseTexture", 0, Material.BaseTexture.get());
        Program.SetVector3("EmissiveColor", Material.Emissive.R, Material.Emissive.G, Material.Emissive.B);
        Program.SetInt("bEmissiveTexture", Material.EmissiveTexture != nullptr);
        Program.SetTexture("EmissiveTexture", 1, Material.EmissiveTexture.get());
        Program.SetFloat("Opacity", Material.Opacity);
        Program.SetFloat("OpacityMaskClip", Material.OpacityMaskClip);
        Program.SetInt("bMaskTexture", Material.MaskTexture != nullptr);
        Program.SetTexture("MaskTexture", 2, Material.MaskTexture.get());
        Program.SetVector2("FlipUV", Material.bFlipU ? 1.0f : 0.0f, Material.bFlipV ? 1.0f : 0.0f);
        Program.SetInt("bVertexColor", Material.bUseVertexColor);
        Program.SetFloat("GridStep", Material.GridStep);
        Program.SetFloat("GridOffsetY", Material.GridOffsetY);
        Program.SetVector4("SkyZenith", Material.SkyZenith);
        Program.SetVector4("SkyHorizon", Material.SkyHorizon);
        Program.SetVector4("SkyGround", Material.SkyGround);
        Program.SetVector3("SunDirection", static_cast<float>(Material.SunDirection.X), static_cast<float>(Material.SunDirection.Y),
                           static_cast<float>(Material.SunDirection.Z));
        Program.SetVector4("SunColor", Material.SunColor);
    }

    void SetLights(const FRHIShaderProgram& Program, const FViewMatrices& View, const FSceneLightData& Lights)
    {
        Program.SetVector3("CameraPosition", static_cast<float>(View.ViewOrigin.X), static_cast<float>(View.ViewOrigin.Y),
                           static_cast<float>(View.ViewOrigin.Z));
        const FVector Direction = Lights.DirectionalDirection.GetSafeNormal(UE_SMALL_NUMBER, FVector::UpVector);
        Program.SetVector3("DirectionalLightDirection", static_cast<float>(Direction.X), static_cast<float>(Direction.Y),
                           static_cast<float>(Direction.Z));
        Program.SetVector3("DirectionalLightColor", Lights.DirectionalColor.R, Lights.DirectionalColor.G, Lights.DirectionalColor.B);
        Program.SetVector3("SkyLightColor", Lights.SkyLightColor.R, Lights.SkyLightColor.G, Lights.SkyLightColor.B);
        const int32_t Count = std::min<int32_t>(static_cast<int32_t>(Lights.PointLights.size()), MaxPointLights);
        Program.SetInt("NumPointLights", Count);
        for (int32_t I = 0; I < Count; ++I)
        {
            const FPointLightData& Light = Lights.PointLights[I];
            Program.SetVector4(Printf("PointLightPositionRadius[%d]", I).c_str(),
                               FLinearColor(static_cast<float>(Light.Position.X), static_cast<float>(Light.Position.Y),
                                            static_cast<float>(Light.Position.Z), Light.Radius));
            Program.SetVector3(Printf("PointLightColor[%d]", I).c_str(), Light.Color.R, Light.Color.G, Light.Color.B);
            // Past the outer cosine nothing, inside the inner all; a point light's outer (-2) is never reached.
            const float Fade = std::fmax(Light.CosInnerCone - Light.CosOuterCone, 1e-4f);
            Program.SetVector4(Printf("PointLightSpot[%d]", I).c_str(),
                               FLinearColor(static_cast<float>(Light.SpotDirection.X), static_cast<float>(Light.SpotDirection.Y),
                                            static_cast<float>(Light.SpotDirection.Z), Light.CosOuterCone));
            Program.SetFloat(Printf("PointLightSpotFade[%d]", I).c_str(), 1.0f / Fade);
        }
    }
}

FViewMatrices FViewMatrices::FromCamera(const FVector& Location, const FMatrix& RotationMatrix, float FOVDegrees, float AspectRatio,
                                        float NearClip, float FarClip)
{
    FViewMatrices Result;
    Result.ViewOrigin = Location;
    const FVector Forward = RotationMatrix.GetUnitAxis(EAxis::X);
    const FVector Up = RotationMatrix.GetUnitAxis(EAxis::Z);
    Result.ViewMatrix = FLookAtMatrix(Location, Location + Forward, Up);
    const double HalfFOV = FMath::Clamp(static_cast<double>(FOVDegrees), 0.001, 179.0) * 0.5 * UE_PI / 180.0;
    const double Aspect = AspectRatio > 0.0f && std::isfinite(AspectRatio) ? AspectRatio : 1.0;
    Result.ProjectionMatrix = FPerspectiveMatrix(HalfFOV, Aspect, 1.0, NearClip, FarClip);
    return Result;
}

std::vector<size_t> FMeshPassRenderer::SortForDrawing(const FViewMatrices& View, const std::vector<FMeshBatch>& Batches)
{
    std::vector<size_t> Opaque;
    std::vector<size_t> Translucent;
    for (size_t I = 0; I < Batches.size(); ++I) (Batches[I].Material.IsTranslucent() ? Translucent : Opaque).push_back(I);
    std::stable_sort(Translucent.begin(), Translucent.end(), [&](size_t A, size_t B) {
        const FMeshBatch& BatchA = Batches[A];
        const FMeshBatch& BatchB = Batches[B];
        if (BatchA.TranslucencySortPriority != BatchB.TranslucencySortPriority)
        {
            return BatchA.TranslucencySortPriority < BatchB.TranslucencySortPriority;
        }
        return FVector::DistSquared(BatchA.SortOrigin, View.ViewOrigin) > FVector::DistSquared(BatchB.SortOrigin, View.ViewOrigin);
    });
    Opaque.insert(Opaque.end(), Translucent.begin(), Translucent.end());
    return Opaque;
}

void FMeshPassRenderer::Draw(FRHICommandListImmediate& RHICmdList, const FViewMatrices& View, const FSceneLightData& Lights,
                             const std::vector<FMeshBatch>& Batches)
{
    const FRHIShaderProgram* Program = FGlobalShaders::Get(EGlobalShader::Mesh);
    if (!Program) return;
    Program->Bind();
    float Matrix[16];
    ToFloats(View.GetViewProjectionMatrix(), Matrix);
    Program->SetMatrix4("WorldToClip", Matrix);
    SetLights(*Program, View, Lights);

    for (size_t Index : SortForDrawing(View, Batches))
    {
        const FMeshBatch& Batch = Batches[Index];
        if (!Batch.Buffers) continue;
        const FMaterialRenderData& Material = Batch.Material;
        FRHIPipelineState State;
        State.bDepthTest = true;
        State.bDepthWrite = !Material.IsTranslucent();
        State.Blend = Material.BlendMode == BLEND_Translucent ? ERHIBlend::AlphaBlend
                                                             : (Material.BlendMode == BLEND_Additive ? ERHIBlend::Additive : ERHIBlend::Opaque);
        RHICmdList.SetPipelineState(State);
        Program->Bind();
        ToFloats(Batch.LocalToWorld, Matrix);
        Program->SetMatrix4("LocalToWorld", Matrix);
        // Normals go through the inverse transpose; uploaded row by row it is the inverse's rows.
        const FMatrix Inverse = Batch.LocalToWorld.Inverse();
        float Normal[9];
        for (int R = 0; R < 3; ++R)
        {
            for (int C = 0; C < 3; ++C) Normal[R * 3 + C] = static_cast<float>(Inverse.M[C][R]);
        }
        Program->SetMatrix3("NormalToWorld", Normal);
        SetMaterial(*Program, Material);
        RHICmdList.DrawIndexed(*Batch.Buffers, Batch.FirstIndex, Batch.NumIndices);
    }
}
