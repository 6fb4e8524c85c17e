// The resolved moving paths, the poses of the seven cameras for a room box,
// and the motion of the three moving cameras frame by frame.

#include "Cameras/StravikMovimientoCamara.h"
#include "Cameras/StravikPoseCamara.h"

#include "Math/MathUtility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    // Takes metres and fills a box in centimetres with its origin at the middle of the floor. For
    // 30 x 20 x 6 the half width is 1500, the half length 1000 and the height 600; the screens'
    // centre is (0, 800, 240), Fondo is 900 and the front centre is (0, 900, 270).
    FSTRVCajaRecinto Recinto(double Ancho, double Largo, double Alto)
    {
        FSTRVCajaRecinto Caja;
        Caja.MedioAncho = Ancho * 50.0;
        Caja.MedioLargo = Largo * 50.0;
        Caja.Alto = Alto * 100.0;
        Caja.CentroPantallas = FVector(0.0, 0.8 * Caja.MedioLargo, 0.4 * Caja.Alto);
        Caja.Fondo = 0.9 * Caja.MedioLargo;
        Caja.CentroFrente = FVector(0.0, 0.9 * Caja.MedioLargo, 0.45 * Caja.Alto);
        return Caja;
    }

    // Resolves the paths and poses the camera in one step. The orbit mode is passed on separately
    // because it decides how Fase is read: radians of swing, or degrees of a loop. An empty
    // Movimiento gives the automatic paths.
    FSTRVPose Pose(const FSTRVCajaRecinto& Caja, int32_t Camara, int32_t Variante, float Fase = 0.0f, const FSTRVMovimiento& Movimiento = {})
    {
        return CalcularPoseCamara(Caja, Camara, Variante, Fase, CalcularTrayectorias(Caja, Movimiento), Movimiento.orbModo);
    }

    // The pose looks along the direction toward Punto.
    testing::AssertionResult MiraHacia(const FSTRVPose& P, const FVector& Punto)
    {
        const FVector Adelante = P.Rotacion.Vector();
        // If Punto were the camera's own position this would be a zero vector, and the comparison
        // below would fail.
        const FVector Hacia = (Punto - P.Ubicacion).GetSafeNormal();
        // The direction says nothing about roll, so roll is checked by itself.
        if (Adelante.Equals(Hacia, 1e-6) && P.Rotacion.Roll == 0.0) return testing::AssertionSuccess();
        return testing::AssertionFailure() << P.Rotacion.ToString() << " does not look at " << Punto.ToString();
    }
}

TEST(StravikPoseCamara, PathsOfADefaultRoomAndOfSetValues)
{
    const FSTRVTrayectorias Auto = CalcularTrayectorias(Recinto(30, 20, 6), FSTRVMovimiento());
    EXPECT_DOUBLE_EQ(Auto.RadioOrbita, 750.0);
    EXPECT_DOUBLE_EQ(Auto.AlturaOrbita, 330.0);
    EXPECT_DOUBLE_EQ(Auto.MedioArco, 70.0);
    // Travel starts 150 cm in from the back wall at y -1000 and ends 900 cm before Fondo, at y 0.
    EXPECT_DOUBLE_EQ(Auto.InicioTravel, 150.0 - 1000.0);
    EXPECT_DOUBLE_EQ(Auto.FinTravel, 900.0 - 900.0);
    EXPECT_TRUE(Auto.bAlturaTravelAuto);
    // The corner of this room is 1802.8 cm from its centre; this limit is half of that, and the
    // automatic distance below is 1.6 times it.
    EXPECT_NEAR(Auto.DistMinRayosX, 901.4, 0.1);
    EXPECT_NEAR(Auto.DistRayosX, 2884.4, 0.1);
    EXPECT_NEAR(Auto.AlturaRayosX, 2884.4 * 0.55 + 600.0, 0.1);

    // Settings are in metres and the resolved paths in centimetres: a travInicio of 3 gives 300 cm
    // from the back wall. Nearly all the other values lie outside their limits, to show where they
    // are held.
    FSTRVMovimiento Puesto;
    Puesto.orbRadio = 50.0f;   // beyond the room: held at the walls less 50 cm
    Puesto.orbAltura = 0.1f;   // below 30 cm
    Puesto.orbArco = 10.0f;    // below the 30 degrees of arc
    Puesto.travInicio = 3.0f;
    Puesto.travFin = 0.5f;     // at least 1 m before the screens
    Puesto.travAltura = 2.0f;
    Puesto.xrDist = 1000.0f;   // far beyond the 500 m limit
    Puesto.xrAltura = 0.2f;
    const FSTRVTrayectorias Fijas = CalcularTrayectorias(Recinto(30, 20, 6), Puesto);
    // The half length of 1000 is the nearer wall, and 50 less is 950; 5000 was asked for.
    EXPECT_DOUBLE_EQ(Fijas.RadioOrbita, 950.0);
    EXPECT_DOUBLE_EQ(Fijas.AlturaOrbita, 30.0);
    EXPECT_DOUBLE_EQ(Fijas.MedioArco, 15.0);
    EXPECT_DOUBLE_EQ(Fijas.InicioTravel, 300.0 - 1000.0);
    EXPECT_DOUBLE_EQ(Fijas.FinTravel, 900.0 - 100.0);
    EXPECT_DOUBLE_EQ(Fijas.AlturaTravel, 200.0);
    EXPECT_FALSE(Fijas.bAlturaTravelAuto);
    EXPECT_DOUBLE_EQ(Fijas.DistRayosX, 50000.0);
    EXPECT_DOUBLE_EQ(Fijas.AlturaRayosX, 50.0);
}

