/*
 * Draws each view of a family into a pooled scene colour target of the view's size, then copies it
 * into the view's rectangle of the family's target. The loop over the views only records passes,
 * and extension callbacks join in there by adding their own; the GPU commands are issued by the
 * single Execute at the end. The pool is shared by all calls and has no lock, so it relies on
 * being used from one thread.
 */
#include "Render/Renderer/SceneRenderer.h"

#include "Render/RHI/RHI.h"
#include "Render/Renderer/MeshPassRenderer.h"
#include "Render/Renderer/RenderGraph.h"
#include "Render/Renderer/SceneViewExtension.h"

namespace
{
    // Scene colour targets by size, reused while nobody else holds them.
    struct FPooledTarget
    {
        uint32_t Generation;
        FRHIRenderTargetRef Target;
    };
    std::vector<FPooledTarget> GPool;

    // The pool's own reference makes a use count of 1 mean free. With two 960x1080 views in one
    // family, the graph still holds the first target when the second view asks, so the second gets
    // another one; the next frame can reuse both.
    FRHIRenderTargetRef FindSceneColor(FIntPoint Size)
    {
        // Runs before the search so that a target made under another RHI generation is never
        // handed out.
        std::erase_if(GPool, [](const FPooledTarget& Entry) { return Entry.Generation != FRHI::GetGeneration(); });
        for (const FPooledTarget& Entry : GPool)
        {
            if (Entry.Target.use_count() == 1 && Entry.Target->GetSizeXY() == Size) return Entry.Target;
        }
        FRHIRenderTargetRef Target = FRHIRenderTarget::Create({Size.X, Size.Y, PF_FloatRGBA, false, TF_Bilinear, TA_Clamp, TA_Clamp}, true);
        if (Target)
        {
            // At 8 entries the oldest leaves the pool. If a graph still holds that target, its
            // reference keeps it alive until the graph is done.
            if (GPool.size() >= 8) GPool.erase(GPool.begin());
            GPool.push_back({FRHI::GetGeneration(), Target});
        }
        return Target;
    }

    std::vector<FMeshBatch> FilterByShowFlags(const FEngineShowFlags& Flags, const std::vector<FMeshBatch>& Batches)
    {
        std::vector<FMeshBatch> Result;
        for (const FMeshBatch& Batch : Batches)
        {
            if (!Flags.Translucency && Batch.Material.IsTranslucent()) continue;
            if (!Flags.AtmosphereAndSky && Batch.Material.ShadingModel == MSM_SkyGradient) continue;
            Result.push_back(Batch);
        }
        return Result;
    }

    // Works on a copy, leaving the caller's lights as they were. The flat white sky light has to
    // be set last, since the sky light test before it clears the value when Lighting is off.
    FSceneLightData FilterLights(const FEngineShowFlags& Flags, const FSceneLightData& Lights)
    {
        FSceneLightData Result = Lights;
        if (!Flags.Lighting || !Flags.DirectionalLights) Result.DirectionalLights.clear();
        if (!Flags.Lighting || !Flags.SkyLighting) Result.SkyLight = FAmbientCube();
        if (!Flags.Lighting || !Flags.PointLights) Result.PointLights.clear();
        // Without lighting the engine shows base colours unshaded.
        if (!Flags.Lighting) Result.SkyLight = FAmbientCube::Flat(FLinearColor::White);
        return Result;
    }
}

void FSceneRenderer::RenderViewFamily(const FSceneViewFamily& Family, const std::vector<FViewRenderData>& ViewData)
{
    if (!Family.RenderTarget) return;
    FRDGBuilder GraphBuilder;
    FRDGTextureRef Output = GraphBuilder.RegisterExternalTexture(Family.RenderTarget, "ViewFamilyTexture");
    const FIntRect TargetRect(FIntPoint(0, 0), Family.RenderTarget->GetSizeXY());

    for (size_t ViewIndex = 0; ViewIndex < Family.Views.size(); ++ViewIndex)
    {
        const FSceneView& View = *Family.Views[ViewIndex];
        FIntRect ViewRect = View.UnscaledViewRect;
        // A view reaching past the target is cut to it: x from 1800 to 2000 on a 1920-wide target
        // leaves 120 pixels. A view wholly outside is skipped.
        ViewRect.Clip(TargetRect);
        if (ViewRect.Width() <= 0 || ViewRect.Height() <= 0) continue;

        FRHIRenderTargetRef SceneColorTarget = FindSceneColor(ViewRect.Size());
        if (!SceneColorTarget) continue;
        FRDGTextureRef SceneColor = GraphBuilder.RegisterExternalTexture(SceneColorTarget, "SceneColor");
        static const FViewRenderData Empty;
        const FViewRenderData& Data = ViewIndex < ViewData.size() ? ViewData[ViewIndex] : Empty;
        std::vector<FMeshBatch> Batches = FilterByShowFlags(Family.EngineShowFlags, Data.Batches);
        FSceneLightData Lights = FilterLights(Family.EngineShowFlags, Data.Lights);
        // The lambda owns its filtered batches and lights, as the locals end with this loop turn
        // before Execute runs. View is held by reference, which works because Family outlives the
        // call to Execute below.
        GraphBuilder.AddPass("BasePass", SceneColor,
                             [&View, Batches = std::move(Batches), Lights = std::move(Lights)](FRHICommandListImmediate& RHICmdList) {
                                 // A reused target still holds an earlier picture and its depth,
                                 // so both are cleared first.
                                 RHICmdList.Clear(View.BackgroundColor, 1.0f);
                                 FMeshPassRenderer::Draw(RHICmdList, View.ViewMatrices, Lights, Batches);
                             });
        FCopyTexturePassParams Tonemap;
        Tonemap.Source = SceneColor;
        Tonemap.SourceRect = FIntRect(FIntPoint(0, 0), ViewRect.Size());
        Tonemap.Dest = Output;
        Tonemap.DestRect = ViewRect;
        // Source and destination rectangles have the same size, so each pixel maps to one texel
        // and needs no filtering.
        Tonemap.Filter = TF_Nearest;
        AddCopyTexturePass(GraphBuilder, Tonemap, "Tonemap");

        FAfterPassCallbackDelegateArray Callbacks;
        for (const auto& Extension : Family.ViewExtensions)
        {
            Extension->SubscribeToPostProcessingPass(EPostProcessingPass::Tonemap, View, Callbacks, true);
        }
        FPostProcessMaterialInputs Inputs;
        Inputs.SceneColor = {Output, ViewRect};
        for (const FAfterPassCallbackDelegate& Callback : Callbacks)
        {
            // Each callback receives the picture left by the one before it. An invalid result
            // leaves the input unchanged for the next.
            const FScreenPassTexture Result = Callback(GraphBuilder, View, Inputs);
            if (Result.IsValid()) Inputs.SceneColor = Result;
        }
        // A chain that ended elsewhere is brought back to the view's rectangle.
        if (Inputs.SceneColor.Texture != Output && Inputs.SceneColor.IsValid())
        {
            AddCopyTexturePass(GraphBuilder, {Inputs.SceneColor.Texture, Inputs.SceneColor.ViewRect, Output, ViewRect}, "ViewFamilyCopy");
        }
    }
    GraphBuilder.Execute();
}

void FSceneRenderer::ReleasePooledTargets()
{
    // Drops only the pool's references; a target held elsewhere lives on until its last holder
    // lets go.
    GPool.clear();
}
