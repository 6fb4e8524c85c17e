/*
 * Breaks boxes and circles into straight segments and passes each one to a line batcher of the
 * world. The shapes all go through one helper, which checks for a null world, picks the batcher
 * and converts the colour from sRGB to linear.
 */
#include "Engine/DrawDebugHelpers.h"

#include "Engine/World.h"

#include <algorithm>
#include <cmath>

namespace
{
    void Draw(UWorld* World, const FVector& Start, const FVector& End, const FColor& Color, uint8_t DepthPriority, float Thickness)
    {
        if (!World) return;
        // Any priority other than SDPG_Foreground goes to the world batcher.
        const auto Type = DepthPriority == SDPG_Foreground ? UWorld::ELineBatcherType::Foreground : UWorld::ELineBatcherType::World;
        World->GetLineBatcher(Type)->DrawLine(Start, End, FLinearColor::FromSRGBColor(Color), DepthPriority, Thickness);
    }
}

void DrawDebugLine(UWorld* World, const FVector& Start, const FVector& End, const FColor& Color, uint8_t DepthPriority, float Thickness)
{
    Draw(World, Start, End, Color, DepthPriority, Thickness);
}

void DrawDebugBox(UWorld* World, const FVector& Center, const FVector& Extent, const FQuat& Rotation, const FColor& Color,
                  uint8_t DepthPriority, float Thickness)
{
    // Each bit picks the positive side of one axis: 5 is +X, -Y, +Z.
    auto Corner = [&](int32_t Bits) {
        const FVector Local((Bits & 1) ? Extent.X : -Extent.X, (Bits & 2) ? Extent.Y : -Extent.Y, (Bits & 4) ? Extent.Z : -Extent.Z);
        return Center + Rotation.RotateVector(Local);
    };
    // Each edge joins two corners that differ in one axis.
    for (int32_t Bits = 0; Bits < 8; ++Bits)
    {
        for (int32_t Axis : {1, 2, 4})
        {
            // Drawing only from the corner whose bit is clear gives each edge once: corner 0
            // starts three, corner 7 none, twelve in all.
            if (!(Bits & Axis)) Draw(World, Corner(Bits), Corner(Bits | Axis), Color, DepthPriority, Thickness);
        }
    }
}

void DrawDebugCircle(UWorld* World, const FVector& Center, float Radius, int32_t Segments, const FColor& Color, uint8_t DepthPriority,
                     float Thickness, const FVector& YAxis, const FVector& ZAxis)
{
    Segments = std::clamp(Segments, 4, 256);
    const double Step = 2.0 * UE_PI / Segments;
    // The circle starts on YAxis, and the last step, a full turn, closes it. The axes are not
    // normalised, so their length scales the radius.
    FVector Last = Center + YAxis * Radius;
    for (int32_t I = 1; I <= Segments; ++I)
    {
        const FVector Next = Center + (YAxis * std::cos(Step * I) + ZAxis * std::sin(Step * I)) * Radius;
        Draw(World, Last, Next, Color, DepthPriority, Thickness);
        Last = Next;
    }
}
