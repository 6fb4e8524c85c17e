// The gizmo's picking, drag parameters and rotation.

#include "Object/FunctionCall.h"
#include "Object/MathStructs.h"
#include "Frame/StravikGizmo.h"
#include "Frame/StravikUtils.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
    // Away from the origin on purpose, with three different coordinates, so that a calculation
    // that forgets the pivot or mixes up axes gives a wrong number.
    const FVector Pivote(100.0, 50.0, 20.0);

    // One pick: Modo 0 tests the arrows and other values the rings. Esperado is the axis, 0 to 2
    // for X, Y and Z, or -1 when nothing is hit.
    struct FCasoElegir
    {
        const char* Caso;
        FVector Desde;       // ray origin, relative to the pivot
        FVector Direccion;
        float Escala;
        int32_t Modo;
        int32_t Esperado;
    };
}

TEST(StravikGizmo, PicksTheAxisUnderTheRay)
{
    // Equal to the scale most cases pass, so positions read in unscaled gizmo units: 10 * S is 20
    // world units, still a hit, and 11 * S is 22, a miss. The ray that starts beyond the arrow is
    // measured from its origin, 5 * S away. With scale 0 the floor gives a ring of 110 * 0.01 =
    // 1.1 units, the offset used in that case.
    const double S = 2.0;
    const FCasoElegir Casos[] = {
        // A ray along Y, 10 s above the X arrow's middle (52 s out), far from the other arrows.
        {"10 s from the X arrow", {52 * S, -1000, 10 * S}, {0, 1, 0}, 2.0f, 0, 0},
        {"11 s from the X arrow", {52 * S, -1000, 11 * S}, {0, 1, 0}, 2.0f, 0, -1},
        {"past the arrow's tip", {104 * S, -1000, 0}, {0, 1, 0}, 2.0f, 0, -1},
        {"the arrow's start", {-1000, 12 * S, 5 * S}, {1, 0, 0}, 2.0f, 0, 1},
        {"ray starting beyond the arrow", {52 * S, 5 * S, 0}, {0, 1, 0}, 2.0f, 0, 0},
        // Looking straight down Z: only the Z ring faces the camera.
        {"Z ring plane hit 105 s out", {105 * S, 0, 1000}, {0, 0, -1}, 2.0f, 1, 2},
        {"Z ring plane hit 120 s out", {120 * S, 0, 1000}, {0, 0, -1}, 2.0f, 1, -1},
        {"through a point of the X ring", {0, 110 * S, 1000}, {0, 0, -1}, 2.0f, 1, 2},
        {"ring plane behind the ray", {105 * S, 0, -1000}, {0, 0, -1}, 2.0f, 1, -1},
        {"direction not unit length", {105 * S, 0, 1000}, {0, 0, -5}, 2.0f, 1, 2},
        {"any non-zero mode means rings", {105 * S, 0, 1000}, {0, 0, -1}, 2.0f, 7, 2},
        {"scale floored at 0.01", {1.1, 0, 1000}, {0, 0, -1}, 0.0f, 1, 2},
        {"X ring seen from the side", {-1000, 0, 110 * S}, {1, 0, 0}, 2.0f, 1, 0},
    };
    for (const FCasoElegir& C : Casos)
    {
        EXPECT_EQ(GizmoElegirEje(Pivote + C.Desde, C.Direccion, Pivote, C.Escala, C.Modo), C.Esperado) << C.Caso;
    }
}

