#pragma once
// The GPU copy of a static mesh's first level of detail, made once per build
// of the mesh (its render revision) and device, and shared by every
// component showing it: a mesh that outlives its device (an engine mesh
// when the device is made again) gets a new copy.
// Game thread: FindOrCreate. Rendering thread: GetBuffers.

#include "Render/RHI/RHIResources.h"

#include <memory>

class UStaticMesh;

class FStaticMeshRenderResource
{
public:
    // The resource of the mesh's current build; null for a mesh without a LOD.
    static std::shared_ptr<FStaticMeshRenderResource> FindOrCreate(const UStaticMesh* Mesh);
    // Drops the copies of meshes that are gone (game thread; done by FindOrCreate from time to time).
    static void PruneCache();

    const FRHIMeshBuffersRef& GetBuffers() const { return Buffers; }

private:
    FRHIMeshBuffersRef Buffers;
};
