#pragma once
// Draws mesh batches for one view into the bound render target, which must
// have depth: opaque and masked batches first with depth writes, then
// translucent ones from far to near (higher sort priority later), tested
// against depth but not writing it. Rendering thread only.

#include "Render/Renderer/MeshBatch.h"

class FRHICommandListImmediate;

struct FMeshPassRenderer
{
    static void Draw(FRHICommandListImmediate& RHICmdList, const FViewMatrices& View, const FSceneLightData& Lights,
                     const std::vector<FMeshBatch>& Batches);
    // The order Draw uses: indices into Batches.
    static std::vector<size_t> SortForDrawing(const FViewMatrices& View, const std::vector<FMeshBatch>& Batches);
};