TEST(StravikGizmo, AxisParameterAndAngle)
{
    // A ray along Y crossing above the X axis line 30 units out.
    EXPECT_FLOAT_EQ(GizmoParamEje(Pivote + FVector(30, -500, 40), {0, 1, 0}, Pivote, 0), 30.0f);
    // A direction of length 3 must not stretch the result, which is a distance along the axis from
    // the pivot.
    EXPECT_FLOAT_EQ(GizmoParamEje(Pivote + FVector(-12, -500, 40), {0, 3, 0}, Pivote, 0), -12.0f);
    // Parallel lines have no single nearest point, so the answer is 0 and not the origin's own 5.
    EXPECT_FLOAT_EQ(GizmoParamEje(Pivote + FVector(5, 5, 5), {1, 0, 0}, Pivote, 0), 0.0f) << "ray along the axis";
    // Without a direction the ray is just its origin, whose offset along Y is 3.
    EXPECT_FLOAT_EQ(GizmoParamEje(Pivote + FVector(7, 3, 2), FVector::ZeroVector, Pivote, 1), 3.0f) << "zero direction";
    EXPECT_FLOAT_EQ(GizmoParamEje(Pivote + FVector(7, 3, 2), FVector::ZeroVector, Pivote, 9), 2.0f) << "other axes are Z";

    struct FCasoAngulo
    {
        FVector Impacto;    // where the ray meets the ring plane, relative to the pivot
        int32_t Eje;
        float Grados;
    };
    // Angles run from the next axis toward the one after: X toward Y for axis 2, Y toward Z for
    // axis 0, Z toward X for axis 1. So (40, 0, 0) is 0 degrees about Z but 90 about Y.
    const FCasoAngulo Casos[] = {
        {{0, 40, 0}, 2, 90.0f},  {{-40, 0, 0}, 2, 180.0f}, {{0, -40, 0}, 2, -90.0f},
        {{40, 0, 0}, 2, 0.0f},   {{0, 0, 40}, 0, 90.0f},   {{40, 0, 0}, 1, 90.0f},
    };
    for (const FCasoAngulo& C : Casos)
    {
        const FVector Normal = GizmoVectorEje(C.Eje);
        // Starts 300 units up the normal and looks back with length 2, so the ray meets the plane
        // exactly at Impacto whatever the axis.
        const FVector Origen = Pivote + C.Impacto + Normal * 300.0;
        EXPECT_NEAR(GizmoAnguloEje(Origen, -Normal * 2.0, Pivote, C.Eje), C.Grados, 1e-3) << C.Impacto.ToString() << " axis " << C.Eje;
    }
    // Other axis numbers take the Z plane and measure from axis (Eje + 1) mod 3
    // toward (Eje + 2) mod 3, whatever their sign or size.
    const struct
    {
        int32_t Eje;
        float Grados;
    } Fuera[] = {
        {-1, 53.130102f}, {5, 53.130102f}, {3, 0.0f}, {-3, 0.0f}, {4, 90.0f}, {-2, 90.0f}, {INT32_MAX, 90.0f}, {INT32_MIN, 90.0f},
    };
    // The ray lands at (30, 40, 0) from the pivot. Axis -1 measures X toward Y, atan2(40, 30) =
    // 53.13; axis 3 measures Y toward Z, atan2(0, 40) = 0; axis 4 measures Z toward X, atan2(30,
    // 0) = 90. The extreme integers show that adding to the axis must not overflow and that a
    // negative remainder must be brought back into 0 to 2.
    for (const auto& C : Fuera)
    {
        EXPECT_NEAR(GizmoAnguloEje(Pivote + FVector(30, 40, 300), {0, 0, -1}, Pivote, C.Eje), C.Grados, 1e-3) << "axis " << C.Eje;
    }
    // A ray parallel to the ring plane measures its point nearest the pivot; a zero one its origin.
    EXPECT_NEAR(GizmoAnguloEje(Pivote + FVector(-500, 40, 0), {1, 0, 0}, Pivote, 2), 90.0f, 1e-3);
    EXPECT_NEAR(GizmoAnguloEje(Pivote + FVector(0, 40, 0), FVector::ZeroVector, Pivote, 2), 90.0f, 1e-3);
    // At the pivot itself there is no direction to measure, and the result is exactly 0.
    EXPECT_EQ(GizmoAnguloEje(Pivote, FVector::ZeroVector, Pivote, 2), 0.0f);
}

