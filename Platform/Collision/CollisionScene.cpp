/*
 * Answers line, sweep and overlap queries over a flat array of bodies. The public queries pack
 * their filter into an FQuery and their motion into a start and a Delta, with time running from 0
 * to 1. Bodies are filtered by Classify, culled by their world box, then tested by triangles or
 * simple shapes. Contacts go back through a Found callback whose return value is the time bound
 * for the rest of the search, so near hits shorten later tests. The cached box and flags come from
 * FBody::Refresh, which has to run after a change of transform or geometry.
 */
#include "Collision/CollisionScene.h"

#include "Collision/ConvexPiece.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
    // What a body means to one query: passed over, reported without stopping the query, or able to
    // end it.
    enum class EHitKind
    {
        None,
        Touch,
        Block,
    };

    // Hits of one body closer than this (cm) are one hit.
    constexpr double SameHitDistance = 10.0 * CollisionContactTolerance;

    // The simple shapes of a geometry as world pieces.
    template <class TVisit>
    void ForEachSimplePiece(const FCollisionGeometry& Geometry, const FTransform& Transform, TVisit&& Visit)
    {
        // Mirroring does not change the size of a simple shape, so sizes use the absolute scale;
        // the signed scale still moves the centres through TransformPosition.
        const FVector Scale = Transform.GetScale3D().GetAbs();
        // Elements with a bad centre or a negative size are skipped one by one, so the rest of the
        // geometry still collides. A size of zero is allowed.
        auto Usable = [](const FVector& Center, double Size) { return !Center.ContainsNaN() && std::isfinite(Size) && Size >= 0.0; };
        for (const FKSphereElem& Sphere : Geometry.AggGeom.SphereElems)
        {
            if (!Usable(Sphere.Center, Sphere.Radius)) continue;
            // A sphere has to stay a sphere under uneven scale, so the smallest axis counts:
            // radius 50 at scale (2, 1, 3) stays 50.
            Visit(FConvexPiece::Sphere(Transform.TransformPosition(Sphere.Center), Sphere.Radius * Scale.GetMin()));
        }
        for (const FKBoxElem& Box : Geometry.AggGeom.BoxElems)
        {
            if (!Usable(Box.Center, std::min({Box.X, Box.Y, Box.Z}))) continue;
            const FQuat Rotation = Transform.Rotation * Box.Rotation.Quaternion();
            // Box sizes are full lengths, hence the half: X = 100 at scale 2 gives a half extent
            // of 100.
            Visit(FConvexPiece::Box(Transform.TransformPosition(Box.Center), Rotation, FVector(Box.X, Box.Y, Box.Z) * 0.5 * Scale));
        }
        for (const FKSphylElem& Sphyl : Geometry.AggGeom.SphylElems)
        {
            if (!Usable(Sphyl.Center, std::min(Sphyl.Radius, Sphyl.Length))) continue;
            const FQuat Rotation = Transform.Rotation * Sphyl.Rotation.Quaternion();
            const FVector Center = Transform.TransformPosition(Sphyl.Center);
            // Half the length, scaled by Z, reaches from the centre to each end of the segment;
            // the radius is added around it. Length 100 at Z scale 2 gives ends 100 either side of
            // the centre.
            const FVector Axis = Rotation.GetAxisZ() * (Sphyl.Length * 0.5 * Scale.Z);
            Visit(FConvexPiece::Capsule(Center - Axis, Center + Axis, Sphyl.Radius * std::min(Scale.X, Scale.Y)));
        }
    }

    // Gives the axis-aligned world box that Refresh merges into a body's bounds. It must never be
    // smaller than the piece, or culling would drop real hits.
    FBox PieceBounds(const FConvexPiece& Piece)
    {
        switch (Piece.Kind)
        {
        case FConvexPiece::EKind::Point:
            return FBox(Piece.A, Piece.A).ExpandBy(Piece.Radius);
        case FConvexPiece::EKind::Segment:
            return (FBox(Piece.A, Piece.A) + Piece.B).ExpandBy(Piece.Radius);
        case FConvexPiece::EKind::Box:
        {
            // Adds up how far each rotated half axis reaches along the world axes. Half extents
            // (10, 20, 5) turned 90 degrees about Z give (0, 10, 0), (20, 0, 0) and (0, 0, 5), so
            // the box reaches (20, 10, 5). Both vectors count on a default FVector being zero.
            FVector Extent;
            for (int Axis = 0; Axis < 3; ++Axis)
            {
                FVector Unit;
                Unit[Axis] = Piece.HalfExtent[Axis];
                Extent += Piece.Rotation.RotateVector(Unit).GetAbs();
            }
            return FBox(Piece.A - Extent, Piece.A + Extent);
        }
        case FConvexPiece::EKind::Triangle:
            return (FBox(Piece.A, Piece.A) + Piece.B) + Piece.C;
        }
        return FBox();
    }

    // A transform as three scaled axes and an origin: cheaper per point.
    struct FAffine
    {
        FVector X, Y, Z, Origin;

        // TransformVector brings in rotation and scale but no translation, which is kept apart in
        // Origin and added once per point.
        explicit FAffine(const FTransform& T)
            : X(T.TransformVector(FVector::XAxisVector)), Y(T.TransformVector(FVector::YAxisVector)),
              Z(T.TransformVector(FVector::ZAxisVector)), Origin(T.Translation)
        {
        }
        FVector Apply(const FVector& P) const { return X * P.X + Y * P.Y + Z * P.Z + Origin; }
    };

    // A world box of half size Extent about a point, seen from the body's own space.
    FVector LocalExtent(const FTransform& Transform, const FVector& Extent)
    {
        // For each body axis, projects the world box onto that axis and undoes the scale. Extent
        // (10, 10, 10) at scale 2 without rotation gives 5 per axis; at scale 1 turned 45 degrees
        // about Z, X and Y grow to about 14.1. The result encloses the world box, so the traversal
        // may visit too many triangles but not too few.
        FVector Local;
        for (int Axis = 0; Axis < 3; ++Axis)
        {
            FVector Unit;
            Unit[Axis] = 1.0;
            const FVector World = Transform.Rotation.RotateVector(Unit).GetAbs();
            // The division needs a scale that is not zero; Refresh marks bodies with a near-zero
            // axis unusable and Classify keeps them away from here.
            Local[Axis] = (World | Extent) / std::fabs(Transform.Scale3D[Axis]);
        }
        return Local;
    }

    // Orders contacts: starting inside first (the deepest first), then the
    // earliest; at one time (where triangles meet at an edge) the surface
    // that most opposes the motion.
    struct FContactOrder
    {
        double Slack; // of time, for "at one time"
        // Unit vector against the motion; the larger a normal's dot product with it, the more
        // squarely the surface faces the mover.
        FVector Back;

        // Turns the contact tolerance from a distance into a share of the path: over a length of
        // 1000 it is a thousandth of the tolerance. Without motion there is no path to divide by,
        // so times must then match exactly.
        explicit FContactOrder(const FVector& Delta)
            : Slack(Delta.IsZero() ? 0.0 : CollisionContactTolerance / Delta.Size()), Back(-Delta.GetSafeNormal())
        {
        }

        // Being within Slack is not transitive: A may tie with B and B with C while A is clearly
        // before C. That suits keeping a running best, as NearestBlock does, but not std::sort,
        // which needs a strict weak order.
        bool Before(const FPieceContact& A, const FPieceContact& B) const
        {
            if (A.bStartPenetrating != B.bStartPenetrating) return A.bStartPenetrating;
            if (A.bStartPenetrating) return A.PenetrationDepth > B.PenetrationDepth;
            if (A.Time < B.Time - Slack) return true;
            if (A.Time > B.Time + Slack) return false;
            // Moving straight down, a floor normal (0, 0, 1) scores 1 and a wall normal (1, 0, 0)
            // scores 0, so at a shared edge the floor is reported. Equal scores return false,
            // which keeps the contact found first.
            return (A.ImpactNormal | Back) > (B.ImpactNormal | Back);
        }
    };

    // Calls Found(Contact, MaxTime) for every contact of the line with the
    // geometry; Found returns the MaxTime to go on with.
    template <class TFound>
    void TraceLine(const FCollisionGeometry& Geometry, const FTransform& Transform, const FVector& Start,
                   const FVector& Delta, bool bComplex, double MaxTime, TFound&& Found)
    {
        if (Geometry.UsesTriangles(bComplex))
        {
            // A line keeps its parameter through an affine map, so the
            // triangles are met in their own space.
            const FTriangleMesh& Mesh = *Geometry.TriMesh;
            const FVector LocalStart = Transform.InverseTransformPosition(Start);
            // The delta is the difference of two transformed points, so the translation cancels
            // and a time found in local space is valid on the world line as it stands.
            const FVector LocalDelta = Transform.InverseTransformPosition(Start + Delta) - LocalStart;
            const FVector InverseScale = FTransform::GetSafeScaleReciprocal(Transform.Scale3D);
            Mesh.Traverse(LocalStart, LocalDelta, FVector::ZeroVector, MaxTime,
                          [&](int32_t Triangle, double Max)
                          {
                              FVector A, B, C;
                              Mesh.GetTriangle(Triangle, A, B, C);
                              const std::optional<double> Time =
                                  RayTriangle(LocalStart, LocalDelta, A, B, C, Geometry.bDoubleSidedGeometry, Max);
                              if (!Time) return Max;
                              // Normals scale by the reciprocal, not by the scale itself. With
                              // scale (2, 1, 1) a local normal along (1, 1, 0) becomes (0.5, 1,
                              // 0), which is square to the stretched surface; multiplying by the
                              // scale would tilt it the wrong way. The tiny tolerance lets very
                              // small triangles keep a normal.
                              FVector Normal = Transform.Rotation.RotateVector(((B - A) ^ (C - A)) * InverseScale)
                                                   .GetSafeNormal(1e-30);
                              // Turns the normal against the motion, which covers both hits on the
                              // back of double-sided geometry and the sign change of a mirroring
                              // scale.
                              if ((Normal | Delta) > 0.0) Normal = -Normal;
                              FPieceContact Contact;
                              Contact.Time = *Time;
                              Contact.Normal = Contact.ImpactNormal = Normal;
                              Contact.ImpactPoint = Start + Delta * *Time;
                              // The new bound goes to the traversal as the return value and stays
                              // in MaxTime, so the simple shapes below are searched no further
                              // than needed.
                              MaxTime = Found(Contact, Max);
                              return MaxTime;
                          });
        }
        if (Geometry.UsesSimpleShapes(bComplex))
        {
            // A core of no radius with both ends at Start makes the line a swept point, so the
            // simple shapes share the sweep code.
            const FQueryCore Core{Start, Start, 0.0};
            ForEachSimplePiece(Geometry, Transform,
                               [&](const FConvexPiece& Piece)
                               {
                                   if (const std::optional<FPieceContact> Contact = SweepPiece(Core, Delta, Piece, MaxTime))
                                       MaxTime = Found(*Contact, MaxTime);
                               });
        }
    }

    // The same for a sphere or a capsule; a zero Delta tests overlaps.
    template <class TFound>
    void SweepShape(const FCollisionGeometry& Geometry, const FTransform& Transform, bool bMirrored,
                    const FQueryCore& Core, const FVector& CoreExtent, const FVector& Delta, bool bComplex,
                    double MaxTime, TFound&& Found)
    {
        if (Geometry.UsesTriangles(bComplex))
        {
            const FTriangleMesh& Mesh = *Geometry.TriMesh;
            // The traversal follows the middle of the core with a box around it, so CoreExtent has
            // to cover the whole shape from that middle, as MakeCore arranges.
            const FVector Center = (Core.P + Core.Q) * 0.5;
            const FVector LocalStart = Transform.InverseTransformPosition(Center);
            const FVector LocalDelta = Transform.InverseTransformPosition(Center + Delta) - LocalStart;
            const FAffine ToWorld(Transform);
            Mesh.Traverse(LocalStart, LocalDelta, LocalExtent(Transform, CoreExtent), MaxTime,
                          [&](int32_t Triangle, double Max)
                          {
                              FVector A, B, C;
                              Mesh.GetTriangle(Triangle, A, B, C);
                              // Unlike in TraceLine, the exact test runs in world space: under
                              // uneven scale a sphere would become an ellipsoid in the mesh's own
                              // space. Only the search of the hierarchy is local.
                              A = ToWorld.Apply(A);
                              B = ToWorld.Apply(B);
                              C = ToWorld.Apply(C);
                              // A mirroring scale turns the winding over; the front stays where it was.
                              const FConvexPiece Piece = bMirrored
                                                             ? FConvexPiece::Triangle(A, C, B, Geometry.bDoubleSidedGeometry)
                                                             : FConvexPiece::Triangle(A, B, C, Geometry.bDoubleSidedGeometry);
                              // A triangle squashed to a line or a point has no face direction to
                              // collide with; it is skipped and the bound stays as it was.
                              if (Piece.FaceNormal.IsZero()) return Max;
                              if (const std::optional<FPieceContact> Contact = SweepPiece(Core, Delta, Piece, Max))
                                  MaxTime = Found(*Contact, Max);
                              // Found has written any new bound to the captured MaxTime, so this
                              // value carries over to later triangles and to the simple shapes.
                              return MaxTime;
                          });
        }
        // A negative bound is the stop signal from Found: the overlap test returns -1 at its first
        // contact, and nothing more needs testing.
        if (Geometry.UsesSimpleShapes(bComplex) && MaxTime >= 0.0)
        {
            ForEachSimplePiece(Geometry, Transform,
                               [&](const FConvexPiece& Piece)
                               {
                                   // ForEachSimplePiece has no way to break off, so after a stop
                                   // the remaining pieces are passed over here.
                                   if (MaxTime < 0.0) return;
                                   if (const std::optional<FPieceContact> Contact = SweepPiece(Core, Delta, Piece, MaxTime))
                                       MaxTime = Found(*Contact, MaxTime);
                               });
        }
    }

    // Fills the public hit from a contact. For a sphere of radius 10 swept from height 100 to 0
    // onto a floor at 0, Time is about 0.9, Distance 90, Location at height 10 and ImpactPoint at
    // height 0.
    FCollisionHit MakeHit(const FPieceContact& Contact, AActor* Actor, UPrimitiveComponent* Component, bool bBlocking,
                       bool bLine, const FVector& Start, const FVector& End)
    {
        FCollisionHit Hit(Start, End);
        Hit.bBlockingHit = bBlocking;
        Hit.bStartPenetrating = Contact.bStartPenetrating;
        Hit.Time = Contact.Time;
        Hit.Distance = (End - Start).Size() * Contact.Time;
        // For a line, Location is the point hit. For a shape it is where its centre stands at the
        // time of contact, and a contact that starts inside uses the same formula for lines too.
        Hit.Location = bLine && !Contact.bStartPenetrating ? Contact.ImpactPoint : Start + (End - Start) * Contact.Time;
        Hit.ImpactPoint = Contact.ImpactPoint;
        Hit.Normal = Contact.Normal;
        Hit.ImpactNormal = Contact.ImpactNormal;
        Hit.PenetrationDepth = Contact.PenetrationDepth;
        Hit.Actor = Actor;
        Hit.Component = Component;
        return Hit;
    }

    // Reduces a sphere or capsule to a segment with a radius; a sphere is a segment of no length.
    // Returns false for a position or rotation that is not finite, and leaves Core and Extent
    // untouched. The end of a sweep is not passed in, so the caller checks it.
    bool MakeCore(const FCollisionShape& Shape, const FVector& Position, const FQuat& Rotation, FQueryCore& Core,
                  FVector& Extent)
    {
        if (Position.ContainsNaN() || Rotation.ContainsNaN()) return false;
        const double Radius = Shape.GetSphereRadius();
        const FVector Axis = Shape.IsCapsuleShape()
                                 ? Rotation.GetNormalized().GetAxisZ() * Shape.GetCapsuleAxisHalfLength()
                                 : FVector::ZeroVector;
        Core = {Position - Axis, Position + Axis, Radius};
        // A little wider than the shape, so that touching pieces are seen.
        Extent = Axis.GetAbs() + FVector(Radius + 2.0 * CollisionContactTolerance);
        return true;
    }
}

