/*
 * Spreads the filling of a model's components over ticker calls. StartBuild keeps the list of
 * pending meshes and registers BuildStep, which moves NextPending along that list and ends the
 * build when it runs out. The ticker handle doubles as the loading flag, so both the last step and
 * Destroyed reset it.
 */
#include "GltfRuntime/glTFRuntimeAssetActorAsync.h"

#include "Engine/StaticMeshComponent.h"
#include "GltfRuntime/glTFRuntimeTestSeam.h"

IMPLEMENT_CLASS(AglTFRuntimeAssetActorAsync, "/Script/glTFRuntime", CLASS_None)

namespace
{
    constexpr int64_t TrianglesPerFrame = 250000;
}

void AglTFRuntimeAssetActorAsync::BindMembers(TClassBuilder<AglTFRuntimeAssetActorAsync>& B)
{
    B.Property<&AglTFRuntimeAssetActorAsync::bShowWhileLoading>("bShowWhileLoading", CPF_Edit | CPF_BlueprintVisible);
}

void AglTFRuntimeAssetActorAsync::StartBuild()
{
    Pending = CreateComponents();
    if (!bShowWhileLoading) SetComponentsVisible(false);
    Ticker = FTSTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateUObject(this, &AglTFRuntimeAssetActorAsync::BuildStep), 0.0f);
}

void AglTFRuntimeAssetActorAsync::Destroyed()
{
    FTSTicker::RemoveTicker(Ticker);
    Ticker.Reset();
    Super::Destroyed();
}

bool AglTFRuntimeAssetActorAsync::BuildStep(float)
{
    const FglTFRuntimeTestSeam* Seam = FglTFRuntimeTestSeam::Get();
    const int32_t MeshLimit = Seam && Seam->MeshesPerFrame >= 0 ? Seam->MeshesPerFrame : -1;
    int64_t Triangles = 0;
    for (int32_t Built = 0; NextPending < Pending.size() && Built != MeshLimit; ++Built)
    {
        // Tested before a mesh, so the last one may overshoot: after 200,000 and 100,000 triangles
        // the third mesh waits for the next call.
        if (MeshLimit < 0 && Built > 0 && Triangles >= TrianglesPerFrame) break;
        Triangles += FillMesh(Pending[NextPending++]);
    }
    // True keeps the ticker alive; a MeshLimit of 0 comes here each time without progress.
    if (NextPending < Pending.size()) return true;
    if (!bShowWhileLoading) SetComponentsVisible(true);
    // Cleared only after SetComponentsVisible, which walks this list. The handle is reset before
    // FinishBuild so that IsLoading is already false in the scenes-loaded hook.
    Pending.clear();
    Ticker.Reset();
    FinishBuild();
    return false;
}

void AglTFRuntimeAssetActorAsync::SetComponentsVisible(bool bVisible)
{
    for (const FPendingMesh& Entry : Pending)
    {
        if (UStaticMeshComponent* Component = Entry.Component.Get()) Component->SetVisibility(bVisible);
    }
}
