/*
 * Ties pawns and controllers together and passes view and movement input between them. Possess and
 * UnPossess on the controller are the entry points: they go through OnPossess and OnUnPossess,
 * which set the controller's pointer and then call the pawn's PossessedBy or UnPossessed to set
 * the other side. Calling those pawn methods alone would leave the two pointers out of step.
 */
#include "Engine/Pawn.h"

#include "Engine/Controller.h"
#include "Engine/PlayerController.h"
#include "Engine/SceneComponent.h"

IMPLEMENT_CLASS(APawn, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(AController, "/Script/Engine", CLASS_None)

void APawn::BindMembers(TClassBuilder<APawn>& B)
{
    B.Property<&APawn::BaseEyeHeight>("BaseEyeHeight", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&APawn::Controller>("Controller", CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

APawn::APawn()
{
    PrimaryActorTick.bCanEverTick = true;
}

// Returns the controller as a UObject, so the header's GetController<T> can cast it while
// AController is only forward declared there.
UObject* APawn::GetControllerObject() const
{
    return Controller;
}

bool APawn::IsPlayerControlled() const
{
    return Cast<APlayerController>(Controller) != nullptr;
}

void APawn::PossessedBy(AController* NewController)
{
    Controller = NewController;
}

void APawn::UnPossessed()
{
    Controller = nullptr;
}

FVector APawn::GetPawnViewLocation() const
{
    return GetActorLocation() + FVector(0.0, 0.0, BaseEyeHeight);
}

FRotator APawn::GetControlRotation() const
{
    return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

FRotator APawn::GetViewRotation() const
{
    // Without a controller this falls back to the actor's own rotation, where GetControlRotation
    // gives zero.
    return Controller ? Controller->GetControlRotation() : GetActorRotation();
}

void APawn::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
    OutLocation = GetPawnViewLocation();
    OutRotation = GetViewRotation();
}

bool APawn::IsMoveInputIgnored() const
{
    const APlayerController* Player = Cast<APlayerController>(Controller);
    return Player && Player->IsMoveInputIgnored();
}

void APawn::AddMovementInput(const FVector& WorldDirection, float ScaleValue, bool bForce)
{
    if (!bForce && IsMoveInputIgnored()) return;
    const FVector Input = WorldDirection * static_cast<double>(ScaleValue);
    // One NaN would spoil the sum until it is consumed, so such input is dropped.
    if (!Input.ContainsNaN()) ControlInputVector += Input;
}

FVector APawn::ConsumeMovementInputVector()
{
    LastControlInputVector = ControlInputVector;
    ControlInputVector = FVector::ZeroVector;
    return LastControlInputVector;
}

void APawn::AddControllerYawInput(float Value)
{
    if (APlayerController* Player = Cast<APlayerController>(Controller)) Player->AddYawInput(Value);
}

void APawn::AddControllerPitchInput(float Value)
{
    if (APlayerController* Player = Cast<APlayerController>(Controller)) Player->AddPitchInput(Value);
}

void APawn::AddControllerRollInput(float Value)
{
    if (APlayerController* Player = Cast<APlayerController>(Controller)) Player->AddRollInput(Value);
}

void APawn::Destroyed()
{
    // Makes the controller let go first, so it does not keep a pointer to a destroyed pawn.
    if (Controller) Controller->UnPossess();
    Super::Destroyed();
}

void AController::BindMembers(TClassBuilder<AController>& B)
{
    B.Property<&AController::Pawn>("Pawn", CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Property<&AController::ControlRotation>("ControlRotation", CPF_BlueprintVisible);
}

UObject* AController::GetPawnObject() const
{
    return Pawn;
}

void AController::Possess(APawn* InPawn)
{
    if (!IsValid(InPawn) || InPawn == Pawn || InPawn->IsActorBeingDestroyed()) return;
    // The pawn's former controller lets go before this one takes over, so two controllers do not
    // point at the same pawn.
    if (AController* Previous = InPawn->GetController()) Previous->UnPossess();
    if (Pawn) UnPossess();
    OnPossess(InPawn);
}

void AController::UnPossess()
{
    if (Pawn) OnUnPossess();
}

void AController::OnPossess(APawn* InPawn)
{
    Pawn = InPawn;
    InPawn->PossessedBy(this);
    // Starts the control rotation at the pawn's facing, so taking control does not turn the view.
    SetControlRotation(InPawn->GetActorRotation());
}

void AController::OnUnPossess()
{
    APawn* Old = Pawn;
    // Cleared before the call, so UnPossessed already sees a controller without a pawn.
    Pawn = nullptr;
    if (Old) Old->UnPossessed();
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
    if (!NewRotation.ContainsNaN()) ControlRotation = NewRotation;
}

void AController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
    if (Pawn)
    {
        Pawn->GetActorEyesViewPoint(OutLocation, OutRotation);
        return;
    }
    OutLocation = GetActorLocation();
    OutRotation = ControlRotation;
}

void AController::Destroyed()
{
    UnPossess();
    Super::Destroyed();
}
