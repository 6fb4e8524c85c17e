/*
 * Walks, stops and teleports a character and sends it against box-shaped steps in an engine world,
 * then checks where its capsule ends up. The fixture takes the player's pawn, finds its movement
 * component and lays a floor; the tests then feed input and advance frames. Actor positions refer
 * to the capsule's centre, which is why heights go through Feet.
 */
#include "Engine/Character.h"
#include "Engine/CharacterMovementComponent.h"
#include "Engine/ShapeComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"

namespace
{
    // A bare actor with a box as its root, used for the floor and the steps.
    class AStepTestActor : public AActor
    {
        DECLARE_CLASS(AStepTestActor, AActor)
    public:
        AStepTestActor()
        {
            Box = CreateDefaultSubobject<UBoxComponent>("Box");
            SetRootComponent(Box);
        }
        UBoxComponent* Box = nullptr;
    };
    IMPLEMENT_CLASS(AStepTestActor, "/Script/EngineTests", CLASS_None)

    // The technician's start is (0, -1500, 100): the floor goes under it.
    class FCharacterMovementTest : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            Character = Cast<ACharacter>(GetPawn());
            ASSERT_NE(Character, nullptr);
            Movement = Character->GetCharacterMovement();
            ASSERT_NE(Movement, nullptr);
            // Centre -50 with half height 50 puts the top face at Z 0, so Feet reads as height
            // above the floor.
            AddBlock(FVector(0.0, -1500.0, -50.0), FVector(5000.0, 5000.0, 50.0));
        }
        AStepTestActor* AddBlock(const FVector& Center, const FVector& HalfSize)
        {
            const FTransform Transform(Center);
            auto* Block = Cast<AStepTestActor>(GetWorld()->SpawnActor(AStepTestActor::StaticClass(), &Transform));
            if (Block) Block->Box->SetBoxExtent(HalfSize);
            return Block;
        }
        // The actor's location is the capsule's centre, 88 above its lowest point.
        double Feet() const { return Character->GetActorLocation().Z - 88.0; }
        void Walk(double Seconds, const FVector& Direction)
        {
            // The small allowance keeps rounding in the summed T from adding one frame too many.
            for (double T = 0.0; T < Seconds - 1e-9; T += DefaultFrameStep)
            {
                // Movement input is used up by the frame, so it has to be given again before each
                // Tick.
                Character->AddMovementInput(Direction);
                Tick(DefaultFrameStep);
            }
        }

        ACharacter* Character = nullptr;
        UCharacterMovementComponent* Movement = nullptr;
    };
}

TEST_F(FCharacterMovementTest, TheTechnicianStandsWalksAndStops)
{
    EXPECT_EQ(Character->GetRootComponent(), Character->GetCapsuleComponent());
    EXPECT_EQ(Character->GetCapsuleComponent()->GetName(), "CollisionCylinder");
    EXPECT_EQ(Character->GetCapsuleComponent()->GetScaledCapsuleRadius(), 34.0f);
    EXPECT_EQ(Character->GetCapsuleComponent()->GetScaledCapsuleHalfHeight(), 88.0f);
    EXPECT_EQ(Character->GetCapsuleComponent()->GetCollisionObjectType(), ECC_Pawn);

    AdvanceTime(0.5);
    EXPECT_TRUE(Movement->IsMovingOnGround());
    // The capsule settles a little above the floor, so the expected height is 2.15 and not 0.
    EXPECT_NEAR(Feet(), 2.15, 0.3);

    const FVector Start = Character->GetActorLocation();
    Walk(1.0, FVector(1.0, 0.0, 0.0));
    EXPECT_GT(Character->GetActorLocation().X - Start.X, 400.0);
    EXPECT_NEAR(Movement->Velocity.X, Movement->MaxWalkSpeed, 1.0);
    EXPECT_GT(Movement->GetCurrentAcceleration().X, 0.0);
    EXPECT_TRUE(Character->GetCapsuleComponent()->GetComponentLocation().Equals(Character->GetActorLocation()));

    // Without input it brakes to a stop; stopped at once, it stays.
    AdvanceTime(0.5);
    EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
    Walk(0.25, FVector(0.0, 1.0, 0.0));
    Movement->StopMovementImmediately();
    EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
    // With movement disabled the same input must leave the position exactly as held, until the
    // walking mode is set again.
    Movement->DisableMovement();
    const FVector Held = Character->GetActorLocation();
    Walk(0.25, FVector(0.0, 1.0, 0.0));
    EXPECT_EQ(Character->GetActorLocation(), Held);
    Movement->SetMovementMode(MOVE_Walking);
    Walk(0.25, FVector(0.0, 1.0, 0.0));
    EXPECT_GT(Character->GetActorLocation().Y, Held.Y);
}

TEST_F(FCharacterMovementTest, ATeleportIsTakenWhereItPutsTheCapsule)
{
    AdvanceTime(0.25);
    ASSERT_TRUE(Movement->IsMovingOnGround());
    // A centre at 600 puts the feet at 512, far above the floor, so the next frame has to find the
    // character falling instead of snapping it to the ground.
    Character->SetActorLocation(FVector(300.0, -1500.0, 600.0), false, nullptr, ETeleportType::ResetPhysics);
    Tick(DefaultFrameStep);
    EXPECT_TRUE(Movement->IsFalling());
    EXPECT_NEAR(Character->GetActorLocation().X, 300.0, 1e-6);
    AdvanceTime(1.5);
    EXPECT_TRUE(Movement->IsMovingOnGround());
    EXPECT_NEAR(Feet(), 2.15, 0.3);
}

TEST_F(FCharacterMovementTest, StepsUpAThirtyCentimetreStepButNotASixtyCentimetreOne)
{
    struct FCase
    {
        double Step;
        bool bCanStepUpOn;
        bool bClimbs;
    };
    // A step that says characters may not step up on it stops them like a wall.
    const FCase Cases[] = {{30.0, true, true}, {60.0, true, false}, {30.0, false, false}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Step << " cm, " << (Case.bCanStepUpOn ? "may" : "may not") << " be stepped on");
        Character->SetActorLocation(FVector(0.0, -1500.0, 88.0 + 2.15), false, nullptr, ETeleportType::TeleportPhysics);
        // Spans X 300 to 900 with its top at Step: for 30, centre 15 and half height 15 give Z 0
        // to 30.
        AStepTestActor* Block = AddBlock(FVector(600.0, -1500.0, Case.Step * 0.5), FVector(300.0, 300.0, Case.Step * 0.5));
        ASSERT_NE(Block, nullptr);
        Block->Box->CanCharacterStepUpOn = Case.bCanStepUpOn;
        Walk(1.5, FVector(1.0, 0.0, 0.0));
        EXPECT_TRUE(Movement->IsMovingOnGround());
        // A climbed step raises the feet to Step + 2.15, here 32.15; a blocked capsule of radius
        // 34 stops with its centre at 300 - 34 = 266.
        if (Case.bClimbs)
            EXPECT_NEAR(Feet(), Case.Step + 2.15, 0.3);
        else
            EXPECT_NEAR(Character->GetActorLocation().X, 300.0 - 34.0, 0.5);
        // Otherwise the next case would meet this block too.
        Block->Destroy();
    }
}
