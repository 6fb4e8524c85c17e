/*
 * Drives a kinematic capsule through small collision scenes at 60 frames a second and checks where
 * it ends up and in which movement mode. Most tests share a world made of a wide floor at height 0
 * and one character: they add blocks or ramps, place the character by its feet, run it with a
 * constant input and then read location, velocity and mode. Expected heights include the 2.15 cm
 * gap at which a standing capsule rests above the ground.
 */
#include "CollisionTestScenes.h"

#include "Collision/KinematicCharacter.h"

namespace
{
    constexpr double Frame = 1.0 / 60.0;
    // Must match the character's own capsule, since Stand and Feet convert between its centre and
    // its lowest point with it.
    constexpr double HalfHeight = 88.0;

    // A box body from Min to Max, as a solid box or as a closed triangle mesh.
    std::shared_ptr<FCollisionGeometry> Block(const FVector& Min, const FVector& Max, bool bMesh)
    {
        if (!bMesh) return BoxGeometry((Min + Max) * 0.5, (Max - Min) * 0.5);
        // A to D are the bottom corners and E to H the ones above them. The mesh is built
        // one-sided, so the corner order of each quad below matters: it makes the fronts face
        // outward, as with E F G H, where +X ^ +Y gives +Z.
        const FVector A(Min.X, Min.Y, Min.Z), B(Max.X, Min.Y, Min.Z), C(Max.X, Max.Y, Min.Z), D(Min.X, Max.Y, Min.Z);
        const FVector E(Min.X, Min.Y, Max.Z), F(Max.X, Min.Y, Max.Z), G(Max.X, Max.Y, Max.Z), H(Min.X, Max.Y, Max.Z);
        FMeshBuilder Mesh;
        Mesh.Quad(E, F, G, H).Quad(A, D, C, B).Quad(A, B, F, E).Quad(B, C, G, F).Quad(C, D, H, G).Quad(D, A, E, H);
        return Mesh.Geometry(CTF_UseComplexAsSimple, false);
    }

    struct FWorld
    {
        FCollisionScene Scene;
        FKinematicCharacter Character;

        FWorld()
        {
            Scene.AddBody(FMeshBuilder().Floor(0.0, 5000.0).Geometry(), FTransform::Identity, BlockAll());
            // No body in these tests carries this actor, so ignoring it must leave the results as
            // they are.
            Character.QueryParams.AddIgnoredActor(TestActor(9));
        }
        // Places the capsule at its resting height over Feet, so a run starts on the ground and
        // not with a short fall.
        void Stand(const FVector& Feet) { Character.TeleportTo(Feet + FVector(0.0, 0.0, HalfHeight + 2.15)); }
        double Feet() const { return Character.Location.Z - HalfHeight; }
        void Run(double Seconds, const FVector& Input)
        {
            // The small margin keeps the rounding of the summed T from adding a frame: 1.5 s is 90
            // frames, even if the sum comes out a hair below 1.5.
            for (double T = 0.0; T < Seconds - 1e-9; T += Frame) Character.Tick(Scene, Frame, Input);
        }
    };
}

// The climbing limit lies between 44 and 50 cm. Both shapes of the same block must agree, since a
// box and a triangle mesh may report their edges differently.
TEST(KinematicCharacter, StepsUpLowStepsOnly)
{
    const struct
    {
        double Step;
        bool bClimbs;
    } Cases[] = {{30.0, true}, {44.0, true}, {50.0, false}, {60.0, false}};
    for (const bool bMesh : {false, true})
    {
        for (const auto& Case : Cases)
        {
            SCOPED_TRACE(testing::Message() << Case.Step << " cm step" << (bMesh ? " (mesh)" : " (box)"));
            FWorld World;
            World.Scene.AddBody(Block({200.0, -500.0, 0.0}, {1200.0, 500.0, Case.Step}, bMesh), FTransform::Identity, BlockAll());
            World.Stand({0.0, 0.0, 0.0});
            World.Run(1.5, {1.0, 0.0, 0.0});
            EXPECT_TRUE(World.Character.IsMovingOnGround());
            if (Case.bClimbs)
            {
                // The feet rest on top of the block with the usual gap, so a 44 cm step gives
                // 46.15.
                EXPECT_NEAR(World.Feet(), Case.Step + 2.15, 0.3);
                EXPECT_GT(World.Character.Location.X, 500.0);
            }
            else
            {
                EXPECT_NEAR(World.Feet(), 2.15, 0.3);
                // The block's face is at X = 200 and the capsule's radius is 34, so its centre
                // stops at 166.
                EXPECT_NEAR(World.Character.Location.X, 200.0 - 34.0, 0.5);
                // Pushing against the step: accelerating, yet hardly moving.
                EXPECT_GT(World.Character.GetCurrentAcceleration().SizeSquared2D(), 1.0);
                // Compared as squares: the speed must be below 60 cm/s.
                EXPECT_LT(World.Character.Velocity.SizeSquared2D(), 3600.0);
            }
        }
    }
}

