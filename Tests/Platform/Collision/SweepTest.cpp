/*
 * Checks swept spheres and capsules against contacts worked out by hand, and then against a
 * brute-force search over triangles. The hand-made scenes cover flat faces, curved shapes, a box
 * edge, starts in contact and slopes near the walkable limit, and each compares the reported hit
 * with exact geometry. The last test has no closed answer, so it sweeps the same capsule against
 * each triangle in turn and expects the scene to agree with the earliest contact. Scenes are built
 * inside each test, so no state passes between them.
 */
#include "CollisionTestScenes.h"

#include "Collision/ConvexPiece.h"
#include "Math/RandomStream.h"

#include <optional>

namespace
{
    const FQuat Upright = FQuat::Identity;

    // Both variants put their surface at Z 0 and use body 0, so one set of expected values serves
    // for mesh and box alike. The box is centred at Z -50 with a half height of 50, which brings
    // its top face to 0.
    FCollisionScene FloorScene(bool bMesh)
    {
        FCollisionScene Scene;
        if (bMesh)
            Scene.AddBody(FMeshBuilder().Floor(0.0, 5000.0).Geometry(), FTransform::Identity, BlockAll(), TestActor(0), TestComponent(0));
        else
            Scene.AddBody(BoxGeometry(FVector(0.0, 0.0, -50.0), FVector(5000.0, 5000.0, 50.0)), FTransform::Identity, BlockAll(),
                          TestActor(0), TestComponent(0));
        return Scene;
    }
}

TEST(Sweep, SphereStopsOnAPlaneToTheMillimetre)
{
    const struct
    {
        // Angles are measured from straight down and must stay below 90, since the expected
        // distances divide by the cosine. The farthest contact is at X 2950 (100 + 2850 for the 45
        // degree case), well within the box's half extent of 5000.
        double Radius, Height, AngleDeg;
    } Cases[] = {
        {20.0, 500.0, 0.0}, {20.0, 500.0, 30.0}, {20.0, 500.0, 75.0}, {0.5, 37.25, 10.0}, {150.0, 3000.0, 45.0}, {20.0, 20.5, 60.0},
    };
    for (const bool bMesh : {true, false})
    {
        const FCollisionScene Scene = FloorScene(bMesh);
        for (const auto& Case : Cases)
        {
            SCOPED_TRACE(testing::Message() << (bMesh ? "mesh" : "box") << " r " << Case.Radius << " h " << Case.Height << " angle " << Case.AngleDeg);
            const double Angle = FMath::DegreesToRadians(Case.AngleDeg);
            const FVector Start(100.0, -200.0, Case.Height);
            const FVector Direction(std::sin(Angle), 0.0, -std::cos(Angle));
            // The centre travels down to Z = -Height, twice as far as the plane, so the sweep is
            // sure to cross the surface at any of the angles.
            const FVector End = Start + Direction * (2.0 * Case.Height / std::cos(Angle));
            FCollisionHit Hit;
            ASSERT_TRUE(Scene.SweepSingleByChannel(Hit, Start, End, Upright, ECC_Pawn, FCollisionShape::MakeSphere(Case.Radius)));
            // The sphere touches once its centre has dropped by Height - Radius, and the slanted
            // path is longer by 1 / cos. With radius 20, height 20.5 and 60 degrees that is 0.5 /
            // 0.5 = 1.
            const double Expected = (Case.Height - Case.Radius) / std::cos(Angle);
            EXPECT_TRUE(Hit.bBlockingHit);
            EXPECT_FALSE(Hit.bStartPenetrating);
            EXPECT_NEAR(Hit.Distance, Expected, 0.1);
            EXPECT_NEAR(Hit.Distance, Expected, 1e-6); // a face is met in one step, exactly
            // Time is the fraction of the whole sweep, not a distance. Here the cosine cancels
            // out: radius 20 from height 500 gives 480 / 1000 = 0.48 at each angle.
            EXPECT_NEAR(Hit.Time, Expected / (End - Start).Size(), 1e-9);
            // Location is the centre of the shape at contact, while the impact point lies on the
            // surface, straight below that centre for a level plane.
            EXPECT_TRUE(NearVector(Hit.Location, Start + Direction * Expected, 1e-6));
            EXPECT_TRUE(NearVector(Hit.ImpactPoint, FVector(Hit.Location.X, Hit.Location.Y, 0.0), 1e-6));
            EXPECT_TRUE(NearVector(Hit.Normal, FVector::UpVector, 1e-9));
            EXPECT_TRUE(NearVector(Hit.ImpactNormal, FVector::UpVector, 1e-9));
            EXPECT_EQ(Hit.Component, TestComponent(0));
        }
    }
}

