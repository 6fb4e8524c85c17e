/*
 * Finds when a moving segment grown by a radius first meets a convex piece, and when a ray crosses
 * a triangle. SweepPiece measures the separation between the two ungrown cores through Separate,
 * which picks a routine by the kind of piece, and moves forward in time by the gap over the
 * closing speed until the gap is within tolerance. The radii enter as Reach, the core distance at
 * which the surfaces touch, and again in MakeContact, which turns the last separation into the
 * reported contact. RayTriangle stands apart and solves its crossing directly.
 */
#include "Collision/ConvexPiece.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
    // Closer than this, two points give no direction.
    constexpr double NearZero = 1e-9;
    // Advancement steps before a grazing approach is taken as it stands.
    constexpr int MaxAdvanceSteps = 32;

    // How far the query's core is from the piece's core: negative when they
    // cross, by the depth that separates them along Normal.
    struct FSeparation
    {
        // Goes negative for triangles and boxes only. Point and segment pieces report 0 at the
        // least, and their overlap shows up later as Reach minus Distance.
        double Distance = 0.0;
        FVector Normal;
        FVector OnPiece;
    };

    // Keeps the nearest of the point pairs offered to it. Squared distances are compared, so the
    // one square root waits until ToSeparation; on a tie the pair offered first stays.
    struct FClosestPair
    {
        double DistanceSquared = std::numeric_limits<double>::infinity();
        FVector OnCore;
        FVector OnPiece;

        void Offer(const FVector& Core, const FVector& Piece)
        {
            const double D = FVector::DistSquared(Core, Piece);
            if (D < DistanceSquared)
            {
                DistanceSquared = D;
                OnCore = Core;
                OnPiece = Piece;
            }
        }
        FSeparation ToSeparation(const FVector& Fallback) const
        {
            const double D = std::sqrt(DistanceSquared);
            // Coinciding points give no direction to divide out, so the caller's Fallback becomes
            // the normal.
            return {D, D > NearZero ? (OnCore - OnPiece) / D : Fallback, OnPiece};
        }
    };

    FVector ClosestOnSegment(const FVector& P, const FVector& A, const FVector& B)
    {
        const FVector AB = B - A;
        const double Length = AB | AB;
        // A segment of no length is its start point; dividing by its squared length would fail.
        if (Length <= 0.0) return A;
        return A + AB * std::clamp(((P - A) | AB) / Length, 0.0, 1.0);
    }

    // The closest points of segments P1Q1 and P2Q2 (Ericson, Real-Time Collision Detection 5.1.9).
    void ClosestSegmentSegment(const FVector& P1, const FVector& Q1, const FVector& P2, const FVector& Q2,
                               FClosestPair& Pair)
    {
        const FVector D1 = Q1 - P1, D2 = Q2 - P2, R = P1 - P2;
        const double A = D1 | D1, E = D2 | D2, F = D2 | R;
        double S = 0.0, T = 0.0;
        if (A <= 0.0 && E <= 0.0)
        {
        }
        else if (A <= 0.0)
        {
            // The first segment is a point, so it is projected onto the second and clamped to its
            // ends.
            T = std::clamp(F / E, 0.0, 1.0);
        }
        else
        {
            const double C = D1 | R;
            if (E <= 0.0)
            {
                S = std::clamp(-C / A, 0.0, 1.0);
            }
            else
            {
                const double B = D1 | D2;
                const double Denominator = A * E - B * B;
                // The denominator is A * E times the squared sine of the angle between the
                // segments, so the threshold does not depend on their lengths. Near-parallel
                // segments have no unique answer: S = 0 is taken and T follows from it.
                S = Denominator > 1e-12 * A * E ? std::clamp((B * F - C * E) / Denominator, 0.0, 1.0) : 0.0;
                T = (B * S + F) / E;
                if (T < 0.0)
                {
                    T = 0.0;
                    // Clamping T makes the earlier S stale, so S is solved again for that end.
                    // With P1 (0,0,0), Q1 (10,0,0), P2 (4,3,0) and Q2 (9,8,0), S is first 0.1 and
                    // T is -0.6; T becomes 0 and S becomes 40 / 100 = 0.4, right below P2.
                    S = std::clamp(-C / A, 0.0, 1.0);
                }
                else if (T > 1.0)
                {
                    T = 1.0;
                    S = std::clamp((B - C) / A, 0.0, 1.0);
                }
            }
        }
        Pair.Offer(P1 + D1 * S, P2 + D2 * T);
    }

    // The point of triangle ABC closest to P (Ericson 5.1.5).
    FVector ClosestOnTriangle(const FVector& P, const FVector& A, const FVector& B, const FVector& C)
    {
        const FVector AB = B - A, AC = C - A, AP = P - A;
        const double D1 = AB | AP, D2 = AC | AP;
        // The tests go corner, edge, then face. Each dot product pair tells whether P lies in the
        // region beyond a corner, and later tests rely on the earlier ones having failed.
        if (D1 <= 0.0 && D2 <= 0.0) return A;
        const FVector BP = P - B;
        const double D3 = AB | BP, D4 = AC | BP;
        if (D3 >= 0.0 && D4 <= D3) return B;
        // VC, VB and VA are the unscaled barycentric weights of C, B and A. One that is not
        // positive puts P on or beyond the edge opposite that corner.
        const double VC = D1 * D4 - D3 * D2;
        if (VC <= 0.0 && D1 >= 0.0 && D3 <= 0.0) return A + AB * (D1 / (D1 - D3));
        const FVector CP = P - C;
        const double D5 = AB | CP, D6 = AC | CP;
        if (D6 >= 0.0 && D5 <= D6) return C;
        const double VB = D5 * D2 - D1 * D6;
        if (VB <= 0.0 && D2 >= 0.0 && D6 <= 0.0) return A + AC * (D2 / (D2 - D6));
        const double VA = D3 * D6 - D5 * D4;
        if (VA <= 0.0 && (D4 - D3) >= 0.0 && (D5 - D6) >= 0.0)
            return B + (C - B) * ((D4 - D3) / ((D4 - D3) + (D5 - D6)));
        // P projects into the face. The three weights are scaled to add up to 1, and A's share is
        // implied by starting from A.
        const double Inverse = 1.0 / (VA + VB + VC);
        return A + AB * (VB * Inverse) + AC * (VC * Inverse);
    }

    bool InsideTriangle(const FVector& X, const FConvexPiece& T)
    {
        // The slack grows with the triangle's area, as the edge products below do. It lets a point
        // on an edge count as inside despite rounding, so a core that goes through the seam of two
        // triangles is not missed by both.
        const double Slack = -1e-12 * ((T.B - T.A) ^ (T.C - T.A)).Size();
        return (((T.B - T.A) ^ (X - T.A)) | T.FaceNormal) >= Slack &&
               (((T.C - T.B) ^ (X - T.B)) | T.FaceNormal) >= Slack &&
               (((T.A - T.C) ^ (X - T.C)) | T.FaceNormal) >= Slack;
    }

    FSeparation SeparateTriangle(const FVector& P, const FVector& Q, const FConvexPiece& T, const FVector& Fallback)
    {
        const FVector& N = T.FaceNormal;
        const double SP = (P - T.A) | N;
        const double SQ = (Q - T.A) | N;
        // The ends lie on opposite sides of the plane, or one lies on it. SP != SQ keeps out a
        // core lying in the plane, which would divide by zero, and also a point core, which
        // therefore never gets a negative distance here.
        if (SP * SQ <= 0.0 && SP != SQ)
        {
            const FVector X = P + (Q - P) * (SP / (SP - SQ));
            if (InsideTriangle(X, T))
            {
                // The core pierces the face: out through the nearer side (a
                // one-sided triangle is solid behind, so always its front).
                const double OutFront = -std::min(SP, SQ);
                const double OutBack = std::max(SP, SQ);
                const bool bFront = !T.bDoubleSided || OutFront <= OutBack;
                // The depth is how far the deeper end must travel to leave by the chosen side.
                // With SP = 3 and SQ = -1, X is 3/4 of the way from P to Q, leaving by the front
                // takes 1 and by the back 3, so the distance is -1 along N.
                return {-(bFront ? OutFront : OutBack), bFront ? N : -N, X};
            }
        }
        FClosestPair Pair;
        Pair.Offer(P, ClosestOnTriangle(P, T.A, T.B, T.C));
        // Without a crossing, the nearest pair has either an end of the core or an edge of the
        // triangle in it. A point core has no length to test against the edges, which
        // ClosestOnTriangle already covers.
        if (P != Q)
        {
            Pair.Offer(Q, ClosestOnTriangle(Q, T.A, T.B, T.C));
            ClosestSegmentSegment(P, Q, T.A, T.B, Pair);
            ClosestSegmentSegment(P, Q, T.B, T.C, Pair);
            ClosestSegmentSegment(P, Q, T.C, T.A, Pair);
        }
        // Used when the core touches the triangle and no direction can be measured: the side
        // Fallback points to, or the front if one-sided.
        const FVector Side = T.bDoubleSided && (Fallback | N) < 0.0 ? -N : N;
        return Pair.ToSeparation(Side);
    }

    // Clips the segment against the box's three slabs in the box's own frame, centred on the
    // origin. On an axis where P is -20, Q is 20 and E is 10, the segment is inside from 0.25 to
    // 0.75. The box is met if these spans share a moment; touching counts, and a point core
    // becomes a plain inside test.
    bool SegmentMeetsBox(const FVector& P, const FVector& Q, const FVector& E)
    {
        double Enter = 0.0, Exit = 1.0;
        const FVector D = Q - P;
        for (int Axis = 0; Axis < 3; ++Axis)
        {
            if (D[Axis] == 0.0)
            {
                // The segment runs parallel to this slab, so it is either within it all along or
                // never.
                if (P[Axis] < -E[Axis] || P[Axis] > E[Axis]) return false;
                continue;
            }
            double A = (-E[Axis] - P[Axis]) / D[Axis];
            double B = (E[Axis] - P[Axis]) / D[Axis];
            if (A > B) std::swap(A, B);
            Enter = std::max(Enter, A);
            Exit = std::min(Exit, B);
            if (Enter > Exit) return false;
        }
        return true;
    }

    FSeparation SeparateBox(const FVector& WorldP, const FVector& WorldQ, const FConvexPiece& Box, const FVector& Fallback)
    {
        const FVector P = Box.Rotation.UnrotateVector(WorldP - Box.A);
        const FVector Q = Box.Rotation.UnrotateVector(WorldQ - Box.A);
        const FVector& E = Box.HalfExtent;
        auto ToWorld = [&Box](const FVector& Local) { return Box.Rotation.RotateVector(Local) + Box.A; };
        if (SegmentMeetsBox(P, Q, E))
        {
            // Inside: out through the face that needs the shortest push.
            double Depth = std::numeric_limits<double>::infinity();
            FVector Out;
            for (int Axis = 0; Axis < 3; ++Axis)
            {
                // The whole segment has to clear the face, so its farthest end counts. With E = 10
                // and ends at 4 and 8, going up takes 10 - 4 = 6 and going down 8 + 10 = 18.
                const double Up = E[Axis] - std::min(P[Axis], Q[Axis]);
                const double Down = std::max(P[Axis], Q[Axis]) + E[Axis];
                FVector Direction;
                if (Up < Depth)
                {
                    Depth = Up;
                    Direction[Axis] = 1.0;
                    Out = Direction;
                }
                if (Down < Depth)
                {
                    Depth = Down;
                    Direction[Axis] = -1.0;
                    Out = Direction;
                }
            }
            // The contact point is the middle of the core held inside the box, so it may lie
            // within the box rather than on its surface.
            const FVector Middle = ((P + Q) * 0.5).BoundToBox(-E, E);
            return {-Depth, Box.Rotation.RotateVector(Out), ToWorld(Middle)};
        }
        FClosestPair Pair;
        Pair.Offer(P, P.BoundToBox(-E, E));
        if (P != Q)
        {
            Pair.Offer(Q, Q.BoundToBox(-E, E));
            // The box's twelve edges, four along each axis. Corner's two bits choose the signs on
            // the other two axes: for Axis 0 and Corner 1 the edge runs along X at +Y and -Z.
            for (int Axis = 0; Axis < 3; ++Axis)
            {
                const int U = (Axis + 1) % 3, V = (Axis + 2) % 3;
                for (int Corner = 0; Corner < 4; ++Corner)
                {
                    FVector From, To;
                    From[U] = To[U] = (Corner & 1) ? E[U] : -E[U];
                    From[V] = To[V] = (Corner & 2) ? E[V] : -E[V];
                    From[Axis] = -E[Axis];
                    To[Axis] = E[Axis];
                    ClosestSegmentSegment(P, Q, From, To, Pair);
                }
            }
        }
        // Fallback arrives in world space while the pair is in the box's frame, so it is turned in
        // before use and the result turned back out.
        const FSeparation Local = Pair.ToSeparation(Box.Rotation.UnrotateVector(Fallback));
        return {Local.Distance, Box.Rotation.RotateVector(Local.Normal), ToWorld(Local.OnPiece)};
    }

    // Measures core to core; neither radius is included. Fallback must be a unit vector, since it
    // may be returned as the normal.
    FSeparation Separate(const FVector& P, const FVector& Q, const FConvexPiece& Piece, const FVector& Fallback)
    {
        FClosestPair Pair;
        switch (Piece.Kind)
        {
        case FConvexPiece::EKind::Point:
            Pair.Offer(ClosestOnSegment(Piece.A, P, Q), Piece.A);
            return Pair.ToSeparation(Fallback);
        case FConvexPiece::EKind::Segment:
            ClosestSegmentSegment(P, Q, Piece.A, Piece.B, Pair);
            return Pair.ToSeparation(Fallback);
        case FConvexPiece::EKind::Triangle:
            return SeparateTriangle(P, Q, Piece, Fallback);
        case FConvexPiece::EKind::Box:
            return SeparateBox(P, Q, Piece, Fallback);
        }
        return {};
    }

    // The piece's surface normal at a contact whose normal is Normal. Where
    // faces meet (a box's edge), the face that stands most squarely against
    // Facing: the way back along the motion, or the contact normal itself.
    FVector SurfaceNormal(const FConvexPiece& Piece, const FVector& Normal, const FVector& Facing)
    {
        switch (Piece.Kind)
        {
        case FConvexPiece::EKind::Triangle:
            return Piece.bDoubleSided && (Piece.FaceNormal | Normal) < 0.0 ? -Piece.FaceNormal : Piece.FaceNormal;
        case FConvexPiece::EKind::Box:
        {
            // The faces at the contact are those the normal leans out of.
            const FVector Local = Piece.Rotation.UnrotateVector(Normal);
            const FVector LocalFacing = Piece.Rotation.UnrotateVector(Facing);
            int Best = -1;
            double BestScore = 0.0, BestLean = 0.0;
            for (int Axis = 0; Axis < 3; ++Axis)
            {
                const double Lean = std::fabs(Local[Axis]);
                // A lean this small is rounding, and would bring in a face that the contact is not
                // on.
                if (Lean <= 1e-6) continue;
                // How squarely this face stands against Facing. For a local normal of (0.6, 0,
                // 0.8) and a facing of (0.8, 0, 0.6), +X scores 0.8 and +Z 0.6, so +X wins
                // although the normal leans more to Z. Lean decides only between nearly equal
                // scores.
                const double Score = Local[Axis] < 0.0 ? -LocalFacing[Axis] : LocalFacing[Axis];
                if (Best < 0 || Score > BestScore + 1e-9 || (Score >= BestScore - 1e-9 && Lean > BestLean))
                {
                    Best = Axis;
                    BestScore = Score;
                    BestLean = Lean;
                }
            }
            FVector Face;
            if (Best < 0) return Normal;
            Face[Best] = Local[Best] < 0.0 ? -1.0 : 1.0;
            return Piece.Rotation.RotateVector(Face);
        }
        default:
            return Normal;
        }
    }

    FPieceContact MakeContact(double Time, const FSeparation& S, const FConvexPiece& Piece, double Reach,
                              const FVector& Facing)
    {
        FPieceContact Contact;
        Contact.Time = Time;
        Contact.Normal = S.Normal;
        Contact.ImpactNormal = SurfaceNormal(Piece, S.Normal, Facing);
        // OnPiece is on the piece's core; this carries it out to the surface of a sphere or
        // capsule.
        Contact.ImpactPoint = S.OnPiece + S.Normal * Piece.Radius;
        // With a Reach of 15 and cores 12 apart the depth is 3; with a Reach of 5 and a Distance
        // of -2 it is 7. A gap left within the tolerance counts as 0.
        Contact.PenetrationDepth = std::max(0.0, Reach - S.Distance);
        return Contact;
    }
}

