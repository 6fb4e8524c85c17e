/*
 * Implements the base actor: a set of owned components, one of which, the root, stands for the
 * actor's place in the world. Transform calls are passed to the root, so an actor without one
 * reads as identity and cannot be moved. Spawning runs PostSpawnInitialize, then FinishSpawning,
 * which leads into InitializeComponentsForPlay and DispatchBeginPlay when the world is that far
 * along; RouteEndPlay undoes this in turn. A set of state flags makes these steps run once and in
 * order, even when scripts or listeners call back into the actor.
 */
#include "Engine/Actor.h"

#include "Engine/CameraComponent.h"
#include "Engine/Level.h"
#include "Engine/Pawn.h"
#include "Engine/PrimitiveComponent.h"
#include "Engine/World.h"
#include "Object/ClassScripts.h"
#include "Object/FunctionCall.h"

#include <algorithm>

IMPLEMENT_CLASS(AActor, "/Script/Engine", CLASS_None)

void AActor::BindMembers(TClassBuilder<AActor>& B)
{
    B.Property<&AActor::Tags>("Tags", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&AActor::bHidden>("bHidden", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&AActor::RootComponent>("RootComponent", CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Property<&AActor::Owner>("Owner", CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Property<&AActor::Instigator>("Instigator", CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Property<&AActor::OwnedComponents>("OwnedComponents", CPF_Transient);
}

AActor::AActor()
{
    PrimaryActorTick.Target = this;
    PrimaryActorTick.TickGroup = TG_PrePhysics;
}

UWorld* AActor::GetWorld() const
{
    // An actor inside a level takes the level's world as it is, even when that is null; the base
    // class is asked only when there is no level.
    if (const ULevel* Level = GetLevel()) return Level->OwningWorld;
    return Super::GetWorld();
}

ULevel* AActor::GetLevel() const
{
    return GetTypedOuter<ULevel>();
}

// Components

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
    // Null is accepted and clears the root. A component of another actor is refused, since moving
    // this actor would then move the other one's component.
    if (NewRootComponent && NewRootComponent->GetOwner() != this) return false;
    RootComponent = NewRootComponent;
    return true;
}

std::vector<UActorComponent*> AActor::GetComponents() const
{
    // Returns a fresh list, so the loops in this file may call code that adds or removes
    // components without upsetting their iteration. Components added meanwhile are not visited by
    // a loop already running.
    std::vector<UActorComponent*> Live;
    for (UActorComponent* Component : OwnedComponents)
    {
        if (IsValid(Component)) Live.push_back(Component);
    }
    return Live;
}

UActorComponent* AActor::FindComponentByClass(const UClass* ComponentClass) const
{
    for (UActorComponent* Component : OwnedComponents)
    {
        // The first match in the order the components were added wins, and subclasses of
        // ComponentClass match too.
        if (IsValid(Component) && Component->IsA(ComponentClass)) return Component;
    }
    return nullptr;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
    // Null and duplicates are ignored, so each component is listed once and the loops over the
    // list handle it once.
    if (Component && std::find(OwnedComponents.begin(), OwnedComponents.end(), Component) == OwnedComponents.end())
    {
        OwnedComponents.push_back(Component);
    }
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
    std::erase(OwnedComponents, Component);
    // The root must be one of the owned components, so removing it leaves the actor without a
    // root; no other component is promoted here.
    if (RootComponent == Component) RootComponent = nullptr;
}

void AActor::SetActorEnableCollision(bool bNewActorEnableCollision)
{
    if (bActorEnableCollision == bNewActorEnableCollision) return;
    // Stored before the loop, so that whatever UpdateBodySettings reads back from this actor is
    // already the new value.
    bActorEnableCollision = bNewActorEnableCollision;
    for (UActorComponent* Component : GetComponents())
    {
        if (auto* Primitive = Cast<UPrimitiveComponent>(Component)) Primitive->UpdateBodySettings();
    }
}

void AActor::RegisterAllComponents()
{
    UWorld* World = GetWorld();
    if (!World) return;
    // Parents first, so that children take their world place from a placed parent.
    if (RootComponent) RootComponent->RegisterComponentWithWorld(World);
    // The root comes up again in this loop, and FinishSpawning calls this method after
    // PostSpawnInitialize has done so, so registering must tolerate a component that is already
    // registered.
    for (UActorComponent* Component : GetComponents()) Component->RegisterComponentWithWorld(World);
}

void AActor::UnregisterAllComponents()
{
    for (UActorComponent* Component : GetComponents()) Component->UnregisterComponent();
}

// Transform

FTransform AActor::GetActorTransform() const
{
    return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorLocation() const
{
    return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
    return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
    return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorScale3D() const
{
    return RootComponent ? RootComponent->GetComponentScale() : FVector::OneVector;
}

FVector AActor::GetActorForwardVector() const
{
    // Without a root this is the X axis of the identity transform, not a zero vector, so callers
    // still get a usable direction.
    return GetActorTransform().GetUnitAxis(EAxis::X);
}

FVector AActor::GetActorRightVector() const
{
    return GetActorTransform().GetUnitAxis(EAxis::Y);
}

FVector AActor::GetActorUpVector() const
{
    return GetActorTransform().GetUnitAxis(EAxis::Z);
}

// The one gate for changes to the actor's transform. True means that the root was allowed to move
// and Move was called, not that the target was reached: a sweep may stop short. Move runs before
// this returns, so the callers' lambdas may capture their arguments by reference.
bool AActor::MoveRoot(const std::function<void(USceneComponent&)>& Move)
{
    if (!RootComponent || !RootComponent->IsMoveAllowed()) return false;
    Move(*RootComponent);
    return true;
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    // When the move is refused, OutSweepHitResult is left untouched, so callers should look at the
    // return value before reading it.
    return MoveRoot([&](USceneComponent& Root) { Root.SetWorldLocation(NewLocation, bSweep, OutSweepHitResult, Teleport); });
}

bool AActor::SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport)
{
    // Rotation through this call is never swept: the root gets false and no hit result.
    return MoveRoot([&](USceneComponent& Root) { Root.SetWorldRotation(NewRotation, false, nullptr, Teleport); });
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
    return MoveRoot([&](USceneComponent& Root) { Root.SetWorldRotation(NewRotation, false, nullptr, Teleport); });
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                         ETeleportType Teleport)
{
    return MoveRoot([&](USceneComponent& Root) { Root.SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport); });
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                         ETeleportType Teleport)
{
    return MoveRoot([&](USceneComponent& Root) { Root.SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport); });
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    return MoveRoot([&](USceneComponent& Root) { Root.SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport); });
}

void AActor::SetActorScale3D(const FVector& NewScale3D)
{
    // The result of MoveRoot is dropped here and in the relative and offset setters below, so
    // without a movable root these calls do nothing and report nothing.
    MoveRoot([&](USceneComponent& Root) { Root.SetWorldScale3D(NewScale3D); });
}

void AActor::SetActorRelativeLocation(const FVector& NewRelativeLocation)
{
    MoveRoot([&](USceneComponent& Root) { Root.SetRelativeLocation(NewRelativeLocation); });
}

void AActor::SetActorRelativeRotation(const FRotator& NewRelativeRotation)
{
    MoveRoot([&](USceneComponent& Root) { Root.SetRelativeRotation(NewRelativeRotation); });
}

void AActor::SetActorRelativeScale3D(const FVector& NewRelativeScale)
{
    MoveRoot([&](USceneComponent& Root) { Root.SetRelativeScale3D(NewRelativeScale); });
}

FVector AActor::GetActorRelativeScale3D() const
{
    return RootComponent ? RootComponent->GetRelativeScale3D() : FVector::OneVector;
}

void AActor::AddActorWorldOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    MoveRoot([&](USceneComponent& Root) { Root.AddWorldOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport); });
}

