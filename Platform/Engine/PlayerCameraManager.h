#pragma once
// APlayerCameraManager: the view of one player controller, worked out once
// per frame (UpdateCamera, after the timers) from its view target.
//
// The view target's CalcCamera gives the view (its first active camera, or
// its eyes). SetViewTarget without a blend takes effect at once; with a
// blend time the view moves from the old target's to the new target's over
// that time along the blend function (the old view frozen when
// bLockOutgoing), and GetViewTarget answers the old target until the blend
// ends. A view target that dies falls back to the controller's pawn, or the
// controller.

#include "Engine/Actor.h"
#include "Engine/CameraTypes.h"

class APlayerController;

enum EViewTargetBlendFunction : uint8_t
{
    VTBlend_Linear,
    VTBlend_Cubic,
    VTBlend_EaseIn,
    VTBlend_EaseOut,
    VTBlend_EaseInOut,
    VTBlend_PreBlended,
};

struct FViewTargetTransitionParams
{
    float BlendTime = 0.0f;
    EViewTargetBlendFunction BlendFunction = VTBlend_Cubic;
    float BlendExp = 2.0f;
    bool bLockOutgoing = false;

    // The weight of the new view at TimePct (0..1) of the blend.
    float GetBlendAlpha(float TimePct) const;
};

class APlayerCameraManager : public AActor
{
    DECLARE_CLASS(APlayerCameraManager, AActor)

public:
    static void BindMembers(TClassBuilder<APlayerCameraManager>& B);

    APlayerController* PCOwner = nullptr;
    float DefaultFOV = 90.0f;

    void InitializeFor(APlayerController* PC);
    void SetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams = FViewTargetTransitionParams());
    AActor* GetViewTarget() const { return ViewTarget.Get(); }
    bool IsBlending() const { return PendingViewTarget.IsValid(); }
    void UpdateCamera(float DeltaTime);

    const FMinimalViewInfo& GetCameraCacheView() const { return CameraCache; }
    FVector GetCameraLocation() const { return CameraCache.Location; }
    FRotator GetCameraRotation() const { return CameraCache.Rotation; }
    float GetFOVAngle() const { return CameraCache.FOV; }

private:
    FMinimalViewInfo ViewOf(AActor* Target, float DeltaTime) const;
    AActor* FallbackTarget() const;

    TWeakObjectPtr<AActor> ViewTarget;
    TWeakObjectPtr<AActor> PendingViewTarget;
    FViewTargetTransitionParams BlendParams;
    float BlendTimeToGo = 0.0f;
    FMinimalViewInfo OutgoingView;
    FMinimalViewInfo CameraCache;
};
