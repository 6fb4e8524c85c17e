#pragma once
// UCameraComponent: a viewpoint. GetCameraView reports its world place and
// rotation (the controller's rotation instead, for a pawn's camera with
// bUsePawnControlRotation) with its lens settings. Cameras activate
// themselves; an actor that is a view target looks through its first active
// camera.
// ACameraActor: an actor whose root is a camera named "CameraComponent".

#include "Engine/Actor.h"
#include "Engine/CameraTypes.h"
#include "Engine/SceneComponent.h"

class UCameraComponent : public USceneComponent
{
    DECLARE_CLASS(UCameraComponent, USceneComponent)

public:
    UCameraComponent();
    static void BindMembers(TClassBuilder<UCameraComponent>& B);

    float FieldOfView = 90.0f;
    float AspectRatio = 1.777778f;
    bool bConstrainAspectRatio = false;
    ECameraProjectionMode::Type ProjectionMode = ECameraProjectionMode::Perspective;
    float OrthoWidth = 512.0f;
    bool bUsePawnControlRotation = false;

    // Degrees, clamped into [0.001, 360].
    void SetFieldOfView(float InFieldOfView);
    void SetAspectRatio(float InAspectRatio) { AspectRatio = InAspectRatio; }
    void SetConstraintAspectRatio(bool bInConstrain) { bConstrainAspectRatio = bInConstrain; }
    void SetProjectionMode(ECameraProjectionMode::Type InMode) { ProjectionMode = InMode; }
    void SetOrthoWidth(float InOrthoWidth) { OrthoWidth = InOrthoWidth; }

    virtual void GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView);
};

class ACameraActor : public AActor
{
    DECLARE_CLASS(ACameraActor, AActor)

public:
    ACameraActor();
    UCameraComponent* GetCameraComponent() const { return CameraComponent; }

private:
    UCameraComponent* CameraComponent = nullptr;
};
