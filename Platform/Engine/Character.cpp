/*
 * Assembles a character from a capsule, which becomes the root, and a movement component that is
 * told to move it. The capsule has to be created first, because its pointer is handed to the
 * movement component at the end of the constructor.
 */
#include "Engine/Character.h"

#include "Engine/CharacterMovementComponent.h"
#include "Engine/ShapeComponent.h"
#include "Object/ObjectGlobals.h"

IMPLEMENT_CLASS(ACharacter, "/Script/Engine", CLASS_None)

const FName ACharacter::CapsuleComponentName("CollisionCylinder");
// Subobjects are created under these names, so code that looks a component up by name depends on
// them.
const FName ACharacter::CharacterMovementComponentName("CharMoveComp");

void ACharacter::BindMembers(TClassBuilder<ACharacter>& B)
{
    B.Property<&ACharacter::CapsuleComponent>("CapsuleComponent", CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Property<&ACharacter::CharacterMovement>("CharacterMovement", CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

ACharacter::ACharacter()
{
    CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
    if (CapsuleComponent)
    {
        CapsuleComponent->InitCapsuleSize(34.0f, 88.0f);
        CapsuleComponent->SetCollisionProfileName("Pawn");
        SetRootComponent(CapsuleComponent);
    }
    CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);
    if (CharacterMovement) CharacterMovement->SetUpdatedComponent(CapsuleComponent);
}
