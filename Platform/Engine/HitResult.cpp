/*
 * Converts a collision scene hit into the engine's hit record and resolves its weak references on
 * request.
 */
#include "Engine/HitResult.h"

#include "Engine/Actor.h"
#include "Engine/PrimitiveComponent.h"
#include "Math/Saturate.h"

// Scalars are narrowed through Saturate::ToFloat. FaceIndex is not taken from the hit and stays
// -1.
FHitResult::FHitResult(const FCollisionHit& Hit)
    : bBlockingHit(Hit.bBlockingHit), bStartPenetrating(Hit.bStartPenetrating), Time(Saturate::ToFloat(Hit.Time)),
      Distance(Saturate::ToFloat(Hit.Distance)), Location(Hit.Location), ImpactPoint(Hit.ImpactPoint), Normal(Hit.Normal),
      ImpactNormal(Hit.ImpactNormal), TraceStart(Hit.TraceStart), TraceEnd(Hit.TraceEnd),
      PenetrationDepth(Saturate::ToFloat(Hit.PenetrationDepth)), HitActor(Hit.Actor), Component(Hit.Component)
{
}

AActor* FHitResult::GetActor() const
{
    // Null once the actor is gone, so test every result.
    return HitActor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
    return Component.Get();
}