// The filter of one query. It keeps pointers to the caller's parameters, not copies, so it must
// not outlive the call that made it.
struct FCollisionScene::FQuery
{
    bool bByObjectType = false;
    ECollisionChannel Channel = ECC_WorldStatic;
    FCollisionObjectQueryParams Objects;
    // Stays null for queries by object type; Classify returns before reading it in that case.
    const FCollisionResponseContainer* Responses = nullptr;
    const FCollisionQueryParams* Params = nullptr;
    bool bMulti = false;

    static FQuery ByChannel(ECollisionChannel Channel, const FCollisionQueryParams& Params,
                            const FCollisionResponseParams& ResponseParams, bool bMulti = false)
    {
        FQuery Query;
        Query.Channel = Channel;
        Query.Responses = &ResponseParams.CollisionResponse;
        Query.Params = &Params;
        Query.bMulti = bMulti;
        return Query;
    }
    static FQuery ByObjectType(const FCollisionObjectQueryParams& Objects, const FCollisionQueryParams& Params,
                               bool bMulti = false)
    {
        FQuery Query;
        Query.bByObjectType = true;
        Query.Objects = Objects;
        Query.Params = &Params;
        Query.bMulti = bMulti;
        return Query;
    }

    // Decides what a body is to this query. The check of bUsable comes first and also guards the
    // geometry tests, which dereference Geometry without looking.
    EHitKind Classify(const FBody& Body) const
    {
        if (!Body.bUsable || !CollisionEnabledHasQuery(Body.Settings.CollisionEnabled)) return EHitKind::None;
        if (Params->IsIgnored(Body.Owner) || Params->IsIgnored(Body.Component)) return EHitKind::None;
        if (bByObjectType)
        {
            if (!Objects.Contains(Body.Settings.ObjectType)) return EHitKind::None;
            // Multi queries by object type have no blocker, so nothing cuts their list short; in a
            // single query the same body blocks and the nearest one wins.
            return bMulti ? EHitKind::Touch : EHitKind::Block;
        }
        // Taking the lesser relies on the order Ignore, Overlap, Block in the enum. A body that
        // blocks the channel but whose object type the query only overlaps is a touch; if either
        // side ignores, there is no hit.
        const ECollisionResponse Response =
            std::min(Body.Settings.Responses.GetResponse(Channel), Responses->GetResponse(Body.Settings.ObjectType));
        return Response == ECR_Block ? EHitKind::Block : (Response == ECR_Overlap ? EHitKind::Touch : EHitKind::None);
    }