FConvexPiece FConvexPiece::Sphere(const FVector& Center, double Radius)
{
    FConvexPiece Piece;
    Piece.Kind = EKind::Point;
    Piece.A = Center;
    Piece.Radius = Radius;
    return Piece;
}

FConvexPiece FConvexPiece::Capsule(const FVector& Start, const FVector& End, double Radius)
{
    FConvexPiece Piece;
    Piece.Kind = EKind::Segment;
    Piece.A = Start;
    Piece.B = End;
    Piece.Radius = Radius;
    return Piece;
}

FConvexPiece FConvexPiece::Triangle(const FVector& A, const FVector& B, const FVector& C, bool bDoubleSided)
{
    FConvexPiece Piece;
    Piece.Kind = EKind::Triangle;
    Piece.A = A;
    Piece.B = B;
    Piece.C = C;
    // The order of the corners decides the front: (0,0,0), (1,0,0), (0,1,0) faces +Z.
    Piece.FaceNormal = ((B - A) ^ (C - A)).GetSafeNormal(1e-30);
    Piece.bDoubleSided = bDoubleSided;
    return Piece;
}

FConvexPiece FConvexPiece::Box(const FVector& Center, const FQuat& Rotation, const FVector& HalfExtent)
{
    FConvexPiece Piece;
    Piece.Kind = EKind::Box;
    Piece.A = Center;
    Piece.Rotation = Rotation;
    Piece.HalfExtent = HalfExtent;
    return Piece;
}

