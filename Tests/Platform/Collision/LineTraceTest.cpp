#include "CollisionTestScenes.h"

#include "Collision/ConvexPiece.h"
#include "Math/RandomStream.h"

#include <optional>

namespace
{
    // Floor at 0 and an upper floor at 300 over the half X < 0 (a gap over X > 0), a
    // box standing on the floor at X = 500, each its own actor and component.
    struct FFloorsScene
    {
        // The same number serves as actor and component of a body here, so one index in a test's
        // table identifies both.
        FCollisionScene Scene;

        FFloorsScene()
        {
            Scene.AddBody(FMeshBuilder().Floor(0.0, 1000.0).Geometry(), FTransform::Identity, BlockAll(), TestActor(0),
                          TestComponent(0));
            // Centred at X = -500 with half size 500, so it covers X from -1000 to 0 and leaves
            // the other half open.
            Scene.AddBody(FMeshBuilder().Floor(300.0, 500.0, FVector(-500.0, 0.0, 0.0)).Geometry(), FTransform::Identity,
                          BlockAll(), TestActor(1), TestComponent(1));
            // Half size 50 around Z = 50: the box fills X 450 to 550 and Z 0 to 100. It is the
            // only body of a dynamic type, which lets the object type queries separate it from the
            // floors.
            Scene.AddBody(BoxGeometry(FVector::ZeroVector, FVector(50.0)), FTransform(FVector(500.0, 0.0, 50.0)),
                          BlockAll(ECC_WorldDynamic), TestActor(2), TestComponent(2));
        }
    };
}

TEST(LineTrace, HitsTheNearestFace)
{
    FFloorsScene Floors;
    const struct
    {
        FVector Start, End;
        int Component; // -1: no hit
        // Measured from Start along the line. Down from 1000 the upper floor at 300 is 700 away
        // and the box top at 100 is 900 away; along X the box's side at 450 is 450 away.
        double Distance;
        FVector Normal;
    } Cases[] = {
        {{-100.0, 0.0, 1000.0}, {-100.0, 0.0, -100.0}, 1, 700.0, {0.0, 0.0, 1.0}},  // upper floor first
        {{100.0, 0.0, 1000.0}, {100.0, 0.0, -100.0}, 0, 1000.0, {0.0, 0.0, 1.0}},   // through the gap
        {{-100.0, 0.0, 100.0}, {-100.0, 0.0, 1000.0}, 1, 200.0, {0.0, 0.0, -1.0}},  // the upper floor from below
        {{500.0, 0.0, 1000.0}, {500.0, 0.0, -100.0}, 2, 900.0, {0.0, 0.0, 1.0}},    // the box top
        {{0.0, 0.0, 50.0}, {1000.0, 0.0, 50.0}, 2, 450.0, {-1.0, 0.0, 0.0}},        // the box side
        {{-100.0, 0.0, 1000.0}, {-100.0, 0.0, 400.0}, -1, 0.0, {}},                 // stops short
        {{2000.0, 0.0, 10.0}, {3000.0, 0.0, -10.0}, -1, 0.0, {}},                   // beside everything
    };
    for (const auto& Case : Cases)
    {
        FCollisionHit Hit;
        const bool bHit = Floors.Scene.LineTraceSingleByChannel(Hit, Case.Start, Case.End, ECC_Visibility);
        SCOPED_TRACE(Case.Start.ToString() + " -> " + Case.End.ToString());
        // The trace's ends are filled in on a miss as well, so they are checked before the two
        // outcomes part.
        EXPECT_EQ(Hit.TraceStart, Case.Start);
        EXPECT_EQ(Hit.TraceEnd, Case.End);
        if (Case.Component < 0)
        {
            EXPECT_FALSE(bHit);
            EXPECT_FALSE(Hit.bBlockingHit);
            EXPECT_EQ(Hit.Actor, nullptr);
            continue;
        }
        ASSERT_TRUE(bHit);
        EXPECT_TRUE(Hit.bBlockingHit);
        EXPECT_FALSE(Hit.bStartPenetrating);
        EXPECT_EQ(Hit.Component, TestComponent(Case.Component));
        EXPECT_EQ(Hit.Actor, TestActor(Case.Component));
        EXPECT_NEAR(Hit.Distance, Case.Distance, 1e-3);
        EXPECT_NEAR(Hit.Time, Case.Distance / (Case.End - Case.Start).Size(), 1e-6);
        EXPECT_TRUE(NearVector(Hit.ImpactPoint, Case.Start + (Case.End - Case.Start).GetSafeNormal() * Case.Distance, 1e-3));
        // A line has no thickness, so the place where the trace stops and the point it touches are
        // the same. A swept shape would tell them apart.
        EXPECT_TRUE(NearVector(Hit.Location, Hit.ImpactPoint, 1e-9));
        // The normal faces the side the line came from: the upper floor hit from below gives -Z,
        // although its triangles face up.
        EXPECT_TRUE(NearVector(Hit.ImpactNormal, Case.Normal, 1e-9));
        EXPECT_TRUE(NearVector(Hit.Normal, Case.Normal, 1e-9));
    }
}

