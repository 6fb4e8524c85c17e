/*
 * Handles a local player's look input, ignore flags, view target and screen projection. Look input
 * adds up in RotationInput, and Tick applies it to ControlRotation once; the camera manager turns
 * the view target into the cached view that projection and GetPlayerViewPoint read. Possession,
 * handled in the base class, ends in AutoManageActiveCameraTarget, which moves the view target
 * along. The camera manager is spawned in PostInitializeComponents and dropped in Destroyed, so
 * the methods that use it test for null.
 */
#include "Engine/PlayerController.h"

#include "Engine/LocalPlayer.h"
#include "Engine/Pawn.h"
#include "Engine/PrimitiveComponent.h"
#include "Engine/World.h"

#include <cmath>

IMPLEMENT_CLASS(APlayerController, "/Script/Engine", CLASS_None)

void APlayerController::BindMembers(TClassBuilder<APlayerController>& B)
{
    B.Property<&APlayerController::Player>("Player", CPF_Transient);
    B.Property<&APlayerController::PlayerCameraManager>("PlayerCameraManager", CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Property<&APlayerController::PlayerCameraManagerClass>("PlayerCameraManagerClass", CPF_Edit);
    B.Property<&APlayerController::HiddenActors>("HiddenActors", CPF_BlueprintVisible);
    B.Property<&APlayerController::HiddenPrimitiveComponents>("HiddenPrimitiveComponents", CPF_BlueprintVisible);
    B.Property<&APlayerController::bShowMouseCursor>("bShowMouseCursor", CPF_Edit | CPF_BlueprintVisible);
}

APlayerController::APlayerController()
{
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.TickGroup = TG_PrePhysics;
}

void APlayerController::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    UWorld* World = GetWorld();
    // A template, or an actor without a world, must not join a player list or spawn a manager.
    if (!World || IsTemplate()) return;
    World->AddController(this);
    if (!PlayerCameraManager)
    {
        FActorSpawnParameters Parameters;
        Parameters.Owner = this;
        UClass* ManagerClass = PlayerCameraManagerClass ? PlayerCameraManagerClass.Get() : APlayerCameraManager::StaticClass();
        PlayerCameraManager = World->SpawnActor<APlayerCameraManager>(ManagerClass, FTransform::Identity, Parameters);
        if (PlayerCameraManager) PlayerCameraManager->InitializeFor(this);
    }
}

void APlayerController::Destroyed()
{
    if (UWorld* World = GetWorld()) World->RemoveController(this);
    if (PlayerCameraManager) PlayerCameraManager->Destroy();
    // Cleared before the base call: that one unpossesses the pawn, which reaches SetViewTarget
    // through OnUnPossess, and without a manager that does nothing.
    PlayerCameraManager = nullptr;
    Super::Destroyed();
}

void APlayerController::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (!IsLookInputIgnored() && !RotationInput.IsNearlyZero(0.0)) SetControlRotation(ControlRotation + RotationInput);
    // Cleared even while look input is ignored, so input from that time is not applied in one jump
    // later.
    RotationInput = FRotator::ZeroRotator;
}

void APlayerController::OnPossess(APawn* InPawn)
{
    Super::OnPossess(InPawn);
    // Follows the base call because SetViewTarget computes the view at once and needs the pawn
    // linked and the control rotation set.
    AutoManageActiveCameraTarget(InPawn);
}

void APlayerController::OnUnPossess()
{
    Super::OnUnPossess();
    // Suggests the controller itself, so the view does not stay on the pawn just left.
    AutoManageActiveCameraTarget(this);
}

void APlayerController::SetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams)
{
    if (PlayerCameraManager) PlayerCameraManager->SetViewTarget(NewViewTarget, TransitionParams);
}

void APlayerController::SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime, EViewTargetBlendFunction BlendFunc, float BlendExp,
                                               bool bLockOutgoing)
{
    FViewTargetTransitionParams Params;
    Params.BlendTime = BlendTime;
    Params.BlendFunction = BlendFunc;
    Params.BlendExp = BlendExp;
    Params.bLockOutgoing = bLockOutgoing;
    SetViewTarget(NewViewTarget, Params);
}

