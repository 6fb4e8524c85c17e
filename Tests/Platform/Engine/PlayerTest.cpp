/*
 * Checks the one local player of a running game: its controller, pawn, camera and view, and the
 * input that turns it. Tests take the controller and pawn from the harness, and SpawnCamera()
 * supplies view targets with a known place and angle. Blends, look input and a lost view target
 * are checked after Tick(), while possession and plain view target changes are checked at once.
 * The projection tests fix the viewport size and the camera first, since every expected pixel
 * follows from these two.
 */
#include "Engine/CameraComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameplayStatics.h"
#include "Engine/LocalPlayer.h"
#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Viewport/SlateBlueprintLibrary.h"

#include <cstdint>
#include <limits>

namespace
{
    class FPlayerTest : public FEngineTest
    {
    protected:
        ACameraActor* SpawnCamera(const FVector& Location, const FRotator& Rotation, float Fov = 90.0f)
        {
            auto* Camera = GetWorld()->SpawnActor<ACameraActor>(nullptr, Location, Rotation);
            Camera->GetCameraComponent()->SetFieldOfView(Fov);
            return Camera;
        }
    };
}

TEST_F(FPlayerTest, TheGameHasOnePlayerWithAPawnAndACamera)
{
    APlayerController* Controller = GetPlayerController();
    ASSERT_NE(Controller, nullptr);
    EXPECT_EQ(UGameplayStatics::GetPlayerController(GetWorld(), 0), Controller);
    EXPECT_EQ(UGameplayStatics::GetPlayerController(GetWorld(), 1), nullptr);
    // The context object here is the data manager and not the world, and the same player must
    // still be found.
    EXPECT_EQ(UGameplayStatics::GetPlayerPawn(GetDataManager(), 0), GetPawn());
    EXPECT_EQ(GEngine->GetFirstLocalPlayerController(GetWorld()), Controller);
    EXPECT_EQ(GetPawn()->GetController(), Controller);
    ASSERT_NE(Controller->PlayerCameraManager, nullptr);
    EXPECT_EQ(UGameplayStatics::GetPlayerCameraManager(GetWorld(), 0), Controller->PlayerCameraManager);

    // Possessing another pawn lets go of the first.
    APawn* Other = GetWorld()->SpawnActor<APawn>();
    // Kept before Possess() so that the old pawn can be asked afterwards whether it let go.
    APawn* First = GetPawn();
    Controller->Possess(Other);
    EXPECT_EQ(Controller->GetPawn(), Other);
    EXPECT_EQ(First->GetController(), nullptr);
    // Possessing moves the view along with the control.
    EXPECT_EQ(Controller->GetViewTarget(), Other);
    // Destroying the possessed pawn must also clear the controller's pointer to it.
    Other->Destroy();
    EXPECT_EQ(Controller->GetPawn(), nullptr);
}

TEST_F(FPlayerTest, ViewTargetsSwitchAtOnceOrBlend)
{
    APlayerController* Controller = GetPlayerController();
    // The cameras differ in place, yaw and angle, so a half-way blend has values that neither of
    // them has.
    ACameraActor* Front = SpawnCamera(FVector(0.0, 0.0, 0.0), FRotator::ZeroRotator, 60.0f);
    ACameraActor* Side = SpawnCamera(FVector(0.0, 1000.0, 0.0), FRotator(0.0, -90.0, 0.0), 100.0f);

    Controller->SetViewTarget(Front);
    EXPECT_EQ(Controller->GetViewTarget(), Front);
    // No tick comes before this check: a plain switch reaches the camera manager at once.
    EXPECT_EQ(Controller->PlayerCameraManager->GetFOVAngle(), 60.0f);

    Controller->SetViewTargetWithBlend(Side, 1.0f, VTBlend_Linear);
    // Half of a 1 second linear blend: Y is 0 + 0.5 * 1000 = 500 and the angle is 60 + 0.5 * (100
    // - 60) = 80.
    Tick(0.5);
    EXPECT_EQ(Controller->GetViewTarget(), Front) << "the old target stays until the blend ends";
    EXPECT_TRUE(Controller->PlayerCameraManager->GetCameraLocation().Equals(FVector(0.0, 500.0, 0.0), 1e-3));
    EXPECT_NEAR(Controller->PlayerCameraManager->GetFOVAngle(), 80.0f, 1e-3);
    // The two ticks now fill the whole second, and this is when the view target itself changes.
    Tick(0.5);
    EXPECT_EQ(Controller->GetViewTarget(), Side);
    EXPECT_EQ(Controller->PlayerCameraManager->GetFOVAngle(), 100.0f);

    // A view target that dies gives the view back to the pawn.
    Side->Destroy();
    Tick(0.1);
    EXPECT_EQ(Controller->GetViewTarget(), GetPawn());
}

