#pragma once
// The geometry of queries, in world space. A body's geometry becomes convex
// pieces (a point, a segment, a triangle or an oriented box, grown by a
// radius: spheres and capsules are grown points and segments); a query shape
// is a core segment grown by a radius (a point for spheres and lines).
//
// Sweeps advance the shape toward a piece by the distance between them over
// the speed at which it closes (conservative advancement): never past the
// first contact, exact in one step for a face, and within
// CollisionContactTolerance of touching for edges and corners. A shape that
// starts deeper than the tolerance inside a piece starts penetrating; one
// that merely touches is hit at time 0 when it moves in, and not at all when
// it moves along or away. Boxes are solid; triangles are surfaces, and a
// one-sided triangle is met only from its front (B - A) ^ (C - A). On a box's
// edge the impact normal is the face there that most opposes the motion.

#include "Math/Quat.h"
#include "Math/Vector.h"

#include <optional>

inline constexpr double CollisionContactTolerance = 1.e-4;

struct FConvexPiece
{
    enum class EKind : unsigned char
    {
        Point,
        Segment,
        Triangle,
        Box,
    };

    EKind Kind = EKind::Point;
    FVector A;                // point, segment start, triangle corner, box centre
    FVector B;                // segment end, triangle corner
    FVector C;                // triangle corner
    FVector FaceNormal;       // triangle: unit normal of its front
    FVector HalfExtent;       // box
    FQuat Rotation;           // box
    double Radius = 0.0;      // grown by (spheres and capsules)
    bool bDoubleSided = true; // triangle

    static FConvexPiece Sphere(const FVector& Center, double Radius);
    static FConvexPiece Capsule(const FVector& Start, const FVector& End, double Radius);
    // A triangle with no area gives a zero FaceNormal: leave it out.
    static FConvexPiece Triangle(const FVector& A, const FVector& B, const FVector& C, bool bDoubleSided);
    static FConvexPiece Box(const FVector& Center, const FQuat& Rotation, const FVector& HalfExtent);
};

// The shape of a query: the segment P to Q grown by Radius.
struct FQueryCore
{
    FVector P;
    FVector Q;
    double Radius = 0.0;
};

struct FPieceContact
{
    double Time = 0.0;         // fraction of the motion
    FVector Normal;            // from the piece toward the shape
    FVector ImpactNormal;      // the piece's surface normal there
    FVector ImpactPoint;       // on the piece's surface
    double PenetrationDepth = 0.0;
    bool bStartPenetrating = false;
};

// The first contact of Core moved by Delta within [0, MaxTime] of the motion.
// With a zero Delta only a start inside is reported: an overlap test.
std::optional<FPieceContact> SweepPiece(const FQueryCore& Core, const FVector& Delta, const FConvexPiece& Piece,
                                        double MaxTime);

// The exact crossing of the segment Start + Delta * t, t in [0, MaxTime],
// with a triangle (both faces, or only the front when one-sided).
std::optional<double> RayTriangle(const FVector& Start, const FVector& Delta, const FVector& A, const FVector& B,
                                  const FVector& C, bool bDoubleSided, double MaxTime);