// A query by object type collects what the line crosses without a blocking hit ending it, while a
// query by channel stops at the first blocker. The test covers both, and also that the list is
// emptied when nothing matches.
TEST(LineTrace, MultiListsEveryHitInOrder)
{
    FFloorsScene Floors;
    FCollisionObjectQueryParams Objects;
    Objects.AddObjectTypesToQuery(ECC_WorldStatic);
    Objects.AddObjectTypesToQuery(ECC_WorldDynamic);
    std::vector<FCollisionHit> Hits;

    // Straight down through both floors: every hit, the top one first, none blocking.
    ASSERT_TRUE(Floors.Scene.LineTraceMultiByObjectType(Hits, {-100.0, 0.0, 30000.0}, {-100.0, 0.0, -30000.0}, Objects));
    // At X = -100 the line meets the upper floor and then the lower one. The box is far to the
    // side.
    ASSERT_EQ(Hits.size(), 2u);
    EXPECT_NEAR(Hits[0].ImpactPoint.Z, 300.0, 1e-3);
    EXPECT_NEAR(Hits[1].ImpactPoint.Z, 0.0, 1e-3);
    EXPECT_EQ(Hits[0].Component, TestComponent(1));
    EXPECT_FALSE(Hits[0].bBlockingHit);
    EXPECT_FALSE(Hits[1].bBlockingHit);

    // Across the floor's diagonal (an edge shared by two triangles) counts once.
    ASSERT_TRUE(Floors.Scene.LineTraceMultiByObjectType(Hits, {200.0, 200.0, 100.0}, {200.0, 200.0, -100.0}, Objects));
    // The floor's two triangles share the edge between opposite corners, the line Y = X, and (200,
    // 200) lies on it. Both triangles touch the ray there, but the caller must see one hit.
    ASSERT_EQ(Hits.size(), 1u);

    // Only the types asked for.
    ASSERT_TRUE(Floors.Scene.LineTraceMultiByObjectType(Hits, {500.0, 0.0, 1000.0}, {500.0, 0.0, -1000.0},
                                                        FCollisionObjectQueryParams(ECC_WorldStatic)));
    // The line at X = 500 also passes through the box, which is left out because its type is
    // dynamic.
    ASSERT_EQ(Hits.size(), 1u);
    EXPECT_EQ(Hits[0].Component, TestComponent(0));
    EXPECT_FALSE(Floors.Scene.LineTraceMultiByObjectType(Hits, {500.0, 0.0, 1000.0}, {500.0, 0.0, -1000.0},
                                                         FCollisionObjectQueryParams(ECC_Pawn)));
    // Hits still held the floor from the query before, so an empty list shows that a failed query
    // clears it.
    EXPECT_TRUE(Hits.empty());

    // By channel, a single mesh lists each face it crosses; touches come in
    // order, and the first blocking hit ends the list.
    FCollisionScene Scene;
    // These settings block by default and are lowered to a touch for the visibility channel alone.
    FBodyCollisionSettings Touch;
    Touch.Responses.SetResponse(ECC_Visibility, ECR_Overlap);
    // One body with faces at 100, 200, 300 and 500. The blocker added next is at 400, so the face
    // at 500 lies behind it and must not be listed.
    Scene.AddBody(FMeshBuilder().Floor(100.0, 100.0).Floor(200.0, 100.0).Floor(300.0, 100.0).Floor(500.0, 100.0).Geometry(),
                  FTransform::Identity, Touch, TestActor(0), TestComponent(0));
    Scene.AddBody(FMeshBuilder().Floor(400.0, 100.0).Geometry(), FTransform::Identity, BlockAll(), TestActor(1),
                  TestComponent(1));
    ASSERT_TRUE(Scene.LineTraceMultiByChannel(Hits, {0.0, 0.0, 0.0}, {0.0, 0.0, 1000.0}, ECC_Visibility));
    // Three touches and the blocking hit, which comes last.
    ASSERT_EQ(Hits.size(), 4u);
    for (int I = 0; I < 3; ++I)
    {
        EXPECT_NEAR(Hits[I].Distance, 100.0 * (I + 1), 1e-6);
        EXPECT_FALSE(Hits[I].bBlockingHit);
    }
    EXPECT_TRUE(Hits[3].bBlockingHit);
    EXPECT_NEAR(Hits[3].Distance, 400.0, 1e-6);
    EXPECT_EQ(Hits[3].Component, TestComponent(1));
    // Without anything blocking, the touches only, and false.
    EXPECT_FALSE(Scene.LineTraceMultiByChannel(Hits, {0.0, 0.0, 0.0}, {0.0, 0.0, 350.0}, ECC_Visibility));
    // The line ends at 350, short of the blocker. The touches are still delivered although the
    // call returns false, so a false result does not mean an empty list.
    EXPECT_EQ(Hits.size(), 3u);
    // A single trace passes through touches.
    FCollisionHit Hit;
    ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, {0.0, 0.0, 0.0}, {0.0, 0.0, 1000.0}, ECC_Visibility));
    // The nearest face is the touch at 100, yet the result is the blocker at 400.
    EXPECT_EQ(Hit.Component, TestComponent(1));
}