TEST_F(FPlayerTest, ScreenAndWorldProjectThroughTheView)
{
    APlayerController* Controller = GetPlayerController();
    Controller->GetLocalPlayer()->SetViewportSize(FIntPoint(1000, 500));
    // Looking along +X from the origin, 90 degrees across.
    Controller->SetViewTarget(SpawnCamera(FVector::ZeroVector, FRotator::ZeroRotator));
    struct FCase
    {
        FVector World;
        FVector2D Screen;
    };
    // At 90 degrees across, half the width (500 pixels) matches a side to depth ratio of 1. So
    // (100, -50, 0) lands at 500 - 0.5 * 500 = 250 across, and (200, 0, 100) at 250 - 0.5 * 500 =
    // 0 down, as screen Y grows downwards.
    const FCase Cases[] = {
        {FVector(100.0, 0.0, 0.0), FVector2D(500.0, 250.0)},
        {FVector(100.0, 100.0, 0.0), FVector2D(1000.0, 250.0)},
        {FVector(100.0, -50.0, 0.0), FVector2D(250.0, 250.0)},
        {FVector(200.0, 0.0, 100.0), FVector2D(500.0, 0.0)},
    };
    for (const FCase& Case : Cases)
    {
        FVector2D Screen;
        ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(Case.World, Screen));
        EXPECT_NEAR(Screen.X, Case.Screen.X, 1e-6);
        EXPECT_NEAR(Screen.Y, Case.Screen.Y, 1e-6);
        FVector Origin, Direction;
        // The way back from the pixel must give the direction to the same point. The ray starts on
        // the near plane, which lies along X because the camera looks that way from the origin.
        ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(static_cast<float>(Screen.X), static_cast<float>(Screen.Y), Origin, Direction));
        EXPECT_TRUE(Direction.Equals(Case.World.GetSafeNormal(), 1e-6));
        EXPECT_NEAR(Origin.X, GNearClippingPlane, 1e-6);
    }
    FVector2D Behind;
    EXPECT_FALSE(Controller->ProjectWorldLocationToScreen(FVector(-100.0, 0.0, 0.0), Behind));
    // The point tried next projected well in the first case, so its failure now comes from the
    // empty viewport.
    Controller->GetLocalPlayer()->SetViewportSize(FIntPoint(0, 0));
    EXPECT_FALSE(Controller->ProjectWorldLocationToScreen(FVector(100.0, 0.0, 0.0), Behind));
}

TEST_F(FPlayerTest, WidgetPositionsAreWholePixelsThatSaturate)
{
    APlayerController* Controller = GetPlayerController();
    Controller->GetLocalPlayer()->SetViewportSize(FIntPoint(1000, 500));
    Controller->SetViewTarget(SpawnCamera(FVector::ZeroVector, FRotator::ZeroRotator));
    constexpr double Mayor = std::numeric_limits<int32_t>::max();
    struct FCase
    {
        FVector World;
        bool bProyecta;
        FVector2D Widget;
    };
    // Values are rounded to the nearest pixel: 0.9 gives 500.45 and so 500, 1.1 gives 500.55 and
    // so 501, and -1.1 gives 499.45 and so 499. A depth of 1e-9 gives about 5e13, far beyond
    // int32_t, and stops at its maximum.
    const FCase Cases[] = {
        {FVector(1000.0, 0.9, 0.0), true, FVector2D(500.0, 250.0)},
        {FVector(1000.0, 1.1, 0.0), true, FVector2D(501.0, 250.0)},
        {FVector(1000.0, -1.1, -0.9), true, FVector2D(499.0, 250.0)},
        {FVector(1e-9, 100.0, 0.0), true, FVector2D(Mayor, 250.0)},
        {FVector(-100.0, 0.0, 0.0), false, FVector2D()},
        {FVector(std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0), false, FVector2D()},
    };
    for (const FCase& Case : Cases)
    {
        // Starts at a value no case expects, so a call that returns true without writing the
        // result is caught.
        FVector2D Widget(-7.0, -7.0);
        const bool bProyecta = UWidgetLayoutLibrary::ProjectWorldLocationToWidgetPosition(Controller, Case.World, Widget, false);
        EXPECT_EQ(bProyecta, Case.bProyecta) << Case.World.ToString();
        if (bProyecta) { EXPECT_EQ(Widget, Case.Widget) << Case.World.ToString(); }
    }
    FVector2D Widget;
    EXPECT_FALSE(UWidgetLayoutLibrary::ProjectWorldLocationToWidgetPosition(nullptr, FVector(100.0, 0.0, 0.0), Widget, false));
}

TEST_F(FPlayerTest, IgnoredInputCountsAndLookInputTurnsTheControlRotation)
{
    APlayerController* Controller = GetPlayerController();
    // Requests are counted: two to ignore and one to stop leave one in force, so movement is still
    // ignored.
    Controller->SetIgnoreMoveInput(true);
    Controller->SetIgnoreMoveInput(true);
    Controller->SetIgnoreMoveInput(false);
    EXPECT_TRUE(Controller->IsMoveInputIgnored());
    GetPawn()->AddMovementInput(FVector(1.0, 0.0, 0.0));
    // Ignored input is dropped at once and not held back for later.
    EXPECT_EQ(GetPawn()->GetPendingMovementInputVector(), FVector::ZeroVector);
    // Clears the count whatever it has reached, with no need for matching calls.
    Controller->ResetIgnoreInputFlags();
    EXPECT_FALSE(Controller->IsMoveInputIgnored());
    GetPawn()->AddMovementInput(FVector(1.0, 0.0, 0.0), 2.0f);
    EXPECT_EQ(GetPawn()->ConsumeMovementInputVector(), FVector(2.0, 0.0, 0.0));

    // Later checks are relative to this yaw, so the test does not depend on how the pawn was
    // spawned.
    const double Yaw = Controller->GetControlRotation().Yaw;
    GetPawn()->AddControllerYawInput(10.0f);
    Tick(0.1);
    EXPECT_NEAR(Controller->GetControlRotation().Yaw, Yaw + 10.0, 1e-9);
    Controller->SetIgnoreLookInput(true);
    GetPawn()->AddControllerYawInput(10.0f);
    // Had the ignored 10 degrees been added or kept, the yaw would now be 20 above the start.
    Tick(0.1);
    EXPECT_NEAR(Controller->GetControlRotation().Yaw, Yaw + 10.0, 1e-9);
    // The technician looks where its controller looks.
    auto* Camera = GetPawn()->FindComponentByClass<UCameraComponent>();
    FMinimalViewInfo View;
    Camera->GetCameraView(0.0f, View);
    EXPECT_NEAR(View.Rotation.Yaw, Yaw + 10.0, 1e-9);
}
