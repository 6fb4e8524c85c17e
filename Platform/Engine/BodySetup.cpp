/*
 * Builds shared collision geometry from a body's simple shapes and its mesh's triangles, either at
 * once or on a worker thread. GatherSource copies the input, Cook works from that copy alone, and
 * the result is kept in Cooked. CookSerial links the two paths: a new cook, an abort or an
 * invalidation raises it, so a late result carrying an old number is dropped.
 */
#include "Engine/BodySetup.h"

#include "Core/Async.h"
#include "Engine/StaticMesh.h"
#include "Object/WeakObjectPtr.h"

IMPLEMENT_CLASS(UBodySetup, "/Script/Engine", CLASS_None)

void UBodySetup::BindMembers(TClassBuilder<UBodySetup>& B)
{
    B.Property<&UBodySetup::bDoubleSidedGeometry>("bDoubleSidedGeometry", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UBodySetup::bNeverNeedsCookedCollisionData>("bNeverNeedsCookedCollisionData", CPF_Edit | CPF_BlueprintVisible);
}

// A copy of what is cooked, so that a worker can build it while the game goes on.
struct UBodySetup::FCookSource
{
    FKAggregateGeom AggGeom;
    ECollisionTraceFlag CollisionTraceFlag = CTF_UseDefault;
    bool bDoubleSidedGeometry = false;
    std::vector<FVector3f> Positions;
    std::vector<uint32_t> Indices;
};

UBodySetup::FCookSource UBodySetup::GatherSource() const
{
    FCookSource Source{AggGeom, CollisionTraceFlag, bDoubleSidedGeometry, {}, {}};
    // The arrays stay empty here, so Cook leaves TriMesh null and the geometry has simple shapes
    // only. The same happens when the outer is not a static mesh.
    if (bNeverNeedsCookedCollisionData) return Source;
    if (const UStaticMesh* Mesh = Cast<UStaticMesh>(GetOuter()))
    {
        if (const FStaticMeshLODResources* LOD = Mesh->GetLODResources(0))
        {
            Source.Positions = LOD->Positions;
            Source.Indices = LOD->Indices;
        }
    }
    return Source;
}

std::shared_ptr<const FCollisionGeometry> UBodySetup::Cook(const FCookSource& Source)
{
    auto Geometry = std::make_shared<FCollisionGeometry>();
    Geometry->AggGeom = Source.AggGeom;
    Geometry->CollisionTraceFlag = Source.CollisionTraceFlag;
    Geometry->bDoubleSidedGeometry = Source.bDoubleSidedGeometry;
    if (!Source.Indices.empty()) Geometry->TriMesh = std::make_shared<FTriangleMesh>(Source.Positions, Source.Indices);
    return Geometry;
}

void UBodySetup::CreatePhysicsMeshes()
{
    FailPendingCallbacks();
    Cooked = Cook(GatherSource());
}

void UBodySetup::CreatePhysicsMeshesAsync(FOnAsyncPhysicsCookFinished OnAsyncPhysicsCookFinished)
{
    FailPendingCallbacks();
    PendingCallbacks.push_back(std::move(OnAsyncPhysicsCookFinished));
    // Read after FailPendingCallbacks has raised it. If it was 4, this cook carries 5; an abort
    // makes it 6, and FinishAsyncCook then ignores the result for 5.
    const uint64_t Serial = CookSerial;
    auto Source = std::make_shared<FCookSource>(GatherSource());
    // The setup may be destroyed during the cook, so the worker only passes this weak pointer
    // along and it is resolved on the game thread.
    const TWeakObjectPtr<UBodySetup> Self(this);
    AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask, [Self, Serial, Source]
    {
        std::shared_ptr<const FCollisionGeometry> Geometry = Cook(*Source);
        AsyncTask(ENamedThreads::GameThread, [Self, Serial, Geometry = std::move(Geometry)]() mutable
        {
            if (UBodySetup* Setup = Self.Get()) Setup->FinishAsyncCook(Serial, std::move(Geometry));
        });
    });
}

void UBodySetup::FinishAsyncCook(uint64_t Serial, std::shared_ptr<const FCollisionGeometry> Geometry)
{
    if (Serial != CookSerial) return; // aborted or replaced: its callbacks were told already
    Cooked = std::move(Geometry);
    // The list is moved out and the serial raised before any callback runs, so a callback can
    // start another cook without changing the list being walked.
    std::vector<FOnAsyncPhysicsCookFinished> Callbacks = std::move(PendingCallbacks);
    PendingCallbacks.clear();
    ++CookSerial;
    for (const FOnAsyncPhysicsCookFinished& Callback : Callbacks) Callback.ExecuteIfBound(true);
}

void UBodySetup::FailPendingCallbacks()
{
    ++CookSerial;
    if (PendingCallbacks.empty()) return;
    // Later, as a finished cook would: never from inside the caller's own call.
    AsyncTask(ENamedThreads::GameThread, [Callbacks = std::move(PendingCallbacks)]
    {
        for (const FOnAsyncPhysicsCookFinished& Callback : Callbacks) Callback.ExecuteIfBound(false);
    });
    PendingCallbacks.clear();
}

void UBodySetup::AbortPhysicsMeshAsyncCreation()
{
    FailPendingCallbacks();
}

void UBodySetup::InvalidatePhysicsData()
{
    FailPendingCallbacks();
    // Only this reference is dropped; others still holding the geometry keep it alive.
    Cooked.reset();
}

std::shared_ptr<const FCollisionGeometry> UBodySetup::GetCollisionGeometry()
{
    // Starting an asynchronous cook does not clear Cooked, so earlier geometry is still returned
    // until the new result replaces it.
    if (Cooked) return Cooked;
    if (!IsAsyncCookPending())
    {
        CreatePhysicsMeshes();
        return Cooked;
    }
    // With a cook pending and nothing stored, the caller gets simple shapes without waiting. This
    // stopgap is not kept in Cooked, so each such call builds a new one.
    FCookSource Simple = GatherSource();
    Simple.Positions.clear();
    Simple.Indices.clear();
    return Cook(Simple);
}