    struct FNearest
    {
        std::optional<FPieceContact> Contact;
        // Points into the scene's Bodies, so it holds only until bodies are added or removed.
        const FBody* Body = nullptr;
    };

    // The nearest blocking contact among the bodies; Test(Body, MaxTime, Found)
    // runs the body's geometry test. Later contacts shrink the search as they come.
    template <class TTest>
    FNearest NearestBlock(const std::vector<FBody>& Bodies, const FSegmentBoxTest& Cull, const FContactOrder& Order,
                          TTest&& Test) const
    {
        FNearest Nearest;
        // Shared by the loop and the callback: a hit on one body tightens the box test and the
        // geometry test of those after it.
        double MaxTime = 1.0;
        for (const FBody& Body : Bodies)
        {
            double Enter = 0.0;
            if (Classify(Body) != EHitKind::Block || !Cull.Hits(Body.WorldBounds.Min, Body.WorldBounds.Max, MaxTime, Enter))
                continue;
            Test(Body, MaxTime,
                 [&](const FPieceContact& Contact, double)
                 {
                     if (!Nearest.Contact || Order.Before(Contact, *Nearest.Contact))
                     {
                         Nearest.Contact = Contact;
                         Nearest.Body = &Body;
                     }
                     // The bound stays one Slack beyond the best time. Cutting at the exact time
                     // would hide contacts that tie with it, and Before could not choose the
                     // surface that best faces the motion. It is capped at 1, the end of the path.
                     MaxTime = std::min(1.0, Nearest.Contact->Time + Order.Slack);
                     return MaxTime;
                 });
        }
        return Nearest;
    }
};

