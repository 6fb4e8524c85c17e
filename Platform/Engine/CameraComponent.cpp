/*
 * Copies a camera component's world transform and lens settings into the view description its
 * caller passes in. The reflected properties are registered by name, so a renamed string changes
 * what outside lookups find. The camera actor adds no view logic: it creates one camera as a
 * default subobject and makes it the root, so moving the actor moves the viewpoint.
 */
#include "Engine/CameraComponent.h"

#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"

#include <cmath>

IMPLEMENT_CLASS(UCameraComponent, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(ACameraActor, "/Script/Engine", CLASS_None)

void UCameraComponent::BindMembers(TClassBuilder<UCameraComponent>& B)
{
    B.Property<&UCameraComponent::FieldOfView>("FieldOfView", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UCameraComponent::AspectRatio>("AspectRatio", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UCameraComponent::bConstrainAspectRatio>("bConstrainAspectRatio", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UCameraComponent::OrthoWidth>("OrthoWidth", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UCameraComponent::bUsePawnControlRotation>("bUsePawnControlRotation", CPF_Edit | CPF_BlueprintVisible);
}

UCameraComponent::UCameraComponent()
{
    bAutoActivate = true;
}

void UCameraComponent::SetFieldOfView(float InFieldOfView)
{
    // NaN fails both comparisons below and would be stored as it is, so non-finite input keeps the
    // old angle.
    if (!std::isfinite(InFieldOfView)) return;
    FieldOfView = InFieldOfView < 0.001f ? 0.001f : (InFieldOfView > 360.0f ? 360.0f : InFieldOfView);
}

void UCameraComponent::GetCameraView(float /*DeltaTime*/, FMinimalViewInfo& DesiredView)
{
    DesiredView.Location = GetComponentLocation();
    DesiredView.Rotation = GetComponentRotation();
    // Only the rotation is replaced. The component's own, set above, stays when the owner is not a
    // pawn or has no controller.
    if (bUsePawnControlRotation)
    {
        if (const APawn* Pawn = GetOwner<APawn>())
        {
            if (const AController* Controller = Pawn->GetController()) DesiredView.Rotation = Controller->GetControlRotation();
        }
    }
    DesiredView.FOV = FieldOfView;
    DesiredView.AspectRatio = AspectRatio;
    DesiredView.bConstrainAspectRatio = bConstrainAspectRatio;
    DesiredView.ProjectionMode = ProjectionMode;
    DesiredView.OrthoWidth = OrthoWidth;
}

ACameraActor::ACameraActor()
{
    CameraComponent = CreateDefaultSubobject<UCameraComponent>("CameraComponent");
    SetRootComponent(CameraComponent);
}
