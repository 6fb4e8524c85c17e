/*
 * Builds the hierarchy that Traverse walks and prepares the per-axis values its box test reads.
 * The mesh constructor filters the indexed triangles, then calls Build, which splits ranges of an
 * order array from the root down and finally rearranges Triangles to match. Leaves can then name a
 * plain run of triangles. Build runs once, after filtering, because node ranges are only valid for
 * that final order.
 */
#include "Collision/TriangleMesh.h"

#include <algorithm>
#include <limits>
#include <numeric>

FSegmentBoxTest::FSegmentBoxTest(const FVector& InStart, const FVector& Delta, const FVector& InExtent)
    : Start(InStart), Extent(InExtent)
{
    for (int Axis = 0; Axis < 3; ++Axis)
    {
        // Dividing by a near-zero step would give a huge or infinite reciprocal, so such an axis
        // is flagged and Hits only checks that Start lies within the slab. The 0.0 stored for it
        // is not read there.
        bParallel[Axis] = std::fabs(Delta[Axis]) < 1e-12;
        InvDelta[Axis] = bParallel[Axis] ? 0.0 : 1.0 / Delta[Axis];
    }
}

namespace
{
    constexpr uint32_t LeafSize = 4;
    constexpr int NumBins = 16;
    // Below this depth the split follows the surface-area heuristic; deeper
    // nodes split at the median, which keeps the depth bounded whatever the soup.
    constexpr int HeuristicDepth = 40;

    struct FBounds
    {
        // The box starts inverted so that the first point added sets both corners; IsEmpty
        // recognises this state.
        FVector3f Min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::max()};
        FVector3f Max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                      -std::numeric_limits<float>::max()};

        void Add(const FVector3f& P)
        {
            Min = {std::min(Min.X, P.X), std::min(Min.Y, P.Y), std::min(Min.Z, P.Z)};
            Max = {std::max(Max.X, P.X), std::max(Max.Y, P.Y), std::max(Max.Z, P.Z)};
        }
        void Add(const FBounds& B)
        {
            // The inverted corners of an empty box, added as points, would stretch this one across
            // the whole float range.
            if (B.IsEmpty()) return;
            Add(B.Min);
            Add(B.Max);
        }
        bool IsEmpty() const { return Min.X > Max.X; }
        // Half the surface area: the heuristic only compares.
        double HalfArea() const
        {
            if (IsEmpty()) return 0.0;
            const double DX = double(Max.X) - Min.X, DY = double(Max.Y) - Min.Y, DZ = double(Max.Z) - Min.Z;
            return DX * DY + DY * DZ + DZ * DX;
        }
    };

    float Axis(const FVector3f& V, int Index) { return Index == 0 ? V.X : (Index == 1 ? V.Y : V.Z); }

    bool IsUsable(const FVector3f& A, const FVector3f& B, const FVector3f& C)
    {
        if (A.ContainsNaN() || B.ContainsNaN() || C.ContainsNaN()) return false;
        const FVector Cross = (FVector(B) - FVector(A)) ^ (FVector(C) - FVector(A));
        // Collinear or coincident corners give a zero cross product, so the triangle has no front
        // side.
        return Cross.SizeSquared() > 0.0;
    }
}

FTriangleMesh::FTriangleMesh(std::vector<FVector3f> InVertices, const std::vector<uint32_t>& Indices)
    : Vertices(std::move(InVertices))
{
    const size_t NumVertices = Vertices.size();
    Triangles.reserve(Indices.size() / 3);
    // One or two indices left over at the end are ignored: 8 indices yield two triangles.
    for (size_t I = 0; I + 2 < Indices.size(); I += 3)
    {
        const uint32_t A = Indices[I], B = Indices[I + 1], C = Indices[I + 2];
        // Must come before IsUsable, which is handed the vertices at these indices.
        if (A >= NumVertices || B >= NumVertices || C >= NumVertices) continue;
        if (!IsUsable(Vertices[A], Vertices[B], Vertices[C])) continue;
        Triangles.push_back({A, B, C});
    }
    Build();
}

