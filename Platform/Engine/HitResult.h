#pragma once
// FHitResult: what a trace or a sweep hit, made from the collision scene's
// hit (the actor and component held weakly). Moves here do not sweep, so
// they report no hit.

#include "Collision/CollisionHit.h"
#include "Math/Vector.h"
#include "Object/WeakObjectPtr.h"

class AActor;
class UPrimitiveComponent;

struct FHitResult
{
    bool bBlockingHit = false;
    bool bStartPenetrating = false;
    int32_t FaceIndex = -1;
    // Fraction of the way from TraceStart to TraceEnd, and the distance, at the hit.
    float Time = 1.0f;
    float Distance = 0.0f;
    FVector Location;
    FVector ImpactPoint;
    FVector Normal;
    FVector ImpactNormal;
    FVector TraceStart;
    FVector TraceEnd;
    float PenetrationDepth = 0.0f;
    TWeakObjectPtr<AActor> HitActor;
    TWeakObjectPtr<UPrimitiveComponent> Component;

    FHitResult() = default;
    explicit FHitResult(const FCollisionHit& Hit);

    AActor* GetActor() const;
    UPrimitiveComponent* GetComponent() const;
    bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
    void Reset(float InTime = 1.0f)
    {
        *this = FHitResult();
        Time = InTime;
    }
};
