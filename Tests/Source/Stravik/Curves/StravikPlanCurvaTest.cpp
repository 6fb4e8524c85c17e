// The curve planner: plans of every mode and their failures, the traced
// profile and its anchoring.

#include "CurvasDePrueba.h"

#include "Curves/StravikPlanCurva.h"

#include "Math/MathUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
    // Radians from the +x axis, between -pi and pi, so a piece's direction compares directly with
    // a signed half angle.
    double Angulo(const FVector2D& D) { return std::atan2(D.Y, D.X); }

    // The profile's point at surface length A, on its polyline.
    FVector2D PuntoEn(const FSTRVTrazoCurva& Trazo, double A)
    {
        // Stops at the first piece that ends at or after A. The last piece takes what remains, so
        // an A that lies a rounding error past the end is extrapolated along it.
        for (size_t I = 1; I < Trazo.Puntos.size(); ++I)
        {
            if (Trazo.Longitudes[I] < A && I + 1 < Trazo.Puntos.size()) continue;
            // The division needs lengths that strictly increase, which the random test asserts
            // before it calls this. With lengths 0, 50, 100 and A = 75, F is 25 / 50 = 0.5.
            const double F = (A - Trazo.Longitudes[I - 1]) / (Trazo.Longitudes[I] - Trazo.Longitudes[I - 1]);
            return Trazo.Puntos[I - 1] + (Trazo.Puntos[I] - Trazo.Puntos[I - 1]) * F;
        }
        // Reached with a single point, where there is no piece to interpolate. An empty profile is
        // not allowed: front() would be undefined.
        return Trazo.Puntos.front();
    }

    // Runs SanearCurva, PlanificarCurva and TrazarPerfilCurva in that order and returns the
    // profile before any anchoring. A failed step is reported but does not stop the test, so the
    // caller goes on with whatever was traced.
    FSTRVTrazoCurva Trazar(const FSTRVCurvaSlice& Curva, double Largo, int32_t Px)
    {
        std::vector<FSTRVPiezaCurva> Piezas;
        FSTRVPlanCurva Plan;
        FSTRVTrazoCurva Trazo;
        EXPECT_TRUE(PlanificarCurva(SanearCurva(Curva), Largo, Px, Piezas, Plan));
        EXPECT_TRUE(TrazarPerfilCurva(Piezas, Trazo));
        return Trazo;
    }
}

