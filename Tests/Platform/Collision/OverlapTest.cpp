/*
 * Checks which capsule poses count as blocked for the Pawn channel among a floor, a box and a
 * wall. A single table of poses runs against one scene, and each case builds its own query
 * parameters, so a component ignored in one case does not stay ignored in the next. Several poses
 * sit just to either side of contact, which pins down that touching is not yet overlapping.
 */
#include "CollisionTestScenes.h"

TEST(Overlap, CapsuleBlockingTest)
{
    // A floor mesh at 0, a box from (200, -50, 0) to (300, 50, 100), and a
    // wall that only overlaps the Pawn channel.
    FCollisionScene Scene;
    Scene.AddBody(FMeshBuilder().Floor(0.0, 2000.0).Geometry(), FTransform::Identity, BlockAll(), TestActor(0), TestComponent(0));
    Scene.AddBody(BoxGeometry(FVector::ZeroVector, FVector(50.0)), FTransform(FVector(250.0, 0.0, 50.0)), BlockAll(ECC_WorldDynamic),
                  TestActor(1), TestComponent(1));
    FBodyCollisionSettings OverlapOnly;
    OverlapOnly.Responses.SetResponse(ECC_Pawn, ECR_Overlap);
    Scene.AddBody(BoxGeometry(FVector::ZeroVector, FVector(10.0, 500.0, 500.0)), FTransform(FVector(-500.0, 0.0, 0.0)), OverlapOnly,
                  TestActor(2), TestComponent(2));

    // The half height includes the round caps: centred at Z 88 the upright capsule's lowest point
    // is at 0, and at 87.9 it reaches 0.1 below the floor.
    const FCollisionShape Capsule = FCollisionShape::MakeCapsule(34.0, 88.0);
    const struct
    {
        const char* Name;
        FVector Position;
        // A pitch of 90 lays the capsule along X, so the radius alone decides its floor clearance:
        // 40 - 34 leaves 6, 30 - 34 sinks it by 4.
        FQuat Rotation;
        // Indices as passed to TestComponent above: 0 is the floor, 1 the box.
        std::vector<int> IgnoredComponents;
        bool bOverlap;
    } Cases[] = {
        {"standing 2 cm above the floor", {0.0, 0.0, 90.0}, FQuat::Identity, {}, false},
        {"touching the floor", {0.0, 0.0, 88.0}, FQuat::Identity, {}, false},
        {"a millimetre into the floor", {0.0, 0.0, 87.9}, FQuat::Identity, {}, true},
        {"into the floor, floor ignored", {0.0, 0.0, 87.9}, FQuat::Identity, {0}, false},
        {"lying down, clear", {0.0, 0.0, 40.0}, FQuat(FRotator(90.0, 0.0, 0.0)), {}, false},
        {"lying down, low", {0.0, 0.0, 30.0}, FQuat(FRotator(90.0, 0.0, 0.0)), {}, true},
        {"half a centimetre from the box side", {165.5, 0.0, 100.0}, FQuat::Identity, {}, false},
        {"into the box side", {170.0, 0.0, 100.0}, FQuat::Identity, {}, true},
        {"in the box, box ignored", {250.0, 0.0, 100.0}, FQuat::Identity, {1}, false},
        {"inside the overlap-only wall", {-500.0, 0.0, 200.0}, FQuat::Identity, {}, false},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FCollisionQueryParams Params(FName("Test"));
        for (int I : Case.IgnoredComponents) Params.AddIgnoredComponent(TestComponent(I));
        EXPECT_EQ(Scene.OverlapBlockingTestByChannel(Case.Position, Case.Rotation, ECC_Pawn, Capsule, Params), Case.bOverlap);
    }
    // A line has no volume.
    EXPECT_FALSE(Scene.OverlapBlockingTestByChannel({250.0, 0.0, 50.0}, FQuat::Identity, ECC_Pawn, FCollisionShape()));
    // Nor does a bad position overlap anything.
    EXPECT_FALSE(Scene.OverlapBlockingTestByChannel({std::nan(""), 0.0, 50.0}, FQuat::Identity, ECC_Pawn, Capsule));
}