void AActor::AddActorWorldRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    MoveRoot([&](USceneComponent& Root) { Root.AddWorldRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport); });
}

void AActor::AddActorLocalOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    MoveRoot([&](USceneComponent& Root) { Root.AddLocalOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport); });
}

void AActor::AddActorLocalRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    MoveRoot([&](USceneComponent& Root) { Root.AddLocalRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport); });
}

// Visibility, tags, ownership

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
    // Only the flag changes; no component is told from here, so whatever draws the actor has to
    // read bHidden itself.
    bHidden = bNewHidden;
}

bool AActor::ActorHasTag(FName Tag) const
{
    // The none name never matches, even if Tags holds one, so an unset tag in a caller cannot
    // select actors by accident.
    return !Tag.IsNone() && std::find(Tags.begin(), Tags.end(), Tag) != Tags.end();
}

void AActor::SetOwner(AActor* NewOwner)
{
    // An actor cannot own one of its owners.
    for (const AActor* Check = NewOwner; Check; Check = Check->Owner)
    {
        // If A owns B, then A.SetOwner(B) walks B, then A, finds itself and leaves the old owner
        // in place. Owning oneself is refused the same way. This keeps owner chains free of loops,
        // which the walk itself needs in order to end. Null passes straight through and clears the
        // owner.
        if (Check == this) return;
    }
    Owner = NewOwner;
}

