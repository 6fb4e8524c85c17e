#pragma once
// Lines drawn in a world for one frame, through its line batchers
// (LineBatchComponent.h): segments, boxes and circles. Foreground lines show
// over every surface, world lines among them.
//
//   DrawDebugBox(World, Center, Extent, Rotation, FColor::Magenta, SDPG_Foreground, 1.5f);
//   DrawDebugCircle(World, Pivot, 110.0f, 48, FColor::Red, SDPG_Foreground, 1.0f, FVector(0, 1, 0), FVector(0, 0, 1));
//
// A null world draws nothing; the lines last until the world's next tick.

#include "Engine/LineBatchComponent.h"
#include "Math/Color.h"
#include "Math/Quat.h"
#include "Math/Vector.h"

class UWorld;

void DrawDebugLine(UWorld* World, const FVector& Start, const FVector& End, const FColor& Color, uint8_t DepthPriority = SDPG_World,
                   float Thickness = 0.0f);
// The twelve edges of the box of half size Extent about Center, turned by Rotation.
void DrawDebugBox(UWorld* World, const FVector& Center, const FVector& Extent, const FQuat& Rotation, const FColor& Color,
                  uint8_t DepthPriority = SDPG_World, float Thickness = 0.0f);
// A circle of Segments straight pieces in the plane of YAxis and ZAxis.
void DrawDebugCircle(UWorld* World, const FVector& Center, float Radius, int32_t Segments, const FColor& Color, uint8_t DepthPriority,
                     float Thickness, const FVector& YAxis, const FVector& ZAxis);
