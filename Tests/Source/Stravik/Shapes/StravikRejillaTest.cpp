// The grid a shape is sampled on: its size, the inside test, the kept
// cells, the rectangles and the boxes.

#include "Shapes/StravikFormas.h"
#include "Shapes/StravikRejilla.h"

#include "Math/MathUtility.h"
#include "Math/RandomStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
    using FPoligono = std::vector<FVector2D>;

    // Corners run around the edge from (X0, Y0), and the side from the last corner back to the
    // first is implied. Coordinates are fractions of the slice, so Rectangulo(0, 0, 1, 1) covers
    // it whole.
    FPoligono Rectangulo(double X0, double Y0, double X1, double Y1)
    {
        return {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}};
    }

    // A shape left without outline and masks keeps its whole grid, which is what lets the hole
    // cases below subtract from a full count.
    FSTRVFormaSlice Forma(int32_t W, int32_t H, FPoligono Contorno = {}, std::vector<FSTRVMascaraForma> Mascaras = {})
    {
        FSTRVFormaSlice F;
        F.AnchoPx = W;
        F.AltoPx = H;
        F.Contorno = std::move(Contorno);
        F.Mascaras = std::move(Mascaras);
        return F;
    }

    // The per-cell rule, cell by cell.
    FRejilla CeldaPorCelda(const FPoligono& Poligono, int32_t C, int32_t R)
    {
        FRejilla Rejilla(C, R);
        for (int32_t I = 0; I < R; ++I)
        {
            // Serves as the reference for CeldasDentro: one point test at the centre of the cell.
            // The column goes with C and the row with R; swapped, a non-square grid such as 37 x
            // 11 would be sampled wrongly.
            for (int32_t J = 0; J < C; ++J) Rejilla.Fijar(J, I, PuntoEnPoligono(Poligono, CentroCelda(J, C), CentroCelda(I, R)));
        }
        return Rejilla;
    }

    // Names the first differing cell in row order, column before row, or "none" for equal grids.
    // The loops take their bounds from A, so both grids must have the same size. As part of a
    // gtest message it runs only when the comparison fails.
    std::string Primera(const FRejilla& A, const FRejilla& B)
    {
        for (int32_t I = 0; I < A.Filas(); ++I)
        {
            for (int32_t J = 0; J < A.Columnas(); ++J)
            {
                if (A.Celda(J, I) != B.Celda(J, I)) return "cell " + std::to_string(J) + ", " + std::to_string(I);
            }
        }
        return "none";
    }
}

TEST(StravikRejilla, TheGridKeepsTheAspectWithinItsBounds)
{
    struct FCaso
    {
        int32_t W, H;
        FIntPoint Esperado;
    };
    // A longer side above 1024 is brought down to 1024 and the other scaled with it: 1080 * 1024 /
    // 1920 = 576. Smaller slices are not enlarged. A side below 8, zero and negative included,
    // becomes 8, even at the cost of the aspect, as in 300 x 2. The INT32_MAX case would overflow
    // if the scaling multiplied in 32 bits.
    const FCaso Casos[] = {
        {1920, 1080, {1024, 576}}, {3840, 2160, {1024, 576}}, {100, 50, {100, 50}}, {300, 2, {300, 8}},
        {0, 0, {8, 8}},            {100000, 1, {1024, 8}},     {-5, 20, {8, 20}},   {1080, 1920, {576, 1024}},
        {INT32_MAX, INT32_MAX, {1024, 1024}},
    };
    for (const FCaso& Caso : Casos)
    {
        EXPECT_EQ(TamanoRejilla(Forma(Caso.W, Caso.H)), Caso.Esperado) << Caso.W << " x " << Caso.H;
    }
}