TEST(StravikPlanCurva, PlansOfEveryModeAndWhyTheyFail)
{
    // 21,474 cabinets of 100,000 px reach 2,147,400,000; one more would be 2,147,500,000, beyond
    // int32. The planner has to answer this maximum there instead of overflowing.
    constexpr int32_t Maximo = std::numeric_limits<int32_t>::max();
    struct FCaso
    {
        const char* Caso;
        FSTRVCurvaSlice Curva;
        double Largo;
        int32_t Px;
        bool bValido;
        ESTRVErrorCurva Error;
        // Zero-based index of the segment at fault. It stays -1 when the error concerns the slice
        // as a whole.
        int32_t IndiceTramo = -1;
        // For NoEncaja: the pixels left over and the nearest lengths that fit. 1900 px is 9 * 192
        // = 1728 plus 172, and the next fit is 1920. A Menor of 0 means that no shorter length is
        // offered, as with 300 px, where 192 would be a single cabinet.
        int32_t Sobrante = 0, Menor = 0, Mayor = 0;
        // Points of the profile, one more than its steps: 10 cabinets give 11. A failed plan has
        // none.
        int32_t Puntos = 0;
    };
    // The arcs come to one step per 3 degrees, with at least 4: 30 / 3 = 10, 57 / 3 = 19, 6 / 3 =
    // 2 raised to 4, and 400 clamped to 360 gives 120. Segments add up: 1 + 10 + 1 steps make 13
    // points. In the case of too many cabinets over the segments, the last one takes the remaining
    // 1620 px, so cabinets of 1 px come to 1920.
    const FCaso Casos[] = {
        {"ten cabinets", CurvaCabinets(192, 5), 500, 1920, true, ESTRVErrorCurva::Ninguno, -1, 0, 0, 0, 11},
        {"cabinets with pixels left over", CurvaCabinets(192, 5), 500, 1900, false, ESTRVErrorCurva::NoEncaja, -1, 172, 1728, 1920},
        {"one cabinet and a bit: no smaller length", CurvaCabinets(192, 5), 500, 300, false, ESTRVErrorCurva::NoEncaja, -1, 108, 0, 384},
        {"a single cabinet", CurvaCabinets(192, 5), 500, 192, false, ESTRVErrorCurva::PiezasFuera},
        {"513 cabinets", CurvaCabinets(192, 5), 500, 513 * 192, false, ESTRVErrorCurva::PiezasFuera},
        {"512 cabinets", CurvaCabinets(1, 1), 500, 512, true, ESTRVErrorCurva::Ninguno, -1, 0, 0, 0, 513},
        {"cabinets at 0 degrees", CurvaCabinets(192, 0), 500, 1920, false, ESTRVErrorCurva::SinAngulo},
        {"a hostile width: the next length saturates", CurvaCabinets(100'000, 5), 500, Maximo, false, ESTRVErrorCurva::NoEncaja, -1, 83'647,
         2'147'400'000, Maximo},
        {"no pixels", CurvaCabinets(192, 5), 500, 0, false, ESTRVErrorCurva::Ninguno},
        {"negative pixels", CurvaCabinets(192, 5), 500, -1, false, ESTRVErrorCurva::Ninguno},
        {"no length", CurvaCabinets(192, 5), 0, 1920, false, ESTRVErrorCurva::Ninguno},
        {"a length that is not a number", CurvaCurvada(30), NAN, 1920, false, ESTRVErrorCurva::Ninguno},
        {"flat", FSTRVCurvaSlice(), 500, 1920, false, ESTRVErrorCurva::Ninguno},
        {"an arc of 30 degrees: 10 steps", CurvaCurvada(30), 314.16, 1920, true, ESTRVErrorCurva::Ninguno, -1, 0, 0, 0, 11},
        {"an arc of 57 degrees: 19 steps, whatever the radians round to", CurvaCurvada(57), 314.16, 1920, true, ESTRVErrorCurva::Ninguno, -1, 0, 0, 0, 20},
        {"an arc of 6 degrees: the least steps", CurvaCurvada(6), 314.16, 1920, true, ESTRVErrorCurva::Ninguno, -1, 0, 0, 0, 5},
        {"an arc of 400 degrees, clamped to a full turn", CurvaCurvada(400), 314.16, 1920, true, ESTRVErrorCurva::Ninguno, -1, 0, 0, 0, 121},
        {"an arc without pixels still bends", CurvaCurvada(30), 314.16, 0, true, ESTRVErrorCurva::Ninguno, -1, 0, 0, 0, 11},
        {"an arc of no angle", CurvaCurvada(0), 314.16, 1920, false, ESTRVErrorCurva::SinAngulo},
        {"the last segment takes the rest", CurvaTramos({TramoRecto(500), TramoArco(700, 30), TramoRecto(9999)}), 500, 1920, true, ESTRVErrorCurva::Ninguno, -1, 0, 0, 0, 13},
        {"segments longer than the slice", CurvaTramos({TramoRecto(1000), TramoArco(1000, 30), TramoRecto(5)}), 500, 1920, false, ESTRVErrorCurva::TramosLargos, 2},
        {"a segment of 0 px", CurvaTramos({TramoArco(500, 30), TramoRecto(0), TramoRecto(5)}), 500, 1920, false, ESTRVErrorCurva::TramosLargos, 1},
        {"a cabinet segment that does not divide", CurvaTramos({TramoCabinets(400, 5), TramoArco(5, 30)}), 500, 1920, false, ESTRVErrorCurva::NoEncaja, 0, 16, 384, 576},
        {"a cabinet segment smaller than a cabinet", CurvaTramos({TramoArco(500, 30), TramoCabinets(100, 5), TramoRecto(5)}), 500, 1920, false, ESTRVErrorCurva::NoEncaja, 1,
         100, 0, 192},
        {"straight segments only", CurvaTramos({TramoRecto(500), TramoRecto(5)}), 500, 1920, false, ESTRVErrorCurva::SinAngulo},
        {"more than 512 cabinets over the segments", CurvaTramos({TramoCabinets(300, 1), TramoCabinets(5, 1)}, 1), 500, 1920, false, ESTRVErrorCurva::PiezasFuera},
        {"segments without pixels", CurvaTramos({TramoArco(500, 30)}), 500, 0, false, ESTRVErrorCurva::Ninguno},
        {"no segment", CurvaTramos({}), 500, 1920, false, ESTRVErrorCurva::Ninguno},
    };
    for (const FCaso& Caso : Casos)
    {
        const FSTRVPlanCurva Plan = PlanYPerfilCurva(Caso.Curva, Caso.Largo, Caso.Px);
        EXPECT_EQ(Plan.bValido, Caso.bValido) << Caso.Caso;
        // Checked apart from bValido because a plan can be invalid with Ninguno: a flat slice, or
        // one without pixels, length or segments, is not reported as an error.
        EXPECT_EQ(Plan.Error, Caso.Error) << Caso.Caso;
        EXPECT_EQ(Plan.IndiceTramo, Caso.IndiceTramo) << Caso.Caso;
        EXPECT_EQ(Plan.SobrantePx, Caso.Sobrante) << Caso.Caso;
        EXPECT_EQ(Plan.LargoMenorPx, Caso.Menor) << Caso.Caso;
        EXPECT_EQ(Plan.LargoMayorPx, Caso.Mayor) << Caso.Caso;
        EXPECT_EQ(Plan.Perfil.size(), static_cast<size_t>(Caso.Puntos)) << Caso.Caso;
        // The width comes back as it was given, also from a failed plan and also when it is
        // negative.
        EXPECT_EQ(Plan.Px, Caso.Px) << Caso.Caso;
    }
}

TEST(StravikPlanCurva, TheNumbersOfAValidPlan)
{
    // Ten cabinets share 500, so each is 50 long, and 9 joints of 5 degrees turn 45. The radius is
    // 25 / sin(2.5°) = 573.14, the chord 2 * 573.14 * sin(25°) = 484.44 and the depth 573.14 * (1
    // - cos(25°)) = 53.70.
    const FSTRVPlanCurva Diez = PlanYPerfilCurva(CurvaCabinets(192, 5), 500, 1920);
    EXPECT_EQ(Diez.NumPiezas, 10);
    EXPECT_DOUBLE_EQ(Diez.LargoPieza, 50.0);
    EXPECT_DOUBLE_EQ(Diez.AnguloTotal, 45.0);
    EXPECT_NEAR(Diez.Radio, 573.14, 0.01);
    EXPECT_NEAR(Diez.Cuerda, 484.44, 0.01);
    EXPECT_NEAR(Diez.Profundidad, 53.70, 0.01);
    EXPECT_DOUBLE_EQ(Diez.CmPorPx, 500.0 / 1920.0);
    // Every joint lies on the circle of the radius.
    const FVector2D Centro = FVector2D(25.0, 0.0) + FVector2D(0.0, std::sqrt(Diez.Radio * Diez.Radio - 25.0 * 25.0));
    // The first cabinet runs from (0, 0) to (50, 0), so the centre stands over its middle, at X =
    // 25.
    for (const FVector2D& P : Diez.Perfil) EXPECT_NEAR((P - Centro).Size(), Diez.Radio, 1e-6);

    // 314.16 over 30 degrees in radians (0.5236) is a radius of 600. The arc leaves the origin
    // tangent to +x, so its centre is at (0, 600), without the half-piece offset of the cabinets.
    const FSTRVPlanCurva UnArco = PlanYPerfilCurva(CurvaCurvada(30), 314.16, 1920);
    EXPECT_NEAR(UnArco.Radio, 600.0, 0.01);
    EXPECT_DOUBLE_EQ(UnArco.AnguloTotal, 30.0);
    EXPECT_NEAR(UnArco.Cuerda, 2 * 600.0 * std::sin(FMath::DegreesToRadians(15.0)), 0.01);
    for (const FVector2D& P : UnArco.Perfil) EXPECT_NEAR((P - FVector2D(0.0, 600.0)).Size(), 600.0, 0.01);

    // A spiral of cabinets is not held to one turn.
    EXPECT_DOUBLE_EQ(PlanYPerfilCurva(CurvaCabinets(1, 45), 500, 100).AnguloTotal, 4455.0);

    // The last segment gets 1920 - 500 - 768 = 652 px whatever it asks for. 768 px are 4 cabinets
    // with 3 joints of 10 degrees between them; the joins with the neighbouring segments add no
    // turn.
    const FSTRVPlanCurva Segmentos = PlanYPerfilCurva(CurvaTramos({TramoRecto(500), TramoCabinets(768, 10), TramoArco(9999, 30)}), 1920, 1920);
    EXPECT_EQ(Segmentos.PxPorTramo, (std::vector<int32_t>{500, 768, 652}));
    EXPECT_DOUBLE_EQ(Segmentos.AnguloTotal, 3 * 10.0 + 30.0);
    // Mixed segments share no single radius or piece count, so both stay 0.
    EXPECT_EQ(Segmentos.Radio, 0.0);
    EXPECT_EQ(Segmentos.NumPiezas, 0);
}

// Turning outward mirrors the profile on the X axis: the same points with the opposite Y.
TEST(StravikPlanCurva, OutwardPiecesTurnTheOtherWay)
{
    FSTRVCurvaSlice Afuera = CurvaCabinets(192, 5);
    Afuera.bHaciaAdentro = false;
    const FSTRVPlanCurva Adentro = PlanYPerfilCurva(CurvaCabinets(192, 5), 500, 1920), Fuera = PlanYPerfilCurva(Afuera, 500, 1920);
    // The loop indexes both profiles with one count, so a mismatch has to stop the test here.
    ASSERT_EQ(Adentro.Perfil.size(), Fuera.Perfil.size());
    for (size_t I = 0; I < Adentro.Perfil.size(); ++I)
    {
        // Holds because the whole turn is 45 degrees; a longer spiral could come back below the
        // axis.
        EXPECT_GE(Adentro.Perfil[I].Y, 0.0);
        EXPECT_NEAR(Fuera.Perfil[I].Y, -Adentro.Perfil[I].Y, 1e-9);
        EXPECT_NEAR(Fuera.Perfil[I].X, Adentro.Perfil[I].X, 1e-9);
    }
}

TEST(StravikPlanCurva, ProfilesOfRandomRecordsAreSoundAndAnchorWhereAsked)
{
    // The fixed seed makes a failure repeatable with the same standard library. The distributions
    // may draw other values with another one.
    std::mt19937 Azar(25);
    const auto Entero = [&](int32_t A, int32_t B) { return std::uniform_int_distribution<int32_t>(A, B)(Azar); };
    const auto Real = [&](double A, double B) { return std::uniform_real_distribution<double>(A, B)(Azar); };
    int32_t Validos = 0;
    for (int K = 0; K < 400; ++K)
    {
        FSTRVCurvaSlice Curva;
        Curva.Modo = static_cast<ESTRVModoCurva>(Entero(1, 3));
        Curva.bHaciaAdentro = Entero(0, 1) == 1;
        Curva.PiezaPx = Entero(1, 400);
        Curva.AnguloUnion = static_cast<float>(Real(-50, 50));
        Curva.AnguloTotal = static_cast<float>(Real(-400, 400));
        for (int32_t J = Entero(0, 9); J > 0; --J)
        {
            // Widths and angles reach past the useful range on purpose. The braces evaluate their
            // draws from left to right, which keeps the sequence fixed.
            Curva.Tramos.push_back({Entero(-10, 900), static_cast<ESTRVTipoTramo>(Entero(0, 3)), static_cast<float>(Real(-50, 50)),
                                    static_cast<float>(Real(-400, 400)), Entero(0, 1) == 1});
        }
        const double Largo = Real(10, 5000);
        // Cabinets get a whole multiple of the piece, otherwise most draws would fail with pixels
        // left over. 1 to 600 pieces still crosses both limits, 2 and 512.
        const int32_t Px = Curva.Modo == ESTRVModoCurva::Cabinets ? Curva.PiezaPx * Entero(1, 600) : Entero(1, 8000);
        std::vector<FSTRVPiezaCurva> Piezas;
        FSTRVPlanCurva Plan;
        // Records without a plan are skipped; the count checked after the loop keeps the test from
        // passing on skips alone.
        if (!PlanificarCurva(SanearCurva(Curva), Largo, Px, Piezas, Plan)) continue;
        ++Validos;
        FSTRVTrazoCurva Trazo;
        ASSERT_TRUE(TrazarPerfilCurva(Piezas, Trazo)) << K;
        ASSERT_EQ(Trazo.Puntos.size(), Trazo.Longitudes.size()) << K;
        for (size_t I = 1; I < Trazo.Longitudes.size(); ++I) ASSERT_GT(Trazo.Longitudes[I], Trazo.Longitudes[I - 1]) << K;
        EXPECT_NEAR(Trazo.Longitudes.back(), Largo, 1e-9 * Largo) << K;
        // Gets the record as it was drawn, without SanearCurva, and has to reach the same verdict
        // as the direct calls above.
        const FSTRVPlanCurva Medido = PlanYPerfilCurva(Curva, Largo, Px);
        EXPECT_TRUE(Medido.bValido) << K;
        // A straight line between the ends cannot be longer than the path; the factor leaves room
        // for rounding.
        EXPECT_LE(Medido.Cuerda, Largo * (1 + 1e-9)) << K;
        EXPECT_GE(Medido.Profundidad, 0.0) << K;

        const int32_t Ancla = Entero(0, 2);
        // The anchor codes are 0 for the start, 1 for the middle and 2 for the end. A is the
        // surface length of that point.
        const double A = Ancla == 0 ? 0.0 : (Ancla == 2 ? Largo : Largo / 2.0);
        FSTRVTrazoCurva Anclado = Trazo;
        AnclarPerfil(Anclado, Largo, Ancla);
        // The anchored point has to sit where a flat screen has it: the middle of a length of 1000
        // lands on (500, 0).
        EXPECT_TRUE(PuntoEn(Anclado, A).Equals(FVector2D(A, 0.0), 1e-6 * Largo)) << K << " anchor " << Ancla;
        // Anchoring may shift and turn the profile but not stretch it, so each piece is compared
        // with the copy left unanchored.
        for (size_t I = 1; I < Trazo.Puntos.size(); ++I)
        {
            EXPECT_NEAR((Anclado.Puntos[I] - Anclado.Puntos[I - 1]).Size(), (Trazo.Puntos[I] - Trazo.Puntos[I - 1]).Size(), 1e-6 * Largo) << K;
        }
    }
    EXPECT_GT(Validos, 100);
}

TEST(StravikPlanCurva, AnchoringKeepsThePointAndTangentOfEachCode)
{
    // Ends: the first or last piece along +x from the anchor.
    for (const int32_t Ancla : {0, 2})
    {
        FSTRVTrazoCurva Trazo = Trazar(CurvaCabinets(192, 5), 500, 1920);
        AnclarPerfil(Trazo, 500, Ancla);
        // The far point of the piece under test: points 0 and 1 for the first cabinet, 9 and 10
        // for the last.
        const size_t I = Ancla == 0 ? 1 : Trazo.Puntos.size() - 1;
        EXPECT_TRUE(Trazo.Puntos[Ancla == 0 ? 0 : I].Equals(FVector2D(Ancla == 0 ? 0.0 : 500.0, 0.0), 1e-9)) << Ancla;
        EXPECT_NEAR(Angulo(Trazo.Puntos[I] - Trazo.Puntos[I - 1]), 0.0, 1e-12) << Ancla;
    }
    // Centre inside a cabinet (an odd count): that cabinet lies along +x.
    FSTRVTrazoCurva Impar = Trazar(CurvaCabinets(192, 5), 500, 9 * 192);
    // Nine cabinets of 55.56 put the middle, 250, inside the fifth one (222.2 to 277.8), which
    // joins points 4 and 5.
    AnclarPerfil(Impar, 500, 1);
    EXPECT_NEAR(Angulo(Impar.Puntos[5] - Impar.Puntos[4]), 0.0, 1e-12);
    EXPECT_NEAR(Impar.Puntos[4].Y, Impar.Puntos[5].Y, 1e-9);

    // Centre at the middle joint of an even count: the bisector, also for a full cylinder.
    struct FCaso
    {
        const char* Caso;
        float Angulo;
    };
    // At 40 degrees the 9 joints turn 360, so the first and last cabinets point the same way and
    // the ends cannot tell the direction of the middle.
    for (const FCaso& Caso : {FCaso{"ten cabinets at 5 degrees", 5.0f}, FCaso{"a cylinder of ten cabinets at 40 degrees", 40.0f}})
    {
        FSTRVTrazoCurva Trazo = Trazar(CurvaCabinets(192, Caso.Angulo), 500, 1920);
        AnclarPerfil(Trazo, 500, 1);
        EXPECT_TRUE(Trazo.Puntos[5].Equals(FVector2D(250.0, 0.0), 1e-9)) << Caso.Caso;
        // The joint's turn is split evenly: at 5 degrees the cabinet before it points to -2.5 and
        // the one after it to +2.5.
        const double Mitad = FMath::DegreesToRadians(Caso.Angulo / 2.0);
        EXPECT_NEAR(Angulo(Trazo.Puntos[5] - Trazo.Puntos[4]), -Mitad, 1e-9) << Caso.Caso;
        EXPECT_NEAR(Angulo(Trazo.Puntos[6] - Trazo.Puntos[5]), Mitad, 1e-9) << Caso.Caso;
    }
    // One point, or none: moved so that it lands on the anchor.
    FSTRVTrazoCurva Uno{{FVector2D(3, 4)}, {0.0}};
    AnclarPerfil(Uno, 10, 1);
    // The middle of 10 is 5, so (3, 4) moves to (5, 0). A lone point has no direction to turn.
    EXPECT_EQ(Uno.Puntos[0], FVector2D(5, 0));
    FSTRVTrazoCurva Nada;
    AnclarPerfil(Nada, 10, 1);
    EXPECT_TRUE(Nada.Puntos.empty());
}

TEST(StravikPlanCurva, TracingSkipsPiecesOfNoLengthAndStepsOtherPiecesStraight)
{
    FSTRVTrazoCurva Trazo;
    // Tracing nothing fails but leaves the starting point in the profile.
    EXPECT_FALSE(TrazarPerfilCurva({}, Trazo));
    EXPECT_EQ(Trazo.Puntos.size(), 1u);
    // So short a piece counts as having no length, and without another piece the trace fails.
    EXPECT_FALSE(TrazarPerfilCurva({{0.00005, ESTRVTipoTramo::Recto, 1, 0.0, 1.0}}, Trazo));

    // The second piece has no length, so its turn is dropped with it and the next one still runs
    // along +x. The third has a 0 in its third place and advances as one straight step of 50. The
    // arc without a turn adds a straight 25.
    const std::vector<FSTRVPiezaCurva> Piezas = {
        {100, ESTRVTipoTramo::Recto, 1, 0.0, 1.0},
        {0.0, ESTRVTipoTramo::Curvado, 1, 1.0, 1.0},
        {50, ESTRVTipoTramo::Cabinets, 0, 1.0, 1.0},
        {25, ESTRVTipoTramo::Curvado, 1, 0.0, 1.0},
    };
    // The same Trazo served the failed calls; the four points expected below show that a trace
    // starts afresh.
    ASSERT_TRUE(TrazarPerfilCurva(Piezas, Trazo));
    EXPECT_EQ(Trazo.Puntos, (std::vector<FVector2D>{{0, 0}, {100, 0}, {150, 0}, {175, 0}}));
    EXPECT_EQ(Trazo.Longitudes, (std::vector<double>{0, 100, 150, 175}));
}
