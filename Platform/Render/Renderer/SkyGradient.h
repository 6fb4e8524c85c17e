#pragma once
// FSkyGradient: the colour of an MSM_SkyGradient sky in a direction, as the
// mesh shader draws it (without the sun disc): from the horizon colour up
// to the zenith's by the square root of the direction's height, and down to
// the ground colour within the first eighth below the horizon. For the CPU
// side of skies: cube maps made from one, pictures checked against one.
//
//   const FSkyGradient Cielo{Cenit, Horizonte, Suelo};
//   const FLinearColor Arriba = Cielo.Evaluate(FVector(0, 0, 1));    // Cenit

#include "Math/Color.h"
#include "Math/Vector.h"

struct FSkyGradient
{
    FLinearColor Zenith;
    FLinearColor Horizon;
    FLinearColor Ground;

    // Direction need not be unit length; a zero one is the horizon.
    FLinearColor Evaluate(const FVector& Direction) const;
};
