#pragma once
// AglTFRuntimeAssetActor: an actor that shows a glTF model (its Asset), and
// its asynchronous sibling (glTFRuntimeAssetActorAsync.h).
//
//   auto* Actor = World->SpawnActorDeferred<AglTFRuntimeAssetActor>(nullptr, FTransform::Identity);
//   Actor->Asset = Asset;
//   Actor->StaticMeshConfig.CollisionComplexity = CTF_UseComplexAsSimple;
//   Actor->FinishSpawning(FTransform::Identity);      // everything is built here
//
// Finishing the spawn walks the asset's scene. Each node with triangles gets
// a static mesh component and each node with a light (when bAllowLights) a
// light component shining along the node's -Z, all attached to the actor's
// root with the node's transform relative to the model; a node with
// neither gets nothing. Meshes, materials and textures are made inside the
// actor (glTFRuntimeBuilder.h) and go with it, and so does the asset.
//
// Hooks, in the order they come: a node is processed; a mesh component is
// made; a light component is made; the scenes are loaded (once, when every
// mesh is in place). Without an asset, or with an asset another actor was
// built from, nothing is built and the scenes are loaded at once.
// Game thread only.

#include "Engine/Actor.h"
#include "GltfRuntime/glTFRuntimeBuilder.h"
#include "GltfRuntime/glTFRuntimeConfig.h"
#include "Object/WeakObjectPtr.h"

#include <memory>
#include <vector>

class ULightComponent;
class UStaticMeshComponent;
class UglTFRuntimeAsset;

class AglTFRuntimeAssetActor : public AActor
{
    DECLARE_CLASS(AglTFRuntimeAssetActor, AActor)

public:
    AglTFRuntimeAssetActor();
    static void BindMembers(TClassBuilder<AglTFRuntimeAssetActor>& B);

    UglTFRuntimeAsset* Asset = nullptr;
    FglTFRuntimeStaticMeshConfig StaticMeshConfig;
    bool bAllowLights = true;

    void OnConstruction(const FTransform& Transform) override;
    void Destroyed() override;

    virtual void ReceiveOnNodeProcessed(int32_t /*NodeIndex*/) {}
    virtual void ReceiveOnStaticMeshComponentCreated(UStaticMeshComponent* /*Component*/, int32_t /*NodeIndex*/) {}
    virtual void ReceiveOnLightComponentCreated(ULightComponent* /*Component*/, int32_t /*NodeIndex*/) {}
    virtual void ReceiveOnScenesLoaded() {}

protected:
    // Builds the model; the asynchronous actor only starts building here.
    virtual void StartBuild();

    struct FPendingMesh
    {
        TWeakObjectPtr<UStaticMeshComponent> Component;
        int32_t Mesh = -1;
    };

    // The components of the scene, without their meshes: those are to be set by FillMesh.
    std::vector<FPendingMesh> CreateComponents();
    // Sets the component's mesh; the number of triangles it has (0 for none).
    int64_t FillMesh(const FPendingMesh& Pending);
    // The build is over: the asset drops its arrays, then the scenes-loaded hook.
    void FinishBuild();

private:
    ULightComponent* CreateLight(int32_t NodeIndex, const FMatrix& ToRoot);
    std::unique_ptr<FglTFRuntimeBuilder> Builder;
    bool bClaimedAsset = false;
};