// A slope is walkable when its normal's Z is at least the limit. With a run of 300 a rise of 400
// gives 300 / 500 = 0.6, so the first case sits exactly on the limit and must still count as
// ground.
TEST(KinematicCharacter, StandsOnlyOnWalkableSlopes)
{
    const struct
    {
        double Rise; // over a run of 300
        double WalkableFloorZ;
        bool bStands;
    } Cases[] = {
        {400.0, 0.6, true},                                       // normal Z exactly 0.6
        {300.0 * std::sqrt(1.0 - 0.59 * 0.59) / 0.59, 0.6, false}, // normal Z 0.59
        {400.0, 0.71, false},                                      // the default limit: 44.765 degrees
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "rise " << Case.Rise << " limit " << Case.WalkableFloorZ);
        FCollisionScene Scene;
        Scene.AddBody(FMeshBuilder().Ramp(300.0, Case.Rise, 500.0).Geometry(), FTransform::Identity, BlockAll());
        FKinematicCharacter Character;
        Character.SetWalkableFloorZ(Case.WalkableFloorZ);
        const double Slope = Case.Rise / 300.0;
        // The feet start 60 cm above the ramp's surface at X = 150. The round bottom would touch a
        // slope of normal Z 0.6 at about 34 / 0.6 - 34 = 22.7 cm, so the capsule starts clear of
        // it and drops on.
        Character.TeleportTo({150.0, 0.0, 150.0 * Slope + HalfHeight + 60.0});
        for (int I = 0; I < 90; ++I) Character.Tick(Scene, Frame, FVector::ZeroVector);
        EXPECT_EQ(Character.IsMovingOnGround(), Case.bStands);
        if (Case.bStands)
            EXPECT_NEAR(Character.Location.X, 150.0, 1.0);
        else
            EXPECT_LT(Character.Location.X, 140.0); // slid down
    }
    FKinematicCharacter Character;
    Character.SetWalkableFloorAngle(60.0);
    // The limit is the cosine of the angle: cos 60 = 0.5.
    EXPECT_NEAR(Character.GetWalkableFloorZ(), 0.5, 1e-12);
    EXPECT_NEAR(Character.GetWalkableFloorAngle(), 60.0, 1e-9);
}

TEST(KinematicCharacter, WalksUpRampsAndFollowsTheGroundDown)
{
    // A walkable ramp (30 degrees) up to a platform at 150, then a 30 cm drop, then a 100 cm drop.
    FWorld World;
    // A slope of 30 degrees has Run = Rise / tan 30, here about 259.8, so the ramp spans X 100 to
    // 359.8 and the platform begins where it ends.
    const double Rise = 150.0, Run = Rise * std::sqrt(3.0);
    World.Scene.AddBody(FMeshBuilder().Ramp(Run, Rise, 500.0).Geometry(), FTransform(FVector(100.0, 0.0, 0.0)), BlockAll());
    World.Scene.AddBody(Block({100.0 + Run, -500.0, 0.0}, {700.0, 500.0, Rise}, false), FTransform::Identity, BlockAll());
    World.Scene.AddBody(Block({700.0, -500.0, 0.0}, {1000.0, 500.0, Rise - 30.0}, false), FTransform::Identity, BlockAll());
    World.Stand({0.0, 0.0, 0.0});

    bool bLeftTheGroundBeforeTheEnd = false;
    bool bFell = false;
    double Highest = 0.0;
    for (int I = 0; I < 240 && World.Character.Location.X < 1200.0; ++I)
    {
        World.Character.Tick(World.Scene, Frame, {1.0, 0.0, 0.0});
        Highest = std::max(Highest, World.Feet());
        // Watched only until one radius before the last edge at X = 1000, because past that the
        // capsule is about to leave the ground rightly.
        if (World.Character.Location.X < 1000.0 - 34.0 && !World.Character.IsMovingOnGround()) bLeftTheGroundBeforeTheEnd = true;
        if (World.Character.IsFalling()) bFell = true;
    }
    EXPECT_FALSE(bLeftTheGroundBeforeTheEnd); // up the ramp and down the 30 cm drop on foot
    EXPECT_NEAR(Highest, Rise + 2.15, 0.5);
    EXPECT_TRUE(bFell); // off the 100 cm edge
    // The last block's top is at 120, a fall of about half a second, so one second is enough to
    // land and settle.
    World.Run(1.0, FVector::ZeroVector);
    EXPECT_TRUE(World.Character.IsMovingOnGround());
    EXPECT_NEAR(World.Feet(), 2.15, 0.3);
}