// The line goes down from 1000, so the floor it reports shows which bodies were skipped: 300 if
// none, 200 if the first, 100 if both bodies of actor 0. Each filter is tried alone, first on the
// query's side and then on the body's.
TEST(LineTrace, SkipsIgnoredActorsComponentsAndResponses)
{
    // Three floors, one body each: 300 (actor 0), 200 (actor 0, second component), 100 (actor 1).
    FCollisionScene Scene;
    Scene.AddBody(FMeshBuilder().Floor(300.0, 100.0).Geometry(), FTransform::Identity, BlockAll(), TestActor(0), TestComponent(0));
    Scene.AddBody(FMeshBuilder().Floor(200.0, 100.0).Geometry(), FTransform::Identity, BlockAll(), TestActor(0), TestComponent(1));
    // Unlike the two floors above it, this one is dynamic, so a response set for the static type
    // leaves it as the only floor that blocks. Its id is kept because the second half of the test
    // changes and removes the body.
    const FCollisionBodyId Low = Scene.AddBody(FMeshBuilder().Floor(100.0, 100.0).Geometry(), FTransform::Identity,
                                               BlockAll(ECC_WorldDynamic), TestActor(1), TestComponent(2));

    const struct
    {
        const char* Name;
        std::vector<int> IgnoredActors, IgnoredComponents;
        ECollisionChannel Channel;
        FCollisionResponseParams Responses;
        double HitZ; // -1: none
    } Cases[] = {
        {"nothing ignored", {}, {}, ECC_Visibility, FCollisionResponseParams(), 300.0},
        {"component", {}, {0}, ECC_Visibility, FCollisionResponseParams(), 200.0},
        {"actor and all its components", {0}, {}, ECC_Visibility, FCollisionResponseParams(), 100.0},
        {"everything", {0, 1}, {}, ECC_Visibility, FCollisionResponseParams(), -1.0},
        {"components of two actors", {}, {0, 1, 2}, ECC_Visibility, FCollisionResponseParams(), -1.0},
        {"query ignores the static type", {}, {}, ECC_Visibility,
         [] {
             FCollisionResponseParams R;
             // Both static floors, 300 and 200, drop out although the bodies themselves still
             // block.
             R.CollisionResponse.SetResponse(ECC_WorldStatic, ECR_Ignore);
             return R;
         }(),
         100.0},
        {"query only overlaps the static type", {}, {}, ECC_Visibility,
         [] {
             FCollisionResponseParams R;
             // A hit blocks only if the query and the body both ask for it. An overlap on the
             // query's side turns the static floors into touches, which a single trace passes
             // through.
             R.CollisionResponse.SetResponse(ECC_WorldStatic, ECR_Overlap);
             return R;
         }(),
         100.0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FCollisionQueryParams Params(FName("Test"), true);
        for (int I : Case.IgnoredActors) Params.AddIgnoredActor(TestActor(I));
        for (int I : Case.IgnoredComponents) Params.AddIgnoredComponent(TestComponent(I));
        FCollisionHit Hit;
        const bool bHit = Scene.LineTraceSingleByChannel(Hit, {0.0, 0.0, 1000.0}, {0.0, 0.0, 0.0}, Case.Channel, Params, Case.Responses);
        // The -1 of the table stands for no hit, so the sign alone gives the expected result.
        EXPECT_EQ(bHit, Case.HitZ >= 0.0);
        if (bHit)
        {
            EXPECT_NEAR(Hit.ImpactPoint.Z, Case.HitZ, 1e-6);
        }
    }

    // The body's own side: its response to the channel and whether it answers queries.
    FCollisionHit Hit;
    FBodyCollisionSettings Settings = BlockAll(ECC_WorldDynamic);
    // Only the camera channel is changed; the visibility trace further down shows that the other
    // responses stay.
    Settings.Responses.SetResponse(ECC_Camera, ECR_Ignore);
    Scene.SetBodySettings(Low, Settings);
    FCollisionQueryParams Params;
    // Actor 0 owns the floors at 300 and 200. Without them the line can meet only the body under
    // test.
    Params.AddIgnoredActor(TestActor(0));
    EXPECT_FALSE(Scene.LineTraceSingleByChannel(Hit, {0.0, 0.0, 1000.0}, {0.0, 0.0, 0.0}, ECC_Camera, Params));
    EXPECT_TRUE(Scene.LineTraceSingleByChannel(Hit, {0.0, 0.0, 1000.0}, {0.0, 0.0, 0.0}, ECC_Visibility, Params));
    // Neither setting lets a body answer queries: a body for physics alone is as invisible to a
    // trace as one without collision.
    for (ECollisionEnabled::Type Enabled : {ECollisionEnabled::NoCollision, ECollisionEnabled::PhysicsOnly})
    {
        Settings.CollisionEnabled = Enabled;
        Scene.SetBodySettings(Low, Settings);
        EXPECT_FALSE(Scene.LineTraceSingleByChannel(Hit, {0.0, 0.0, 1000.0}, {0.0, 0.0, 0.0}, ECC_Visibility, Params));
    }
    // The same body answers again once queries are enabled, so the misses above came from the
    // setting and not from a lost body.
    Settings.CollisionEnabled = ECollisionEnabled::QueryOnly;
    Scene.SetBodySettings(Low, Settings);
    EXPECT_TRUE(Scene.LineTraceSingleByChannel(Hit, {0.0, 0.0, 1000.0}, {0.0, 0.0, 0.0}, ECC_Visibility, Params));
    Scene.RemoveBody(Low);
    EXPECT_FALSE(Scene.LineTraceSingleByChannel(Hit, {0.0, 0.0, 1000.0}, {0.0, 0.0, 0.0}, ECC_Visibility, Params));
}

// The height of the hit tells which geometry answered: 100 is the box, 200 the triangles. By
// default a simple query takes the box and a complex one the triangles, and the two "as" flags
// send both kinds of query to one of them. Without triangles a complex query falls back on the
// box, but a simple query told to use the triangles finds nothing.
TEST(LineTrace, ComplexOrSimpleGeometryByTraceFlag)
{
    // A body with a box at 100 (simple) and a floor at 200 (triangles); traced from above.
    const struct
    {
        ECollisionTraceFlag Flag;
        bool bWithTriangles;
        double SimpleZ, ComplexZ; // -1: no hit
    } Cases[] = {
        {CTF_UseDefault, true, 100.0, 200.0},
        {CTF_UseSimpleAndComplex, true, 100.0, 200.0},
        {CTF_UseSimpleAsComplex, true, 100.0, 100.0},
        {CTF_UseComplexAsSimple, true, 200.0, 200.0},
        {CTF_UseDefault, false, 100.0, 100.0},
        {CTF_UseComplexAsSimple, false, -1.0, 100.0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "flag " << int(Case.Flag) << (Case.bWithTriangles ? " with" : " without") << " triangles");
        auto Geometry = Case.bWithTriangles ? FMeshBuilder().Floor(200.0, 100.0).Geometry(Case.Flag)
                                            : std::make_shared<FCollisionGeometry>();
        // Set here as well because the geometry made without triangles did not get the flag from
        // the builder.
        Geometry->CollisionTraceFlag = Case.Flag;
        // The three sizes are full lengths, not halves: 100 high around Z = 50 puts the top at
        // 100.
        Geometry->AggGeom.BoxElems.push_back(FKBoxElem{FVector(0.0, 0.0, 50.0), FRotator(), 100.0, 100.0, 100.0});
        FCollisionScene Scene;
        Scene.AddBody(Geometry, FTransform::Identity, BlockAll());
        for (const bool bComplex : {false, true})
        {
            FCollisionHit Hit;
            const bool bHit = Scene.LineTraceSingleByChannel(Hit, {0.0, 0.0, 1000.0}, {0.0, 0.0, -1000.0}, ECC_Visibility,
                                                             FCollisionQueryParams(NAME_None, bComplex));
            const double Expected = bComplex ? Case.ComplexZ : Case.SimpleZ;
            EXPECT_EQ(bHit, Expected >= 0.0) << (bComplex ? "complex" : "simple");
            if (bHit)
            {
                EXPECT_NEAR(Hit.ImpactPoint.Z, Expected, 1e-3) << (bComplex ? "complex" : "simple");
            }
        }
    }
}

TEST(LineTrace, FollowsTheBodyTransformAndSidedness)
{
    // A one-sided quad in the YZ plane facing +X, at X = 0 of its own space.
    const FMeshBuilder Wall = FMeshBuilder().Quad({0.0, -50.0, -50.0}, {0.0, 50.0, -50.0}, {0.0, 50.0, 50.0}, {0.0, -50.0, 50.0});
    // Checks the quad's winding first, since all the cases below rest on its front facing +X: (0,
    // 100, 0) ^ (0, 0, 100) points along +X.
    ASSERT_TRUE(NearVector(((FVector(Wall.Vertices[1]) - FVector(Wall.Vertices[0])) ^ (FVector(Wall.Vertices[3]) - FVector(Wall.Vertices[0]))).GetSafeNormal(),
                           FVector(1.0, 0.0, 0.0), 1e-9));
    // The stretched cases aim at places that only the scaled wall reaches: a Y scale of 3 widens
    // it from 50 to 150 each side, so Y = 120 hits, and a Z scale of 2 raises it to 100, so Z = 80
    // hits. A mirrored wall must turn its front as well, or it would be hit from the wrong side. A
    // scale of 0 on one axis leaves no area, and the body is not hit at all.
    const struct
    {
        const char* Name;
        FTransform Transform;
        FVector Start, End;
        bool bHit;
        FVector Point, Normal;
    } Cases[] = {
        {"front", FTransform::Identity, {100.0, 0.0, 0.0}, {-100.0, 0.0, 0.0}, true, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}},
        {"back", FTransform::Identity, {-100.0, 0.0, 0.0}, {100.0, 0.0, 0.0}, false, {}, {}},
        {"turned to face +Y", FTransform(FRotator(0.0, 90.0, 0.0), FVector(0.0, 0.0, 0.0)), {0.0, 100.0, 0.0}, {0.0, -100.0, 0.0}, true,
         {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}},
        {"moved and stretched", FTransform(FQuat::Identity, FVector(10.0, 0.0, 0.0), FVector(1.0, 3.0, 1.0)), {100.0, 120.0, 0.0},
         {-100.0, 120.0, 0.0}, true, {10.0, 120.0, 0.0}, {1.0, 0.0, 0.0}},
        {"mirrored: the front turns with it", FTransform(FQuat::Identity, FVector::ZeroVector, FVector(-1.0, 1.0, 1.0)),
         {-100.0, 0.0, 0.0}, {100.0, 0.0, 0.0}, true, {0.0, 0.0, 0.0}, {-1.0, 0.0, 0.0}},
        {"mirrored, from behind", FTransform(FQuat::Identity, FVector::ZeroVector, FVector(-1.0, 1.0, 1.0)),
         {100.0, 0.0, 0.0}, {-100.0, 0.0, 0.0}, false, {}, {}},
        {"stretched upward", FTransform(FQuat::Identity, FVector::ZeroVector, FVector(1.0, 1.0, 2.0)), {100.0, 0.0, 80.0},
         {-100.0, 0.0, 80.0}, true, {0.0, 0.0, 80.0}, {1.0, 0.0, 0.0}},
        {"flat scale leaves it out", FTransform(FQuat::Identity, FVector::ZeroVector, FVector(1.0, 0.0, 1.0)), {100.0, 0.0, 0.0},
         {-100.0, 0.0, 0.0}, false, {}, {}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FCollisionScene Scene;
        // One-sided, so that a line from behind passes through. With the builder's default both
        // sides would answer.
        Scene.AddBody(Wall.Geometry(CTF_UseComplexAsSimple, false), Case.Transform, BlockAll());
        FCollisionHit Hit;
        ASSERT_EQ(Scene.LineTraceSingleByChannel(Hit, Case.Start, Case.End, ECC_Visibility), Case.bHit);
        if (!Case.bHit) continue;
        EXPECT_TRUE(NearVector(Hit.ImpactPoint, Case.Point, 1e-6));
        EXPECT_TRUE(NearVector(Hit.ImpactNormal, Case.Normal, 1e-9));
    }

    // A stretch tilts a slope: z = x becomes z = 2x, whose normal is (-2, 0, 1) / sqrt(5).
    {
        FCollisionScene Scene;
        Scene.AddBody(FMeshBuilder().Ramp(100.0, 100.0, 50.0).Geometry(), FTransform(FQuat::Identity, FVector::ZeroVector, FVector(1.0, 1.0, 2.0)),
                      BlockAll());
        FCollisionHit Hit;
        ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, {50.0, 0.0, 500.0}, {50.0, 0.0, -500.0}, ECC_Visibility));
        EXPECT_NEAR(Hit.ImpactPoint.Z, 100.0, 1e-3);
        // A normal is scaled by the inverse of the stretch: (-1, 0, 1) becomes (-1, 0, 0.5), which
        // has the direction of (-2, 0, 1). Scaling it like a point would give (-1, 0, 2), which is
        // not perpendicular to the slope.
        EXPECT_TRUE(NearVector(Hit.ImpactNormal, FVector(-2.0, 0.0, 1.0) / std::sqrt(5.0), 1e-6));
    }

    // A rotated box answers in its own frame; a body follows its new transform.
    FCollisionScene Scene;
    const FCollisionBodyId Box = Scene.AddBody(BoxGeometry(FVector::ZeroVector, FVector(50.0)),
                                               FTransform(FRotator(0.0, 45.0, 0.0), FVector(0.0, 0.0, 0.0)), BlockAll());
    FCollisionHit Hit;
    ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, {200.0, 0.0, 0.0}, {-200.0, 0.0, 0.0}, ECC_Visibility));
    // Turned by 45 degrees, the box points a vertical edge at the line, half a diagonal from its
    // centre: about 70.71 instead of 50.
    EXPECT_NEAR(Hit.ImpactPoint.X, 50.0 * std::sqrt(2.0), 1e-3);
    Scene.SetBodyTransform(Box, FTransform(FVector(1000.0, 0.0, 0.0)));
    // The old place must be empty after the move, so a stale entry in the scene's search structure
    // would show here.
    EXPECT_FALSE(Scene.LineTraceSingleByChannel(Hit, {200.0, 0.0, 0.0}, {-200.0, 0.0, 0.0}, ECC_Visibility));
    ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, {1200.0, 0.0, 0.0}, {-200.0, 0.0, 0.0}, ECC_Visibility));
    // The new transform replaces the old one whole, rotation included: the box is square to the
    // axes again, and its face is at 1000 + 50.
    EXPECT_NEAR(Hit.ImpactPoint.X, 1050.0, 1e-3);
    EXPECT_TRUE(NearVector(Hit.ImpactNormal, {1.0, 0.0, 0.0}, 1e-9));
    // A line that starts inside a solid box starts penetrating.
    ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, {1000.0, 0.0, 0.0}, {1000.0, 0.0, 500.0}, ECC_Visibility));
    EXPECT_TRUE(Hit.bStartPenetrating);
    // There is no way travelled before the contact, so the time is exactly 0.
    EXPECT_EQ(Hit.Time, 0.0);
}

