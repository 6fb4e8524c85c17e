// The curve panel's edits of a record: the numbers typed into its entries
// (read as a leading number, saturated, what cannot be used dropped) and the
// segment list (first segment, halving, removal, rounding to whole pieces).

#include "CurvasDePrueba.h"

#include "Curves/StravikEdicionCurva.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <optional>
#include <tuple>

namespace
{
    // A Recto segment before the rest segment, so that its length can be typed.
    FSTRVCurvaSlice DosTramos()
    {
        return CurvaTramos({TramoRecto(100), TramoArco(0)});
    }
}

TEST(StravikEdicionCurva, TypedNumbersAreReadAsTheirLeadingNumberAndSaturate)
{
    struct FCaso
    {
        const char* Texto;
        std::optional<int32_t> Ancho;
        float Angulo;
        // The first segment's pixels at 0.5 cm per pixel; nothing when the commit is dropped.
        std::optional<int32_t> Largo;
    };
    const FCaso Casos[] = {
        {"12abc", 12, 12.0f, 12},
        {"abc", std::nullopt, 0.0f, std::nullopt},
        {"  -3", std::nullopt, -3.0f, std::nullopt},
        {"", std::nullopt, 0.0f, std::nullopt},
        {"2,5", 2, 2.5f, 2},
        {"1e3", 1, 1000.0f, 1},
        {"99999999999", INT32_MAX, 99999999999.0f, INT32_MAX},
        {"nan", std::nullopt, 0.0f, std::nullopt},
        {"inf", std::nullopt, 0.0f, std::nullopt},
        {"0x10", std::nullopt, 0.0f, std::nullopt},
        {"1.5m", 1, 1.5f, 300},
        {" 1,5 M ", 1, 1.5f, 300},
        {"1e300m", 1, std::numeric_limits<float>::max(), INT32_MAX},
        // Beyond a double: the pixels are not finite.
        {"1e400m", 1, std::numeric_limits<float>::max(), std::nullopt},
        {"m", std::nullopt, 0.0f, std::nullopt},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Texto);
        EXPECT_EQ(LeerAnchoPieza(Caso.Texto), Caso.Ancho);
        EXPECT_FLOAT_EQ(LeerAngulo(Caso.Texto), Caso.Angulo);
        FSTRVCurvaSlice Curva = DosTramos();
        EXPECT_EQ(FijarLargoTramo(Curva, 0, Caso.Texto, 0.5), Caso.Largo.has_value());
        EXPECT_EQ(Curva.Tramos[0].Px, Caso.Largo.value_or(100));
    }
}