TEST(KinematicCharacter, SpeedFallingFlyingStoppingAndTeleport)
{
    FWorld World;
    World.Stand({0.0, 0.0, 0.0});
    World.Run(1.0, {0.0, 1.0, 0.0});
    EXPECT_NEAR(World.Character.Velocity.Y, World.Character.MaxWalkSpeed, 1.0);
    // Braking on the ground stops it within a fraction of a second.
    World.Run(0.5, FVector::ZeroVector);
    // Exact equality on purpose: braking must end in a true zero and not in a tiny remaining
    // drift.
    EXPECT_EQ(World.Character.Velocity, FVector::ZeroVector);

    // Falls from 5 m as gravity says, then lands and walks.
    World.Character.TeleportTo({0.0, 0.0, 500.0 + HalfHeight});
    World.Character.StopMovementImmediately();
    World.Run(0.5, FVector::ZeroVector);
    EXPECT_TRUE(World.Character.IsFalling());
    // Half of 980 times 0.5 squared is 122.5, which leaves the feet at 377.5; the speed by then is
    // 980 * 0.5 = 490 downward.
    EXPECT_NEAR(World.Feet(), 500.0 - 0.5 * 980.0 * 0.25, 0.5);
    EXPECT_NEAR(World.Character.Velocity.Z, -490.0, 1e-6);
    World.Run(1.0, FVector::ZeroVector);
    EXPECT_TRUE(World.Character.IsMovingOnGround());
    EXPECT_EQ(World.Character.Velocity.Z, 0.0);
    EXPECT_NEAR(World.Feet(), 2.15, 0.3);

    // Flying: no gravity, the input's Z counts; a ceiling stops the climb.
    World.Scene.AddBody(FMeshBuilder().Floor(400.0, 5000.0).Geometry(), FTransform::Identity, BlockAll());
    World.Character.SetMovementMode(MOVE_Flying);
    World.Run(0.5, FVector::ZeroVector);
    // With no input the flying character must hover where it stood, still 2.15 above the floor.
    EXPECT_NEAR(World.Feet(), 2.15, 0.01);
    World.Run(2.0, {0.0, 0.0, 1.0});
    EXPECT_TRUE(World.Character.IsFlying());
    // The capsule's top, not its centre, meets the ceiling at 400.
    EXPECT_NEAR(World.Character.Location.Z + HalfHeight, 400.0, 0.5);
    World.Character.StopMovementImmediately();
    EXPECT_EQ(World.Character.Velocity, FVector::ZeroVector);

    // Disabled movement stays put whatever the input.
    World.Character.DisableMovement();
    const FVector Held = World.Character.Location;
    World.Run(0.5, {1.0, 1.0, 1.0});
    EXPECT_EQ(World.Character.Location, Held);
    EXPECT_EQ(World.Character.MovementMode, MOVE_None);
}

TEST(KinematicCharacter, GetsOutOfGeometryItStartsIn)
{
    // Teleported half a capsule radius into a wall: pushed out as it moves.
    FWorld World;
    World.Scene.AddBody(Block({100.0, -500.0, 0.0}, {200.0, 500.0, 300.0}, false), FTransform::Identity, BlockAll());
    // The centre at X = 83 puts the capsule's side at 117, which is 17 cm inside the wall.
    World.Stand({100.0 - 17.0, 0.0, 0.0});
    World.Run(0.1, {-1.0, 0.0, 0.0});
    EXPECT_TRUE(World.Character.IsMovingOnGround());
    EXPECT_LT(World.Character.Location.X, 100.0 - 34.0);
    // Tested with the full capsule, so even a slight remaining overlap would fail.
    EXPECT_FALSE(World.Scene.OverlapBlockingTestByChannel(World.Character.Location, FQuat::Identity, ECC_Pawn,
                                                          FCollisionShape::MakeCapsule(34.0, HalfHeight)));
    // Sunk into the floor: lifted back onto it.
    World.Character.TeleportTo({0.0, 0.0, HalfHeight - 10.0});
    World.Run(0.1, FVector::ZeroVector);
    EXPECT_TRUE(World.Character.IsMovingOnGround());
    EXPECT_NEAR(World.Feet(), 2.15, 0.3);
}