// Recomputes what the queries read from the transform and the geometry. The rotation is normalized
// first because the bounds and later the hit normals are built from it.
void FCollisionScene::FBody::Refresh()
{
    Transform.NormalizeRotation();
    const FVector Scale = Transform.Scale3D;
    // The scale limit keeps the divisions by scale in the local-space tests finite. An unusable
    // body stays in the scene and can become usable through a later change.
    bUsable = Geometry && !Transform.ContainsNaN() && Scale.GetAbsMin() > 1e-8;
    // An odd number of negative axes mirrors: (-1, 1, 1) does, (-1, -1, 1) is only a half turn.
    bMirrored = Scale.X * Scale.Y * Scale.Z < 0.0;
    // Emptied before the early return, so a body that stops being usable does not keep its old
    // box.
    WorldBounds = FBox();
    if (!bUsable) return;
    // Triangles and simple shapes both go into the one box, so it serves complex and simple
    // queries alike.
    if (Geometry->HasTriangles()) WorldBounds += Geometry->TriMesh->GetBounds().TransformBy(Transform);
    ForEachSimplePiece(*Geometry, Transform, [this](const FConvexPiece& Piece) { WorldBounds += PieceBounds(Piece); });
}

FCollisionBodyId FCollisionScene::AddBody(std::shared_ptr<const FCollisionGeometry> Geometry, const FTransform& Transform,
                                          const FBodyCollisionSettings& Settings, AActor* Owner,
                                          UPrimitiveComponent* Component)
{
    FBody Body;
    // Ids count up from 1 and are not handed out again on removal, so an old id does not come to
    // mean a newer body unless the counter wraps.
    Body.Id = NextId++;
    Body.Geometry = std::move(Geometry);
    Body.Transform = Transform;
    Body.Settings = Settings;
    Body.Owner = Owner;
    Body.Component = Component;
    Body.Refresh();
    // Has to come before push_back: the current size is the index the new body is about to get.
    IndexOf[Body.Id] = Bodies.size();
    Bodies.push_back(std::move(Body));
    // Read from the array because the local Body has been moved from. Even a body without usable
    // geometry gets an id, so it can be given some later.
    return Bodies.back().Id;
}