AActor* APlayerController::GetViewTarget() const
{
    AActor* Target = PlayerCameraManager ? PlayerCameraManager->GetViewTarget() : nullptr;
    // Gives the controller itself when there is no target, so the result is never null; the cast
    // is needed because the method is const.
    return Target ? Target : const_cast<APlayerController*>(this);
}

void APlayerController::AutoManageActiveCameraTarget(AActor* SuggestedTarget)
{
    if (bAutoManageActiveCameraTarget) SetViewTarget(SuggestedTarget);
}

void APlayerController::UpdateCameraManager(float DeltaSeconds)
{
    if (PlayerCameraManager) PlayerCameraManager->UpdateCamera(DeltaSeconds);
}

void APlayerController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
    if (!PlayerCameraManager)
    {
        // Without a manager the base class answers from the pawn's eyes or the controller's own
        // place.
        Super::GetPlayerViewPoint(OutLocation, OutRotation);
        return;
    }
    OutLocation = PlayerCameraManager->GetCameraLocation();
    OutRotation = PlayerCameraManager->GetCameraRotation();
}

void APlayerController::SetIgnoreMoveInput(bool bNewMoveInput)
{
    // Counts nested requests: two calls with true and one with false leave 1, so input is still
    // ignored. It stops at 255, because one more would wrap the uint8_t to 0 and end the ignoring.
    if (bNewMoveInput) IgnoreMoveInput = IgnoreMoveInput < 255 ? IgnoreMoveInput + 1 : 255;
    else if (IgnoreMoveInput > 0) --IgnoreMoveInput;
}

void APlayerController::SetIgnoreLookInput(bool bNewLookInput)
{
    if (bNewLookInput) IgnoreLookInput = IgnoreLookInput < 255 ? IgnoreLookInput + 1 : 255;
    else if (IgnoreLookInput > 0) --IgnoreLookInput;
}

void APlayerController::ResetIgnoreInputFlags()
{
    ResetIgnoreMoveInput();
    ResetIgnoreLookInput();
}

void APlayerController::AddYawInput(float Value)
{
    // A NaN or infinity would spoil the sum for the whole tick, so it is dropped; pitch and roll
    // do the same.
    if (std::isfinite(Value)) RotationInput.Yaw += Value;
}

void APlayerController::AddPitchInput(float Value)
{
    if (std::isfinite(Value)) RotationInput.Pitch += Value;
}

void APlayerController::AddRollInput(float Value)
{
    if (std::isfinite(Value)) RotationInput.Roll += Value;
}

void APlayerController::GetViewportSize(int32_t& SizeX, int32_t& SizeY) const
{
    const FIntPoint Size = Player ? Player->GetViewportSize() : FIntPoint(0, 0);
    SizeX = Size.X;
    SizeY = Size.Y;
}

bool APlayerController::DeprojectScreenPositionToWorld(float ScreenX, float ScreenY, FVector& WorldLocation, FVector& WorldDirection) const
{
    // Projection uses the cached view, so it matches the last computed camera rather than later
    // moves of the target.
    if (!PlayerCameraManager || !Player) return false;
    return PlayerCameraManager->GetCameraCacheView().DeprojectScreenToWorld(FVector2D(ScreenX, ScreenY), Player->GetViewportSize(),
                                                                           WorldLocation, WorldDirection);
}

bool APlayerController::ProjectWorldLocationToScreen(const FVector& WorldLocation, FVector2D& ScreenLocation, bool /*bPlayerViewportRelative*/) const
{
    if (!PlayerCameraManager || !Player) return false;
    return PlayerCameraManager->GetCameraCacheView().ProjectWorldToScreen(WorldLocation, Player->GetViewportSize(), ScreenLocation);
}

bool APlayerController::GetMousePosition(float& LocationX, float& LocationY) const
{
    const std::optional<FVector2D> Position = Player ? Player->GetMousePosition() : std::nullopt;
    // LocationX and LocationY stay untouched when there is no position.
    if (!Position) return false;
    LocationX = static_cast<float>(Position->X);
    LocationY = static_cast<float>(Position->Y);
    return true;
}

bool APlayerController::DeprojectMousePositionToWorld(FVector& WorldLocation, FVector& WorldDirection) const
{
    float X = 0.0f;
    float Y = 0.0f;
    // The && keeps the zero defaults from being projected when there is no mouse position.
    return GetMousePosition(X, Y) && DeprojectScreenPositionToWorld(X, Y, WorldLocation, WorldDirection);
}