TEST(StravikRejilla, TheInsideTestIsEvenOdd)
{
    const FPoligono Cuadrado = Rectangulo(0.2, 0.2, 0.8, 0.8);
    const FPoligono Reves(Cuadrado.rbegin(), Cuadrado.rend());
    // A five-pointed star in one stroke: the points, every second one.
    FPoligono Estrella;
    for (int K = 0; K < 5; ++K)
    {
        // Steps of 4 * pi / 5 (144 degrees) skip one tip each time, so the stroke crosses itself.
        // The first tip is at (0.5, 0.1), above the "star tip" sample at (0.5, 0.2).
        const double Angulo = -UE_PI / 2 + K * 4 * UE_PI / 5;
        Estrella.push_back({0.5 + 0.4 * std::cos(Angulo), 0.5 + 0.4 * std::sin(Angulo)});
    }
    // A diamond whose left and right vertices lie exactly on the line y = 0.5.
    const FPoligono Rombo = {{0.5, 0.1}, {0.9, 0.5}, {0.5, 0.9}, {0.1, 0.5}};
    struct FCaso
    {
        const char* Caso;
        const FPoligono& Poligono;
        double X, Y;
        bool bDentro;
    };
    // The single segment passes exactly through the sampled point (0.5, 0.5), yet fewer than three
    // points enclose nothing, so the answer is false.
    const FPoligono Dos = {{0, 0}, {1, 1}};
    // The stroke winds twice around the star's middle: a nonzero winding rule would call it
    // inside, even-odd calls it outside. For the diamond, a vertex on the sampled line joins two
    // edges; counting it inconsistently would flip the result for the points level with it.
    const FCaso Casos[] = {
        {"centre", Cuadrado, 0.5, 0.5, true},
        {"outside", Cuadrado, 0.9, 0.5, false},
        {"other winding", Reves, 0.5, 0.5, true},
        {"star tip", Estrella, 0.5, 0.2, true},
        {"star's inner pentagon", Estrella, 0.5, 0.5, false},
        {"vertex on the line, inside", Rombo, 0.5, 0.5, true},
        {"vertex on the line, left of it", Rombo, 0.05, 0.5, false},
        {"vertex on the line, right of it", Rombo, 0.95, 0.5, false},
        {"two points", Dos, 0.5, 0.5, false},
    };
    for (const FCaso& Caso : Casos) EXPECT_EQ(PuntoEnPoligono(Caso.Poligono, Caso.X, Caso.Y), Caso.bDentro) << Caso.Caso;
    EXPECT_EQ(CeldasDentro(Cuadrado, 64, 40), CeldasDentro(Reves, 64, 40)) << "either winding, the same cells";
}

// Agreement is all that is checked here: for infinite or NaN vertices no particular answer is
// expected, only the same one from both CeldasDentro and the point test.
TEST(StravikRejilla, TheRowGridMatchesTheCellRuleForAnyPolygon)
{
    const double Infinito = std::numeric_limits<double>::infinity();
    const double NoNumero = std::numeric_limits<double>::quiet_NaN();
    // The fixed seed gives the same polygons on each run, so the polygon index in a failure
    // message can be reproduced.
    FRandomStream Azar(17);
    // The second polygon meets cell centres on some grids: 0.5 is the centre of column 18 of 37
    // (18.5 / 37) and of row 5 of 11, and 0.0625 that of row 4 of 72 (4.5 / 72). The 1e300
    // vertices are finite, but a product of two such differences overflows to infinity.
    std::vector<FPoligono> Poligonos = {
        Rectangulo(0.25, 0.25, 0.75, 0.75),
        // Vertices on cell centre lines, horizontal edges, a spike.
        {{0.0625, 0.0625}, {0.5, 0.0625}, {0.5, 0.5}, {0.9375, 0.5}, {0.5, 0.9375}, {0.0625, 0.5}},
        {{-1e300, 0.5}, {1e300, 0.2}, {0.5, 1e300}},
        {{0.1, 0.1}, {Infinito, 0.4}, {0.9, 0.9}, {0.2, -Infinito}},
        {{0.1, 0.1}, {NoNumero, 0.5}, {0.9, 0.9}, {0.1, NoNumero}, {0.3, 0.8}},
        {{0.2, 0.2}, {0.8, 0.2}},
    };
    for (int N = 0; N < 40; ++N)
    {
        FPoligono Aleatorio;
        // Gives 3 to 14 points. The range of -0.3 to 1.3 below lets edges cross the grid's border
        // and each other.
        const int Puntos = 3 + N % 12;
        for (int K = 0; K < Puntos; ++K) Aleatorio.push_back({Azar.FRandRange(-0.3, 1.3), Azar.FRandRange(-0.3, 1.3)});
        Poligonos.push_back(Aleatorio);
    }
    for (size_t P = 0; P < Poligonos.size(); ++P)
    {
        for (const FIntPoint Tamano : {FIntPoint(16, 16), FIntPoint(37, 11), FIntPoint(128, 72)})
        {
            const FRejilla Filas = CeldasDentro(Poligonos[P], Tamano.X, Tamano.Y);
            const FRejilla Celdas = CeldaPorCelda(Poligonos[P], Tamano.X, Tamano.Y);
            EXPECT_EQ(Filas, Celdas) << "polygon " << P << " on " << Tamano.X << " x " << Tamano.Y << ", first difference: " << Primera(Filas, Celdas);
        }
    }
}

