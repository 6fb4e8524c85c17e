/*
 * Draws a list of mesh batches with the global mesh shader, joining neighbours that differ only in
 * transform into one instanced draw. Draw takes its order from SortForDrawing, packs each batch's
 * matrices into a texel buffer in that same order, and then walks the order run by run. A run
 * finds its matrices through FirstDraw, so the packing order and the drawing order must stay the
 * same. Pipeline state and material uniforms are set again only when they differ from the previous
 * run's. The camera matrices of a view are built here as well.
 */
#include "Render/Renderer/MeshPassRenderer.h"

#include "Core/StringUtil.h"
#include "Math/TypeHash.h"
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHICommandList.h"
#include "Render/Shaders/GlobalShaders.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

namespace
{
    // Point lights after the first eight in the scene's list are left out, however near they are.
    constexpr int32_t MaxPointLights = 8;
    // The mesh shader's DrawData texels per draw and the unit it is read from.
    constexpr int32_t TexelsPerDraw = 7;
    // SetMaterial binds its textures to units 0 to 2, so this unit keeps the draw data bound
    // through the whole pass.
    constexpr int32_t DrawDataUnit = 3;

    // Writes row after row, so M[3][0] lands in float 12. Uploaded untransposed, the rows become
    // the shader's columns.
    void ToFloats(const FMatrix& M, float* Out)
    {
        for (int R = 0; R < 4; ++R)
        {
            for (int C = 0; C < 4; ++C) Out[R * 4 + C] = static_cast<float>(M.M[R][C]);
        }
    }

    // A batch's DrawData: the rows of LocalToWorld (the shader's columns),
    // then the columns of its inverse, whose transpose turns normals.
    void AppendDrawData(const FMeshBatch& Batch, std::vector<float>& Out)
    {
        const size_t At = Out.size();
        // Seven texels are 28 floats: 16 for the transform and 12 for the inverse. The third batch
        // of an upload therefore starts at float 56.
        Out.resize(At + TexelsPerDraw * 4);
        float* Data = Out.data() + At;
        ToFloats(Batch.LocalToWorld, Data);
        const FMatrix Inverse = Batch.LocalToWorld.Inverse();
        for (int C = 0; C < 3; ++C)
        {
            // Copies column C of the inverse into one texel: C = 1 fills floats 20 to 22, and 23
            // is padding. Under uneven scale the plain transform would tilt normals off their
            // surface; the inverse transpose does not.
            for (int R = 0; R < 3; ++R) Data[16 + C * 4 + R] = static_cast<float>(Inverse.M[R][C]);
            Data[16 + C * 4 + 3] = 0.0f;
        }
    }

    // Translucent and additive surfaces test depth without writing it, so they do not hide one
    // another. Masked materials take the opaque state.
    FRHIPipelineState PipelineOf(const FMaterialRenderData& Material)
    {
        FRHIPipelineState State;
        State.bDepthTest = !Material.bDisableDepthTest;
        State.bDepthWrite = !Material.IsTranslucent();
        State.Blend = Material.BlendMode == BLEND_Translucent ? ERHIBlend::AlphaBlend
                                                             : (Material.BlendMode == BLEND_Additive ? ERHIBlend::Additive : ERHIBlend::Opaque);
        return State;
    }

    // Batches one instanced draw can draw together.
    bool SameDraw(const FMeshBatch& A, const FMeshBatch& B)
    {
        // Transforms are not compared, since each instance reads its own from the draw data. The
        // material has to match in full because one set of uniforms serves the whole draw.
        return A.Buffers == B.Buffers && A.FirstIndex == B.FirstIndex && A.NumIndices == B.NumIndices && A.Material == B.Material;
    }

    // What binding a material sets beyond its uniforms: the pipeline state, the shading model and the textures.
    bool SameState(const FMeshBatch& A, const FMeshBatch& B)
    {
        const FMaterialRenderData& MA = A.Material;
        const FMaterialRenderData& MB = B.Material;
        return MA.BlendMode == MB.BlendMode && MA.ShadingModel == MB.ShadingModel && MA.BaseTexture == MB.BaseTexture &&
               MA.EmissiveTexture == MB.EmissiveTexture && MA.MaskTexture == MB.MaskTexture;
    }

    // Hashes the same fields SameState compares. Batches that compare equal must hash equal, or
    // the map would number one kind twice.
    uint32_t StateHash(const FMeshBatch& Batch)
    {
        const FMaterialRenderData& M = Batch.Material;
        uint32_t Hash = HashCombine(GetTypeHash(M.BlendMode), GetTypeHash(M.ShadingModel));
        Hash = HashCombine(Hash, GetTypeHash(M.BaseTexture.get()));
        Hash = HashCombine(Hash, GetTypeHash(M.EmissiveTexture.get()));
        return HashCombine(Hash, GetTypeHash(M.MaskTexture.get()));
    }

