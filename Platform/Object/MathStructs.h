#pragma once
// The math types as reflected structures, under the engine's names in
// "/Script/CoreUObject" ("Vector", "Rotator", "Transform", "LinearColor",
// ...; "Margin" in "/Script/SlateCore"), so that members, parameters and
// arrays of them reflect like any structure:
//   B.Property<&AStravikCamaraRig::Poses>("Poses");   // std::vector<FTransform>
// Members keep the engine's names: Vector X/Y/Z, Rotator Pitch/Yaw/Roll,
// Quat X/Y/Z/W, Transform Rotation/Translation/Scale3D, Color B/G/R/A,
// Box Min/Max/IsValid.

#include "Math/Math.h"
#include "Object/Reflection.h"

DECLARE_FOREIGN_STRUCT(FVector)
DECLARE_FOREIGN_STRUCT(FVector2D)
DECLARE_FOREIGN_STRUCT(FVector4)
DECLARE_FOREIGN_STRUCT(FRotator)
DECLARE_FOREIGN_STRUCT(FQuat)
DECLARE_FOREIGN_STRUCT(FTransform)
DECLARE_FOREIGN_STRUCT(FLinearColor)
DECLARE_FOREIGN_STRUCT(FColor)
DECLARE_FOREIGN_STRUCT(FIntPoint)
DECLARE_FOREIGN_STRUCT(FIntVector)
DECLARE_FOREIGN_STRUCT(FBox)
DECLARE_FOREIGN_STRUCT(FBox2D)
DECLARE_FOREIGN_STRUCT(FMargin)
