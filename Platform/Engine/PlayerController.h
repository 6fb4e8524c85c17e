#pragma once
// APlayerController: the local player's controller. It spawns its camera
// manager when its components initialise and joins its world's list of
// player controllers; possessing a pawn makes the pawn the view target
// (bAutoManageActiveCameraTarget).
//
// Input ignore flags count as in the engine: each SetIgnore...(true) needs a
// SetIgnore...(false) to undo it; Reset... clears them. Look input turns the
// control rotation once per tick (AddYawInput ..., ignored while look input
// is ignored). HiddenActors and HiddenPrimitiveComponents are drawn for
// nobody in this player's view. Projection goes through the camera manager's
// view and the local player's viewport size; the mouse position is the
// local player's (false before the mouse came over the game's view).

#include "Engine/Controller.h"
#include "Engine/PlayerCameraManager.h"
#include "Math/Vector2D.h"
#include "Object/SubclassOf.h"

class APawn;
class ULocalPlayer;
class UPrimitiveComponent;

class APlayerController : public AController
{
    DECLARE_CLASS(APlayerController, AController)

public:
    APlayerController();
    static void BindMembers(TClassBuilder<APlayerController>& B);

    ULocalPlayer* Player = nullptr;
    APlayerCameraManager* PlayerCameraManager = nullptr;
    TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;
    std::vector<AActor*> HiddenActors;
    std::vector<TWeakObjectPtr<UPrimitiveComponent>> HiddenPrimitiveComponents;
    bool bShowMouseCursor = false;
    bool bEnableClickEvents = false;
    bool bEnableMouseOverEvents = false;
    bool bAutoManageActiveCameraTarget = true;

    ULocalPlayer* GetLocalPlayer() const { return Player; }
    bool IsLocalController() const { return true; }

    // View target
    void SetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams = FViewTargetTransitionParams());
    void SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime = 0.0f, EViewTargetBlendFunction BlendFunc = VTBlend_Linear,
                                float BlendExp = 0.0f, bool bLockOutgoing = false);
    AActor* GetViewTarget() const;
    void AutoManageActiveCameraTarget(AActor* SuggestedTarget);
    void UpdateCameraManager(float DeltaSeconds);
    void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;

    // Input
    void SetIgnoreMoveInput(bool bNewMoveInput);
    void ResetIgnoreMoveInput() { IgnoreMoveInput = 0; }
    bool IsMoveInputIgnored() const { return IgnoreMoveInput > 0; }
    void SetIgnoreLookInput(bool bNewLookInput);
    void ResetIgnoreLookInput() { IgnoreLookInput = 0; }
    bool IsLookInputIgnored() const { return IgnoreLookInput > 0; }
    void ResetIgnoreInputFlags();
    void AddYawInput(float Value);
    void AddPitchInput(float Value);
    void AddRollInput(float Value);

    // Screen and world
    void GetViewportSize(int32_t& SizeX, int32_t& SizeY) const;
    bool DeprojectScreenPositionToWorld(float ScreenX, float ScreenY, FVector& WorldLocation, FVector& WorldDirection) const;
    bool ProjectWorldLocationToScreen(const FVector& WorldLocation, FVector2D& ScreenLocation, bool bPlayerViewportRelative = false) const;
    bool GetMousePosition(float& LocationX, float& LocationY) const;
    bool DeprojectMousePositionToWorld(FVector& WorldLocation, FVector& WorldDirection) const;

    void PostInitializeComponents() override;
    void Tick(float DeltaSeconds) override;
    void Destroyed() override;

protected:
    void OnPossess(APawn* InPawn) override;
    void OnUnPossess() override;

private:
    uint8_t IgnoreMoveInput = 0;
    uint8_t IgnoreLookInput = 0;
    FRotator RotationInput;
};