TEST(StravikRejilla, KeptCellsAreInsideTheOutlineAndInNoHole)
{
    const FPoligono Centro = Rectangulo(0.25, 0.25, 0.75, 0.75);
    // Negra and Hueco differ in the last flag: with it false the mask leaves the cells alone, with
    // it true it cuts them.
    const FSTRVMascaraForma Negra{Centro, true, false};
    const FSTRVMascaraForma Hueco{Rectangulo(0.0, 0.0, 0.5, 0.5), true, true};
    const FSTRVMascaraForma HuecoDeDos{{{0, 0}, {1, 1}}, true, true};
    struct FCaso
    {
        const char* Caso;
        FSTRVFormaSlice Forma;
        int64_t Celdas;
    };
    // The hole covers the top left quarter, 512 x 288 cells. It shares only columns 256..511 and
    // rows 144..287 with the centred outline, so that case loses 256 * 144 cells and not the whole
    // hole.
    const FCaso Casos[] = {
        // Columns 256..767 and rows 144..431.
        {"centred outline", Forma(1920, 1080, Centro), 512 * 288},
        {"no outline", Forma(1920, 1080), 1024 * 576},
        {"a black mask cuts nothing", Forma(1920, 1080, {}, {Negra}), 1024 * 576},
        {"a hole", Forma(1920, 1080, {}, {Hueco}), 1024 * 576 - 512 * 288},
        {"a hole of two points", Forma(1920, 1080, {}, {HuecoDeDos}), 1024 * 576},
        {"outline and hole", Forma(1920, 1080, Centro, {Hueco}), 512 * 288 - 256 * 144},
        {"outline outside the slice", Forma(1920, 1080, Rectangulo(1.5, 1.5, 2.0, 2.0)), 0},
    };
    for (const FCaso& Caso : Casos)
    {
        const FIntPoint T = TamanoRejilla(Caso.Forma);
        EXPECT_EQ(RejillaVisible(Caso.Forma, T.X, T.Y).Contar(), Caso.Celdas) << Caso.Caso;
    }
    const FRejilla Visible = RejillaVisible(Forma(1920, 1080, Centro), 1024, 576);
    // Checks the position as well as the count. The centre of column 256 is 256.5 / 1024 = 0.2505,
    // just inside 0.25; that of column 255 is 0.2495, just outside. Rows 144 and 431 are the same
    // kind of limit.
    EXPECT_TRUE(Visible.Celda(256, 144) && Visible.Celda(767, 431));
    EXPECT_FALSE(Visible.Celda(255, 144) || Visible.Celda(768, 431) || Visible.Celda(256, 143) || Visible.Celda(767, 432));
}