void FCollisionScene::RemoveBody(FCollisionBodyId Id)
{
    const auto It = IndexOf.find(Id);
    if (It == IndexOf.end()) return;
    // Copied out because erasing the map entry invalidates the iterator.
    const size_t Index = It->second;
    IndexOf.erase(It);
    // Fills the gap with the last body, so removal does not shift the array. With ids 1, 2, 3 at
    // 0, 1, 2, removing 1 moves body 3 to index 0 and updates its entry. The check avoids moving
    // the last body onto itself and putting its erased id back into the map.
    if (Index + 1 != Bodies.size())
    {
        Bodies[Index] = std::move(Bodies.back());
        IndexOf[Bodies[Index].Id] = Index;
    }
    Bodies.pop_back();
}

// The pointer is good only until the next add or remove, which may move bodies in the array.
FCollisionScene::FBody* FCollisionScene::Find(FCollisionBodyId Id)
{
    const auto It = IndexOf.find(Id);
    return It == IndexOf.end() ? nullptr : &Bodies[It->second];
}

void FCollisionScene::SetBodyTransform(FCollisionBodyId Id, const FTransform& Transform)
{
    if (FBody* Body = Find(Id))
    {
        Body->Transform = Transform;
        Body->Refresh();
    }
}

void FCollisionScene::SetBodyGeometry(FCollisionBodyId Id, std::shared_ptr<const FCollisionGeometry> Geometry)
{
    if (FBody* Body = Find(Id))
    {
        // A null geometry is accepted: Refresh then marks the body unusable and empties its
        // bounds.
        Body->Geometry = std::move(Geometry);
        Body->Refresh();
    }
}

