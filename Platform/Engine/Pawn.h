#pragma once
// APawn: an actor that a controller possesses. Its view is its eyes
// (BaseEyeHeight above its place) turned by the controller's rotation, or
// its first active camera. Movement input is gathered here (ignored while
// its player controller ignores move input) for a movement component to
// consume (ACharacter, in Engine/Character.h, is the pawn that walks).

#include "Engine/Actor.h"

class AController;

class APawn : public AActor
{
    DECLARE_CLASS(APawn, AActor)

public:
    APawn();
    static void BindMembers(TClassBuilder<APawn>& B);

    float BaseEyeHeight = 64.0f;

    AController* GetController() const { return Controller; }
    template <class T>
    T* GetController() const { return Cast<T>(GetControllerObject()); }
    bool IsPlayerControlled() const;
    virtual void PossessedBy(AController* NewController);
    virtual void UnPossessed();

    FVector GetPawnViewLocation() const;
    FRotator GetControlRotation() const;
    FRotator GetViewRotation() const;
    void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;

    void AddMovementInput(const FVector& WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
    FVector GetPendingMovementInputVector() const { return ControlInputVector; }
    FVector GetLastMovementInputVector() const { return LastControlInputVector; }
    FVector ConsumeMovementInputVector();
    bool IsMoveInputIgnored() const;
    void AddControllerYawInput(float Value);
    void AddControllerPitchInput(float Value);
    void AddControllerRollInput(float Value);

    void Destroyed() override;

private:
    UObject* GetControllerObject() const;

    AController* Controller = nullptr;
    FVector ControlInputVector;
    FVector LastControlInputVector;
};