TEST(StravikGizmo, RotatesPositionAndRotationAboutThePivot)
{
    FVector Posicion;
    FRotator Rotacion;
    GizmoRotar({1, 0, 0}, FRotator::ZeroRotator, FVector::ZeroVector, 2, 90.0f, Posicion, Rotacion);
    EXPECT_TRUE(Posicion.Equals({0, 1, 0}, 1e-6)) << Posicion.ToString();
    EXPECT_NEAR(Rotacion.Yaw, 90.0, 1e-4);
    EXPECT_NEAR(Rotacion.Pitch, 0.0, 1e-4);

    // Only the offset from the pivot turns: (1, 0, 0) becomes (0, 1, 0), and adding the pivot (1,
    // 1, 5) gives (1, 2, 5).
    GizmoRotar({2, 1, 5}, FRotator::ZeroRotator, {1, 1, 5}, 2, 90.0f, Posicion, Rotacion);
    EXPECT_TRUE(Posicion.Equals({1, 2, 5}, 1e-6)) << Posicion.ToString();

    // The start rotation applies first: facing +Y, then a quarter turn about X faces +Z.
    GizmoRotar({0, 0, 0}, FRotator(0, 90, 0), FVector::ZeroVector, 0, 90.0f, Posicion, Rotacion);
    // In the opposite order the turn about X would leave (1, 0, 0) alone and the result would face
    // +Y, so this tells the two orders apart.
    EXPECT_TRUE(Rotacion.RotateVector({1, 0, 0}).Equals({0, 0, 1}, 1e-5)) << Rotacion.ToString();
}

TEST(StravikGizmo, AxisVectors)
{
    EXPECT_EQ(GizmoVectorEje(0), FVector(1, 0, 0));
    EXPECT_EQ(GizmoVectorEje(1), FVector(0, 1, 0));
    EXPECT_EQ(GizmoVectorEje(2), FVector(0, 0, 1));
    EXPECT_EQ(GizmoVectorEje(-1), FVector(0, 0, 1));
    EXPECT_EQ(GizmoVectorEje(3), FVector(0, 0, 1));
}

TEST(StravikGizmo, ReachedByNameFromTheContent)
{
    // The functions are called on the class's default object, through reflection. Function and
    // parameter names are matched as text, so renaming one in the code breaks these calls without
    // a compile error.
    UObject* Utils = UStravikUtils::StaticClass()->GetDefaultObject();
    FFunctionCall Rotar(Utils, "GizmoRotar");
    ASSERT_TRUE(Rotar.IsValid());
    EXPECT_TRUE(Rotar.GetFunction()->HasAnyFunctionFlags(FUNC_BlueprintPure));
    ASSERT_TRUE(Rotar.Parms().Set("PosInicial", FVector(1, 0, 0)));
    ASSERT_TRUE(Rotar.Parms().Set("Eje", int32_t(2)));
    ASSERT_TRUE(Rotar.Parms().Set("Grados", 90.0f));
    ASSERT_TRUE(Rotar.Invoke());
    const std::optional<FVector> Posicion = Rotar.Parms().Get<FVector>("PosNueva");
    ASSERT_TRUE(Posicion.has_value());
    EXPECT_TRUE(Posicion->Equals({0, 1, 0}, 1e-6)) << Posicion->ToString();
    EXPECT_NEAR(Rotar.Parms().Get<FRotator>("RotNueva").value_or(FRotator::ZeroRotator).Yaw, 90.0, 1e-4);

    FFunctionCall Elegir(Utils, "GizmoElegirEje");
    ASSERT_TRUE(Elegir.IsValid());
    // The ring case from above with the pivot left unset: 105 * 2 = 210 units out along X, seen
    // from straight above, picks the Z ring.
    ASSERT_TRUE(Elegir.Parms().Set("RayoOrigen", FVector(210, 0, 1000)));
    ASSERT_TRUE(Elegir.Parms().Set("RayoDireccion", FVector(0, 0, -1)));
    ASSERT_TRUE(Elegir.Parms().Set("Escala", 2.0f));
    ASSERT_TRUE(Elegir.Parms().Set("Modo", int32_t(1)));
    ASSERT_TRUE(Elegir.Invoke());
    EXPECT_EQ(Elegir.Parms().GetReturn<int32_t>(), 2);

    // For these only the reflected name is checked; they aren't called here.
    for (const char* Nombre : {"AbrirCarpetaEnExplorador", "GizmoAnguloEje", "GizmoParamEje", "GizmoVectorEje"})
    {
        EXPECT_NE(UStravikUtils::StaticClass()->FindFunctionByName(Nombre), nullptr) << Nombre;
    }
}