void FCollisionScene::SetBodySettings(FCollisionBodyId Id, const FBodyCollisionSettings& Settings)
{
    // No Refresh here, since neither the bounds nor the flags depend on the settings; Classify
    // reads them anew for each query.
    if (FBody* Body = Find(Id)) Body->Settings = Settings;
}

FBox FCollisionScene::GetBodyBounds(FCollisionBodyId Id) const
{
    // Looks the id up itself because Find is not const.
    const auto It = IndexOf.find(Id);
    return It == IndexOf.end() ? FBox() : Bodies[It->second].WorldBounds;
}

// Runs in two passes: the nearest block first, then, for multi queries, the touches up to it.
// Returns whether something blocked, not whether the list holds hits.
bool FCollisionScene::LineTrace(const FQuery& Query, const FVector& Start, const FVector& End,
                                std::vector<FCollisionHit>& OutHits) const
{
    // Cleared before the check of the points, so a rejected query does not leave the caller's old
    // hits in place.
    OutHits.clear();
    if (Start.ContainsNaN() || End.ContainsNaN()) return false;
    const FVector Delta = End - Start;
    // The small margin keeps flat geometry, whose box may have no thickness, from being missed by
    // rounding.
    const FSegmentBoxTest Cull(Start, Delta, FVector(2.0 * CollisionContactTolerance));
    const FContactOrder Order(Delta);
    const bool bComplex = Query.Params->bTraceComplex;

    // The nearest blocking hit first: touches beyond it do not count.
    const FQuery::FNearest Block = Query.NearestBlock(Bodies, Cull, Order,
        [&](const FBody& Body, double MaxTime, auto&& Found)
        { TraceLine(*Body.Geometry, Body.Transform, Start, Delta, bComplex, MaxTime, Found); });
    // Without a block, touches count along the whole line.
    const double BlockTime = Block.Contact ? Block.Contact->Time : 1.0;

    if (Query.bMulti)
    {
        struct FTouch
        {
            FPieceContact Contact;
            const FBody* Body;
        };
        std::vector<FTouch> Touches;
        for (const FBody& Body : Bodies)
        {
            double Enter = 0.0;
            if (Query.Classify(Body) != EHitKind::Touch || !Cull.Hits(Body.WorldBounds.Min, Body.WorldBounds.Max, BlockTime, Enter))
                continue;
            TraceLine(*Body.Geometry, Body.Transform, Start, Delta, bComplex, BlockTime,
                      [&](const FPieceContact& Contact, double Max)
                      {
                          Touches.push_back({Contact, &Body});
                          // Returns the bound unchanged: each touch is wanted, not only the
                          // nearest, so a hit must not shorten the search.
                          return Max;
                      });
        }
        // Contacts arrive by body and in traversal order, so they need sorting by time. The stable
        // sort keeps equal times in the order they were found.
        std::stable_sort(Touches.begin(), Touches.end(),
                         [](const FTouch& A, const FTouch& B) { return A.Contact.Time < B.Contact.Time; });
        const double SameTime = Delta.IsZero() ? 0.0 : SameHitDistance / Delta.Size();
        // Runs parallel to OutHits, entry for entry, which is why the blocking hit is added only
        // after this loop.
        std::vector<const FBody*> Kept;
        for (const FTouch& Touch : Touches)
        {
            // A line through an edge crosses both triangles beside it: one hit.
            bool bRepeat = false;
            // Looks back through the kept hits, newest first, since another body may lie between
            // two hits of the same one. With SameTime 0.01 and hits of body 1 at 0.500, body 2 at
            // 0.502 and body 1 at 0.505, the last is dropped; body 1 at 0.700, its far side, is
            // kept.
            for (size_t J = Kept.size(); J-- > 0 && !bRepeat;)
            {
                // Kept hits are in time order, so once one is too old, those before it are as
                // well.
                if (Touch.Contact.Time - OutHits[J].Time > SameTime) break;
                bRepeat = Kept[J] == Touch.Body;
            }
            if (bRepeat) continue;
            Kept.push_back(Touch.Body);
            OutHits.push_back(MakeHit(Touch.Contact, Touch.Body->Owner, Touch.Body->Component, false, true, Start, End));
        }
    }
    if (Block.Contact)
        OutHits.push_back(MakeHit(*Block.Contact, Block.Body->Owner, Block.Body->Component, true, true, Start, End));
    return Block.Contact.has_value();
}

