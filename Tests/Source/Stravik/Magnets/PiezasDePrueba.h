#pragma once
// Screen pieces for the magnet tests: an actor with a root and one static
// mesh component whose mesh's box is Ancho x Alto (its local X and Y, 1 cm
// thick) around CentroCaja, placed inside the actor by Malla and in the
// world by Actor. The pieces the frames refuse are made by name.
//
//   AActor* A = CrearPieza(GetWorld(), {.Ancho = 200, .Alto = 100});
//   EXPECT_TRUE(DondeLaPone(Union));

#include "Math/Transform.h"

#include <gtest/gtest.h>

class AActor;
class UWorld;

struct FPiezaDePrueba
{
    double Ancho = 100.0;
    double Alto = 100.0;
    FVector CentroCaja = FVector::ZeroVector;
    FTransform Malla = FTransform::Identity;
    FTransform Actor = FTransform::Identity;
};

AActor* CrearPieza(UWorld* World, const FPiezaDePrueba& Pieza);

enum class EPiezaRota
{
    SinComponente,
    SinMalla,
    AnchoCero,
    // Its only component is its mesh, 100 cm a side: it stands at the origin.
    SinRaiz,
};
AActor* CrearPiezaRota(UWorld* World, EPiezaRota Como);

// Joints as failed expectations show them.
void PrintTo(const struct FSTRVUnionIman& Union, std::ostream* Salida);

// The actor stands at Ubicacion with Rotacion, within 0.01 cm and 0.01 degrees.
::testing::AssertionResult MismaPose(const AActor* Actor, const FVector& Ubicacion, const FQuat& Rotacion);
// The joint's moving piece stands where the joint puts it, as MismaPose.
::testing::AssertionResult DondeLaPone(const struct FSTRVUnionIman& Union);