std::optional<FPieceContact> SweepPiece(const FQueryCore& Core, const FVector& Delta, const FConvexPiece& Piece,
                                        double MaxTime)
{
    const double Reach = Core.Radius + Piece.Radius;
    const double Length = Delta.Size();
    // A unit vector against the motion, or up when there is none. It serves as the fallback normal
    // and as the facing for the impact normal.
    const FVector BackDirection = Length > 0.0 ? Delta / -Length : FVector::UpVector;
    const bool bTriangle = Piece.Kind == FConvexPiece::EKind::Triangle;
    const double Closing = bTriangle ? -(Delta | Piece.FaceNormal) : 0.0;
    double Time = 0.0;
    bool bClearOfPlane = false;
    if (bTriangle)
    {
        // The shape meets the triangle's plane before the triangle: a quick
        // way to leave out the far ones, and a head start for the rest.
        const double SP = (Core.P - Piece.A) | Piece.FaceNormal;
        const double SQ = (Core.Q - Piece.A) | Piece.FaceNormal;
        // The gap between the grown shape and the plane on each side; at most one of the two is
        // positive.
        const double Front = std::min(SP, SQ) - Reach;
        const double Back = -std::max(SP, SQ) - Reach;
        bClearOfPlane = Front > 0.0 || Back > 0.0;
        if (bClearOfPlane)
        {
            const double Speed = Front > 0.0 ? Closing : -Closing;
            // Moving along the plane or away from it can't lead to a hit. A one-sided triangle
            // also lets through whatever moves toward its front from behind.
            if (Speed <= 0.0 || (!Piece.bDoubleSided && Closing <= 0.0)) return std::nullopt;
            // The shape can't touch the triangle before its plane, so this time is a safe start.
            // With the core 50 in front, a Reach of 10 and a closing of 100, Time begins at 0.4.
            Time = (Front > 0.0 ? Front : Back) / Speed;
            if (Time > MaxTime) return std::nullopt;
        }
    }
    FSeparation S = Separate(Core.P + Delta * Time, Core.Q + Delta * Time, Piece, BackDirection);
    // A shape clear of the plane can't start inside the triangle, so only the others are tested
    // for penetration; Time is still 0 for them.
    if (!bClearOfPlane)
    {
        if (S.Distance - Reach < -CollisionContactTolerance)
        {
            // The separating normal serves as the facing, because a shape that starts inside has
            // no approach to oppose.
            FPieceContact Contact = MakeContact(0.0, S, Piece, Reach, S.Normal);
            Contact.bStartPenetrating = true;
            return Contact;
        }
        if (Length <= 0.0 || (bTriangle && !Piece.bDoubleSided && Closing <= 0.0)) return std::nullopt;
    }

    // Each step is a lower bound of the time left: the distance shrinks no
    // faster than the motion closes along the current separating normal.
    for (int Step = 0; Step < MaxAdvanceSteps; ++Step)
    {
        const double Gap = S.Distance - Reach;
        const double Approach = -(Delta | S.Normal);
        // This comes before the gap test on purpose: a shape that touches but moves along or away
        // is not a hit. Both sides are convex, so without closing along this normal they do not
        // meet later.
        if (Approach <= 0.0) return std::nullopt;
        if (Gap <= CollisionContactTolerance) return MakeContact(Time, S, Piece, Reach, BackDirection);
        // A gap of 30 closing at 100 for the whole motion adds 0.3 to Time.
        Time += Gap / Approach;
        if (Time > MaxTime) return std::nullopt;
        S = Separate(Core.P + Delta * Time, Core.Q + Delta * Time, Piece, BackDirection);
    }
    // A grazing approach that has not settled: stop where it got to, short of the contact.
    return MakeContact(Time, S, Piece, Reach, BackDirection);
}

