#pragma once
// FCollisionScene: the bodies of a world and the queries over them, with the
// engine's query names. A body is geometry (shared, read-only) at a world
// transform, with collision settings (enabled, object type, responses) and
// the actor and component it stands for.
//
//   FCollisionScene Scene;
//   const FCollisionBodyId Floor = Scene.AddBody(Geometry, Transform, Settings, Actor, Component);
//   FCollisionHit Hit;
//   if (Scene.LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility)) ...
//
// Queries by channel meet a body with the lesser of its response to the
// channel and the query's response to its object type: Block hits, Overlap
// touches (multi queries only), Ignore misses. Queries by object type meet
// the bodies of those types: the nearest blocks for single queries, and multi
// queries list every hit as a touch. Only bodies whose collision has queries
// take part. Single queries give the nearest blocking hit; multi line traces
// give every touch up to the first blocking hit, in order of distance, the
// blocking hit last, and one hit per face crossed (equal distances on one
// body count once). Sweeps and overlaps take spheres and capsules (a sweep
// of a line is a line trace; an overlap test of a line finds nothing).
// Bodies are found by their bounds one by one, then by each mesh's hierarchy.
//
// A body whose transform is not finite or has a zero axis scale takes no
// part; so does a query whose points or shape are not finite. Game thread
// only; geometry may be built elsewhere and handed in.

#include "Collision/CollisionGeometry.h"
#include "Collision/CollisionHit.h"
#include "Collision/CollisionQueryParams.h"
#include "Collision/CollisionShape.h"
#include "Collision/CollisionTypes.h"
#include "Math/Box.h"
#include "Math/Quat.h"
#include "Math/Transform.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

using FCollisionBodyId = uint32_t; // 0 is no body

struct FBodyCollisionSettings
{
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECC_WorldStatic;
    FCollisionResponseContainer Responses;
};

class FCollisionScene
{
public:
    FCollisionBodyId AddBody(std::shared_ptr<const FCollisionGeometry> Geometry, const FTransform& Transform,
                             const FBodyCollisionSettings& Settings, AActor* Owner = nullptr,
                             UPrimitiveComponent* Component = nullptr);
    // Unknown ids are ignored.
    void RemoveBody(FCollisionBodyId Id);
    void SetBodyTransform(FCollisionBodyId Id, const FTransform& Transform);
    void SetBodyGeometry(FCollisionBodyId Id, std::shared_ptr<const FCollisionGeometry> Geometry);
    void SetBodySettings(FCollisionBodyId Id, const FBodyCollisionSettings& Settings);
    bool HasBody(FCollisionBodyId Id) const { return IndexOf.count(Id) != 0; }
    int32_t NumBodies() const { return static_cast<int32_t>(Bodies.size()); }
    // The box around a body's geometry in the world (empty when it has none or takes no part).
    FBox GetBodyBounds(FCollisionBodyId Id) const;

    bool LineTraceSingleByChannel(FCollisionHit& OutHit, const FVector& Start, const FVector& End,
                                  ECollisionChannel TraceChannel,
                                  const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                                  const FCollisionResponseParams& ResponseParams =
                                      FCollisionResponseParams::DefaultResponseParam) const;
    // True when the list ends with a blocking hit.
    bool LineTraceMultiByChannel(std::vector<FCollisionHit>& OutHits, const FVector& Start, const FVector& End,
                                 ECollisionChannel TraceChannel,
                                 const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                                 const FCollisionResponseParams& ResponseParams =
                                     FCollisionResponseParams::DefaultResponseParam) const;
    bool LineTraceSingleByObjectType(FCollisionHit& OutHit, const FVector& Start, const FVector& End,
                                     const FCollisionObjectQueryParams& ObjectQueryParams,
                                     const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
    // True when anything was hit.
    bool LineTraceMultiByObjectType(std::vector<FCollisionHit>& OutHits, const FVector& Start, const FVector& End,
                                    const FCollisionObjectQueryParams& ObjectQueryParams,
                                    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
    bool SweepSingleByChannel(FCollisionHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                              ECollisionChannel TraceChannel, const FCollisionShape& Shape,
                              const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                              const FCollisionResponseParams& ResponseParams =
                                  FCollisionResponseParams::DefaultResponseParam) const;
    bool OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
                                      const FCollisionShape& Shape,
                                      const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                                      const FCollisionResponseParams& ResponseParams =
                                          FCollisionResponseParams::DefaultResponseParam) const;

private:
    struct FBody
    {
        FCollisionBodyId Id = 0;
        std::shared_ptr<const FCollisionGeometry> Geometry;
        FTransform Transform;
        FBodyCollisionSettings Settings;
        AActor* Owner = nullptr;
        UPrimitiveComponent* Component = nullptr;
        // Kept in step with the transform and the geometry.
        bool bUsable = false;
        bool bMirrored = false;
        FBox WorldBounds;

        void Refresh();
    };
    struct FQuery;

    FBody* Find(FCollisionBodyId Id);
    bool LineTrace(const FQuery& Query, const FVector& Start, const FVector& End, std::vector<FCollisionHit>& OutHits) const;

    std::vector<FBody> Bodies;
    std::unordered_map<FCollisionBodyId, size_t> IndexOf;
    FCollisionBodyId NextId = 1;
};