TEST(StravikPoseCamara, FixedCamerasOfTheRoomBoxTable)
{
    const FSTRVCajaRecinto Normal = Recinto(30, 20, 6);
    struct FCaso
    {
        const char* Nombre;
        FSTRVCajaRecinto Caja;
        int32_t Camara;
        int32_t Variante;
        FVector Ubicacion;
    };
    // LEFT and RIGHT stand 120 cm in from the side walls: 1500 - 120 = 1380. In the 0.8 m room
    // that would be 40 - 120 = -80, so x is held at 10. HIGH is 60 cm under the ceiling, 600 - 60
    // = 540, but at least 50 up: in the 1 m room 40 becomes 50. STAGE AUDIENCE is at 285, or 50
    // under the ceiling if that is lower, as with 250 in the 3 m room.
    const FCaso Casos[] = {
        {"FOH MID, no screens", Normal, 1, 2, FVector(0, -850, 300)},
        {"FOH FLOOR", Normal, 1, 0, FVector(0, -850, 50)},
        {"FOH EYES", Normal, 1, 1, FVector(0, -850, 165)},
        {"FOH HIGH", Normal, 1, 3, FVector(0, -850, 540)},
        {"LEFT EYES", Normal, 3, 1, FVector(1380, -800, 165)},
        {"RIGHT HIGH", Normal, 4, 3, FVector(-1380, -800, 540)},
        {"HIGH in a 1 m room stays 50 cm up", Recinto(30, 20, 1), 1, 3, FVector(0, -850, 50)},
        {"a 0.8 m wide room keeps the lower bound", Recinto(0.8, 20, 6), 3, 2, FVector(10, -800, 300)},
        {"STAGE SCREENS", Normal, 5, 1, FVector(0, 0, 200)},
        {"STAGE AUDIENCE", Normal, 5, 0, FVector(0, 500, 285)},
        {"STAGE AUDIENCE in a 3 m room", Recinto(30, 20, 3), 5, 0, FVector(0, 500, 250)},
        {"STAGE AUDIENCE in an 8 m room", Recinto(30, 20, 8), 5, 0, FVector(0, 500, 285)},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Nombre);
        const FSTRVPose P = Pose(Caso.Caja, Caso.Camara, Caso.Variante);
        EXPECT_TRUE(P.Ubicacion.Equals(Caso.Ubicacion, 1e-9)) << P.Ubicacion.ToString();
        EXPECT_EQ(P.FOV, 90.0f);
        // This view has a fixed rotation, facing the audience and tilted 6 degrees down, instead
        // of looking at a point.
        if (Caso.Camara == 5 && Caso.Variante == 0) EXPECT_EQ(P.Rotacion, FRotator(-6.0, -90.0, 0.0));
        else EXPECT_TRUE(MiraHacia(P, Caso.Camara == 5 ? Caso.Caja.CentroFrente : Caso.Caja.CentroPantallas));
    }
    // FOH of a default room without screens looks at (0, 800, 240).
    EXPECT_TRUE(MiraHacia(Pose(Normal, 1, 2), FVector(0, 800, 240)));
}