    // Covers only part of what SameDraw compares: materials that differ just in GridStep share a
    // hash and are told apart by SameDraw. A field SameDraw ignores must not be added here.
    uint32_t DrawHash(const FMeshBatch& Batch)
    {
        const FMaterialRenderData& M = Batch.Material;
        uint32_t Hash = HashCombine(StateHash(Batch), GetTypeHash(Batch.Buffers.get()));
        Hash = HashCombine(Hash, HashCombine(GetTypeHash(Batch.FirstIndex), GetTypeHash(Batch.NumIndices)));
        Hash = HashCombine(Hash, HashCombine(GetTypeHash(M.BaseColor), GetTypeHash(M.Emissive)));
        return HashCombine(Hash, GetTypeHash(M.Opacity));
    }

    // Numbers for kinds of batches, in the order each kind first appears, so
    // that grouping by them keeps a fixed order.
    template <uint32_t (*Hash)(const FMeshBatch&), bool (*Same)(const FMeshBatch&, const FMeshBatch&)>
    class TFirstSeen
    {
    public:
        // The size is read before the insertion, so new kinds get 0, 1, 2 and so on, while a known
        // kind keeps its number. The keys are pointers to the batches, which must stay in place as
        // long as this object is used.
        uint32_t Of(const FMeshBatch& Batch) { return Kinds.try_emplace(&Batch, static_cast<uint32_t>(Kinds.size())).first->second; }

    private:
        struct FHash
        {
            size_t operator()(const FMeshBatch* Batch) const { return Hash(*Batch); }
        };
        struct FSame
        {
            bool operator()(const FMeshBatch* A, const FMeshBatch* B) const { return Same(*A, *B); }
        };
        std::unordered_map<const FMeshBatch*, uint32_t, FHash, FSame> Kinds;
    };

    // One buffer of draw data per device, filled anew by every pass.
    FRHITexelBuffer* DrawDataBuffer()
    {
        // Shared by all passes and made again when the old buffer is not usable, as after a device
        // change. It can be null when GL cannot be called, and Draw then gives up.
        static FRHITexelBufferRef Buffer;
        if (!Buffer || !Buffer->IsUsable()) Buffer = FRHITexelBuffer::Create();
        return Buffer.get();
    }

