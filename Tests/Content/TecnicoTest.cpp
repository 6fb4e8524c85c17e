// The technician's controls in the room: walking, faster with Shift, flying
// up and down, the walls, and back to the room's standing point.

#include "Engine/Character.h"
#include "Engine/CharacterMovementComponent.h"
#include "Engine/PlayerController.h"
#include "UITesting/UITest.h"

#include <gtest/gtest.h>

namespace
{
    // Drives the technician as a player would: key and mouse events go in through the UI
    // application, time advances in frames, and the result is read from the pawn's location, its
    // movement mode and the controller's rotation. The tests take a reference position first and
    // compare distances with it, as they don't know the starting coordinates.
    class FTecnicoTest : public FUITest
    {
    protected:
        ACharacter* Tecnico() const { return Cast<ACharacter>(GetPawn()); }
        FVector Donde() const { return Tecnico()->GetActorLocation(); }

        // Holds the keys down for Seconds of frames, then lets them go.
        void Mantener(std::initializer_list<FKey> Teclas, double Seconds)
        {
            // All the keys go down before time advances, so Shift and D act together for the whole
            // interval.
            for (const FKey& Tecla : Teclas) UI().App().OnKeyDown(Tecla, 0, false);
            AdvanceTime(Seconds);
            for (const FKey& Tecla : Teclas) UI().App().OnKeyUp(Tecla, 0, false);
        }
        void Pulsar(const FKey& Tecla)
        {
            // No time passes between down and up, which suits keys that act once, such as F and R,
            // and not those that move while held.
            UI().App().OnKeyDown(Tecla, 0, false);
            UI().App().OnKeyUp(Tecla, 0, false);
        }
    };
}

TEST_F(FTecnicoTest, WalksWhereItLooksAndFasterWithShift)
{
    // Gives the character time to settle on the floor before its position is taken as the
    // reference.
    AdvanceTime(0.5);
    const FVector Inicio = Donde();
    Mantener({EKeys::W}, 1.0);
    // The distance walked in one second, used below as the normal speed.
    const double Paso = Donde().Y - Inicio.Y;
    EXPECT_GT(Paso, 300.0) << "toward the screens (+Y)";
    EXPECT_NEAR(Donde().X, Inicio.X, 1e-3);
    AdvanceTime(1.0);
    // Allows some sliding while it brakes; a key still held would add about another Paso, which is
    // over 300.
    EXPECT_LT(Donde().Y - Inicio.Y - Paso, 100.0) << "it stops when the key is let go";

    const FVector Antes = Donde();
    Mantener({EKeys::LeftShift, EKeys::D}, 1.0);
    // Both walks last one second, so distances compare as speeds: if Paso were 400, this one would
    // have to pass 600.
    EXPECT_GT(Antes.X - Donde().X, Paso * 1.5) << "D goes right (-X, looking along +Y), faster with Shift";
    EXPECT_NEAR(Donde().Z, Inicio.Z, 1.0) << "walking keeps to the floor";

    // Q and E do nothing on foot.
    Mantener({EKeys::E}, 0.5);
    EXPECT_NEAR(Donde().Z, Inicio.Z, 1.0);
}

TEST_F(FTecnicoTest, TheWallsHoldItInsideTheRoom)
{
    AdvanceTime(0.5);
    Mantener({EKeys::S}, 4.0);
    // The two limits work together: below -900 shows that it reached the wall, above -1000 that it
    // did not go through.
    EXPECT_GT(Donde().Y, -1000.0) << "the front wall's inner face";
    EXPECT_LT(Donde().Y, -900.0);
    Mantener({EKeys::A}, 6.0);
    // Left is +X here, the opposite of D, so the wall is an upper limit.
    EXPECT_LT(Donde().X, 1500.0) << "the left wall";
}

TEST_F(FTecnicoTest, FliesUpAndDownAndComesBackToTheRoom)
{
    AdvanceTime(0.5);
    const FVector Suelo = Donde();
    Pulsar(EKeys::F);
    EXPECT_TRUE(Tecnico()->GetCharacterMovement()->IsFlying());
    Mantener({EKeys::E}, 0.5);
    // Lets the climb come to a stop before the height is read, or the hover check below would
    // measure the last of the movement.
    AdvanceTime(0.5);
    EXPECT_GT(Donde().Z, Suelo.Z + 100.0);
    const double Arriba = Donde().Z;
    AdvanceTime(0.5);
    EXPECT_NEAR(Donde().Z, Arriba, 1.0) << "it stays up, stopped, once the key is let go";
    Mantener({EKeys::Q}, 0.5);
    EXPECT_LT(Donde().Z, Arriba - 50.0);
    // Moves it away from the standing point, so that R has a distance to bring it back.
    Mantener({EKeys::W}, 0.5);

    // F again lands it; R brings it back to its standing point, facing the screens.
    Pulsar(EKeys::F);
    EXPECT_FALSE(Tecnico()->GetCharacterMovement()->IsFlying());
    Pulsar(EKeys::R);
    AdvanceTime(0.5);
    EXPECT_TRUE(Donde().Equals(Suelo, 3.0)) << Donde().ToString() << " against " << Suelo.ToString();
    // A yaw of 90 degrees looks along +Y, toward the screens.
    EXPECT_NEAR(GetPlayerController()->GetControlRotation().Yaw, 90.0, 1e-6);
    EXPECT_TRUE(Tecnico()->GetCharacterMovement()->IsMovingOnGround());
}

TEST_F(FTecnicoTest, NoWalkingWhileMoveInputIsIgnored)
{
    AdvanceTime(0.5);
    const FVector Inicio = Donde();
    GetPlayerController()->SetIgnoreMoveInput(true);
    Mantener({EKeys::W}, 1.0);
    EXPECT_TRUE(Donde().Equals(Inicio, 1e-3));
}

TEST_F(FTecnicoTest, DraggingTheMouseLooksAround)
{
    UI().Layout();
    const FRotator Antes = GetPlayerController()->GetControlRotation();
    UI().MouseDown({640, 360}, EKeys::RightMouseButton);
    // From (640, 360) to (690, 340) is 50 pixels right and 20 up, as screen Y grows downward. At
    // 0.2 degrees a pixel that is 10 of yaw and 4 of pitch.
    UI().App().OnMouseMove({690, 340});
    Tick(DefaultFrameStep);
    const FRotator Despues = GetPlayerController()->GetControlRotation();
    EXPECT_NEAR(Despues.Yaw - Antes.Yaw, 10.0, 1e-3) << "50 pixels right";
    EXPECT_NEAR(Despues.Pitch - Antes.Pitch, 4.0, 1e-3) << "20 pixels up";

    // Not while look input is ignored (a placed camera on air).
    GetPlayerController()->SetIgnoreLookInput(true);
    // The button is still down, so these 100 pixels would turn the view by 20 degrees if look
    // input were not ignored.
    UI().App().OnMouseMove({790, 340});
    Tick(DefaultFrameStep);
    EXPECT_EQ(GetPlayerController()->GetControlRotation(), Despues);
    UI().MouseUp({790, 340}, EKeys::RightMouseButton);
}
