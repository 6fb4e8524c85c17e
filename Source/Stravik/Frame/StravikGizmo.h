#pragma once
// The transform gizmo's pointer maths for the content's 3D editor: which axis
// a pointer ray picks, how far along an axis or at what angle about it the
// ray lies, and turning a pose about a pivot. Axes are the world's: 0 X, 1 Y,
// any other value Z. Rays need not be unit length (a zero direction works as
// a point). `Escala` is the gizmo's size factor (floor 0.01): arrows run from
// 12 to 92 units along their axis and rings have a radius of 110 units, both
// times that factor, exactly as the content draws them. Stateless.

#include "Math/Rotator.h"
#include "Math/Vector.h"

#include <cstdint>

FVector GizmoVectorEje(int32_t Eje);
// Modo 0 picks the arrows, any other value the rings; -1 when no axis is close enough.
int32_t GizmoElegirEje(const FVector& RayoOrigen, const FVector& RayoDireccion, const FVector& Pivote, float Escala, int32_t Modo);
// Where along the axis line through the pivot the ray passes closest; 0 for a ray along the axis.
float GizmoParamEje(const FVector& RayoOrigen, const FVector& RayoDireccion, const FVector& Pivote, int32_t Eje);
// Degrees in (-180, 180] of the ray's hit on the axis's ring plane, measured
// about the axis from axis (Eje + 1) mod 3 toward axis (Eje + 2) mod 3. An
// axis outside 0..2 takes the Z plane with that same rule: -1, 5, ... measure
// as Z does; the others have Z itself as one of their measuring axes.
float GizmoAnguloEje(const FVector& RayoOrigen, const FVector& RayoDireccion, const FVector& Pivote, int32_t Eje);
void GizmoRotar(const FVector& PosInicial, const FRotator& RotInicial, const FVector& Pivote, int32_t Eje, float Grados,
                FVector& PosNueva, FRotator& RotNueva);