TEST(StravikRejilla, RectanglesMergeRowsWithTheSameColumns)
{
    struct FCaso
    {
        const char* Caso;
        FSTRVFormaSlice Forma;
        std::vector<FIntRect> Esperados;
    };
    // Max is exclusive: {16, 8, 48, 24} holds columns 16..47 and rows 8..23. The lists are
    // compared in order, by starting row and then by column. A run extends a rectangle only if
    // both its ends match, so the full-width rows under the hole do not join either side.
    const FCaso Casos[] = {
        {"rectangular outline", Forma(64, 32, Rectangulo(0.25, 0.25, 0.75, 0.75)), {{16, 8, 48, 24}}},
        {"whole slice", Forma(64, 32, Rectangulo(0, 0, 1, 1)), {{0, 0, 64, 32}}},
        // Above the hole, its two sides, below it: in start order.
        {"centred hole", Forma(64, 32, {}, {{Rectangulo(0.25, 0.25, 0.75, 0.75), true, true}}),
         {{0, 0, 64, 8}, {0, 8, 16, 24}, {48, 8, 64, 24}, {0, 24, 64, 32}}},
        // Two runs side by side, then one that only overlaps them: it starts its own.
        {"overlapping runs start anew", Forma(16, 16, {}, {{Rectangulo(0.5, 0, 0.75, 0.5), true, true}, {Rectangulo(0.75, 0.5, 1, 1), true, true}}),
         {{0, 0, 8, 8}, {12, 0, 16, 8}, {0, 8, 12, 16}}},
    };
    for (const FCaso& Caso : Casos)
    {
        const FIntPoint T = TamanoRejilla(Caso.Forma);
        EXPECT_EQ(RectangulosDeRejilla(RejillaVisible(Caso.Forma, T.X, T.Y)), Caso.Esperados) << Caso.Caso;
    }

    // A triangle whose tip moves more than a cell a row: every row has its own width, so one rectangle per row.
    const FSTRVFormaSlice Triangulo = Forma(1920, 1080, {{0.0, 0.0}, {1.0, 0.4}, {0.0, 1.0}});
    const std::vector<FIntRect> PorFila = RectangulosDeRejilla(RejillaVisible(Triangulo, 1024, 576));
    // Stops the test on a wrong count, since the loop below indexes 576 entries. Along the upper
    // edge the width grows by 1024 / (0.4 * 576), about 4.4 columns a row, and along the lower one
    // it shrinks by about 3.
    ASSERT_EQ(PorFila.size(), 576u);
    for (int32_t I = 0; I < 576; ++I) EXPECT_EQ(PorFila[static_cast<size_t>(I)].Min.Y, I);
}

TEST(StravikRejilla, RectanglesAreDisjointAndCoverExactlyTheKeptCells)
{
    FRandomStream Azar(3);
    for (int N = 0; N < 25; ++N)
    {
        FSTRVFormaSlice F = Forma(200, 120);
        // Five random points often give an outline that crosses itself or leaves the slice. Braced
        // arguments are evaluated left to right, so the seed fixes which draw is X and which is Y.
        for (int K = 0; K < 5; ++K) F.Contorno.push_back({Azar.FRandRange(-0.2, 1.2), Azar.FRandRange(-0.2, 1.2)});
        for (int H = 0; H < N % 4; ++H)
        {
            const double X = Azar.FRand(), Y = Azar.FRand();
            F.Mascaras.push_back({{{X, Y}, {X + 0.3, Y + 0.1}, {X + 0.1, Y + 0.3}}, true, true});
        }
        const FRejilla Visible = RejillaVisible(F, 200, 120);
        // Starts with no cell set. The rectangles are painted into it, so a cell already set means
        // an overlap, and equality with Visible at the end means nothing is missed or added.
        FRejilla Cubierta(200, 120);
        int64_t Area = 0;
        for (const FIntRect& R : RectangulosDeRejilla(Visible))
        {
            for (int32_t I = R.Min.Y; I < R.Max.Y; ++I)
            {
                for (int32_t J = R.Min.X; J < R.Max.X; ++J)
                {
                    EXPECT_FALSE(Cubierta.Celda(J, I)) << "shape " << N << ": rectangles overlap at " << J << ", " << I;
                    Cubierta.Fijar(J, I, true);
                }
            }
            Area += R.Area();
        }
        EXPECT_EQ(Cubierta, Visible) << "shape " << N << ", first difference: " << Primera(Cubierta, Visible);
        EXPECT_EQ(Area, Visible.Contar()) << "shape " << N;
    }
}

