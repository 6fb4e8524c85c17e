// The curved screen mesh as the curves subsystem builds it (ConstruirMallaCurva:
// plan, profile, bent surface, mesh with its collision) on a 100 cm plane
// stretched to a 10 m x 5.6 m screen. Cases: 512 whole cabinets; eight
// segments of a full turn each (the longest profile, 961 points); 512
// cabinets with a triangle-outline cut (about 150,000 quads).
// Reference in the same run: a plain triangulation of as many quads as each
// case makes (a flat grid written straight into a mesh description), built
// into a mesh the same way.
// Goal: the builder stays within 2x of its reference.

#include "Curves/StravikMallaCurva.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshComponent.h"
#include "Object/ObjectGlobals.h"
#include "Shapes/StravikFormas.h"

#include "PlanoDePantalla.h"

#include <benchmark/benchmark.h>

namespace
{
    constexpr int32_t Px = 2048;

    UStaticMeshComponent* Componente()
    {
        static UStaticMeshComponent* Hecho = [] {
            auto* Nuevo = NewObject<UStaticMeshComponent>(CreatePackage("/Game/Bench/Pantalla"), nullptr, "StaticMesh", RF_Standalone);
            Nuevo->SetRelativeScale3D(FVector(10.0, 5.6, 1.0));
            return Nuevo;
        }();
        return Hecho;
    }

    FSTRVCurvaSlice Caso(int64_t Indice)
    {
        FSTRVCurvaSlice Curva;
        if (Indice == 1)
        {
            Curva.Modo = ESTRVModoCurva::Tramos;
            for (int K = 0; K < 8; ++K) Curva.Tramos.push_back({Px / 8, ESTRVTipoTramo::Curvado, 5.0f, 360.0f, K % 2 == 0});
            return Curva;
        }
        Curva.Modo = ESTRVModoCurva::Cabinets;
        Curva.PiezaPx = Px / 512;
        Curva.AnguloUnion = 0.5f;
        return Curva;
    }

    // The slice of case 2 is cut to a triangle.
    const char* Slice(int64_t Indice)
    {
        static const bool bCorte = [] {
            FSTRVFormaSlice Triangulo;
            Triangulo.AnchoPx = Px;
            Triangulo.AltoPx = 1152;
            Triangulo.Contorno = {{0.5, 0.02}, {0.98, 0.98}, {0.02, 0.98}};
            FijarFormaSlice("Triangulo", Triangulo);
            return true;
        }();
        return bCorte && Indice == 2 ? "Triangulo" : "Entera";
    }

    void Soltar(benchmark::State& State, UStaticMesh* Malla)
    {
        State.PauseTiming();
        if (!Malla) State.SkipWithError("no mesh");
        else Malla->MarkAsGarbage();
        CollectGarbage();
        State.ResumeTiming();
    }

    int32_t QuadsDe(const UStaticMesh* Malla)
    {
        return Malla ? Malla->GetLODResources(0)->GetNumTriangles() / 2 : 0;
    }

    void BM_ConstruirMallaCurva(benchmark::State& State)
    {
        const FSTRVCurvaSlice Curva = Caso(State.range(0));
        const char* Nombre = Slice(State.range(0));
        int32_t Quads = 0;
        for (auto _ : State)
        {
            UStaticMesh* Malla = ConstruirMallaCurva(nullptr, Componente(), PlanoDePantalla(), Curva, Px, 1, Nombre);
            Quads = QuadsDe(Malla);
            Soltar(State, Malla);
        }
        State.counters["quads"] = Quads;
    }

    // As many quads as the case makes, as a flat grid of 512 columns.
    FSTRVSuperficieCurva Rejilla(int32_t Quads)
    {
        FSTRVSuperficieCurva Superficie;
        FMeshDescription& M = Superficie.Malla;
        const int32_t Grupo = M.CreatePolygonGroup("Pantalla");
        M.VertexPositions.reserve(4 * static_cast<size_t>(Quads));
        M.VertexInstances.reserve(4 * static_cast<size_t>(Quads));
        M.Triangles.reserve(2 * static_cast<size_t>(Quads));
        for (int32_t Q = 0; Q < Quads; ++Q)
        {
            const double X = Q % 512, Y = Q / 512;
            int32_t V[4];
            const FVector2D Esquinas[4] = {{X, Y}, {X + 1, Y}, {X + 1, Y + 1}, {X, Y + 1}};
            for (int C = 0; C < 4; ++C)
            {
                V[C] = M.CreateVertexInstance(M.CreateVertex(FVector3f(static_cast<float>(Esquinas[C].X), static_cast<float>(Esquinas[C].Y), 0.0f)));
                M.VertexInstances[static_cast<size_t>(V[C])].UV0 = Esquinas[C] / 512.0;
            }
            M.CreateTriangle(Grupo, V[0], V[1], V[2]);
            M.CreateTriangle(Grupo, V[0], V[2], V[3]);
        }
        Superficie.Quads = Quads;
        return Superficie;
    }

    void BM_Triangulacion(benchmark::State& State)
    {
        UStaticMesh* Medida = ConstruirMallaCurva(nullptr, Componente(), PlanoDePantalla(), Caso(State.range(0)), Px, 1, Slice(State.range(0)));
        const int32_t Quads = QuadsDe(Medida);
        if (Medida) Medida->MarkAsGarbage();
        for (auto _ : State) Soltar(State, MallaDeSuperficieCurva(nullptr, Rejilla(Quads), PlanoDePantalla()->GetMaterial(0)));
        State.counters["quads"] = Quads;
    }
}

// 0: 512 whole cabinets, 1: eight full-turn arcs, 2: 512 cabinets cut to a triangle.
BENCHMARK(BM_ConstruirMallaCurva)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Triangulacion)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