TEST(LineTrace, TriangleSoupMatchesEveryTriangleTried)
{
    // Random triangles of mixed sizes; the hierarchy must find what trying
    // every triangle finds, under a turned, stretched body transform too.
    FRandomStream Random(7);
    // The random stream has a fixed seed, so each run builds the same triangles and rays, and a
    // ray number printed by a failure can be reproduced.
    FMeshBuilder Soup;
    for (int I = 0; I < 3000; ++I)
    {
        const FVector Center(Random.FRandRange(-500.0, 500.0), Random.FRandRange(-500.0, 500.0), Random.FRandRange(-500.0, 500.0));
        // One triangle in fifty is far larger than the rest. Such triangles overlap many small
        // ones, which makes it harder for a hierarchy to rule out regions.
        const double Size = I % 50 == 0 ? 300.0 : Random.FRandRange(1.0, 40.0);
        const uint32_t First = static_cast<uint32_t>(Soup.Vertices.size());
        for (int Corner = 0; Corner < 3; ++Corner)
            Soup.Vertices.emplace_back(Center + FVector(Random.FRandRange(-Size, Size), Random.FRandRange(-Size, Size),
                                                        Random.FRandRange(-Size, Size)));
        // No vertices are shared: each triangle refers to the three just added.
        for (uint32_t K = 0; K < 3; ++K) Soup.Indices.push_back(First + K);
    }
    const auto Geometry = Soup.Geometry();
    // Rotation together with an uneven scale changes lengths differently by direction, so a time
    // measured in the body's own space and not carried over correctly would differ from the one
    // found in world space.
    const FTransform Transform(FRotator(20.0, 30.0, 40.0), FVector(100.0, -50.0, 25.0), FVector(1.5, 0.75, 1.0));
    FCollisionScene Scene;
    Scene.AddBody(Geometry, Transform, BlockAll());

    int Hits = 0;
    for (int Ray = 0; Ray < 400; ++Ray)
    {
        const FVector Start(Random.FRandRange(-900.0, 900.0), Random.FRandRange(-900.0, 900.0), Random.FRandRange(-900.0, 900.0));
        const FVector End(Random.FRandRange(-900.0, 900.0), Random.FRandRange(-900.0, 900.0), Random.FRandRange(-900.0, 900.0));
        // Stays empty if no triangle is met, which is also the expected answer for whether the
        // scene reports a hit.
        std::optional<double> Nearest;
        for (int32_t T = 0; T < Geometry->TriMesh->NumTriangles(); ++T)
        {
            FVector A, B, C;
            Geometry->TriMesh->GetTriangle(T, A, B, C);
            // The corners are moved to world space and the direction is the whole of End - Start,
            // so the result is a fraction of the line and compares directly with Hit.Time.
            const std::optional<double> Time = RayTriangle(Start, End - Start, Transform.TransformPosition(A),
                                                           Transform.TransformPosition(B), Transform.TransformPosition(C), true, 1.0);
            if (Time && (!Nearest || *Time < *Nearest)) Nearest = Time;
        }
        FCollisionHit Hit;
        // Stops at the first disagreement and prints the ray's number. Only whether there is a hit
        // is compared here; the time follows below.
        ASSERT_EQ(Scene.LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility), Nearest.has_value()) << Ray;
        if (!Nearest) continue;
        ++Hits;
        EXPECT_NEAR(Hit.Time, *Nearest, 1e-9) << Ray;
    }
    // Guards the test itself: if nearly all rays missed, the comparison would pass without having
    // shown much.
    EXPECT_GT(Hits, 100);
}