    // Writes its uniforms without comparing them to the previous material's, so nothing of that
    // one carries over. A missing texture clears its flag and binds texture 0.
    void SetMaterial(const FRHIShaderProgram& Program, const FMaterialRenderData& Material)
    {
        Program.SetInt("ShadingModel", Material.ShadingModel);
        Program.SetInt("BlendMode", Material.BlendMode);
        Program.SetVector4("BaseColor", Material.BaseColor);
        Program.SetInt("bBaseTexture", Material.BaseTexture != nullptr);
        Program.SetTexture("BaseTexture", 0, Material.BaseTexture.get());
        Program.SetVector4("BaseTextureRect", Material.BaseTextureRect);
        Program.SetInt("bBaseTextureSRGB", Material.bBaseTextureSRGB);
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
        const int32_t Directionals = static_cast<int32_t>(std::min(Lights.DirectionalLights.size(), FSceneLightData::MaxDirectionalLights));
        Program.SetInt("NumDirectionalLights", Directionals);
        for (int32_t I = 0; I < Directionals; ++I)
        {
            const FDirectionalLightData& Light = Lights.DirectionalLights[I];
            // A direction too short to normalise becomes straight up instead of a division by
            // nearly zero.
            const FVector Direction = Light.Direction.GetSafeNormal(UE_SMALL_NUMBER, FVector::UpVector);
            Program.SetVector3(Printf("DirectionalLightDirection[%d]", I).c_str(), static_cast<float>(Direction.X),
                               static_cast<float>(Direction.Y), static_cast<float>(Direction.Z));
            Program.SetVector3(Printf("DirectionalLightColor[%d]", I).c_str(), Light.Color.R, Light.Color.G, Light.Color.B);
        }
        for (size_t Face = 0; Face < Lights.SkyLight.Faces.size(); ++Face)
        {
            const FLinearColor& Color = Lights.SkyLight.Faces[Face];
            Program.SetVector3(Printf("SkyLightCube[%d]", static_cast<int>(Face)).c_str(), Color.R, Color.G, Color.B);
        }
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
            // Sent as a reciprocal: cosines of 0.9 and 0.8 give 10, and a point light's -1 and -2
            // give 1. The floor of 1e-4 caps it at 10000 when both cones are equal.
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
    // The clamp keeps the half angle under 90 degrees, where its tangent has no bound: a field of
    // 90 degrees gives about 0.785 radians, and anything from 179 up is held at 89.5 degrees.
    const double HalfFOV = FMath::Clamp(static_cast<double>(FOVDegrees), 0.001, 179.0) * 0.5 * UE_PI / 180.0;
    // A zero, negative, infinite or NaN ratio, as a view without height can give, is taken as
    // square.
    const double Aspect = AspectRatio > 0.0f && std::isfinite(AspectRatio) ? AspectRatio : 1.0;
    Result.ProjectionMatrix = FPerspectiveMatrix(HalfFOV, Aspect, 1.0, NearClip, FarClip);
    return Result;
}

// Returns indices into Batches, with opaque surfaces first so that their depth is in place when
// the translucent ones are tested against it.
std::vector<size_t> FMeshPassRenderer::SortForDrawing(const FViewMatrices& View, const std::vector<FMeshBatch>& Batches)
{
    std::vector<size_t> Opaque;
    std::vector<size_t> Translucent;
    for (size_t I = 0; I < Batches.size(); ++I) (Batches[I].Material.IsTranslucent() ? Translucent : Opaque).push_back(I);
    // Opaque surfaces cover each other by depth, not by order, so they may be grouped.
    TFirstSeen<StateHash, SameState> States;
    TFirstSeen<DrawHash, SameDraw> Draws;
    // Indexed by batch number like Batches itself; the entries of translucent batches stay zero
    // and are not read.
    std::vector<std::pair<uint32_t, uint32_t>> Groups(Batches.size());
    for (size_t I : Opaque) Groups[I] = {States.Of(Batches[I]), Draws.Of(Batches[I])};
    // Pairs compare by state first, then by draw. Batches of kinds A, B, A come out as A, A, B,
    // which puts the two A side by side for Draw to join. The stable sort keeps the list's order
    // within a group.
    std::stable_sort(Opaque.begin(), Opaque.end(), [&](size_t A, size_t B) { return Groups[A] < Groups[B]; });
    // A lower priority draws earlier and so ends up underneath. At equal priority the farther one
    // goes first: distances of 300 and 100 compare as 90000 and 10000, so no square root is
    // needed. Full ties keep the list's order.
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
    FRHITexelBuffer* DrawData = DrawDataBuffer();
    if (!Program || !DrawData) return;
    std::vector<size_t> Order = SortForDrawing(View, Batches);
    // Done before anything is packed, since every remaining position takes a slot in the draw data
    // and the draw call dereferences Buffers.
    std::erase_if(Order, [&](size_t Index) { return !Batches[Index].Buffers; });

    // Comes before all the setters, which write to the program in use.
    Program->Bind();
    float Matrix[16];
    ToFloats(View.GetViewProjectionMatrix(), Matrix);
    Program->SetMatrix4("WorldToClip", Matrix);
    SetLights(*Program, View, Lights);
    // Binding once is enough: each Update replaces the buffer's store but keeps the texture bound
    // here.
    Program->SetTexelBuffer("DrawData", DrawDataUnit, DrawData);

    // As many draws as one buffer holds go up at once (all of them but on the smallest devices).
    const size_t DrawsPerUpload = static_cast<size_t>(std::max(FRHITexelBuffer::MaxTexels() / TexelsPerDraw, 1));
    std::vector<float> Data;
    // Empty at first, like Material below, so the first run sets both whatever an earlier pass
    // left behind.
    std::optional<FRHIPipelineState> State;
    const FMaterialRenderData* Material = nullptr;
    // With a limit of 65536 texels, 9362 draws fit into one upload, so 10000 batches go in two
    // rounds of 9362 and 638.
    for (size_t Begin = 0; Begin < Order.size(); Begin += DrawsPerUpload)
    {
        const size_t End = std::min(Order.size(), Begin + DrawsPerUpload);
        Data.clear();
        for (size_t I = Begin; I < End; ++I) AppendDrawData(Batches[Order[I]], Data);
        // Without its upload a round would draw with the matrices of an earlier one, so a failure
        // ends the pass.
        if (!DrawData->Update(Data.data(), static_cast<int32_t>((End - Begin) * TexelsPerDraw))) return;
        for (size_t Run = Begin; Run < End;)
        {
            const FMeshBatch& Batch = Batches[Order[Run]];
            // Only neighbours are joined, so translucent batches keep their far-to-near order. A
            // run also stops at the end of the upload, because the next batch's matrices are not
            // in the buffer yet.
            size_t Next = Run + 1;
            while (Next < End && SameDraw(Batch, Batches[Order[Next]])) ++Next;
            if (const FRHIPipelineState Wanted = PipelineOf(Batch.Material); State != Wanted)
            {
                RHICmdList.SetPipelineState(Wanted);
                State = Wanted;
            }
            // Compared by value, so equal materials held by different batches do not set the
            // uniforms again. The pointer leads into Batches, which does not change during the
            // pass.
            if (!Material || !(*Material == Batch.Material))
            {
                SetMaterial(*Program, Batch.Material);
                Material = &Batch.Material;
            }
            // Counted from the start of this upload, as each one fills the buffer from texel 0:
            // Run 9365 with Begin 9362 gives 3, whose data starts at texel 21.
            Program->SetInt("FirstDraw", static_cast<int32_t>(Run - Begin));
            RHICmdList.DrawIndexed(*Batch.Buffers, Batch.FirstIndex, Batch.NumIndices, static_cast<int32_t>(Next - Run));
            Run = Next;
        }
    }
}
