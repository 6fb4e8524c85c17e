// Collision over a mesh of a million triangles: building its hierarchy, line
// traces, sphere sweeps and capsule overlaps. Goal: a trace well under a
// millisecond (microseconds).

#include "Collision/CollisionScene.h"
#include "Math/Math.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
    constexpr int GridSize = 708; // 708 x 708 cells, two triangles each: 1,002,528 triangles
    constexpr double CellSize = 10.0;

    // The terrain is stored row by row, so the vertex of column X and row Y has the index Y *
    // (GridSize + 1) + X. The triangle indices below rely on that order.
    struct FTerrain
    {
        std::vector<FVector3f> Vertices;
        std::vector<uint32_t> Indices;

        FTerrain()
        {
            // A fixed seed gives the same bumps on each run, so timings of different runs are
            // taken on the same mesh.
            FRandomStream Random(3);
            // The bounds are inclusive because 708 cells need 709 vertices along a side, 502,681
            // in all.
            for (int Y = 0; Y <= GridSize; ++Y)
            {
                for (int X = 0; X <= GridSize; ++X)
                {
                    // The waves reach 200 either way and the noise 5 more, so heights stay within
                    // -205 and 205. The start heights of the queries below are chosen against that
                    // range.
                    const double Height = 200.0 * std::sin(X * 0.05) * std::cos(Y * 0.03) + Random.FRandRange(-5.0, 5.0);
                    Vertices.emplace_back(FVector(X * CellSize, Y * CellSize, Height));
                }
            }
            const uint32_t Row = GridSize + 1;
            for (uint32_t Y = 0; Y < GridSize; ++Y)
            {
                for (uint32_t X = 0; X < GridSize; ++X)
                {
                    // The corners go around the cell, and both triangles share the diagonal A-C.
                    // For X = 2, Y = 1 and a row of 709: A = 711, B = 712, C = 1421, D = 1420.
                    const uint32_t A = Y * Row + X, B = A + 1, C = A + Row + 1, D = A + Row;
                    Indices.insert(Indices.end(), {A, B, C, A, C, D});
                }
            }
        }
    };

    const FTerrain& Terrain()
    {
        static const FTerrain Instance;
        return Instance;
    }

    // Built once on the first call and then shared read-only by the query benchmarks. They fetch
    // it before their loops, so neither the terrain nor its hierarchy is built inside the measured
    // time.
    const FCollisionScene& Scene()
    {
        static const FCollisionScene Instance = []
        {
            auto Geometry = std::make_shared<FCollisionGeometry>();
            Geometry->TriMesh = std::make_shared<FTriangleMesh>(Terrain().Vertices, Terrain().Indices);
            // The geometry gets no simple shapes, only triangles, so simple queries have to be
            // answered by the triangle mesh too.
            Geometry->CollisionTraceFlag = CTF_UseComplexAsSimple;
            // Hits then don't depend on which side of a triangle the query comes from.
            Geometry->bDoubleSidedGeometry = true;
            FCollisionScene Result;
            // With the identity transform, world coordinates are the terrain's own, which
            // RandomPoint relies on.
            Result.AddBody(Geometry, FTransform::Identity, FBodyCollisionSettings());
            return Result;
        }();
        return Instance;
    }

    // X and Y fall between 0 and 7080, the terrain's full extent, so a vertical query from here
    // stays over the mesh. The braces fix the order of the draws, X before Y, which keeps the
    // sequence of a seed repeatable.
    FVector RandomPoint(FRandomStream& Random, double Z)
    {
        const double Extent = GridSize * CellSize;
        return {Random.FRandRange(0.0, Extent), Random.FRandRange(0.0, Extent), Z};
    }
}

static void BM_BuildMillionTriangleMesh(benchmark::State& State)
{
    // Fetched before the loop so that generating the vertices isn't timed. Each iteration does
    // include destroying the mesh it built.
    const FTerrain& Source = Terrain();
    for (auto _ : State)
    {
        FTriangleMesh Mesh(Source.Vertices, Source.Indices);
        benchmark::DoNotOptimize(Mesh.NumTriangles());
    }
}
BENCHMARK(BM_BuildMillionTriangleMesh)->Unit(benchmark::kMillisecond);

