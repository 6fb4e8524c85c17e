#pragma once
// FTriangleMesh: a triangle soup in a bounding volume hierarchy (binned
// surface-area heuristic, at most four triangles a leaf), built once and then
// only read, so one mesh may be shared by many bodies and read from any
// thread. A triangle's front is the side of (B - A) ^ (C - A): corners turn
// clockwise seen from the front, as the engine winds them.
//
//   FTriangleMesh Mesh(std::move(Vertices), Indices);   // three indices a triangle
//   Mesh.Traverse(Start, Delta, Extent, 1.0, [&](int32_t Triangle, double MaxTime) { ...; return MaxTime; });
//
// Triangles with an index out of range, a corner that is not finite or no
// area are left out. Positions are in the mesh's own space.

#include "Math/Box.h"
#include "Math/Vector.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

// The segment Start + Delta * t, thickened by a box of half size Extent,
// against axis-aligned boxes: the first t in [0, MaxTime] at which they meet.
// With a zero Delta it tests whether the thickened point lies in the box.
struct FSegmentBoxTest
{
    FSegmentBoxTest(const FVector& InStart, const FVector& Delta, const FVector& InExtent);

    bool Hits(const FVector& Min, const FVector& Max, double MaxTime, double& OutEnter) const
    {
        double Enter = 0.0;
        double Exit = MaxTime;
        for (int Axis = 0; Axis < 3; ++Axis)
        {
            const double Lo = Min[Axis] - Extent[Axis];
            const double Hi = Max[Axis] + Extent[Axis];
            if (bParallel[Axis])
            {
                if (Start[Axis] < Lo || Start[Axis] > Hi) return false;
                continue;
            }
            double A = (Lo - Start[Axis]) * InvDelta[Axis];
            double B = (Hi - Start[Axis]) * InvDelta[Axis];
            if (A > B) std::swap(A, B);
            Enter = A > Enter ? A : Enter;
            Exit = B < Exit ? B : Exit;
            if (Enter > Exit) return false;
        }
        OutEnter = Enter;
        return true;
    }

private:
    FVector Start;
    FVector InvDelta;
    FVector Extent;
    bool bParallel[3];
};

class FTriangleMesh
{
public:
    FTriangleMesh(std::vector<FVector3f> InVertices, const std::vector<uint32_t>& Indices);

    int32_t NumTriangles() const { return static_cast<int32_t>(Triangles.size()); }
    // The box of the kept triangles (empty without any).
    const FBox& GetBounds() const { return Bounds; }
    void GetTriangle(int32_t Index, FVector& A, FVector& B, FVector& C) const
    {
        const std::array<uint32_t, 3>& T = Triangles[static_cast<size_t>(Index)];
        A = FVector(Vertices[T[0]]);
        B = FVector(Vertices[T[1]]);
        C = FVector(Vertices[T[2]]);
    }

    // Calls Visit(Triangle, MaxTime) for each triangle whose box the
    // thickened segment meets within [0, MaxTime], nearer boxes first. Visit
    // returns the MaxTime to go on with: smaller to narrow the search,
    // negative to stop.
    template <class TVisit>
    void Traverse(const FVector& Start, const FVector& Delta, const FVector& Extent, double MaxTime, TVisit&& Visit) const;

private:
    struct FNode
    {
        FVector3f Min;
        uint32_t First = 0; // a leaf's first triangle, or the first of an inner node's two children
        FVector3f Max;
        uint32_t Count = 0; // triangles of a leaf; 0 for an inner node
    };
    static constexpr int MaxDepth = 96;

    void Build();
    bool Hits(const FSegmentBoxTest& Test, uint32_t Node, double MaxTime, double& Enter) const
    {
        return Test.Hits(FVector(Nodes[Node].Min), FVector(Nodes[Node].Max), MaxTime, Enter);
    }

    std::vector<FVector3f> Vertices;
    std::vector<std::array<uint32_t, 3>> Triangles;
    std::vector<FNode> Nodes;
    FBox Bounds;
};

template <class TVisit>
void FTriangleMesh::Traverse(const FVector& Start, const FVector& Delta, const FVector& Extent, double MaxTime,
                             TVisit&& Visit) const
{
    if (Nodes.empty() || !(MaxTime >= 0.0)) return;
    const FSegmentBoxTest Test(Start, Delta, Extent);
    struct FEntry
    {
        uint32_t Node;
        double Enter;
    };
    FEntry Stack[MaxDepth + 2];
    int Top = 0;
    double Enter = 0.0;
    if (!Hits(Test, 0, MaxTime, Enter)) return;
    Stack[Top++] = {0, Enter};
    while (Top > 0)
    {
        const FEntry Entry = Stack[--Top];
        if (Entry.Enter > MaxTime) continue;
        const FNode& Node = Nodes[Entry.Node];
        if (Node.Count > 0)
        {
            for (uint32_t I = Node.First; I < Node.First + Node.Count; ++I)
            {
                MaxTime = Visit(static_cast<int32_t>(I), MaxTime);
                if (MaxTime < 0.0) return;
            }
            continue;
        }
        double EnterA = 0.0;
        double EnterB = 0.0;
        const bool bA = Hits(Test, Node.First, MaxTime, EnterA);
        const bool bB = Hits(Test, Node.First + 1, MaxTime, EnterB);
        if (bA && bB)
        {
            // The nearer child goes on top so that it is searched first.
            if (EnterA <= EnterB)
            {
                Stack[Top++] = {Node.First + 1, EnterB};
                Stack[Top++] = {Node.First, EnterA};
            }
            else
            {
                Stack[Top++] = {Node.First, EnterA};
                Stack[Top++] = {Node.First + 1, EnterB};
            }
        }
        else if (bA)
        {
            Stack[Top++] = {Node.First, EnterA};
        }
        else if (bB)
        {
            Stack[Top++] = {Node.First + 1, EnterB};
        }
    }
}