// Numbers that are not finite, empty lines, broken triangles and missing geometry must end in no
// hit, and a body must recover once it is given good values.
TEST(LineTrace, BadInputFindsNothing)
{
    FFloorsScene Floors;
    const double NaN = std::nan("");
    const double Inf = std::numeric_limits<double>::infinity();
    FCollisionHit Hit;
    std::vector<FCollisionHit> Hits;
    EXPECT_FALSE(Floors.Scene.LineTraceSingleByChannel(Hit, {NaN, 0.0, 100.0}, {0.0, 0.0, -100.0}, ECC_Visibility));
    // A single infinite coordinate in the end point is enough to make the trace find nothing.
    EXPECT_FALSE(Floors.Scene.LineTraceMultiByChannel(Hits, {0.0, 0.0, 100.0}, {0.0, Inf, -100.0}, ECC_Visibility));
    EXPECT_TRUE(Hits.empty());
    // A zero-length line meets nothing, even on a surface.
    EXPECT_FALSE(Floors.Scene.LineTraceSingleByChannel(Hit, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, ECC_Visibility));

    // Triangles with bad indices, corners or no area are left out of a mesh.
    FMeshBuilder Bad;
    Bad.Floor(0.0, 100.0);
    Bad.Vertices.emplace_back(std::nanf(""), 0.0f, 0.0f);
    // The mesh has five vertices, 0 to 4. The first triple names a vertex 99 that does not exist,
    // the second uses the NaN corner 4, the third repeats vertex 0 and has no area, and the last 7
    // is no full triple. Only the floor's two triangles remain.
    Bad.Indices.insert(Bad.Indices.end(), {0u, 1u, 99u, 0u, 1u, 4u, 0u, 0u, 1u, 7u});
    EXPECT_EQ(FTriangleMesh(Bad.Vertices, Bad.Indices).NumTriangles(), 2);
    FCollisionScene Scene;
    FTransform Broken(FVector(NaN, 0.0, 0.0));
    // The body is accepted and gets an id in spite of its transform. It has no valid bounds and
    // cannot be hit until SetBodyTransform gives it a finite place.
    const FCollisionBodyId Body = Scene.AddBody(Bad.Geometry(), Broken, BlockAll());
    EXPECT_FALSE(Scene.LineTraceSingleByChannel(Hit, {0.0, 0.0, 100.0}, {0.0, 0.0, -100.0}, ECC_Visibility));
    EXPECT_FALSE(Scene.GetBodyBounds(Body).bIsValid);
    Scene.SetBodyTransform(Body, FTransform::Identity);
    EXPECT_TRUE(Scene.LineTraceSingleByChannel(Hit, {0.0, 0.0, 100.0}, {0.0, 0.0, -100.0}, ECC_Visibility));
    // Null geometry takes the shape away while the body keeps its id, so the same line that hit
    // just before now misses.
    Scene.SetBodyGeometry(Body, nullptr);
    EXPECT_FALSE(Scene.LineTraceSingleByChannel(Hit, {0.0, 0.0, 100.0}, {0.0, 0.0, -100.0}, ECC_Visibility));
}