// Attachment

bool AActor::AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
    // Actors are attached root to root, so both need one; otherwise nothing changes and the result
    // is false.
    if (!ParentActor || !RootComponent || !ParentActor->RootComponent) return false;
    return RootComponent->AttachToComponent(ParentActor->RootComponent, AttachmentRules, SocketName);
}

bool AActor::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
    return RootComponent && Parent && RootComponent->AttachToComponent(Parent, AttachmentRules, SocketName);
}

void AActor::DetachFromActor(const FDetachmentTransformRules& DetachmentRules)
{
    if (RootComponent) RootComponent->DetachFromComponent(DetachmentRules);
}

AActor* AActor::GetAttachParentActor() const
{
    const USceneComponent* Parent = RootComponent ? RootComponent->GetAttachParent() : nullptr;
    // The parent is found through the root alone; attachments of the actor's other components do
    // not count.
    return Parent ? Parent->GetOwner() : nullptr;
}

void AActor::GetAttachedActors(std::vector<AActor*>& OutActors, bool bResetArray, bool bRecursivelyIncludeAttachedActors) const
{
    if (bResetArray) OutActors.clear();
    for (UActorComponent* Component : GetComponents())
    {
        const USceneComponent* Scene = Cast<USceneComponent>(Component);
        if (!Scene) continue;
        for (USceneComponent* Child : Scene->GetAttachChildren())
        {
            AActor* ChildOwner = Child ? Child->GetOwner() : nullptr;
            // Components are commonly attached to others of the same actor; those children are not
            // attached actors and are passed over.
            if (!IsValid(ChildOwner) || ChildOwner == this) continue;
            // An actor can be reached through several components but is listed once. This also
            // stops the recursion from entering an actor twice. Actors already in the caller's
            // array, when it is not reset, are neither added again nor descended into.
            if (std::find(OutActors.begin(), OutActors.end(), ChildOwner) != OutActors.end()) continue;
            OutActors.push_back(ChildOwner);
            // The nested call must not reset the array, or it would wipe what has been gathered so
            // far.
            if (bRecursivelyIncludeAttachedActors) ChildOwner->GetAttachedActors(OutActors, false, true);
        }
    }
}

// Bounds and camera

