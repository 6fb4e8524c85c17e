/*
 * Works out a player's view from a target actor and blends between two targets. SetViewTarget
 * either cuts at once or stores a pending target; UpdateCamera then counts the blend down and
 * makes the pending target current when the time runs out. The result lands in CameraCache, which
 * the getters read, so between updates callers see the last computed view. InitializeFor sets the
 * owner that the fallback target depends on.
 */
#include "Engine/PlayerCameraManager.h"

#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"

#include <cmath>

IMPLEMENT_CLASS(APlayerCameraManager, "/Script/Engine", CLASS_None)

void APlayerCameraManager::BindMembers(TClassBuilder<APlayerCameraManager>& B)
{
    B.Property<&APlayerCameraManager::PCOwner>("PCOwner", CPF_Transient);
    B.Property<&APlayerCameraManager::DefaultFOV>("DefaultFOV", CPF_Edit | CPF_BlueprintVisible);
}

float FViewTargetTransitionParams::GetBlendAlpha(float TimePct) const
{
    const double T = TimePct < 0.0f ? 0.0 : (TimePct > 1.0f ? 1.0 : TimePct);
    // An exponent of 0, the default in APlayerController::SetViewTargetWithBlend, becomes 2.
    const double Exp = BlendExp > 0.0f ? BlendExp : 2.0;
    switch (BlendFunction)
    {
    case VTBlend_Linear: return static_cast<float>(T);
    case VTBlend_Cubic: return static_cast<float>(T * T * (3.0 - 2.0 * T));
    case VTBlend_EaseIn: return static_cast<float>(std::pow(T, Exp));
    case VTBlend_EaseOut: return static_cast<float>(1.0 - std::pow(1.0 - T, Exp));
    case VTBlend_EaseInOut:
        // Two mirrored halves that meet at 0.5: with Exp 2, T 0.25 gives 0.125 and T 0.75 gives
        // 0.875.
        return static_cast<float>(T < 0.5 ? 0.5 * std::pow(2.0 * T, Exp) : 1.0 - 0.5 * std::pow(2.0 * (1.0 - T), Exp));
    case VTBlend_PreBlended: return 1.0f;
    }
    return 1.0f;
}

void APlayerCameraManager::InitializeFor(APlayerController* PC)
{
    PCOwner = PC;
    CameraCache.FOV = DefaultFOV;
    SetViewTarget(PC);
}

AActor* APlayerCameraManager::FallbackTarget() const
{
    if (!IsValid(PCOwner)) return nullptr;
    if (APawn* Pawn = PCOwner->GetPawn(); IsValid(Pawn)) return Pawn;
    return PCOwner;
}

FMinimalViewInfo APlayerCameraManager::ViewOf(AActor* Target, float DeltaTime) const
{
    FMinimalViewInfo View;
    View.FOV = DefaultFOV;
    if (IsValid(Target)) Target->CalcCamera(DeltaTime, View);
    return View;
}

void APlayerCameraManager::SetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams)
{
    if (!IsValid(NewViewTarget) || NewViewTarget->IsActorBeingDestroyed()) NewViewTarget = FallbackTarget();
    if (!NewViewTarget) return;
    // A request for the current target skips the blend and cuts, which also drops a pending one.
    if (TransitionParams.BlendTime > 0.0f && std::isfinite(TransitionParams.BlendTime) && ViewTarget.Get() != NewViewTarget)
    {
        // The last computed view, which may itself be partway through a blend; read only when
        // bLockOutgoing is set.
        OutgoingView = CameraCache;
        PendingViewTarget = NewViewTarget;
        BlendParams = TransitionParams;
        BlendTimeToGo = TransitionParams.BlendTime;
        return;
    }
    PendingViewTarget.Reset();
    BlendTimeToGo = 0.0f;
    ViewTarget = NewViewTarget;
    CameraCache = ViewOf(NewViewTarget, 0.0f);
}

void APlayerCameraManager::UpdateCamera(float DeltaTime)
{
    if (!ViewTarget.IsValid() || ViewTarget->IsActorBeingDestroyed()) ViewTarget = FallbackTarget();
    // If the incoming target is dying, the blend is dropped and the old target stays.
    if (PendingViewTarget.IsValid() && PendingViewTarget->IsActorBeingDestroyed()) PendingViewTarget.Reset();

    FMinimalViewInfo View = ViewOf(ViewTarget.Get(), DeltaTime);
    if (AActor* Pending = PendingViewTarget.Get())
    {
        BlendTimeToGo -= DeltaTime;
        const FMinimalViewInfo Incoming = ViewOf(Pending, DeltaTime);
        if (BlendTimeToGo <= 0.0f)
        {
            ViewTarget = Pending;
            PendingViewTarget.Reset();
            View = Incoming;
        }
        else
        {
            if (BlendParams.bLockOutgoing) View = OutgoingView;
            // With a BlendTime of 2 and 0.5 left, TimePct is 0.75 and the cubic weight 0.84375.
            // SetViewTarget starts a blend only for a BlendTime above 0, so the division is
            // defined.
            View.BlendViewInfo(Incoming, BlendParams.GetBlendAlpha(1.0f - BlendTimeToGo / BlendParams.BlendTime));
        }
    }
    CameraCache = View;
}
