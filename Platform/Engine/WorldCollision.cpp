// The world's collision queries: the collision scene answers, and its hits
// become the engine's.

#include "Engine/World.h"

#include "Collision/CollisionScene.h"

namespace
{
    // Replaces whatever the caller's list held, keeping the scene's order. No hits leave it empty
    // rather than holding results from an earlier query.
    void ToHitResults(const std::vector<FCollisionHit>& Hits, std::vector<FHitResult>& OutHits)
    {
        OutHits.clear();
        OutHits.reserve(Hits.size());
        for (const FCollisionHit& Hit : Hits) OutHits.emplace_back(Hit);
    }
}

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
                                      const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
    FCollisionHit Hit;
    const bool bHit = CollisionScene->LineTraceSingleByChannel(Hit, Start, End, TraceChannel, Params, ResponseParam);
    // Written on a miss too, from the record the scene was given, so values from an earlier trace
    // do not linger. Check the returned flag before reading the hit.
    OutHit = FHitResult(Hit);
    return bHit;
}

bool UWorld::LineTraceMultiByChannel(std::vector<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
                                     const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
    std::vector<FCollisionHit> Hits;
    // The scene decides this result, not the length of the list, so callers should not take one
    // for the other.
    const bool bBlocked = CollisionScene->LineTraceMultiByChannel(Hits, Start, End, TraceChannel, Params, ResponseParam);
    ToHitResults(Hits, OutHits);
    return bBlocked;
}

bool UWorld::LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                         const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
    FCollisionHit Hit;
    // Selects by the object types in ObjectQueryParams, so unlike the channel traces it takes
    // neither a trace channel nor response parameters.
    const bool bHit = CollisionScene->LineTraceSingleByObjectType(Hit, Start, End, ObjectQueryParams, Params);
    OutHit = FHitResult(Hit);
    return bHit;
}

bool UWorld::LineTraceMultiByObjectType(std::vector<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                        const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
    std::vector<FCollisionHit> Hits;
    // The scene fills its own hit type in a local list, and the caller's list is touched only once
    // the query has finished.
    const bool bHit = CollisionScene->LineTraceMultiByObjectType(Hits, Start, End, ObjectQueryParams, Params);
    ToHitResults(Hits, OutHits);
    return bHit;
}

bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                                  ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                                  const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
    FCollisionHit Hit;
    // Works like the single line trace but moves CollisionShape, turned by Rot, from Start to End.
    // OutHit is again overwritten whatever the result.
    const bool bHit = CollisionScene->SweepSingleByChannel(Hit, Start, End, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
    OutHit = FHitResult(Hit);
    return bHit;
}

bool UWorld::OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
                                          const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params,
                                          const FCollisionResponseParams& ResponseParam) const
{
    // Tests one place without movement and gives only yes or no, so there is no hit to convert and
    // the scene's answer is passed straight on.
    return CollisionScene->OverlapBlockingTestByChannel(Pos, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
}