std::optional<double> RayTriangle(const FVector& Start, const FVector& Delta, const FVector& A, const FVector& B,
                                  const FVector& C, bool bDoubleSided, double MaxTime)
{
    // Moller-Trumbore; a positive determinant means the ray meets the front.
    constexpr double EdgeSlack = 1e-9;
    const FVector E1 = B - A, E2 = C - A;
    const FVector PV = Delta ^ E2;
    const double Det = E1 | PV;
    // Compared relative to the lengths involved, so size does not matter. Rays parallel to the
    // plane, triangles without area and a zero Delta end here, before the division.
    if (Det * Det <= 1e-28 * (Delta | Delta) * (E1 | E1) * (E2 | E2)) return std::nullopt;
    if (!bDoubleSided && Det < 0.0) return std::nullopt;
    const double Inverse = 1.0 / Det;
    const FVector TV = Start - A;
    const double U = (TV | PV) * Inverse;
    // U and V are the weights of B and C. The slack keeps rounding from letting a ray slip between
    // two triangles that share an edge.
    if (U < -EdgeSlack || U > 1.0 + EdgeSlack) return std::nullopt;
    const FVector QV = TV ^ E1;
    const double V = (Delta | QV) * Inverse;
    if (V < -EdgeSlack || U + V > 1.0 + EdgeSlack) return std::nullopt;
    const double T = (E2 | QV) * Inverse;
    // T is a fraction of Delta, not a distance: 0.25 of a Delta 200 long is 50 units in.
    if (T < 0.0 || T > MaxTime) return std::nullopt;
    return T;
}
