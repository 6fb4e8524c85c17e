#pragma once
// Simple collision shapes of a body, in the body's own space: spheres, boxes
// and capsules ("sphyls"), each with its centre and (boxes and capsules) its
// rotation. A box's X, Y and Z are its full edge lengths; a capsule's Length
// is its straight part between the centres of its rounded ends, along its
// local Z.
//
// Under a body's scale a sphere's radius takes the smallest axis scale, a
// box's edges the axis scales, and a capsule's radius the smaller of X and Y
// and its length Z.

#include "Math/Rotator.h"
#include "Math/Vector.h"

#include <vector>

struct FKSphereElem
{
    FVector Center;
    double Radius = 1.0;
};

struct FKBoxElem
{
    FVector Center;
    FRotator Rotation;
    double X = 1.0;
    double Y = 1.0;
    double Z = 1.0;
};

struct FKSphylElem
{
    FVector Center;
    FRotator Rotation;
    double Radius = 1.0;
    double Length = 1.0;
};

struct FKAggregateGeom
{
    std::vector<FKSphereElem> SphereElems;
    std::vector<FKBoxElem> BoxElems;
    std::vector<FKSphylElem> SphylElems;

    int GetElementCount() const
    {
        return static_cast<int>(SphereElems.size() + BoxElems.size() + SphylElems.size());
    }
    void EmptyElements()
    {
        SphereElems.clear();
        BoxElems.clear();
        SphylElems.clear();
    }
};