FBox AActor::GetComponentsBoundingBox(bool bNonColliding, bool /*bIncludeFromChildActors*/) const
{
    FBox Box;
    for (UActorComponent* Component : GetComponents())
    {
        const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
        if (!Primitive || !Primitive->IsRegistered()) continue;
        // With bNonColliding set, both colliding and non-colliding primitives count; without it,
        // only colliding ones. Unregistered ones are left out either way.
        if (bNonColliding || Primitive->IsCollisionEnabled()) Box += Primitive->Bounds.GetBox();
    }
    return Box;
}

void AActor::GetActorBounds(bool bOnlyCollidingComponents, FVector& Origin, FVector& BoxExtent, bool bIncludeFromChildActors) const
{
    // The two flags have opposite senses: asking for only colliding components means not including
    // non-colliding ones.
    const FBox Box = GetComponentsBoundingBox(!bOnlyCollidingComponents, bIncludeFromChildActors);
    if (Box.bIsValid)
    {
        Box.GetCenterAndExtents(Origin, BoxExtent);
    }
    else
    {
        // With no component to measure, both outputs are set to zero, so the caller never reads
        // leftovers. A zero extent can therefore mean that nothing was measured.
        Origin = FVector::ZeroVector;
        BoxExtent = FVector::ZeroVector;
    }
}

void AActor::CalcCamera(float DeltaTime, FMinimalViewInfo& OutResult)
{
    if (bFindCameraComponentWhenViewTarget)
    {
        for (UActorComponent* Component : GetComponents())
        {
            UCameraComponent* Camera = Cast<UCameraComponent>(Component);
            // The first active camera in component order decides the whole view. Inactive cameras
            // are skipped, so switching cameras is a matter of activating one and deactivating
            // those before it.
            if (Camera && Camera->IsActive())
            {
                Camera->GetCameraView(DeltaTime, OutResult);
                return;
            }
        }
    }
    // Only location and rotation are written on this path; the other fields of OutResult keep what
    // the caller put there.
    GetActorEyesViewPoint(OutResult.Location, OutResult.Rotation);
}

void AActor::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
    OutLocation = GetActorLocation();
    OutRotation = GetActorRotation();
}

// Life cycle

bool AActor::Destroy(bool /*bNetForce*/, bool /*bShouldModifyLevel*/)
{
    // A second call while destruction is under way reports success and does nothing, so listeners
    // may call Destroy again without starting it twice.
    if (bActorIsBeingDestroyed) return true;
    if (UWorld* World = GetWorld()) return World->DestroyActor(this);
    // Without a world there is no play to end: the components and the actor are only marked, and
    // neither EndPlay nor OnDestroyed is raised from here.
    bActorIsBeingDestroyed = true;
    MarkComponentsAsGarbage();
    MarkAsGarbage();
    return true;
}

void AActor::Destroyed()
{
    // Play ends first, so OnDestroyed listeners meet an actor whose components have ended play and
    // been uninitialised, and whose ticks are unregistered.
    RouteEndPlay(EEndPlayReason::Destroyed);
    OnDestroyed.Broadcast(this);
}

void AActor::BeginPlay()
{
    // Components are left out here because the loop below registers their ticks itself, and only
    // for those that are registered and have not begun play.
    RegisterAllActorTickFunctions(true, false);
    for (UActorComponent* Component : GetComponents())
    {
        if (!Component->IsRegistered() || Component->HasBegunPlay()) continue;
        Component->RegisterComponentTickFunctions(true);
        Component->BeginPlay();
    }
    // Set after the components have begun and before the script event, so the script sees an actor
    // in play with its components ready.
    bActorHasBegunPlay = true;
    if (GetClass()->HasAnyClassFlags(CLASS_CompiledFromBlueprint))
    {
        FFunctionCall Event(this, FName("ReceiveBeginPlay"));
        if (Event.IsValid()) Event.Invoke();
    }
}