bool FCollisionScene::LineTraceSingleByChannel(FCollisionHit& OutHit, const FVector& Start, const FVector& End,
                                               ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
                                               const FCollisionResponseParams& ResponseParams) const
{
    const FQuery Query = FQuery::ByChannel(TraceChannel, Params, ResponseParams);
    std::vector<FCollisionHit> Hits;
    const bool bHit = LineTrace(Query, Start, End, Hits);
    // A true result means the blocking hit was added last, so back() exists and is that hit. On a
    // miss OutHit is replaced too, so no earlier result stays in it.
    OutHit = bHit ? Hits.back() : FCollisionHit(Start, End);
    return bHit;
}

bool FCollisionScene::LineTraceMultiByChannel(std::vector<FCollisionHit>& OutHits, const FVector& Start, const FVector& End,
                                              ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
                                              const FCollisionResponseParams& ResponseParams) const
{
    const FQuery Query = FQuery::ByChannel(TraceChannel, Params, ResponseParams, true);
    return LineTrace(Query, Start, End, OutHits);
}

bool FCollisionScene::LineTraceSingleByObjectType(FCollisionHit& OutHit, const FVector& Start, const FVector& End,
                                                  const FCollisionObjectQueryParams& ObjectQueryParams,
                                                  const FCollisionQueryParams& Params) const
{
    const FQuery Query = FQuery::ByObjectType(ObjectQueryParams, Params);
    std::vector<FCollisionHit> Hits;
    const bool bHit = LineTrace(Query, Start, End, Hits);
    OutHit = bHit ? Hits.back() : FCollisionHit(Start, End);
    return bHit;
}

