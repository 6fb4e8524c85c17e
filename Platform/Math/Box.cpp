/*
 * Builds bounds from a box, carries them through a transform and prints them.
 */
#include "Math/Box.h"

FBoxSphereBounds::FBoxSphereBounds(const FBox& Box)
{
    if (!Box.bIsValid) return;
    Box.GetCenterAndExtents(Origin, BoxExtent);
    // The half-diagonal reaches the corners: extent (3, 4, 0) gives radius 5.
    SphereRadius = BoxExtent.Size();
}

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FTransform& T) const
{
    const FMatrix M = T.ToMatrixWithScale();
    FBoxSphereBounds Result;
    Result.Origin = M.TransformPosition(Origin);
    // Absolute axes keep a rotation's negative terms from shrinking the extent: (1, 1, 0) turned
    // 45 degrees about Z becomes about (1.414, 1.414, 0).
    Result.BoxExtent = M.GetScaledAxis(EAxis::X).GetAbs() * BoxExtent.X + M.GetScaledAxis(EAxis::Y).GetAbs() * BoxExtent.Y +
                       M.GetScaledAxis(EAxis::Z).GetAbs() * BoxExtent.Z;
    const double MaxAxisScale = M.GetScaleVector().GetMax();
    Result.SphereRadius = FMath::Min(SphereRadius * MaxAxisScale, Result.BoxExtent.Size());
    return Result;
}

std::string FBoxSphereBounds::ToString() const
{
    return Printf("Origin=%s, BoxExtent=(%s), SphereRadius=(%f)", Origin.ToString().c_str(), BoxExtent.ToString().c_str(),
                  SphereRadius);
}
