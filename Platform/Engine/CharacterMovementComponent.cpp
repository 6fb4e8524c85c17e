/*
 * Runs the kinematic character once per tick and keeps it in step with the capsule component. Each
 * tick reads the capsule's place, shape and collision settings, moves the inherited character
 * state through the world's collision scene, then writes the resulting location back.
 * LastMovedLocation carries the capsule's place over to the next tick, which is how a move made by
 * other code is noticed.
 */
#include "Engine/CharacterMovementComponent.h"

#include "Engine/Character.h"
#include "Engine/PrimitiveComponent.h"
#include "Engine/ShapeComponent.h"
#include "Engine/World.h"

IMPLEMENT_CLASS(UCharacterMovementComponent, "/Script/Engine", CLASS_None)

void UCharacterMovementComponent::BindMembers(TClassBuilder<UCharacterMovementComponent>& B)
{
    B.Property<&UCharacterMovementComponent::UpdatedComponent>("UpdatedComponent", CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

UCharacterMovementComponent::UCharacterMovementComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

ACharacter* UCharacterMovementComponent::GetCharacterOwner() const
{
    return Cast<ACharacter>(GetOwner());
}

void UCharacterMovementComponent::BeginPlay()
{
    Super::BeginPlay();
    // The owner's tick adds this frame's input first.
    AddTickPrerequisiteActor(GetOwner());
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    ACharacter* Character = GetCharacterOwner();
    auto* Capsule = Cast<UCapsuleComponent>(UpdatedComponent);
    UWorld* World = GetWorld();
    // Input is consumed only after this check, so a tick that cannot move leaves it with the pawn.
    if (!Character || !Capsule || !World) return;

    const FVector Input = Character->ConsumeMovementInputVector();
    const FVector Placed = Capsule->GetComponentLocation();
    // The first tick also comes through here, since the mover has no place of its own yet.
    if (!bHasMoved || !Placed.Equals(LastMovedLocation, 1e-6)) TeleportTo(Placed);
    // Shape and collision settings are read again every tick, so a rescaled capsule or changed
    // response counts from the next move.
    CapsuleRadius = Capsule->GetScaledCapsuleRadius();
    CapsuleHalfHeight = Capsule->GetScaledCapsuleHalfHeight();
    CollisionChannel = Capsule->GetCollisionObjectType();
    ResponseParams = FCollisionResponseParams(Capsule->GetCollisionResponseToChannels());
    QueryParams = FCollisionQueryParams(FName("CharacterMovement"), false, Character);

    Tick(*World->GetCollisionScene(), DeltaTime, Input);
    if (!Location.Equals(Placed, 0.0)) Capsule->SetWorldLocation(Location);
    LastMovedLocation = Capsule->GetComponentLocation();
    // A capsule that may not move stays where it was, and so does the character.
    if (!LastMovedLocation.Equals(Location, 0.0)) TeleportTo(LastMovedLocation);
    bHasMoved = true;
}

bool UCharacterMovementComponent::CanStepUp(const FCollisionHit& Hit) const
{
    // A hit that names no component does not prevent stepping up.
    return !Hit.Component || Hit.Component->CanCharacterStepUpOn;
}