void FTriangleMesh::Build()
{
    const uint32_t Count = static_cast<uint32_t>(Triangles.size());
    // Nodes stays empty here, which Traverse takes as nothing to hit.
    if (Count == 0) return;

    std::vector<FBounds> TriangleBounds(Count);
    std::vector<FVector3f> Centroids(Count);
    for (uint32_t I = 0; I < Count; ++I)
    {
        for (uint32_t Corner : Triangles[I]) TriangleBounds[I].Add(Vertices[Corner]);
        const FBounds& B = TriangleBounds[I];
        // Halving before adding keeps the sum of two very large coordinates from overflowing a
        // float.
        Centroids[I] = {0.5f * B.Min.X + 0.5f * B.Max.X, 0.5f * B.Min.Y + 0.5f * B.Max.Y, 0.5f * B.Min.Z + 0.5f * B.Max.Z};
    }
    std::vector<uint32_t> Order(Count);
    std::iota(Order.begin(), Order.end(), 0u);

    // Only an estimate, as leaves may hold fewer than four triangles. Growth can move the nodes,
    // so they are addressed by index below.
    Nodes.reserve(2 * (Count / LeafSize) + 1);
    Nodes.emplace_back();
    struct FTask
    {
        // A task owns the range of Order from First, Count entries long; pending ranges never
        // overlap, so their processing order is free.
        uint32_t Node, First, Count;
        int Depth;
    };
    std::vector<FTask> Tasks{{0, 0, Count, 0}};
    while (!Tasks.empty())
    {
        const FTask Task = Tasks.back();
        Tasks.pop_back();
        FBounds Box, CentroidBox;
        for (uint32_t I = Task.First; I < Task.First + Task.Count; ++I)
        {
            Box.Add(TriangleBounds[Order[I]]);
            CentroidBox.Add(Centroids[Order[I]]);
        }
        Nodes[Task.Node].Min = Box.Min;
        Nodes[Task.Node].Max = Box.Max;
        if (Task.Count <= LeafSize)
        {
            Nodes[Task.Node].First = Task.First;
            Nodes[Task.Node].Count = Task.Count;
            continue;
        }

        int SplitAxis = 0;
        for (int A = 1; A < 3; ++A)
        {
            if (Axis(CentroidBox.Max, A) - Axis(CentroidBox.Min, A) >
                Axis(CentroidBox.Max, SplitAxis) - Axis(CentroidBox.Min, SplitAxis))
                SplitAxis = A;
        }
        const double Low = Axis(CentroidBox.Min, SplitAxis);
        const double Extent = double(Axis(CentroidBox.Max, SplitAxis)) - Low;
        uint32_t* const Begin = Order.data() + Task.First;
        uint32_t* const End = Begin + Task.Count;
        uint32_t* Middle = Begin;

        // Zero extent on the widest axis means all centroids coincide, and Scale would divide by
        // zero. From depth 40 on, halving at most 2^32 triangles adds about 30 levels, which stays
        // below the MaxDepth that sizes Traverse's stack.
        if (Extent > 0.0 && Task.Depth < HeuristicDepth)
        {
            const double Scale = NumBins / Extent;
            auto BinOf = [&](uint32_t Triangle)
            {
                const int Bin = static_cast<int>((Axis(Centroids[Triangle], SplitAxis) - Low) * Scale);
                // The highest centroid lands on 16 and is clamped to bin 15. With Low 10 and
                // Extent 8, Scale is 2: 13 goes to bin 6, 18 to bin 15.
                return std::clamp(Bin, 0, NumBins - 1);
            };
            FBounds BinBounds[NumBins];
            uint32_t BinCounts[NumBins] = {};
            for (const uint32_t* It = Begin; It != End; ++It)
            {
                const int Bin = BinOf(*It);
                BinBounds[Bin].Add(TriangleBounds[*It]);
                ++BinCounts[Bin];
            }
            // Cost of splitting after bin I: left area * left count + right area * right count.
            double LeftCost[NumBins - 1];
            FBounds Left;
            uint32_t LeftCount = 0;
            for (int I = 0; I < NumBins - 1; ++I)
            {
                Left.Add(BinBounds[I]);
                LeftCount += BinCounts[I];
                LeftCost[I] = Left.HalfArea() * LeftCount;
            }
            double BestCost = std::numeric_limits<double>::max();
            int BestSplit = -1;
            FBounds Right;
            uint32_t RightCount = 0;
            for (int I = NumBins - 1; I > 0; --I)
            {
                Right.Add(BinBounds[I]);
                RightCount += BinCounts[I];
                const double Cost = LeftCost[I - 1] + Right.HalfArea() * RightCount;
                if (RightCount < Task.Count && Cost < BestCost)
                {
                    BestCost = Cost;
                    BestSplit = I;
                }
            }
            if (BestSplit > 0)
                Middle = std::partition(Begin, End, [&](uint32_t Triangle) { return BinOf(Triangle) < BestSplit; });
        }
        // Also reached when the heuristic was skipped, as Middle still equals Begin. At least five
        // triangles remain here, so halving leaves neither side empty, even with equal centroids:
        // 9 become 4 and 5.
        if (Middle == Begin || Middle == End)
        {
            Middle = Begin + Task.Count / 2;
            std::nth_element(Begin, Middle, End, [&](uint32_t A, uint32_t B)
                             { return Axis(Centroids[A], SplitAxis) < Axis(Centroids[B], SplitAxis); });
        }

        // Siblings sit next to each other, so the parent stores just the first and Traverse finds
        // the other at First + 1.
        const uint32_t Children = static_cast<uint32_t>(Nodes.size());
        Nodes.emplace_back();
        Nodes.emplace_back();
        Nodes[Task.Node].First = Children;
        Nodes[Task.Node].Count = 0;
        const uint32_t LeftCountFinal = static_cast<uint32_t>(Middle - Begin);
        Tasks.push_back({Children, Task.First, LeftCountFinal, Task.Depth + 1});
        Tasks.push_back({Children + 1, Task.First + LeftCountFinal, Task.Count - LeftCountFinal, Task.Depth + 1});
    }

    // Leaves index triangles in tree order, so store them in that order.
    std::vector<std::array<uint32_t, 3>> Sorted(Count);
    // Triangle numbers seen by Visit and GetTriangle are therefore positions in this order, not in
    // the input: with Order 2, 0, 1, kept triangle 2 becomes number 0.
    for (uint32_t I = 0; I < Count; ++I) Sorted[I] = Triangles[Order[I]];
    Triangles = std::move(Sorted);
    Bounds = FBox(FVector(Nodes[0].Min), FVector(Nodes[0].Max));
}
