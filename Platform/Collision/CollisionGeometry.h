#pragma once
// FCollisionGeometry: what one body collides with, in the body's own space:
// simple shapes, triangles, or both. The trace flag chooses which answers
// which query: simple queries (sweeps, overlaps, traces without
// bTraceComplex) use the simple shapes, complex traces the triangles; a body
// without triangles answers complex traces with its simple shapes;
// CTF_UseComplexAsSimple answers everything with the triangles and
// CTF_UseSimpleAsComplex everything with the simple shapes. Double-sided
// triangles are met from both faces, others only from the front.

#include "Collision/AggregateGeom.h"
#include "Collision/CollisionTypes.h"
#include "Collision/TriangleMesh.h"

#include <memory>

struct FCollisionGeometry
{
    FKAggregateGeom AggGeom;
    std::shared_ptr<const FTriangleMesh> TriMesh;
    ECollisionTraceFlag CollisionTraceFlag = CTF_UseDefault;
    bool bDoubleSidedGeometry = false;

    bool HasTriangles() const { return TriMesh && TriMesh->NumTriangles() > 0; }
    bool UsesTriangles(bool bComplexQuery) const
    {
        if (!HasTriangles()) return false;
        return bComplexQuery ? CollisionTraceFlag != CTF_UseSimpleAsComplex : CollisionTraceFlag == CTF_UseComplexAsSimple;
    }
    bool UsesSimpleShapes(bool bComplexQuery) const
    {
        if (bComplexQuery) return CollisionTraceFlag == CTF_UseSimpleAsComplex || !HasTriangles();
        return CollisionTraceFlag != CTF_UseComplexAsSimple;
    }
};
