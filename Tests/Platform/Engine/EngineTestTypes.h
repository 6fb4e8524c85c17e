#pragma once
// Actors, components and subsystems that write what happens to them into
// one shared journal, for the engine tests.

#include "Engine/Actor.h"
#include "Engine/SceneComponent.h"
#include "Engine/WorldSubsystem.h"
#include "Engine/GameInstanceSubsystem.h"

#include <string>
#include <vector>

// Entries like "A:BeginPlay", "A.Part:Tick 0.25".
std::vector<std::string>& Journal();

class URecordingComponent : public USceneComponent
{
    DECLARE_CLASS(URecordingComponent, USceneComponent)
public:
    URecordingComponent();
    void BeginPlay() override;
    void EndPlay(EEndPlayReason::Type Reason) override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};

class ARecordingActor : public AActor
{
    DECLARE_CLASS(ARecordingActor, AActor)
public:
    ARecordingActor();
    static void BindMembers(TClassBuilder<ARecordingActor>& B);

    int32_t Setting = 0;
    // Journal entries also record Tick's delta when set.
    bool bJournalDeltas = false;
    bool bDestroyInBeginPlay = false;
    URecordingComponent* Part = nullptr;

    void PostActorCreated() override;
    void OnConstruction(const FTransform& Transform) override;
    void PostInitializeComponents() override;
    void BeginPlay() override;
    void EndPlay(EEndPlayReason::Type Reason) override;
    void Tick(float DeltaSeconds) override;
};

// Made for every world type the default filter allows.
class UJournalWorldSubsystem : public UWorldSubsystem
{
    DECLARE_CLASS(UJournalWorldSubsystem, UWorldSubsystem)
public:
    void Initialize(FSubsystemCollectionBase& Collection) override;
    void Deinitialize() override;
};

// Game and play-in-editor worlds only; counts its ticks.
class UGameOnlyTickableSubsystem : public UTickableWorldSubsystem
{
    DECLARE_CLASS(UGameOnlyTickableSubsystem, UTickableWorldSubsystem)
public:
    bool DoesSupportWorldType(EWorldType::Type WorldType) const override;
    void Tick(float DeltaTime) override;
    int32_t Ticks = 0;
    double TickedSeconds = 0.0;
};

class UJournalGameInstanceSubsystem : public UGameInstanceSubsystem
{
    DECLARE_CLASS(UJournalGameInstanceSubsystem, UGameInstanceSubsystem)
public:
    void Initialize(FSubsystemCollectionBase& Collection) override;
    void Deinitialize() override;
};

// Journal entries that begin with Prefix.
std::vector<std::string> JournalOf(const std::string& Prefix);
