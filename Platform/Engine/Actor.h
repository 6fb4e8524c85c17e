#pragma once
// AActor: an object placed in a world, made of components.
//
// Actors are made with UWorld::SpawnActor and removed with Destroy. Their
// place is their root component's; an actor without a root sits at the
// origin and cannot move. Life cycle, in order: the constructor (default
// components with CreateDefaultSubobject), PostActorCreated, construction
// (the class's construction scripts, then OnConstruction), component
// initialisation (PreInitializeComponents, auto-activation,
// PostInitializeComponents) once the world's actors are initialised,
// BeginPlay once the world has begun play (components first, then the actor
// registers its tick), Tick every frame while enabled, EndPlay (the
// actor's own, then its components'), and Destroyed.
// Subclasses call Super:: in every override of these. A class defined by
// content hears three of them as its Blueprint events: its function
// "ReceiveBeginPlay" (no parameters) runs at the end of BeginPlay,
// "ReceiveTick" (DeltaSeconds: float) in every Tick, and "ReceiveEndPlay"
// (no parameters) first in EndPlay.
//
// Destroy ends play, detaches attached actors (they keep their world place),
// destroys the components and marks the actor as garbage: weak pointers read
// null at once, iteration skips it, and the collector deletes it later.

#include "Core/Delegate.h"
#include "Engine/ActorComponent.h"
#include "Engine/CameraTypes.h"
#include "Engine/HitResult.h"
#include "Math/Box.h"
#include "Math/Transform.h"
#include "Object/MathStructs.h"

#include <functional>
#include <vector>

class APawn;
class ULevel;
class USceneComponent;
class UWorld;

class AActor : public UObject
{
    DECLARE_CLASS(AActor, UObject)

public:
    AActor();
    static void BindMembers(TClassBuilder<AActor>& B);

    FActorTickFunction PrimaryActorTick;
    std::vector<FName> Tags;
    // When a view target, look through the first active camera component.
    bool bFindCameraComponentWhenViewTarget = true;

    TMulticastDelegate<void(AActor*, EEndPlayReason::Type)> OnEndPlay;
    TMulticastDelegate<void(AActor*)> OnDestroyed;

    UWorld* GetWorld() const override;
    ULevel* GetLevel() const;

    // Components
    USceneComponent* GetRootComponent() const { return RootComponent; }
    bool SetRootComponent(USceneComponent* NewRootComponent);
    // Live components in the order they were made.
    std::vector<UActorComponent*> GetComponents() const;
    template <class T>
    void GetComponents(std::vector<T*>& OutComponents) const
    {
        OutComponents.clear();
        for (UActorComponent* Component : GetComponents())
        {
            if (T* Typed = Cast<T>(Component)) OutComponents.push_back(Typed);
        }
    }
    UActorComponent* FindComponentByClass(const UClass* ComponentClass) const;
    template <class T>
    T* FindComponentByClass() const { return static_cast<T*>(FindComponentByClass(T::StaticClass())); }
    UActorComponent* GetComponentByClass(const UClass* ComponentClass) const { return FindComponentByClass(ComponentClass); }
    void AddOwnedComponent(UActorComponent* Component);
    void RemoveOwnedComponent(UActorComponent* Component);
    void RegisterAllComponents();
    void UnregisterAllComponents();

