#pragma once
// FCollisionHit: what a trace or a sweep of the collision scene met. (The
// engine's FHitResult is made from it.)
//
// Time is the fraction of the way from TraceStart to TraceEnd and Distance
// the same in centimetres. Location is where the shape stood at the hit (for
// a line, the point hit); ImpactPoint is the point on the surface hit.
// Normal points from the surface toward the shape (for a sweep, the shape's
// own normal at the contact); ImpactNormal is the normal of the surface hit:
// the face of a triangle or a box, the radial direction of a sphere or a
// capsule. A shape that starts inside something reports bStartPenetrating
// with Time and Distance 0, Normal the way out and PenetrationDepth how far.
// Touches (overlap responses) in multi results have bBlockingHit false.

#include "Math/Vector.h"

class AActor;
class UPrimitiveComponent;

struct FCollisionHit
{
    bool bBlockingHit = false;
    bool bStartPenetrating = false;
    double Time = 1.0;
    double Distance = 0.0;
    double PenetrationDepth = 0.0;
    FVector Location;
    FVector ImpactPoint;
    FVector Normal;
    FVector ImpactNormal;
    FVector TraceStart;
    FVector TraceEnd;
    AActor* Actor = nullptr;
    UPrimitiveComponent* Component = nullptr;

    FCollisionHit() = default;
    FCollisionHit(const FVector& Start, const FVector& End) : TraceStart(Start), TraceEnd(End) {}

    // A blocking hit that did not start inside what it hit.
    bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
};