void AActor::EndPlay(EEndPlayReason::Type EndPlayReason)
{
    if (!bActorHasBegunPlay) return;
    // Cleared before any callback, so a nested EndPlay from the script event or a listener returns
    // at once. Components end last and are still in play while those callbacks run.
    bActorHasBegunPlay = false;
    if (GetClass()->HasAnyClassFlags(CLASS_CompiledFromBlueprint))
    {
        FFunctionCall Event(this, FName("ReceiveEndPlay"));
        if (Event.IsValid()) Event.Invoke();
    }
    OnEndPlay.Broadcast(this, EndPlayReason);
    for (UActorComponent* Component : GetComponents())
    {
        if (Component->HasBegunPlay()) Component->EndPlay(EndPlayReason);
    }
}

void AActor::Tick(float DeltaSeconds)
{
    if (!GetClass()->HasAnyClassFlags(CLASS_CompiledFromBlueprint)) return;
    FFunctionCall Event(this, FName("ReceiveTick"));
    // The event is called only when the class has it and its DeltaSeconds parameter accepted the
    // value, so a script never ticks with an unset time.
    if (Event.IsValid() && Event.Parms().Set("DeltaSeconds", DeltaSeconds)) Event.Invoke();
}

void AActor::TickActor(float DeltaTime, ELevelTick /*TickType*/, FActorTickFunction& /*ThisTickFunction*/)
{
    Tick(DeltaTime);
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
    // Templates never tick, nor do actors that have not opted in through bCanEverTick; for them
    // the call has no effect.
    if (PrimaryActorTick.bCanEverTick && !IsTemplate()) PrimaryActorTick.SetTickFunctionEnable(bEnabled);
}

void AActor::AddTickPrerequisiteActor(AActor* PrerequisiteActor)
{
    // An actor is not made its own prerequisite, as its tick would then have to wait for itself.
    if (PrerequisiteActor && PrerequisiteActor != this) PrimaryActorTick.AddPrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
}

void AActor::AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent)
{
    if (PrerequisiteComponent) PrimaryActorTick.AddPrerequisite(PrerequisiteComponent, PrerequisiteComponent->PrimaryComponentTick);
}

void AActor::RemoveTickPrerequisiteActor(AActor* PrerequisiteActor)
{
    if (PrerequisiteActor) PrimaryActorTick.RemovePrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
}

void AActor::RegisterActorTickFunctions(bool bRegister)
{
    // Unregistering comes before the world check, so it also works for an actor that has lost its
    // world, as may be the case in BeginDestroy.
    if (!bRegister)
    {
        PrimaryActorTick.UnRegisterTickFunction();
        return;
    }
    UWorld* World = GetWorld();
    if (PrimaryActorTick.bCanEverTick && !IsTemplate() && World) PrimaryActorTick.RegisterTickFunction(World->GetTickTaskManager());
}

void AActor::RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents)
{
    RegisterActorTickFunctions(bRegister);
    if (!bDoComponents) return;
    for (UActorComponent* Component : GetComponents()) Component->RegisterComponentTickFunctions(bRegister);
}

void AActor::PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator)
{
    SetOwner(InOwner);
    Instigator = InInstigator;
    // Placed before the components are registered, so that they enter the world at the spawn
    // position rather than being moved there afterwards.
    if (RootComponent) RootComponent->SetRelativeTransform(SpawnTransform);
    RegisterAllComponents();
    PostActorCreated();
}

