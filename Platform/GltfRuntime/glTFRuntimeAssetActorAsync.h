#pragma once
// AglTFRuntimeAssetActorAsync: the glTF model actor that builds over frames.
//
//   auto* Actor = World->SpawnActorDeferred<AglTFRuntimeAssetActorAsync>(nullptr, FTransform::Identity);
//   Actor->Asset = Asset;
//   Actor->FinishSpawning(FTransform::Identity);   // components now, without meshes
//   ... later frames fill them; ReceiveOnScenesLoaded comes once, at the end
//
// Finishing the spawn makes the components as AglTFRuntimeAssetActor does,
// without their meshes. From the next frame a core ticker (the actor's own
// tick is not used) sets meshes on them, a few a frame: meshes until
// their triangles pass 250,000, at least one (a test seam can set another
// pace, glTFRuntimeTestSeam.h). The scenes-loaded hook comes in the frame
// the last mesh is set (the first frame for a model without meshes). Until
// then the components are hidden unless bShowWhileLoading. An actor
// destroyed while it builds stops building. Game thread only.

#include "Core/Ticker.h"
#include "GltfRuntime/glTFRuntimeAssetActor.h"

class AglTFRuntimeAssetActorAsync : public AglTFRuntimeAssetActor
{
    DECLARE_CLASS(AglTFRuntimeAssetActorAsync, AglTFRuntimeAssetActor)

public:
    static void BindMembers(TClassBuilder<AglTFRuntimeAssetActorAsync>& B);

    bool bShowWhileLoading = false;

    void Destroyed() override;
    bool IsLoading() const { return Ticker.IsValid(); }

protected:
    void StartBuild() override;

private:
    bool BuildStep(float DeltaTime);
    // Shows or hides the components the build made.
    void SetComponentsVisible(bool bVisible);

    std::vector<FPendingMesh> Pending;
    size_t NextPending = 0;
    FTSTicker::FDelegateHandle Ticker;
};
