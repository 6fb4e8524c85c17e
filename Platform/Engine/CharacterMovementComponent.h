#pragma once
// UCharacterMovementComponent: walks, falls and flies its character through
// the world as the collision area's kinematic character does; the rules and
// the settings, with their engine names (MaxWalkSpeed, MaxStepHeight,
// MovementMode, Velocity, IsMovingOnGround, StopMovementImmediately, ...),
// are in Collision/KinematicCharacter.h.
//
// Every frame, in the pre-physics group after its owner has ticked, it takes
// the pawn's movement input, moves the capsule (UpdatedComponent) through the
// world's collision scene, ignoring its own actor, and sets the capsule where
// the move ended. A capsule put elsewhere from outside (a teleport) is taken
// where it was put, and its floor is looked for again. It steps up on a
// component only when that component's CanCharacterStepUpOn allows it.

#include "Collision/KinematicCharacter.h"
#include "Engine/ActorComponent.h"

class ACharacter;
class USceneComponent;

class UCharacterMovementComponent : public UActorComponent, public FKinematicCharacter
{
    DECLARE_CLASS(UCharacterMovementComponent, UActorComponent)

public:
    UCharacterMovementComponent();
    static void BindMembers(TClassBuilder<UCharacterMovementComponent>& B);

    // The capsule it moves; anything but a capsule component is not moved.
    USceneComponent* UpdatedComponent = nullptr;
    void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) { UpdatedComponent = NewUpdatedComponent; }
    ACharacter* GetCharacterOwner() const;

    void BeginPlay() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
    bool CanStepUp(const FCollisionHit& Hit) const override;

private:
    // Where this component last left the capsule.
    FVector LastMovedLocation;
    bool bHasMoved = false;
};