    // Transform
    FTransform GetActorTransform() const;
    FVector GetActorLocation() const;
    FRotator GetActorRotation() const;
    FQuat GetActorQuat() const;
    FVector GetActorScale3D() const;
    FVector GetActorForwardVector() const;
    FVector GetActorRightVector() const;
    FVector GetActorUpVector() const;
    // False without a root component (or when a Static root may not move).
    bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    bool SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport = ETeleportType::None);
    bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
    bool SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    bool SetActorLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetActorScale3D(const FVector& NewScale3D);
    void SetActorRelativeLocation(const FVector& NewRelativeLocation);
    void SetActorRelativeRotation(const FRotator& NewRelativeRotation);
    void SetActorRelativeScale3D(const FVector& NewRelativeScale);
    FVector GetActorRelativeScale3D() const;
    void AddActorWorldOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddActorWorldRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddActorLocalOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddActorLocalRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

    // Visibility, collision, tags
    virtual void SetActorHiddenInGame(bool bNewHidden);
    bool IsHidden() const { return bHidden; }
    // Off: none of its components' bodies answer queries (their own settings are kept).
    void SetActorEnableCollision(bool bNewActorEnableCollision);
    bool GetActorEnableCollision() const { return bActorEnableCollision; }
    bool ActorHasTag(FName Tag) const;

    // Ownership
    AActor* GetOwner() const { return Owner; }
    virtual void SetOwner(AActor* NewOwner);
    APawn* GetInstigator() const { return Instigator; }
    void SetInstigator(APawn* InInstigator) { Instigator = InInstigator; }

    // Attachment (of the root component)
    bool AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
    bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
    void DetachFromActor(const FDetachmentTransformRules& DetachmentRules);
    AActor* GetAttachParentActor() const;
    // Actors whose root is attached to one of this actor's components.
    void GetAttachedActors(std::vector<AActor*>& OutActors, bool bResetArray = true, bool bRecursivelyIncludeAttachedActors = false) const;

    // The box around the actor's registered primitive components (only the
    // colliding ones if asked); zero origin and extent when there is none.
    void GetActorBounds(bool bOnlyCollidingComponents, FVector& Origin, FVector& BoxExtent, bool bIncludeFromChildActors = false) const;
    FBox GetComponentsBoundingBox(bool bNonColliding = false, bool bIncludeFromChildActors = false) const;

    // What this actor shows as a view target.
    virtual void CalcCamera(float DeltaTime, FMinimalViewInfo& OutResult);
    virtual void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const;

    // Life cycle
    bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
    bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
    bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
    bool IsActorInitialized() const { return bActorInitialized; }
    virtual void PostActorCreated() {}
    virtual void OnConstruction(const FTransform& /*Transform*/) {}
    virtual void PreInitializeComponents() {}
    virtual void PostInitializeComponents() {}
    virtual void BeginPlay();
    virtual void EndPlay(EEndPlayReason::Type EndPlayReason);
    virtual void Tick(float DeltaSeconds);
    virtual void Destroyed();

    // Ticking
    void SetActorTickEnabled(bool bEnabled);
    bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }
    void SetActorTickInterval(float TickInterval) { PrimaryActorTick.UpdateTickIntervalAndCoolDown(TickInterval); }
    float GetActorTickInterval() const { return PrimaryActorTick.TickInterval; }
    void AddTickPrerequisiteActor(AActor* PrerequisiteActor);
    void AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent);
    void RemoveTickPrerequisiteActor(AActor* PrerequisiteActor);
    virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
    virtual void RegisterActorTickFunctions(bool bRegister);
    void RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents);

    // Steps the world runs; not for other callers.
    void PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator);
    void FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform = false);
    bool IsDeferredSpawn() const { return bDeferredSpawn; }
    void InitializeComponentsForPlay();
    void DispatchBeginPlay();
    void RouteEndPlay(EEndPlayReason::Type EndPlayReason);
    void MarkComponentsAsGarbage();
    void BeginDestroy() override;

protected:
    USceneComponent* RootComponent = nullptr;

private:
    friend class UWorld;
    bool MoveRoot(const std::function<void(USceneComponent&)>& Move);

    std::vector<UActorComponent*> OwnedComponents;
    AActor* Owner = nullptr;
    APawn* Instigator = nullptr;
    bool bHidden = false;
    bool bActorEnableCollision = true;
    bool bActorIsBeingDestroyed = false;
    bool bActorHasBegunPlay = false;
    bool bActorBeginningPlay = false;
    bool bActorWantsDestroyDuringBeginPlay = false;
    bool bActorInitialized = false;
    bool bDeferredSpawn = false;
    bool bConstructed = false;
};

// Construction scripts: what a class defined by content builds into every
// actor of it when spawned (its components, mostly), run before
// OnConstruction, base classes first.
using FActorConstructionScript = std::function<void(AActor& Actor)>;
void SetActorConstructionScript(const UClass* ActorClass, FActorConstructionScript Script);
void RunActorConstructionScripts(AActor& Actor);