TEST(StravikEdicionCurva, StoredReadingsAreClampedAndUnusableLengthsChangeNothing)
{
    // What the store keeps of the saturated and negative readings.
    FSTRVCurvaSlice Curva = DosTramos();
    Curva.PiezaPx = *LeerAnchoPieza("99999999999");
    Curva.AnguloUnion = LeerAngulo("  -3");
    ASSERT_TRUE(FijarLargoTramo(Curva, 0, "1e300m", 0.5));
    const FSTRVCurvaSlice Guardada = SanearCurva(Curva);
    EXPECT_EQ(Guardada.PiezaPx, 100000);
    EXPECT_FLOAT_EQ(Guardada.AnguloUnion, 3.0f);
    EXPECT_EQ(Guardada.Tramos[0].Px, 1000000);

    // Metres without a known pixel size, the last segment, and an index past the segments.
    const FSTRVCurvaSlice Antes = DosTramos();
    for (const auto& [Indice, Texto, CmPorPx] : {std::tuple{size_t{0}, "1.5m", 0.0}, {size_t{1}, "500", 0.5}, {size_t{1}, "1m", 0.5}, {size_t{5}, "500", 0.5}})
    {
        FSTRVCurvaSlice Copia = Antes;
        EXPECT_FALSE(FijarLargoTramo(Copia, Indice, Texto, CmPorPx)) << Indice << " " << Texto;
        EXPECT_EQ(Copia, Antes) << Indice << " " << Texto;
    }

    // A Cabinets segment's typed length goes to whole pieces; saturated pixels stay in range.
    FSTRVCurvaSlice Gabinetes = CurvaTramos({TramoCabinets(192), TramoArco(0)}, 192);
    ASSERT_TRUE(FijarLargoTramo(Gabinetes, 0, "1000", 0.5));
    EXPECT_EQ(Gabinetes.Tramos[0].Px, 960);
    ASSERT_TRUE(FijarLargoTramo(Gabinetes, 0, "99999999999", 0.5));
    EXPECT_EQ(Gabinetes.Tramos[0].Px, INT32_MAX) << "11,184,811 cabinets of 192 px, saturated";
    EXPECT_EQ(RedondearAPiezas(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(RedondearAPiezas(50, 192), 192) << "at least one piece";
    EXPECT_EQ(RedondearAPiezas(500, 0), 500) << "a piece of at least one pixel";
}

TEST(StravikEdicionCurva, EnteringSegmentsStartsWithOneThatTakesTheWholeSlice)
{
    struct FCaso
    {
        ESTRVModoCurva Desde;
        ESTRVTipoTramo Tipo;
    };
    for (const FCaso& Caso : {FCaso{ESTRVModoCurva::Cabinets, ESTRVTipoTramo::Cabinets}, FCaso{ESTRVModoCurva::Curvada, ESTRVTipoTramo::Curvado},
                              FCaso{ESTRVModoCurva::Plana, ESTRVTipoTramo::Curvado}})
    {
        FSTRVCurvaSlice Curva = CurvaCabinets(192, 7.5f, false, false);
        Curva.Modo = Caso.Desde;
        Curva.AnguloTotal = 40.0f;
        CambiarModoCurva(Curva, ESTRVModoCurva::Tramos);
        EXPECT_EQ(Curva.Modo, ESTRVModoCurva::Tramos);
        ASSERT_EQ(Curva.Tramos.size(), 1u) << static_cast<int>(Caso.Desde);
        EXPECT_EQ(Curva.Tramos[0], (FSTRVTramoCurva{0, Caso.Tipo, 7.5f, 40.0f, false})) << static_cast<int>(Caso.Desde);
    }

    // Leaving and coming back keeps the segments as they were.
    FSTRVCurvaSlice Curva = CurvaTramos({TramoRecto(300), TramoCabinets(0)});
    CambiarModoCurva(Curva, ESTRVModoCurva::Curvada);
    CambiarModoCurva(Curva, ESTRVModoCurva::Tramos);
    EXPECT_EQ(Curva.Tramos, (std::vector<FSTRVTramoCurva>{TramoRecto(300), TramoCabinets(0)}));
}

TEST(StravikEdicionCurva, AddingHalvesTheLastSegmentAndAppendsTheRest)
{
    struct FCaso
    {
        const char* Caso;
        FSTRVTramoCurva Ultimo;
        std::vector<int32_t> PxPorTramo;
        int32_t Mitad;
    };
    const FCaso Casos[] = {
        {"a curved segment of 1920 px", TramoArco(0), {1920}, 960},
        {"a cabinet segment of 5 cabinets", TramoCabinets(0), {1920}, 960},
        {"a cabinet segment resolved at 1000 px", TramoCabinets(0), {1000}, 576},
        {"no planned lengths", TramoArco(0), {}, 0},
        {"a planned length of 1", TramoArco(0), {1}, 0},
    };
    for (const FCaso& Caso : Casos)
    {
        FSTRVCurvaSlice Curva = CurvaTramos({Caso.Ultimo}, 192);
        AnadirTramoCurva(Curva, Caso.PxPorTramo);
        ASSERT_EQ(Curva.Tramos.size(), 2u) << Caso.Caso;
        EXPECT_EQ(Curva.Tramos[0].Px, Caso.Mitad) << Caso.Caso;
        FSTRVTramoCurva Resto = Caso.Ultimo;
        Resto.Px = 0;
        EXPECT_EQ(Curva.Tramos[1], Resto) << Caso.Caso;
    }

    // Eight segments are the most; without any there is nothing to copy.
    FSTRVCurvaSlice Llena = CurvaTramos(std::vector<FSTRVTramoCurva>(MaxTramosCurva, TramoRecto(10)));
    AnadirTramoCurva(Llena, {});
    EXPECT_EQ(Llena.Tramos.size(), MaxTramosCurva);
    FSTRVCurvaSlice Vacia = CurvaTramos({});
    AnadirTramoCurva(Vacia, {});
    EXPECT_TRUE(Vacia.Tramos.empty());
}

TEST(StravikEdicionCurva, RemovingMovesTheLaterSegmentsUpAndTheLastTakesTheRest)
{
    FSTRVCurvaSlice Curva = CurvaTramos({TramoRecto(100), TramoArco(200), TramoCabinets(384)});
    QuitarTramoCurva(Curva, 0);
    FSTRVTramoCurva Resto = TramoCabinets(0);
    EXPECT_EQ(Curva.Tramos, (std::vector<FSTRVTramoCurva>{TramoArco(200), Resto}));

    // The only segment, or one past the end, stays.
    FSTRVCurvaSlice Una = CurvaTramos({TramoArco(0)});
    QuitarTramoCurva(Una, 0);
    QuitarTramoCurva(Curva, 2);
    EXPECT_EQ(Una.Tramos.size(), 1u);
    EXPECT_EQ(Curva.Tramos.size(), 2u);
}

TEST(StravikEdicionCurva, ATypeChipRoundsASegmentBeforeTheLastToWholePieces)
{
    FSTRVCurvaSlice Curva = CurvaTramos({TramoRecto(1000), TramoRecto(0), TramoArco(700)}, 192);
    FijarTipoTramo(Curva, 0, ESTRVTipoTramo::Cabinets);
    FijarTipoTramo(Curva, 1, ESTRVTipoTramo::Cabinets);
    FijarTipoTramo(Curva, 2, ESTRVTipoTramo::Cabinets);
    EXPECT_EQ(Curva.Tramos[0].Px, 960) << "1000 / 192 rounds to 5 cabinets";
    EXPECT_EQ(Curva.Tramos[1].Px, 0) << "no length yet";
    EXPECT_EQ(Curva.Tramos[2].Px, 700) << "the last segment takes the rest";
    for (const FSTRVTramoCurva& Tramo : Curva.Tramos) EXPECT_EQ(Tramo.Tipo, ESTRVTipoTramo::Cabinets);

    // A segment angle goes where its type keeps it.
    FijarAnguloTramo(Curva, 0, "2,5");
    FijarTipoTramo(Curva, 1, ESTRVTipoTramo::Curvado);
    FijarAnguloTramo(Curva, 1, "45");
    EXPECT_FLOAT_EQ(Curva.Tramos[0].AnguloUnion, 2.5f);
    EXPECT_FLOAT_EQ(Curva.Tramos[1].AnguloTotal, 45.0f);
    EXPECT_FLOAT_EQ(Curva.Tramos[1].AnguloUnion, 5.0f) << "as it was";
}
