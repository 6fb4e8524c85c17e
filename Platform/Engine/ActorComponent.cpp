/*
 * Moves a component through ownership, registration, initialisation, activation, play and
 * teardown, each stage guarded by its own flag. The owner is looked up in PostInitProperties, and
 * later steps reach the world through it. RegisterComponentWithWorld replays the stages a running
 * actor has already passed; DestroyComponent ends play, uninitialises and unregisters, in that
 * order.
 */
#include "Engine/ActorComponent.h"

#include "Engine/Actor.h"
#include "Engine/World.h"

#include <algorithm>

IMPLEMENT_CLASS(UActorComponent, "/Script/Engine", CLASS_Abstract)

void UActorComponent::BindMembers(TClassBuilder<UActorComponent>& B)
{
    B.Property<&UActorComponent::ComponentTags>("ComponentTags", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UActorComponent::bAutoActivate>("bAutoActivate", CPF_Edit | CPF_BlueprintVisible);
}

UActorComponent::UActorComponent()
{
    PrimaryComponentTick.Target = this;
    PrimaryComponentTick.TickGroup = TG_DuringPhysics;
}

UObject* UActorComponent::GetOwnerObject() const
{
    return OwnerPrivate;
}

void UActorComponent::PostInitProperties()
{
    Super::PostInitProperties();
    // Without an actor among its outers the owner stays null, and GetWorld falls back to the base
    // class.
    OwnerPrivate = GetTypedOuter<AActor>();
    if (OwnerPrivate) OwnerPrivate->AddOwnedComponent(this);
}

void UActorComponent::BeginDestroy()
{
    // The tick function is a member of this object, so it must be unregistered before the memory
    // goes, even if DestroyComponent never ran.
    RegisterComponentTickFunctions(false);
    Super::BeginDestroy();
}

UWorld* UActorComponent::GetWorld() const
{
    return OwnerPrivate ? OwnerPrivate->GetWorld() : Super::GetWorld();
}

bool UActorComponent::ComponentHasTag(FName Tag) const
{
    // The none name never matches, even if ComponentTags holds it.
    return !Tag.IsNone() && std::find(ComponentTags.begin(), ComponentTags.end(), Tag) != ComponentTags.end();
}

void UActorComponent::RegisterComponent()
{
    if (UWorld* World = GetWorld()) RegisterComponentWithWorld(World);
}

void UActorComponent::RegisterComponentWithWorld(UWorld* World)
{
    if (bRegistered || !World || IsGarbage() || IsTemplate() || bIsBeingDestroyed) return;
    // Set before OnRegister, so a nested registration from an override returns at the guard above.
    bRegistered = true;
    OnRegister();
    if (!OwnerPrivate) return;
    // A component that joins an actor already in play catches up with it.
    if (OwnerPrivate->IsActorInitialized())
    {
        // Initialisation comes before activation, so an Activate override can rely on it.
        if (bWantsInitializeComponent && !bHasBeenInitialized) InitializeComponent();
        if (bAutoActivate && !bIsActive) Activate(true);
    }
    if (OwnerPrivate->HasActorBegunPlay())
    {
        RegisterComponentTickFunctions(true);
        // Unregistering drops the tick function but leaves bHasBegunPlay set. Registering again
        // therefore restores ticking without a second BeginPlay.
        if (!bHasBegunPlay) BeginPlay();
    }
}

void UActorComponent::UnregisterComponent()
{
    if (!bRegistered) return;
    RegisterComponentTickFunctions(false);
    OnUnregister();
    // Cleared last, so OnUnregister overrides still see IsRegistered() return true.
    bRegistered = false;
}

void UActorComponent::DestroyComponent(bool /*bPromoteChildren*/)
{
    if (bIsBeingDestroyed) return;
    // Set before any hook runs: a nested DestroyComponent call returns at once, and registering
    // again is refused.
    bIsBeingDestroyed = true;
    if (bHasBegunPlay) EndPlay(EEndPlayReason::Destroyed);
    if (bHasBeenInitialized) UninitializeComponent();
    UnregisterComponent();
    OnComponentDestroyed(false);
    if (OwnerPrivate) OwnerPrivate->RemoveOwnedComponent(this);
    MarkAsGarbage();
}

void UActorComponent::Activate(bool bReset)
{
    if (bReset || !bIsActive) bIsActive = true;
}

void UActorComponent::Deactivate()
{
    bIsActive = false;
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
    if (bNewActive) Activate(bReset);
    else Deactivate();
}

void UActorComponent::InitializeComponent()
{
    // Overrides must call Super, because DestroyComponent calls UninitializeComponent only when
    // this flag is set.
    bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
    bHasBeenInitialized = false;
}

void UActorComponent::BeginPlay()
{
    // Without this flag DestroyComponent would skip EndPlay, so overrides must reach this line
    // through Super.
    bHasBegunPlay = true;
}

void UActorComponent::EndPlay(EEndPlayReason::Type /*Reason*/)
{
    bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float /*DeltaTime*/, ELevelTick /*TickType*/, FActorComponentTickFunction* /*ThisTickFunction*/)
{
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
    if (PrimaryComponentTick.bCanEverTick && !IsTemplate()) PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
}

void UActorComponent::AddTickPrerequisiteActor(AActor* PrerequisiteActor)
{
    if (PrerequisiteActor) PrimaryComponentTick.AddPrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
}

void UActorComponent::RemoveTickPrerequisiteActor(AActor* PrerequisiteActor)
{
    if (PrerequisiteActor) PrimaryComponentTick.RemovePrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
}

void UActorComponent::AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent)
{
    if (PrerequisiteComponent) PrimaryComponentTick.AddPrerequisite(PrerequisiteComponent, PrerequisiteComponent->PrimaryComponentTick);
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
    if (!bRegister)
    {
        // Removal skips the checks below, so it also works once the world can no longer be
        // reached.
        PrimaryComponentTick.UnRegisterTickFunction();
        return;
    }
    UWorld* World = GetWorld();
    if (PrimaryComponentTick.bCanEverTick && !IsTemplate() && World) PrimaryComponentTick.RegisterTickFunction(World->GetTickTaskManager());
}
