#pragma once
// Draws mesh batches for one view into the bound render target, which must
// have depth: opaque and masked batches first with depth writes, then
// translucent ones from far to near (higher sort priority later), tested
// against depth but not writing it. Rendering thread only.
//
//   FMeshPassRenderer::Draw(RHICmdList, View.ViewMatrices, Lights, Batches);
//
// Opaque and masked batches are grouped by their state and textures, then by
// material and mesh section, each group where it first appears; translucent
// ones keep their far-to-near order. State and material are set once per run
// of equal ones, every batch's transforms go up in one buffer, and a run of
// one mesh section and material is one instanced draw.

#include "Render/Renderer/MeshBatch.h"

class FRHICommandListImmediate;

struct FMeshPassRenderer
{
    static void Draw(FRHICommandListImmediate& RHICmdList, const FViewMatrices& View, const FSceneLightData& Lights,
                     const std::vector<FMeshBatch>& Batches);
    // The order Draw uses: indices into Batches.
    static std::vector<size_t> SortForDrawing(const FViewMatrices& View, const std::vector<FMeshBatch>& Batches);
};
