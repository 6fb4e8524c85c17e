/*
 * Builds and caches GPU vertex and index buffers for static meshes. FindOrCreate checks the cache
 * on the game thread and, on a miss, queues a render command that fills the new resource, so a
 * fresh resource has no buffers until that command has run. The cache and its prune counter have
 * no lock, so both must stay on the game thread.
 */
#include "Render/Scene/StaticMeshRenderResource.h"

#include "Engine/StaticMesh.h"
#include "Object/WeakObjectPtr.h"
#include "Render/RHI/RHI.h"
#include "Render/RenderingThread.h"

#include <unordered_map>

namespace
{
    struct FCacheEntry
    {
        // Goes null when the mesh dies; the map's raw key does not, so it must be compared and
        // never dereferenced.
        TWeakObjectPtr<UStaticMesh> Mesh;
        uint32_t Revision = 0;
        // The device the copy was made for: a later device makes its own.
        uint32_t Generation = 0;
        std::shared_ptr<FStaticMeshRenderResource> Resource;
    };
    std::unordered_map<const UStaticMesh*, FCacheEntry> GCache;
    size_t GCreationsSincePrune = 0;

    // Positions set the vertex count. Shorter attribute arrays leave the remaining vertices at
    // FRHIVertex's defaults: 4 positions with 2 normals give vertices 2 and 3 the default normal.
    std::vector<FRHIVertex> VerticesOf(const FStaticMeshLODResources& LOD)
    {
        std::vector<FRHIVertex> Vertices(LOD.Positions.size());
        for (size_t I = 0; I < Vertices.size(); ++I)
        {
            FRHIVertex& V = Vertices[I];
            V.Position[0] = LOD.Positions[I].X;
            V.Position[1] = LOD.Positions[I].Y;
            V.Position[2] = LOD.Positions[I].Z;
            if (I < LOD.Normals.size())
            {
                V.Normal[0] = LOD.Normals[I].X;
                V.Normal[1] = LOD.Normals[I].Y;
                V.Normal[2] = LOD.Normals[I].Z;
            }
            if (I < LOD.Tangents.size())
            {
                V.Tangent[0] = LOD.Tangents[I].X;
                V.Tangent[1] = LOD.Tangents[I].Y;
                V.Tangent[2] = LOD.Tangents[I].Z;
            }
            if (I < LOD.BinormalSigns.size()) V.Tangent[3] = LOD.BinormalSigns[I];
            if (I < LOD.UV0.size())
            {
                V.UV[0] = static_cast<float>(LOD.UV0[I].X);
                V.UV[1] = static_cast<float>(LOD.UV0[I].Y);
            }
        }
        return Vertices;
    }
}

std::shared_ptr<FStaticMeshRenderResource> FStaticMeshRenderResource::FindOrCreate(const UStaticMesh* Mesh)
{
    const FStaticMeshLODResources* LOD = IsValid(Mesh) ? Mesh->GetLODResources(0) : nullptr;
    if (!LOD || LOD->Indices.empty()) return nullptr;
    FCacheEntry& Entry = GCache[Mesh];
    // A new mesh at the address of a deleted one must not reuse its copy.
    if (Entry.Resource && Entry.Mesh.Get() == Mesh && Entry.Revision == Mesh->GetRenderRevision() && Entry.Generation == FRHI::GetGeneration())
    {
        return Entry.Resource;
    }

    auto Resource = std::make_shared<FStaticMeshRenderResource>();
    // Vertices and indices are captured by value, so the command does not read the mesh, which may
    // be rebuilt or destroyed before it runs.
    ENQUEUE_RENDER_COMMAND(CreateStaticMeshBuffers)([Resource, Vertices = VerticesOf(*LOD), Indices = LOD->Indices](FRHICommandListImmediate&) {
        Resource->Buffers = FRHIMeshBuffers::Create(Vertices, Indices);
    });
    Entry.Mesh = Mesh;
    Entry.Revision = Mesh->GetRenderRevision();
    Entry.Generation = FRHI::GetGeneration();
    // Replacing the pointer leaves an older resource alive for holders that still share it.
    Entry.Resource = Resource;
    // Runs after the entry is filled, as an entry whose weak pointer is not yet set would be
    // erased.
    if (++GCreationsSincePrune >= 64) PruneCache();
    return Resource;
}

void FStaticMeshRenderResource::PruneCache()
{
    GCreationsSincePrune = 0;
    std::erase_if(GCache, [](const auto& Item) { return Item.second.Mesh.Get() != Item.first; });
}