static void BM_LineTraceDown(benchmark::State& State)
{
    const FCollisionScene& World = Scene();
    // Each query benchmark has a seed of its own, so its points don't depend on which others ran.
    // Drawing them is part of the measured time.
    FRandomStream Random(5);
    FCollisionHit Hit;
    for (auto _ : State)
    {
        const FVector Start = RandomPoint(Random, 30000.0);
        // The ray runs from 30000 down to -30000 and so crosses the whole height range.
        benchmark::DoNotOptimize(World.LineTraceSingleByChannel(Hit, Start, Start - FVector(0.0, 0.0, 60000.0), ECC_Visibility));
    }
}
BENCHMARK(BM_LineTraceDown)->Unit(benchmark::kMicrosecond);

static void BM_LineTraceAcross(benchmark::State& State)
{
    // Long grazing rays that run over much of the terrain.
    const FCollisionScene& World = Scene();
    FRandomStream Random(6);
    FCollisionHit Hit;
    for (auto _ : State)
    {
        // The start, at 300, is above the highest peak. The end, at -100, can still lie above a
        // deep valley, so a ray may pass without meeting the ground.
        const FVector Start = RandomPoint(Random, 300.0);
        const FVector End = RandomPoint(Random, -100.0);
        benchmark::DoNotOptimize(World.LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility));
    }
}
BENCHMARK(BM_LineTraceAcross)->Unit(benchmark::kMicrosecond);

static void BM_LineTraceMultiThrough(benchmark::State& State)
{
    const FCollisionScene& World = Scene();
    FRandomStream Random(7);
    std::vector<FCollisionHit> Hits;
    const FCollisionObjectQueryParams Objects(ECC_WorldStatic);
    for (auto _ : State)
    {
        const FVector Start = RandomPoint(Random, 30000.0);
        benchmark::DoNotOptimize(World.LineTraceMultiByObjectType(Hits, Start, Start - FVector(0.0, 0.0, 60000.0), Objects));
    }
}
BENCHMARK(BM_LineTraceMultiThrough)->Unit(benchmark::kMicrosecond);

static void BM_SphereSweepDown(benchmark::State& State)
{
    const FCollisionScene& World = Scene();
    FRandomStream Random(8);
    FCollisionHit Hit;
    // The sphere is 40 wide, four cells across, so a sweep has to consider several triangles
    // around its path.
    const FCollisionShape Sphere = FCollisionShape::MakeSphere(20.0);
    for (auto _ : State)
    {
        const FVector Start = RandomPoint(Random, 1000.0);
        benchmark::DoNotOptimize(
            World.SweepSingleByChannel(Hit, Start, Start - FVector(0.0, 0.0, 2000.0), FQuat::Identity, ECC_Pawn, Sphere));
    }
}
BENCHMARK(BM_SphereSweepDown)->Unit(benchmark::kMicrosecond);

static void BM_CapsuleSweepAcross(benchmark::State& State)
{
    const FCollisionScene& World = Scene();
    FRandomStream Random(9);
    FCollisionHit Hit;
    const FCollisionShape Capsule = FCollisionShape::MakeCapsule(34.0, 88.0);
    for (auto _ : State)
    {
        // The capsule's lowest point starts at 400 - 88 = 312, clear of the terrain, and ends at
        // 250 - 88 = 162, so only the higher ground can stop it. Near the border the end may lie
        // up to 300 outside the mesh.
        const FVector Start = RandomPoint(Random, 400.0);
        const FVector End = Start + FVector(Random.FRandRange(-300.0, 300.0), Random.FRandRange(-300.0, 300.0), -150.0);
        benchmark::DoNotOptimize(World.SweepSingleByChannel(Hit, Start, End, FQuat::Identity, ECC_Pawn, Capsule));
    }
}
BENCHMARK(BM_CapsuleSweepAcross)->Unit(benchmark::kMicrosecond);

static void BM_CapsuleOverlap(benchmark::State& State)
{
    const FCollisionScene& World = Scene();
    FRandomStream Random(10);
    const FCollisionShape Capsule = FCollisionShape::MakeCapsule(34.0, 88.0);
    for (auto _ : State)
    {
        // The height is drawn before X and Y, as it is an argument of RandomPoint. Centres from
        // -200 to 300 mix free and touching capsules: at 300 the bottom is at 212, above every
        // peak.
        benchmark::DoNotOptimize(
            World.OverlapBlockingTestByChannel(RandomPoint(Random, Random.FRandRange(-200.0, 300.0)), FQuat::Identity, ECC_Pawn, Capsule));
    }
}
BENCHMARK(BM_CapsuleOverlap)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
