#pragma once
// UActorComponent: a part of an actor that can tick, be activated and take
// part in play.
//
// A component made inside an actor (CreateDefaultSubobject in its
// constructor, or NewObject with the actor as outer) joins the actor's
// components at once. Registration ties it to the owner's world (spawning
// registers every component; one added later calls RegisterComponent);
// OnRegister / OnUnregister are where the areas that draw or collide hook
// in. When the owner begins play, every registered component begins play and
// its tick function is registered; a component registered later catches up
// at once. Components with bAutoActivate are activated when their actor's
// components initialise. DestroyComponent ends play, unregisters, leaves the
// owner and marks the component as garbage.

#include "Engine/TickFunction.h"
#include "Object/Reflection.h"

#include <vector>

class AActor;
class UWorld;

class UActorComponent : public UObject
{
    DECLARE_CLASS(UActorComponent, UObject)

public:
    UActorComponent();
    static void BindMembers(TClassBuilder<UActorComponent>& B);

    FActorComponentTickFunction PrimaryComponentTick;
    std::vector<FName> ComponentTags;
    bool bAutoActivate = false;
    bool bWantsInitializeComponent = false;

    AActor* GetOwner() const { return OwnerPrivate; }
    template <class T>
    T* GetOwner() const { return Cast<T>(GetOwnerObject()); }
    UWorld* GetWorld() const override;
    bool ComponentHasTag(FName Tag) const;

    // Registration with the owner's world.
    void RegisterComponent();
    void RegisterComponentWithWorld(UWorld* World);
    void UnregisterComponent();
    bool IsRegistered() const { return bRegistered; }

    void DestroyComponent(bool bPromoteChildren = false);
    bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

    virtual void Activate(bool bReset = false);
    virtual void Deactivate();
    void SetActive(bool bNewActive, bool bReset = false);
    void ToggleActive() { SetActive(!bIsActive); }
    bool IsActive() const { return bIsActive; }

    virtual void InitializeComponent();
    virtual void UninitializeComponent();
    bool HasBeenInitialized() const { return bHasBeenInitialized; }

    virtual void BeginPlay();
    virtual void EndPlay(EEndPlayReason::Type Reason);
    bool HasBegunPlay() const { return bHasBegunPlay; }

    virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
    void SetComponentTickEnabled(bool bEnabled);
    bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }
    void SetComponentTickInterval(float TickInterval) { PrimaryComponentTick.UpdateTickIntervalAndCoolDown(TickInterval); }
    float GetComponentTickInterval() const { return PrimaryComponentTick.TickInterval; }
    void AddTickPrerequisiteActor(AActor* PrerequisiteActor);
    void RemoveTickPrerequisiteActor(AActor* PrerequisiteActor);
    void AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent);
    // Registers (or unregisters) the tick function with the owner's world, when it can ever tick.
    virtual void RegisterComponentTickFunctions(bool bRegister);

    void PostInitProperties() override;
    void BeginDestroy() override;

protected:
    virtual void OnRegister() {}
    virtual void OnUnregister() {}
    virtual void OnComponentDestroyed(bool /*bDestroyingHierarchy*/) {}

private:
    friend class AActor;
    UObject* GetOwnerObject() const;

    AActor* OwnerPrivate = nullptr;
    bool bRegistered = false;
    bool bIsActive = false;
    bool bHasBeenInitialized = false;
    bool bHasBegunPlay = false;
    bool bIsBeingDestroyed = false;
};
