#pragma once
// AController: what drives a pawn. Possess takes the pawn from its previous
// controller and lets go of the controller's previous pawn. The control
// rotation is where the controller looks.

#include "Engine/Actor.h"

class APawn;

class AController : public AActor
{
    DECLARE_CLASS(AController, AActor)

public:
    static void BindMembers(TClassBuilder<AController>& B);

    void Possess(APawn* InPawn);
    void UnPossess();
    APawn* GetPawn() const { return Pawn; }
    template <class T>
    T* GetPawn() const { return Cast<T>(GetPawnObject()); }

    virtual void SetControlRotation(const FRotator& NewRotation);
    const FRotator& GetControlRotation() const { return ControlRotation; }
    // The pawn's eyes, or the controller's own place.
    virtual void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const;

    void Destroyed() override;

protected:
    virtual void OnPossess(APawn* InPawn);
    virtual void OnUnPossess();

    FRotator ControlRotation;

private:
    UObject* GetPawnObject() const;

    APawn* Pawn = nullptr;
};
