#include "Render/Scene/SceneGatherer.h"

#include "Engine/Actor.h"
#include "Engine/ActorIterator.h"
#include "Engine/LightComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Math/Transform.h"

namespace
{
    constexpr float DirectionalScale = 1.0f / 3.14159274f;
    constexpr float PointScale = 0.01f;

    void GatherStaticMesh(const UStaticMeshComponent* Component, FGatheredScene& Scene)
    {
        const UStaticMesh* Mesh = Component->GetStaticMesh();
        std::shared_ptr<FStaticMeshRenderResource> Resource = FStaticMeshRenderResource::FindOrCreate(Mesh);
        if (!Resource) return;
        const FMatrix LocalToWorld = Component->GetComponentTransform().ToMatrixWithScale();
        const FVector Origin = Component->GetComponentLocation();
        for (const FStaticMeshSection& Section : Mesh->GetLODResources(0)->Sections)
        {
            if (Section.NumTriangles == 0) continue;
            FGatheredBatch Batch;
            Batch.Mesh = Resource;
            Batch.FirstIndex = static_cast<int32_t>(Section.FirstIndex);
            Batch.NumIndices = static_cast<int32_t>(Section.NumTriangles * 3);
            Batch.LocalToWorld = LocalToWorld;
            Batch.Material = MakeMaterialRenderProxy(Component->GetMaterial(Section.MaterialIndex));
            Batch.SortOrigin = Origin;
            Batch.TranslucencySortPriority = Component->TranslucencySortPriority;
            Batch.PrimitiveId = Component->GetUniqueID();
            Batch.bVisibleInSceneCaptureOnly = Component->bVisibleInSceneCaptureOnly;
            Batch.bHiddenInSceneCapture = Component->bHiddenInSceneCapture;
            Scene.Batches.push_back(std::move(Batch));
        }
    }

    void GatherLight(const ULightComponentBase* Light, FGatheredScene& Scene, bool& bHasDirectional)
    {
        if (!Light->IsEnabled()) return;
        const FLinearColor Color = Light->GetLightColor();
        if (const auto* Directional = Cast<UDirectionalLightComponent>(Light))
        {
            // The first directional light is the sun; the renderer has one.
            if (bHasDirectional) return;
            bHasDirectional = true;
            Scene.Lights.DirectionalDirection = -Directional->GetForwardVector();
            Scene.Lights.DirectionalColor = Color * (Light->Intensity * DirectionalScale);
        }
        else if (const auto* Point = Cast<UPointLightComponent>(Light))
        {
            Scene.Lights.PointLights.push_back({Point->GetComponentLocation(), Point->AttenuationRadius, Color * (Light->Intensity * PointScale)});
        }
        else if (Cast<USkyLightComponent>(Light))
        {
            Scene.Lights.SkyLightColor += Color * Light->Intensity;
        }
    }
}

FGatheredScene FSceneGatherer::Gather(const UWorld* World)
{
    FGatheredScene Scene;
    if (!World) return Scene;
    bool bHasDirectional = false;
    for (AActor* Actor : TActorRange<AActor>(World))
    {
        if (Actor->IsActorBeingDestroyed()) continue;
        for (UActorComponent* Component : Actor->GetComponents())
        {
            if (!IsValid(Component) || !Component->IsRegistered()) continue;
            if (const auto* Light = Cast<ULightComponentBase>(Component))
            {
                GatherLight(Light, Scene, bHasDirectional);
                continue;
            }
            const auto* Primitive = Cast<UPrimitiveComponent>(Component);
            // Hidden in game: the actor's flag hides all of its components.
            if (!Primitive || !Primitive->IsVisible() || Actor->IsHidden()) continue;
            if (const auto* StaticMesh = Cast<UStaticMeshComponent>(Primitive)) GatherStaticMesh(StaticMesh, Scene);
        }
    }
    return Scene;
}

void FSceneGatherer::AddActorPrimitives(const AActor* Actor, std::unordered_set<int32_t>& OutIds)
{
    if (!IsValid(Actor)) return;
    for (UActorComponent* Component : Actor->GetComponents())
    {
        if (Cast<UPrimitiveComponent>(Component)) OutIds.insert(Component->GetUniqueID());
    }
}

std::vector<FMeshBatch> FGatheredScene::MakeMeshBatches(const std::unordered_set<int32_t>& Hidden,
                                                        const std::optional<std::unordered_set<int32_t>>& ShowOnly, bool bSceneCapture) const
{
    std::vector<FMeshBatch> Result;
    for (const FGatheredBatch& Gathered : Batches)
    {
        if (Hidden.count(Gathered.PrimitiveId)) continue;
        if (ShowOnly && !ShowOnly->count(Gathered.PrimitiveId)) continue;
        if (bSceneCapture ? Gathered.bHiddenInSceneCapture : Gathered.bVisibleInSceneCaptureOnly) continue;
        if (!Gathered.Mesh || !Gathered.Mesh->GetBuffers()) continue;
        FMeshBatch Batch;
        Batch.Buffers = Gathered.Mesh->GetBuffers();
        Batch.FirstIndex = Gathered.FirstIndex;
        Batch.NumIndices = Gathered.NumIndices;
        Batch.LocalToWorld = Gathered.LocalToWorld;
        Batch.Material = Gathered.Material.GetRenderData();
        Batch.SortOrigin = Gathered.SortOrigin;
        Batch.TranslucencySortPriority = Gathered.TranslucencySortPriority;
        Result.push_back(std::move(Batch));
    }
    return Result;
}