void AActor::FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform)
{
    if (bConstructed) return;
    // Set before the scripts run, so a nested call from a construction script returns at the top
    // instead of constructing twice.
    bConstructed = true;
    bDeferredSpawn = false;

    // Remembered to tell whether the scripts supplied a new root. Such a root has not had the
    // spawn transform: if there was none before and a script adds one, it differs from this null
    // and is placed below. A root that was kept is not placed a second time, which preserves
    // changes the scripts made to it.
    USceneComponent* const RootBefore = RootComponent;
    if (RootComponent && !bIsDefaultTransform) RootComponent->SetRelativeTransform(Transform);
    RunActorConstructionScripts(*this);
    if (!RootComponent)
    {
        // A script that made components without naming a root: the first unattached one is the root.
        for (UActorComponent* Component : GetComponents())
        {
            USceneComponent* Scene = Cast<USceneComponent>(Component);
            if (Scene && !Scene->GetAttachParent())
            {
                RootComponent = Scene;
                break;
            }
        }
    }
    if (RootComponent && RootComponent != RootBefore) RootComponent->SetRelativeTransform(Transform);
    OnConstruction(Transform);
    // Picks up the components made by the scripts and OnConstruction, which did not exist when
    // PostSpawnInitialize registered the first ones.
    RegisterAllComponents();

    UWorld* World = GetWorld();
    if (!World || bActorIsBeingDestroyed) return;
    // Initialising must come first, because DispatchBeginPlay refuses an actor that is not
    // initialised. In a world that has not reached these stages, the actor stays constructed and
    // waits for a later call.
    if (World->AreActorsInitialized()) InitializeComponentsForPlay();
    if (World->HasBegunPlay()) DispatchBeginPlay();
}

void AActor::InitializeComponentsForPlay()
{
    if (bActorInitialized || bActorIsBeingDestroyed) return;
    PreInitializeComponents();
    // The list is taken after PreInitializeComponents, so components registered there are
    // included. Each one is initialised before it is activated, so activation can rely on its
    // set-up.
    for (UActorComponent* Component : GetComponents())
    {
        if (!Component->IsRegistered()) continue;
        if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized()) Component->InitializeComponent();
        if (Component->bAutoActivate && !Component->IsActive()) Component->Activate(true);
    }
    // Set before PostInitializeComponents, so code called from there finds the actor initialised
    // and cannot start this a second time.
    bActorInitialized = true;
    PostInitializeComponents();
}

void AActor::DispatchBeginPlay()
{
    // bActorHasBegunPlay is set only late in BeginPlay; bActorBeginningPlay covers the time before
    // that, so a nested call cannot begin play twice.
    if (bActorHasBegunPlay || bActorBeginningPlay || bActorIsBeingDestroyed || !bActorInitialized) return;
    bActorBeginningPlay = true;
    BeginPlay();
    bActorBeginningPlay = false;
    // Destroying an actor inside its own BeginPlay waits until BeginPlay is over.
    if (bActorWantsDestroyDuringBeginPlay) Destroy();
}

void AActor::RouteEndPlay(EEndPlayReason::Type EndPlayReason)
{
    // EndPlay is skipped for an actor that never began play, but its components are still
    // uninitialised and its ticks unregistered, since both can happen before play. Components end
    // play before they are uninitialised.
    if (bActorHasBegunPlay) EndPlay(EndPlayReason);
    for (UActorComponent* Component : GetComponents())
    {
        if (Component->HasBeenInitialized()) Component->UninitializeComponent();
    }
    RegisterAllActorTickFunctions(false, true);
}

void AActor::MarkComponentsAsGarbage()
{
    // Works on the copy from GetComponents, as destroying a component may take it out of
    // OwnedComponents.
    for (UActorComponent* Component : GetComponents()) Component->DestroyComponent();
}

void AActor::BeginDestroy()
{
    // Covers actors dropped without RouteEndPlay: the tick must be gone before the object is.
    // Component ticks are not touched here.
    RegisterAllActorTickFunctions(false, false);
    Super::BeginDestroy();
}

// Construction scripts

namespace
{
    TClassScripts<AActor>& ConstructionScripts()
    {
        // Made on first use, so scripts may be registered from other files' static initialisers
        // whatever order those run in.
        static TClassScripts<AActor> Scripts;
        return Scripts;
    }
}

void SetActorConstructionScript(const UClass* ActorClass, FActorConstructionScript Script)
{
    ConstructionScripts().Set(ActorClass, std::move(Script));
}

void RunActorConstructionScripts(AActor& Actor)
{
    ConstructionScripts().Run(Actor);
}