TEST(StravikPoseCamara, MovingCamerasFollowTheirPhase)
{
    const FSTRVCajaRecinto Caja = Recinto(30, 20, 6);
    const FSTRVTrayectorias Caminos = CalcularTrayectorias(Caja, FSTRVMovimiento());

    // X-RAY: angle 0 on the audience side, 90 toward +X; not limited to the room; 65 degrees.
    const FSTRVPose RayosX = Pose(Caja, 2, 1, 0.0f);
    EXPECT_TRUE(RayosX.Ubicacion.Equals(FVector(0.0, -Caminos.DistRayosX, Caminos.AlturaRayosX), 1e-6)) << RayosX.Ubicacion.ToString();
    EXPECT_TRUE(Pose(Caja, 2, 1, 90.0f).Ubicacion.Equals(FVector(Caminos.DistRayosX, 0.0, Caminos.AlturaRayosX), 1e-6));
    EXPECT_TRUE(MiraHacia(RayosX, FVector(0, 0, 180)));
    EXPECT_EQ(RayosX.FOV, 65.0f);

    // ORBIT swinging: at phase pi/2 the angle is the half arc (70 degrees); a loop takes the angle itself.
    const FSTRVPose Vaiven = Pose(Caja, 6, 1, static_cast<float>(UE_PI / 2.0));
    // The 90 subtracted puts angle 0 on the audience side, -Y. The sine is taken of a float, as
    // the phase is passed, so both sides round alike. Here the angle is 70 - 90 = -20 degrees.
    const double Theta = FMath::DegreesToRadians(std::sin(static_cast<float>(UE_PI / 2.0)) * 70.0 - 90.0);
    EXPECT_TRUE(Vaiven.Ubicacion.Equals(FVector(std::cos(Theta) * 750.0, std::sin(Theta) * 750.0, 330.0), 1e-6));
    FSTRVMovimiento Vuelta;
    Vuelta.orbModo = 1;
    // In a loop the phase is the angle: 180 - 90 points along +Y, straight across from the start.
    EXPECT_TRUE(Pose(Caja, 6, 1, 180.0f, Vuelta).Ubicacion.Equals(FVector(0.0, 750.0, 330.0), 1e-6));
    EXPECT_TRUE(MiraHacia(Vaiven, Caja.CentroPantallas));

    // TRAVEL: the start at phase 0, the end at pi, one pitch along the whole ride.
    const FSTRVPose Inicio = Pose(Caja, 7, 1, 0.0f);
    const FSTRVPose Fin = Pose(Caja, 7, 1, static_cast<float>(UE_PI));
    EXPECT_TRUE(Inicio.Ubicacion.Equals(FVector(0.0, -850.0, 260.0), 1e-9));
    // The tolerance is wider here because pi as a float is not exactly pi.
    EXPECT_NEAR(Fin.Ubicacion.Y, 0.0, 1e-3);
    EXPECT_EQ(Inicio.Rotacion, Fin.Rotacion);
    EXPECT_EQ(Inicio.Rotacion.Yaw, 90.0);
    EXPECT_GE(Inicio.Rotacion.Pitch, -12.0);
    EXPECT_LE(Inicio.Rotacion.Pitch, 8.0);
    // Camera numbers past 6 pose as TRAVEL.
    EXPECT_TRUE(Pose(Caja, 9, 1, 0.0f).Ubicacion.Equals(Inicio.Ubicacion));
}

TEST(StravikPoseCamara, RoomTransformCarriesThePose)
{
    FSTRVCajaRecinto Caja = Recinto(30, 20, 6);
    Caja.Transform = FTransform(FRotator(0.0, 90.0, 0.0), FVector(100.0, 200.0, 0.0));
    const FSTRVPose RayosX = Pose(Caja, 2, 1, 0.0f);
    const FTransform Mundo = PoseEnMundo(Caja, RayosX);
    // The audience side (-Y) of a room turned 90 degrees lies toward +X.
    EXPECT_TRUE(Mundo.GetLocation().Equals(FVector(100.0 + RayosX.Ubicacion.Y * -1.0, 200.0, RayosX.Ubicacion.Z), 1e-6)) << Mundo.GetLocation().ToString();
    const FVector Mira = Mundo.GetRotation().RotateVector(FVector(1.0, 0.0, 0.0));
    // The room's turn has to apply to the view direction as well as to the position; a pose moved
    // without being turned would look past the room.
    EXPECT_TRUE(Mira.Equals(FRotator(0.0, 90.0, 0.0).RotateVector(RayosX.Rotacion.Vector()), 1e-9)) << Mira.ToString();
}

