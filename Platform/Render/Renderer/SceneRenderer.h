#pragma once
// Renders a view family on the rendering thread: for each view, its mesh
// batches into an HDR scene colour with depth, then tone mapping into the
// view's rectangle of the family's target (clamped, encoded by the target),
// then the view extensions' callbacks after tone mapping.
//
//   FSceneRenderer::RenderViewFamily(Family, {FSceneRenderer::FViewBatches{Batches, Lights}});

#include "Render/Renderer/MeshBatch.h"
#include "Render/Renderer/SceneView.h"

#include <vector>

struct FViewRenderData
{
    std::vector<FMeshBatch> Batches;
    FSceneLightData Lights;
};

struct FSceneRenderer
{
    // One entry of ViewData per view of the family, in the same order.
    static void RenderViewFamily(const FSceneViewFamily& Family, const std::vector<FViewRenderData>& ViewData);
    // Drops the scene colour targets kept for reuse (rendering thread).
    static void ReleasePooledTargets();
};