TEST(StravikRejilla, BoxesOverlapOnlyRowsKeptAcrossTheirWidth)
{
    // A centred hole on 64 x 32: above it, its sides, below it.
    const FRejilla Visible = RejillaVisible(Forma(64, 32, {}, {{Rectangulo(0.25, 0.25, 0.75, 0.75), true, true}}), 64, 32);
    const std::vector<FBox2D> Cajas = CajasDeRectangulos(Visible, RectangulosDeRejilla(Visible));
    // The overlap is 0.02 of a row's height, in fractions of the slice: 0.02 / 32 = 0.000625. The
    // side boxes therefore run from 0.249375 to 0.750625.
    const double E = 0.02 / 32;
    const FBox2D Esperadas[] = {
        // The top box: the row under it is kept across only part of its width.
        {{0.0, 0.0}, {1.0, 0.25}},
        // The sides sit under and over fully kept rows.
        {{0.0, 0.25 - E}, {0.25, 0.75 + E}},
        {{0.75, 0.25 - E}, {1.0, 0.75 + E}},
        {{0.0, 0.75}, {1.0, 1.0}},
    };
    ASSERT_EQ(Cajas.size(), 4u);
    for (size_t K = 0; K < 4; ++K)
    {
        EXPECT_TRUE(Cajas[K].bIsValid);
        EXPECT_NEAR(Cajas[K].Min.X, Esperadas[K].Min.X, 1e-12) << K;
        EXPECT_NEAR(Cajas[K].Min.Y, Esperadas[K].Min.Y, 1e-12) << K;
        EXPECT_NEAR(Cajas[K].Max.X, Esperadas[K].Max.X, 1e-12) << K;
        EXPECT_NEAR(Cajas[K].Max.Y, Esperadas[K].Max.Y, 1e-12) << K;
    }

    // No rectangle, or more than the limit: no boxes.
    const FRejilla Vacia(64, 32);
    EXPECT_TRUE(CajasDeRectangulos(Vacia, RectangulosDeRejilla(Vacia)).empty());
    FRejilla Damero(1024, 1024);
    for (int32_t I = 0; I < 1024; ++I)
    {
        // Starting at I % 2 shifts the odd rows by one cell, so no kept cell has a kept neighbour
        // beside, above or below it. Nothing merges, which gives 1024 * 512 = 524288 rectangles of
        // one cell.
        for (int32_t J = I % 2; J < 1024; J += 2) Damero.Fijar(J, I, true);
    }
    const std::vector<FIntRect> Muchos = RectangulosDeRejilla(Damero);
    // Needed twice: it proves that the list exceeds the limit, and it keeps the iterator range
    // taken for Limite inside the list.
    ASSERT_GT(Muchos.size(), static_cast<size_t>(MaximoRectangulos));
    EXPECT_TRUE(CajasDeRectangulos(Damero, Muchos).empty());
    const std::vector<FIntRect> Limite(Muchos.begin(), Muchos.begin() + MaximoRectangulos);
    // The limit itself is still allowed: exactly MaximoRectangulos rectangles give one box each.
    EXPECT_EQ(CajasDeRectangulos(Damero, Limite).size(), static_cast<size_t>(MaximoRectangulos));
}
