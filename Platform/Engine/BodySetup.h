#pragma once
// UBodySetup: the collision that a mesh (or a shape) gives the bodies of its
// components: simple shapes (AggGeom) and the triangles of its mesh's first
// LOD, with the trace flag and sidedness that say how queries use them.
// Cooking builds the geometry the bodies take (the triangles in their
// hierarchy); a body keeps the geometry it was made with until its
// component's physics state is recreated.
//
//   Setup->CreatePhysicsMeshes();                    // now, on this thread
//   Setup->CreatePhysicsMeshesAsync(FOnAsyncPhysicsCookFinished::CreateLambda([](bool bSuccess) { ... }));
//   Setup->AbortPhysicsMeshAsyncCreation();          // the pending cook is dropped
//
// An asynchronous cook copies the triangles here, builds on a worker and
// finishes on the game thread in a later frame, when the callback runs with
// true. An aborted cook, or one replaced by a newer cook, changes nothing and
// its callback runs with false, also later; a setup collected before its
// cook ends drops it unseen. With bNeverNeedsCookedCollisionData the
// triangles are left out. Game thread (the worker touches only its copy).

#include "Collision/CollisionGeometry.h"
#include "Core/Delegate.h"
#include "Object/Reflection.h"

#include <cstdint>
#include <memory>
#include <vector>

DECLARE_DELEGATE_OneParam(FOnAsyncPhysicsCookFinished, bool);

class UBodySetup : public UObject
{
    DECLARE_CLASS(UBodySetup, UObject)

public:
    static void BindMembers(TClassBuilder<UBodySetup>& B);

    FKAggregateGeom AggGeom;
    ECollisionTraceFlag CollisionTraceFlag = CTF_UseDefault;
    bool bDoubleSidedGeometry = false;
    bool bNeverNeedsCookedCollisionData = false;

    void CreatePhysicsMeshes();
    void CreatePhysicsMeshesAsync(FOnAsyncPhysicsCookFinished OnAsyncPhysicsCookFinished);
    void AbortPhysicsMeshAsyncCreation();
    bool IsAsyncCookPending() const { return !PendingCallbacks.empty(); }
    // Cooked since the last change of its source.
    bool HasCreatedPhysicsMeshes() const { return Cooked != nullptr; }
    // The source changed: what was cooked is dropped, and so is a pending cook.
    void InvalidatePhysicsData();

    // The geometry for a new body: cooked now when it never was (unless a
    // cook is on its way, when it has the simple shapes only).
    std::shared_ptr<const FCollisionGeometry> GetCollisionGeometry();

private:
    struct FCookSource;
    FCookSource GatherSource() const;
    static std::shared_ptr<const FCollisionGeometry> Cook(const FCookSource& Source);
    void FinishAsyncCook(uint64_t Serial, std::shared_ptr<const FCollisionGeometry> Geometry);
    void FailPendingCallbacks();

    std::shared_ptr<const FCollisionGeometry> Cooked;
    std::vector<FOnAsyncPhysicsCookFinished> PendingCallbacks;
    uint64_t CookSerial = 0;
};
