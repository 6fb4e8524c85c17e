/*
 * Blends three colours by the Z of the normalised direction; a Z of -0.0625 is already halfway to
 * Ground.
 */
#include "Render/Renderer/SkyGradient.h"

#include <algorithm>
#include <cmath>

FLinearColor FSkyGradient::Evaluate(const FVector& Direction) const
{
    const double Up = Direction.GetSafeNormal().Z;
    if (Up >= 0.0) return FLinearColor::Lerp(Horizon, Zenith, static_cast<float>(std::sqrt(std::min(Up, 1.0))));
    return FLinearColor::Lerp(Horizon, Ground, static_cast<float>(std::min(-Up * 8.0, 1.0)));
}
