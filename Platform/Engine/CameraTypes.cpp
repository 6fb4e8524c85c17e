/*
 * Converts between world positions and viewport pixels, and blends one view into another. Both
 * projections first find the rectangle the picture fills, then its half extents, and pass through
 * normalised coordinates that run from -1 to 1 across that rectangle. They must share these two
 * helpers, or a projected point would not deproject to a ray through itself.
 */
#include "Engine/CameraTypes.h"

#include "Math/MathUtility.h"
#include "Math/Quat.h"

#include <cmath>

namespace
{
    // The part of the viewport the picture fills: offset and size in pixels.
    struct FViewRect
    {
        double X = 0.0, Y = 0.0, Width = 0.0, Height = 0.0;
    };

    // Shrinks the side that is too long and centres the rest. For a ratio of 4:3, 1920 by 1080 is
    // too wide: the width becomes 1440 and X 240. For a ratio of 2, 1000 by 1000 is too tall: the
    // height becomes 500 and Y 250.
    FViewRect PictureRect(const FMinimalViewInfo& View, FIntPoint ViewSize)
    {
        FViewRect Rect{0.0, 0.0, double(ViewSize.X), double(ViewSize.Y)};
        if (!View.bConstrainAspectRatio || View.AspectRatio <= 0.0f || ViewSize.Y <= 0) return Rect;
        const double Wanted = View.AspectRatio;
        if (Rect.Width / Rect.Height > Wanted)
        {
            Rect.Width = Rect.Height * Wanted;
            Rect.X = (double(ViewSize.X) - Rect.Width) * 0.5;
        }
        else
        {
            Rect.Height = Rect.Width / Wanted;
            Rect.Y = (double(ViewSize.Y) - Rect.Height) * 0.5;
        }
        return Rect;
    }

    // Half the width and height of the picture at one unit of distance (perspective) or in cm (orthographic).
    void HalfExtents(const FMinimalViewInfo& View, const FViewRect& Rect, double& HalfWidth, double& HalfHeight)
    {
        // The tangent has no finite value at a half angle of 90 degrees, so the angle is held
        // under 180 although a camera accepts up to 360. An angle of 90 gives a half width of 1,
        // and on a 1440 by 1080 picture a half height of 0.75.
        HalfWidth = View.ProjectionMode == ECameraProjectionMode::Orthographic
                        ? View.OrthoWidth * 0.5
                        : std::tan(FMath::DegreesToRadians(FMath::Clamp(double(View.FOV), 0.001, 179.999)) * 0.5);
        HalfHeight = HalfWidth * Rect.Height / Rect.Width;
    }
}

bool FMinimalViewInfo::ProjectWorldToScreen(const FVector& WorldLocation, FIntPoint ViewSize, FVector2D& OutScreen) const
{
    if (ViewSize.X <= 0 || ViewSize.Y <= 0) return false;
    const FViewRect Rect = PictureRect(*this, ViewSize);
    double HalfWidth = 0.0, HalfHeight = 0.0;
    HalfExtents(*this, Rect, HalfWidth, HalfHeight);
    // View space: X forward, Y right, Z up.
    const FVector Local = Rotation.UnrotateVector(WorldLocation - Location);
    double Right = Local.Y, Up = Local.Z;
    if (ProjectionMode == ECameraProjectionMode::Perspective)
    {
        // Points level with the eye would divide by zero and those behind it would appear
        // mirrored. OutScreen is left untouched here.
        if (Local.X <= 0.0) return false;
        Right /= Local.X;
        Up /= Local.X;
    }
    const double NdcX = Right / HalfWidth;
    const double NdcY = Up / HalfHeight;
    // Up is positive in view space but pixels count downwards, hence 1 - NdcY. A point outside the
    // picture still succeeds, with a position beyond the rectangle.
    OutScreen = FVector2D(Rect.X + (NdcX + 1.0) * 0.5 * Rect.Width, Rect.Y + (1.0 - NdcY) * 0.5 * Rect.Height);
    return std::isfinite(OutScreen.X) && std::isfinite(OutScreen.Y);
}

bool FMinimalViewInfo::DeprojectScreenToWorld(const FVector2D& Screen, FIntPoint ViewSize, FVector& OutOrigin, FVector& OutDirection) const
{
    if (ViewSize.X <= 0 || ViewSize.Y <= 0 || !std::isfinite(Screen.X) || !std::isfinite(Screen.Y)) return false;
    const FViewRect Rect = PictureRect(*this, ViewSize);
    double HalfWidth = 0.0, HalfHeight = 0.0;
    HalfExtents(*this, Rect, HalfWidth, HalfHeight);
    const double NdcX = (Screen.X - Rect.X) / Rect.Width * 2.0 - 1.0;
    const double NdcY = 1.0 - (Screen.Y - Rect.Y) / Rect.Height * 2.0;
    if (ProjectionMode == ECameraProjectionMode::Orthographic)
    {
        // Orthographic rays are parallel: the screen position shifts the origin and leaves the
        // direction alone.
        OutDirection = Rotation.Vector();
        OutOrigin = Location + Rotation.RotateVector(FVector(GNearClippingPlane, NdcX * HalfWidth, NdcY * HalfHeight));
        return true;
    }
    const FVector LocalRay(1.0, NdcX * HalfWidth, NdcY * HalfHeight);
    OutDirection = Rotation.RotateVector(LocalRay).GetSafeNormal();
    // LocalRay has a forward part of exactly 1 before normalising, so scaling it by the near
    // distance lands on the near plane at any screen position.
    OutOrigin = Location + Rotation.RotateVector(LocalRay * GNearClippingPlane);
    return true;
}

void FMinimalViewInfo::BlendViewInfo(const FMinimalViewInfo& Other, float OtherWeight)
{
    const double Weight = FMath::Clamp(double(OtherWeight), 0.0, 1.0);
    Location = Location + (Other.Location - Location) * Weight;
    Rotation = FQuat::Slerp(Rotation.Quaternion(), Other.Rotation.Quaternion(), Weight).Rotator();
    FOV = static_cast<float>(FOV + (Other.FOV - FOV) * Weight);
    OrthoWidth = static_cast<float>(OrthoWidth + (Other.OrthoWidth - OrthoWidth) * Weight);
    AspectRatio = static_cast<float>(AspectRatio + (Other.AspectRatio - AspectRatio) * Weight);
    // These two have no in-between values, so they switch over at half weight.
    if (Weight >= 0.5)
    {
        bConstrainAspectRatio = Other.bConstrainAspectRatio;
        ProjectionMode = Other.ProjectionMode;
    }
}
