#pragma once
// FMinimalViewInfo: what a camera sees (place, rotation, field of view,
// projection), and the projection between the world and a view of a given
// size in pixels.
//
// The field of view is horizontal, in degrees. Without bConstrainAspectRatio
// the view fills the whole viewport; with it the picture keeps AspectRatio
// and is centred with bars on the long sides. Screen positions are pixels
// from the viewport's top left, Y down. Orthographic views show OrthoWidth
// centimetres across.

#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Math/IntPoint.h"

namespace ECameraProjectionMode
{
    enum Type : uint8_t
    {
        Perspective,
        Orthographic,
    };
}

// Distance of the near clipping plane, in centimetres.
inline constexpr double GNearClippingPlane = 10.0;

struct FMinimalViewInfo
{
    FVector Location;
    FRotator Rotation;
    float FOV = 90.0f;
    float AspectRatio = 1.33333333f;
    bool bConstrainAspectRatio = false;
    ECameraProjectionMode::Type ProjectionMode = ECameraProjectionMode::Perspective;
    float OrthoWidth = 512.0f;

    // False for a point behind a perspective camera or an empty view size.
    bool ProjectWorldToScreen(const FVector& WorldLocation, FIntPoint ViewSize, FVector2D& OutScreen) const;
    // The ray through a screen position: its start on the near plane and its unit direction.
    bool DeprojectScreenToWorld(const FVector2D& Screen, FIntPoint ViewSize, FVector& OutOrigin, FVector& OutDirection) const;

    // Linear blend of place and field of view, spherical of rotation.
    void BlendViewInfo(const FMinimalViewInfo& Other, float OtherWeight);
};
