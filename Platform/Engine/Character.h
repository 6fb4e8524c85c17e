#pragma once
// ACharacter: a pawn that walks. Its root is a capsule named
// "CollisionCylinder" (34 by 88, the "Pawn" collision profile) and its
// movement component, "CharMoveComp", moves that capsule.

#include "Engine/Pawn.h"

class UCapsuleComponent;
class UCharacterMovementComponent;

class ACharacter : public APawn
{
    DECLARE_CLASS(ACharacter, APawn)

public:
    ACharacter();
    static void BindMembers(TClassBuilder<ACharacter>& B);

    static const FName CapsuleComponentName;
    static const FName CharacterMovementComponentName;

    UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
    UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }

private:
    UCapsuleComponent* CapsuleComponent = nullptr;
    UCharacterMovementComponent* CharacterMovement = nullptr;
};