// One body carries three simple shapes, spaced 1000 apart in Y so that each sweep can meet only
// the shape it is meant for.
TEST(Sweep, CurvedShapesAndEdgesAreMetAtTheirContact)
{
    FCollisionScene Scene;
    auto Simple = std::make_shared<FCollisionGeometry>();
    Simple->AggGeom.SphereElems.push_back({FVector(0.0, 0.0, 0.0), 50.0});
    // Radius 30 and a straight part of 200 put the ends at X -130 and 130. The lying capsule of
    // half height 60 therefore stops with its centre at 130 + 60 = 190.
    Simple->AggGeom.SphylElems.push_back({FVector(0.0, 1000.0, 0.0), FRotator(90.0, 0.0, 0.0), 30.0, 200.0}); // lying along X
    // These are full side lengths, unlike the half extents that BoxGeometry takes: the box spans X
    // -50 to 50 and Z 0 to 100.
    Simple->AggGeom.BoxElems.push_back({FVector(0.0, 2000.0, 50.0), FRotator(), 100.0, 100.0, 100.0});
    Scene.AddBody(Simple, FTransform::Identity, BlockAll());

    const struct
    {
        const char* Name;
        FCollisionShape Shape;
        FQuat Rotation;
        FVector Start, End;
        FVector Location;    // expected centre at the contact
        FVector ImpactPoint;
        // For the glancing spheres this is the line between the centres, about (-0.866, 0.5, 0).
        // On the box edge it is the normal of the side face, (1, 0, 0), although the direction
        // from the edge to the sphere's centre is about (0.866, 0, 0.5).
        FVector ImpactNormal;
    } Cases[] = {
        {"sphere on sphere, head on", FCollisionShape::MakeSphere(20.0), Upright, {-500.0, 0.0, 0.0}, {500.0, 0.0, 0.0}, {-70.0, 0.0, 0.0},
         {-50.0, 0.0, 0.0}, {-1.0, 0.0, 0.0}},
        // Off centre by 35: contact when the centres are 70 apart, at x = -sqrt(70^2 - 35^2).
        {"sphere on sphere, glancing", FCollisionShape::MakeSphere(20.0), Upright, {-500.0, 35.0, 0.0}, {500.0, 35.0, 0.0},
         {-std::sqrt(70.0 * 70.0 - 35.0 * 35.0), 35.0, 0.0}, FVector(-std::sqrt(70.0 * 70.0 - 35.0 * 35.0), 35.0, 0.0) * (50.0 / 70.0),
         FVector(-std::sqrt(70.0 * 70.0 - 35.0 * 35.0), 35.0, 0.0) / 70.0},
        {"upright capsule onto a lying capsule", FCollisionShape::MakeCapsule(20.0, 60.0), Upright, {50.0, 1000.0, 500.0}, {50.0, 1000.0, -500.0},
         {50.0, 1000.0, 90.0}, {50.0, 1000.0, 30.0}, {0.0, 0.0, 1.0}},
        {"lying capsule against a lying capsule's end", FCollisionShape::MakeCapsule(20.0, 60.0), FQuat(FRotator(90.0, 0.0, 0.0)),
         {500.0, 1000.0, 0.0}, {0.0, 1000.0, 0.0}, {190.0, 1000.0, 0.0}, {130.0, 1000.0, 0.0}, {1.0, 0.0, 0.0}},
        // 10 above the box top, the sphere meets the top edge 17.32 before the face.
        {"sphere on a box edge", FCollisionShape::MakeSphere(20.0), Upright, {500.0, 2000.0, 110.0}, {0.0, 2000.0, 110.0},
         {50.0 + std::sqrt(300.0), 2000.0, 110.0}, {50.0, 2000.0, 100.0}, {1.0, 0.0, 0.0}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FCollisionHit Hit;
        ASSERT_TRUE(Scene.SweepSingleByChannel(Hit, Case.Start, Case.End, Case.Rotation, ECC_Pawn, Case.Shape));
        EXPECT_FALSE(Hit.bStartPenetrating);
        EXPECT_TRUE(NearVector(Hit.Location, Case.Location, 1e-3));
        EXPECT_TRUE(NearVector(Hit.ImpactPoint, Case.ImpactPoint, 1e-3));
        EXPECT_TRUE(NearVector(Hit.ImpactNormal, Case.ImpactNormal, 1e-4));
        EXPECT_NEAR(Hit.Distance, (Case.Location - Case.Start).Size(), 1e-3);
        // Normal points from the contact toward the shape, against the motion.
        EXPECT_LT(Hit.Normal | (Case.End - Case.Start).GetSafeNormal(), 0.0);
    }
}

// Covers sweeps that begin sunk in a body, just touching it or clear of it. A sunk start is a hit
// whichever way the shape moves, even with zero length. A touching start is a hit only when the
// motion goes into the surface, so a resting shape can slide along the floor or lift off.
TEST(Sweep, StartsPenetratingWhenItStartsInside)
{
    // A floor mesh with a solid box standing on it.
    FCollisionScene Scene;
    Scene.AddBody(FMeshBuilder().Floor(0.0, 5000.0).Geometry(), FTransform::Identity, BlockAll(), TestActor(0), TestComponent(0));
    Scene.AddBody(BoxGeometry(FVector::ZeroVector, FVector(100.0, 100.0, 100.0)), FTransform(FVector(0.0, 3000.0, 100.0)), BlockAll(),
                  TestActor(1), TestComponent(1));
    const struct
    {
        const char* Name;
        FCollisionShape Shape;
        FVector Start, End;
        bool bHit, bStartPenetrating;
        int Component;
        // How far the shape must move along Normal to get free. The sphere of radius 20 at Z 10
        // needs 10, and at Z 5 it needs 15. The capsule at X 80 needs 20 to bring its axis to the
        // face at 100, plus its radius of 10, which makes 30.
        double Penetration;
        FVector Normal;
    } Cases[] = {
        {"sphere sunk 10 into the floor, moving away", FCollisionShape::MakeSphere(20.0), {0.0, 0.0, 10.0}, {0.0, 0.0, 500.0}, true, true, 0,
         10.0, {0.0, 0.0, 1.0}},
        {"sphere sunk, moving along", FCollisionShape::MakeSphere(20.0), {0.0, 0.0, 10.0}, {500.0, 0.0, 10.0}, true, true, 0, 10.0,
         {0.0, 0.0, 1.0}},
        {"capsule wholly in the box, nearest face +X", FCollisionShape::MakeCapsule(10.0, 30.0), {80.0, 3000.0, 100.0}, {80.0, 3000.0, 600.0},
         true, true, 1, 30.0, {1.0, 0.0, 0.0}},
        {"sphere resting on the floor, moving down", FCollisionShape::MakeSphere(20.0), {0.0, 0.0, 20.0}, {0.0, 0.0, -100.0}, true, false, 0,
         0.0, {0.0, 0.0, 1.0}},
        {"sphere resting on the floor, moving up", FCollisionShape::MakeSphere(20.0), {0.0, 0.0, 20.0}, {0.0, 0.0, 100.0}, false, false, 0,
         0.0, {}},
        {"sphere resting on the floor, moving along", FCollisionShape::MakeSphere(20.0), {0.0, 0.0, 20.0}, {800.0, 0.0, 20.0}, false, false,
         0, 0.0, {}},
        {"zero-length sweep inside", FCollisionShape::MakeSphere(20.0), {0.0, 0.0, 5.0}, {0.0, 0.0, 5.0}, true, true, 0, 15.0,
         {0.0, 0.0, 1.0}},
        {"zero-length sweep in the clear", FCollisionShape::MakeSphere(20.0), {0.0, 0.0, 50.0}, {0.0, 0.0, 50.0}, false, false, 0, 0.0, {}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FCollisionHit Hit;
        ASSERT_EQ(Scene.SweepSingleByChannel(Hit, Case.Start, Case.End, Upright, ECC_Pawn, Case.Shape), Case.bHit);
        EXPECT_EQ(Hit.bBlockingHit, Case.bHit);
        if (!Case.bHit) continue;
        EXPECT_EQ(Hit.bStartPenetrating, Case.bStartPenetrating);
        // A penetrating start still sets bBlockingHit, so callers that need a real contact along
        // the path have to ask IsValidBlockingHit instead.
        EXPECT_FALSE(Hit.IsValidBlockingHit() && Case.bStartPenetrating);
        EXPECT_EQ(Hit.Component, TestComponent(Case.Component));
        // Each case that hits is already in contact at its start, so time and distance are exactly
        // zero and the location is the start itself.
        EXPECT_EQ(Hit.Time, 0.0);
        EXPECT_EQ(Hit.Distance, 0.0);
        EXPECT_TRUE(NearVector(Hit.Location, Case.Start, 1e-9));
        EXPECT_NEAR(Hit.PenetrationDepth, Case.Penetration, 1e-6);
        EXPECT_TRUE(NearVector(Hit.Normal, Case.Normal, 1e-9));
    }

    // Starting inside one component, the way to the next is found once that component is ignored.
    FCollisionQueryParams Params;
    FCollisionHit Hit;
    ASSERT_TRUE(Scene.SweepSingleByChannel(Hit, {0.0, 3000.0, 100.0}, {0.0, 3000.0, -500.0}, Upright, ECC_Pawn,
                                           FCollisionShape::MakeSphere(20.0), Params));
    EXPECT_TRUE(Hit.bStartPenetrating);
    // The first hit names the box that holds the start. With it ignored, the sphere falls from Z
    // 100 until its centre is 20 above the floor, a distance of 80.
    Params.AddIgnoredComponent(Hit.Component);
    ASSERT_TRUE(Scene.SweepSingleByChannel(Hit, {0.0, 3000.0, 100.0}, {0.0, 3000.0, -500.0}, Upright, ECC_Pawn,
                                           FCollisionShape::MakeSphere(20.0), Params));
    EXPECT_FALSE(Hit.bStartPenetrating);
    EXPECT_EQ(Hit.Component, TestComponent(0));
    EXPECT_NEAR(Hit.Distance, 80.0, 1e-6);
}

// Builds ramps just below, at and just above the limit. The normal's Z is Run / sqrt(Run^2 +
// Rise^2), so a run of 300 with a rise of 400 gives 300 / 500 = 0.6, and the other rises solve the
// same formula for 0.59 and 0.61.
TEST(Sweep, RampNormalsAreToldApartAtTheWalkableLimit)
{
    // The standing-place check: a capsule clear of the slope, swept down onto
    // it; the slope is a standing place when the impact normal's Z is 0.6 or more.
    const double Run = 300.0;
    const struct
    {
        double NormalZ;
        double Rise;
        bool bStandable;
    } Cases[] = {
        {0.59, Run * std::sqrt(1.0 - 0.59 * 0.59) / 0.59, false},
        {0.60, 400.0, true}, // 3-4-5: exactly 0.6
        {0.61, Run * std::sqrt(1.0 - 0.61 * 0.61) / 0.61, true},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "normal Z " << Case.NormalZ);
        FCollisionScene Scene;
        Scene.AddBody(FMeshBuilder().Ramp(Run, Case.Rise, 500.0).Geometry(), FTransform::Identity, BlockAll());
        const FCollisionShape Capsule = FCollisionShape::MakeCapsule(34.0, 88.0);
        // Halfway along the run and 200 above the ramp's full rise, so the capsule's lowest point
        // is still 112 above the highest part of the slope.
        const FVector Clear(150.0, 0.0, Case.Rise + 200.0);
        ASSERT_FALSE(Scene.OverlapBlockingTestByChannel(Clear, Upright, ECC_Pawn, Capsule));
        FCollisionHit Hit;
        // The sweep uses a narrower capsule, radius 27.2 instead of 34, with the same half height
        // as in the overlap check.
        ASSERT_TRUE(Scene.SweepSingleByChannel(Hit, Clear, Clear - FVector(0.0, 0.0, 2000.0), Upright, ECC_Pawn,
                                               FCollisionShape::MakeCapsule(0.8 * 34.0, 88.0)));
        EXPECT_NEAR(Hit.ImpactNormal.Z, Case.NormalZ, 1e-6);
        // This comparison has no tolerance, unlike the one before it: on the 3-4-5 ramp, a
        // rounding error that left Z a hair under 0.6 would turn a standing place into a slope.
        EXPECT_EQ(Hit.ImpactNormal.Z >= 0.6, Case.bStandable);

        FCollisionHit Line;
        // A line along the same path, on another channel, must sort the slope the same way as the
        // capsule does.
        ASSERT_TRUE(Scene.LineTraceSingleByChannel(Line, Clear, Clear - FVector(0.0, 0.0, 2000.0), ECC_Visibility));
        EXPECT_EQ(Line.ImpactNormal.Z >= 0.6, Case.bStandable);
    }
}

TEST(Sweep, TriangleSoupMatchesEveryTriangleTried)
{
    // The fixed seed makes each run draw the same triangles and sweeps, so a failing sweep index
    // can be reproduced. Adding or reordering draws changes all that come after.
    FRandomStream Random(11);
    FMeshBuilder Soup;
    for (int I = 0; I < 1500; ++I)
    {
        const FVector Center(Random.FRandRange(-400.0, 400.0), Random.FRandRange(-400.0, 400.0), Random.FRandRange(-400.0, 400.0));
        const double Size = Random.FRandRange(2.0, 30.0);
        const uint32_t First = static_cast<uint32_t>(Soup.Vertices.size());
        for (int Corner = 0; Corner < 3; ++Corner)
            Soup.Vertices.emplace_back(Center + FVector(Random.FRandRange(-Size, Size), Random.FRandRange(-Size, Size),
                                                        Random.FRandRange(-Size, Size)));
        for (uint32_t K = 0; K < 3; ++K) Soup.Indices.push_back(First + K);
    }
    const auto Geometry = Soup.Geometry(CTF_UseComplexAsSimple, true);
    // The scale differs per axis, so lengths and angles are not kept. The reference below
    // therefore transforms the corners first and builds its triangles in world space.
    const FTransform Transform(FRotator(10.0, -35.0, 60.0), FVector(-20.0, 40.0, 0.0), FVector(0.5, 1.25, 2.0));
    FCollisionScene Scene;
    Scene.AddBody(Geometry, Transform, BlockAll());

    int Hits = 0, StartInside = 0;
    for (int Sweep = 0; Sweep < 150; ++Sweep)
    {
        const FVector Start(Random.FRandRange(-700.0, 700.0), Random.FRandRange(-700.0, 700.0), Random.FRandRange(-700.0, 700.0));
        const FVector End(Random.FRandRange(-700.0, 700.0), Random.FRandRange(-700.0, 700.0), Random.FRandRange(-700.0, 700.0));
        const double Radius = Random.FRandRange(1.0, 25.0);
        // Odd sweeps have a half height equal to the radius, which shrinks the capsule to a
        // sphere; even ones add up to 40 of half length.
        const double HalfHeight = Sweep % 2 ? Radius : Radius + Random.FRandRange(0.0, 40.0);
        const FQuat Rotation(FRotator(Random.FRandRange(-90.0, 90.0), Random.FRandRange(-180.0, 180.0), 0.0));
        const FVector Axis = Rotation.GetAxisZ() * (HalfHeight - Radius);
        // The reference form of the same capsule: a segment between the two cap centres, thickened
        // by the radius. The segment's half length is HalfHeight - Radius, because the half height
        // includes the cap.
        const FQueryCore Core{Start - Axis, Start + Axis, Radius};

        std::optional<FPieceContact> Nearest;
        for (int32_t T = 0; T < Geometry->TriMesh->NumTriangles(); ++T)
        {
            FVector A, B, C;
            Geometry->TriMesh->GetTriangle(T, A, B, C);
            const FConvexPiece Piece = FConvexPiece::Triangle(Transform.TransformPosition(A), Transform.TransformPosition(B),
                                                              Transform.TransformPosition(C), true);
            const std::optional<FPieceContact> Contact = SweepPiece(Core, End - Start, Piece, 1.0);
            // Keeps the earliest contact; on equal times the triangle found first stays.
            if (Contact && (!Nearest || Contact->Time < Nearest->Time)) Nearest = Contact;
        }
        FCollisionHit Hit;
        // Misses are compared as well: the scene may neither lose a contact nor report one that no
        // triangle gives.
        ASSERT_EQ(Scene.SweepSingleByChannel(Hit, Start, End, Rotation, ECC_Pawn, FCollisionShape::MakeCapsule(Radius, HalfHeight)),
                  Nearest.has_value())
            << Sweep;
        if (!Nearest) continue;
        ++Hits;
        StartInside += Hit.bStartPenetrating ? 1 : 0;
        EXPECT_EQ(Hit.bStartPenetrating, Nearest->bStartPenetrating) << Sweep;
        EXPECT_NEAR(Hit.Time, Nearest->Time, 1e-6) << Sweep;
    }
    // Guards the test itself, since a scene that was nearly always missed would agree with the
    // reference while proving little.
    EXPECT_GT(Hits, 50);
    EXPECT_GT(StartInside, 0);
}