TEST(StravikMovimientoCamara, EachMovingCameraAdvancesAtItsRate)
{
    struct FCaso
    {
        const char* Nombre;
        int32_t Camara;
        int32_t Variante;
        float Dt;
        FSTRVMovimiento Movimiento;
        double Angulo;
        double AnguloEsperado;
        double VaivenEsperado;
        double TravelEsperado;
    };
    FSTRVMovimiento Vuelta;
    Vuelta.orbModo = 1;
    FSTRVMovimiento Contra;
    Contra.orbModo = 2;
    FSTRVMovimiento Estrecho;
    Estrecho.orbArco = 10.0f;
    FSTRVMovimiento Ancho;
    Ancho.orbArco = 500.0f;
    // The rates in degrees per second for SLOW, MEDIUM and FAST are 4, 8 and 15 for X-RAY and 3, 6
    // and 12 for ORBIT. A swing advances its phase by 2 / arc times the rate, so the camera passes
    // the middle of the arc at that rate: 2 / 140 * 6 is about 0.0857. The TRAVEL factors are pi
    // as a float divided by 16, 9 and 5; pi as a double would miss the 1e-12 tolerance.
    const FCaso Casos[] = {
        {"X-RAY SLOW", 2, 0, 1.0f, {}, 10.0, 14.0, 0.0, 0.0},
        {"X-RAY MEDIUM wraps", 2, 1, 1.0f, {}, 355.0, 3.0, 0.0, 0.0},
        {"X-RAY FAST", 2, 2, 2.0f, {}, 0.0, 30.0, 0.0, 0.0},
        {"X-RAY, a frame of an hour", 2, 1, 3600.0f, {}, 0.0, std::fmod(3600.0 * 8.0, 360.0), 0.0, 0.0},
        {"ORBIT swing MEDIUM", 6, 1, 1.0f, {}, 0.0, 0.0, 2.0 / 140.0 * 6.0, 0.0},
        {"ORBIT swing of 10 degrees is 30", 6, 0, 1.0f, Estrecho, 0.0, 0.0, 2.0 / 30.0 * 3.0, 0.0},
        {"ORBIT swing of 500 degrees is 160", 6, 2, 1.0f, Ancho, 0.0, 0.0, 2.0 / 160.0 * 12.0, 0.0},
        {"ORBIT loop clockwise", 6, 1, 1.0f, Vuelta, 358.0, 4.0, 0.0, 0.0},
        {"ORBIT loop counter-clockwise", 6, 1, 1.0f, Contra, 2.0, 356.0, 0.0, 0.0},
        // Far past one turn backwards: the angle still lands in [0, 360).
        {"ORBIT counter-clockwise, a long frame", 6, 2, 100.0f, Contra, 10.0, std::fmod(10.0 - 1200.0 + 3600.0, 360.0), 0.0, 0.0},
        {"TRAVEL SLOW", 7, 0, 2.0f, {}, 0.0, 0.0, 0.0, 2.0 * 0.19634954631328583},
        {"TRAVEL MEDIUM", 7, 1, 2.0f, {}, 0.0, 0.0, 0.0, 2.0 * 0.3490658601125081},
        {"TRAVEL FAST", 7, 2, 2.0f, {}, 0.0, 0.0, 0.0, 2.0 * 0.6283185482025146},
        {"FOH does not move", 1, 1, 5.0f, {}, 12.0, 12.0, 0.0, 0.0},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Nombre);
        double Vaiven = 0.0;
        double Angulo = Caso.Angulo;
        double Travel = 0.0;
        // All three values are passed in and updated in place, and the ones the camera does not
        // use must come back unchanged.
        AvanzarMovimiento(Caso.Camara, Caso.Variante, Caso.Dt, Caso.Movimiento, Vaiven, Angulo, Travel);
        EXPECT_NEAR(Angulo, Caso.AnguloEsperado, 1e-9);
        EXPECT_NEAR(Vaiven, Caso.VaivenEsperado, 1e-12);
        EXPECT_NEAR(Travel, Caso.TravelEsperado, 1e-12);
        EXPECT_GE(Angulo, 0.0);
        EXPECT_LT(Angulo, 360.0);
    }
}

TEST(StravikMovimientoCamara, AnglesWrapIntoOneTurn)
{
    // Adding 360 to -1e-300 rounds to exactly 360, which must become 0 to stay inside the
    // half-open range. -725.5 leaves -5.5 after whole turns and ends at 354.5. NaN gives 0, so a
    // bad angle does not carry on from frame to frame.
    const double Casos[][2] = {{-1.0, 359.0}, {-1e-300, 0.0}, {720.0, 0.0}, {-725.5, 354.5}, {1e20, std::fmod(1e20, 360.0)}, {NAN, 0.0}};
    for (const auto& [Entrada, Salida] : Casos)
    {
        EXPECT_NEAR(EnvolverGrados(Entrada), Salida, 1e-9) << Entrada;
        EXPECT_LT(EnvolverGrados(Entrada), 360.0) << Entrada;
    }
}
