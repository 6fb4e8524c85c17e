// The cut of a 1920 x 1080 slice (a 1024 x 576 grid) on a flat screen, as a
// cache miss of MallaRecortada builds it: the kept cells, their rectangles
// and boxes, the cut mesh with its collision. Shapes: a 64-point outline with
// 8 holes, a triangle, 400 holes.
// References in the same run: the same build from one box per kept cell (a
// plain triangulation, two triangles a cell), and the kept cells found by the
// inside test cell by cell instead of by the rows' crossings.
// Goal: the cut costs well under the triangulation, and the row grid well
// under the cell-by-cell test.

#include "Engine/StaticMesh.h"
#include "Math/MathUtility.h"
#include "Object/ObjectGlobals.h"
#include "Shapes/StravikFormas.h"
#include "Shapes/StravikRecorte.h"
#include "Shapes/StravikRejilla.h"

#include "PlanoDePantalla.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
    std::vector<FVector2D> Cuadrado(double X, double Y, double Lado)
    {
        return {{X, Y}, {X + Lado, Y}, {X + Lado, Y + Lado}, {X, Y + Lado}};
    }

    FSTRVFormaSlice Slice()
    {
        FSTRVFormaSlice Forma;
        Forma.AnchoPx = 1920;
        Forma.AltoPx = 1080;
        return Forma;
    }

    FSTRVFormaSlice ContornoConHuecos()
    {
        FSTRVFormaSlice Forma = Slice();
        for (int K = 0; K < 64; ++K)
        {
            const double Angulo = K * UE_TWO_PI / 64.0, Radio = K % 2 ? 0.48 : 0.44;
            Forma.Contorno.push_back({0.5 + Radio * std::cos(Angulo), 0.5 + Radio * std::sin(Angulo)});
        }
        for (int K = 0; K < 8; ++K) Forma.Mascaras.push_back({Cuadrado(0.2 + (K % 4) * 0.16, 0.3 + (K / 4) * 0.3, 0.08), true, true});
        return Forma;
    }

    FSTRVFormaSlice Triangulo()
    {
        FSTRVFormaSlice Forma = Slice();
        Forma.Contorno = {{0.5, 0.02}, {0.98, 0.98}, {0.02, 0.98}};
        return Forma;
    }

    FSTRVFormaSlice CuatrocientosHuecos()
    {
        FSTRVFormaSlice Forma = Slice();
        for (int K = 0; K < 400; ++K) Forma.Mascaras.push_back({Cuadrado(0.01 + (K % 20) * 0.05, 0.01 + (K / 20) * 0.05, 0.03), true, true});
        return Forma;
    }

    const FSTRVFormaSlice& FormaDe(int64_t Caso)
    {
        static const FSTRVFormaSlice Formas[] = {ContornoConHuecos(), Triangulo(), CuatrocientosHuecos()};
        return Formas[Caso];
    }

    // The cut's boxes: one per rectangle of the kept cells.
    std::vector<FBox2D> CajasDelCorte(const FRejilla& Visible)
    {
        return CajasDeRectangulos(Visible, RectangulosDeRejilla(Visible));
    }

    // The reference: one box per kept cell.
    std::vector<FBox2D> CajasPorCelda(const FRejilla& Visible)
    {
        std::vector<FBox2D> Cajas;
        const double C = Visible.Columnas(), R = Visible.Filas();
        for (int32_t I = 0; I < Visible.Filas(); ++I)
        {
            for (int32_t J = 0; J < Visible.Columnas(); ++J)
            {
                if (Visible.Celda(J, I)) Cajas.emplace_back(FVector2D(J / C, I / R), FVector2D((J + 1) / C, (I + 1) / R));
            }
        }
        return Cajas;
    }

    // Kept cells, boxes, then the mesh build (what a cache miss of MallaRecortada does).
    void BM_Corte(benchmark::State& State, std::vector<FBox2D> (*Cajas)(const FRejilla&))
    {
        const FSTRVFormaSlice& Forma = FormaDe(State.range(0));
        size_t Quads = 0;
        for (auto _ : State)
        {
            const FIntPoint Tamano = TamanoRejilla(Forma);
            const std::vector<FBox2D> DeLaForma = Cajas(RejillaVisible(Forma, Tamano.X, Tamano.Y));
            Quads = DeLaForma.size();
            UStaticMesh* Corte = ConstruirMallaRecortada(nullptr, PlanoDePantalla(), AjusteUVDeMalla(PlanoDePantalla()), DeLaForma);
            State.PauseTiming();
            if (!Corte) State.SkipWithError("no cut mesh");
            else Corte->MarkAsGarbage();
            CollectGarbage();
            State.ResumeTiming();
        }
        State.counters["quads"] = static_cast<double>(Quads);
    }

    void BM_RejillaPorFilas(benchmark::State& State)
    {
        const FSTRVFormaSlice& Forma = FormaDe(0);
        for (auto _ : State) benchmark::DoNotOptimize(CeldasDentro(Forma.Contorno, 1024, 576));
    }

    void BM_RejillaPorCelda(benchmark::State& State)
    {
        const FSTRVFormaSlice& Forma = FormaDe(0);
        for (auto _ : State)
        {
            FRejilla Rejilla(1024, 576);
            for (int32_t I = 0; I < 576; ++I)
            {
                for (int32_t J = 0; J < 1024; ++J) Rejilla.Fijar(J, I, PuntoEnPoligono(Forma.Contorno, CentroCelda(J, 1024), CentroCelda(I, 576)));
            }
            benchmark::DoNotOptimize(Rejilla);
        }
    }
}

// 0: 64-point outline with 8 holes, 1: triangle, 2: 400 holes.
BENCHMARK_CAPTURE(BM_Corte, MallaRecortada, &CajasDelCorte)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Corte, TriangulacionPorCelda, &CajasPorCelda)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RejillaPorFilas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RejillaPorCelda)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