bool FCollisionScene::LineTraceMultiByObjectType(std::vector<FCollisionHit>& OutHits, const FVector& Start,
                                                 const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams,
                                                 const FCollisionQueryParams& Params) const
{
    const FQuery Query = FQuery::ByObjectType(ObjectQueryParams, Params, true);
    // The result is ignored because these queries list touches only and LineTrace reports blocks;
    // the list itself tells whether anything was hit.
    LineTrace(Query, Start, End, OutHits);
    return !OutHits.empty();
}

bool FCollisionScene::SweepSingleByChannel(FCollisionHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                                           ECollisionChannel TraceChannel, const FCollisionShape& Shape,
                                           const FCollisionQueryParams& Params,
                                           const FCollisionResponseParams& ResponseParams) const
{
    // A line has no volume to turn, so Rot plays no part here.
    if (Shape.IsLine()) return LineTraceSingleByChannel(OutHit, Start, End, TraceChannel, Params, ResponseParams);
    // Set before the early returns, so OutHit describes this query even when it fails or misses.
    OutHit = FCollisionHit(Start, End);
    FQueryCore Core;
    FVector Extent;
    // MakeCore checks only the start and the rotation, so End is checked here.
    if (End.ContainsNaN() || !MakeCore(Shape, Start, Rot, Core, Extent)) return false;
    const FQuery Query = FQuery::ByChannel(TraceChannel, Params, ResponseParams);

    const FVector Delta = End - Start;
    const FSegmentBoxTest Cull(Start, Delta, Extent);
    const FContactOrder Order(Delta);
    const FQuery::FNearest Best = Query.NearestBlock(Bodies, Cull, Order,
        [&](const FBody& Body, double MaxTime, auto&& Found)
        {
            SweepShape(*Body.Geometry, Body.Transform, Body.bMirrored, Core, Extent, Delta, Params.bTraceComplex,
                       MaxTime, Found);
        });
    if (!Best.Contact) return false;
    OutHit = MakeHit(*Best.Contact, Best.Body->Owner, Best.Body->Component, true, false, Start, End);
    return true;
}

bool FCollisionScene::OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
                                                   const FCollisionShape& Shape, const FCollisionQueryParams& Params,
                                                   const FCollisionResponseParams& ResponseParams) const
{
    FQueryCore Core;
    FVector Extent;
    if (Shape.IsLine() || !MakeCore(Shape, Pos, Rot, Core, Extent)) return false;
    const FQuery Query = FQuery::ByChannel(TraceChannel, Params, ResponseParams);

    // No motion: the cull is a plain test of the shape's box against each body's box, and the
    // sweep below, bounded at time 0, finds only contacts at Pos.
    const FSegmentBoxTest Cull(Pos, FVector::ZeroVector, Extent);
    bool bOverlap = false;
    for (const FBody& Body : Bodies)
    {
        double Enter = 0.0;
        if (Query.Classify(Body) != EHitKind::Block || !Cull.Hits(Body.WorldBounds.Min, Body.WorldBounds.Max, 0.0, Enter))
            continue;
        SweepShape(*Body.Geometry, Body.Transform, Body.bMirrored, Core, Extent, FVector::ZeroVector, Params.bTraceComplex,
                   0.0,
                   [&](const FPieceContact&, double)
                   {
                       bOverlap = true;
                       // One contact is enough for a yes or no answer; the negative bound makes
                       // SweepShape skip what is left of this body.
                       return -1.0;
                   });
        if (bOverlap) return true;
    }
    return false;
}
