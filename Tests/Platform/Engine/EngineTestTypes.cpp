/*
 * Supplies the actor, component and subsystems that engine tests observe, and the shared journal
 * they write to. The recording classes call Super in each callback and append one line, so a test
 * can compare the order of events as text. Start-up callbacks record after Super and end-of-life
 * callbacks before it, which fixes the order seen between an actor and its part. The tickable
 * subsystem keeps counters instead of lines.
 */
#include "EngineTestTypes.h"

#include "Core/StringUtil.h"
#include "Engine/World.h"

IMPLEMENT_CLASS(URecordingComponent, "/Script/EngineTests", CLASS_None)
IMPLEMENT_CLASS(ARecordingActor, "/Script/EngineTests", CLASS_None)
IMPLEMENT_CLASS(UJournalWorldSubsystem, "/Script/EngineTests", CLASS_None)
IMPLEMENT_CLASS(UGameOnlyTickableSubsystem, "/Script/EngineTests", CLASS_None)
IMPLEMENT_CLASS(UJournalGameInstanceSubsystem, "/Script/EngineTests", CLASS_None)

std::vector<std::string>& Journal()
{
    // Created on first use and shared by all callers; entries stay until a caller clears them.
    static std::vector<std::string> Entries;
    return Entries;
}

std::vector<std::string> JournalOf(const std::string& Prefix)
{
    std::vector<std::string> Found;
    for (const std::string& Entry : Journal())
    {
        // With position 0, rfind tests the start alone. A prefix is not a whole name: A matches
        // A.Part:Tick and would match Abc:Tick too.
        if (Entry.rfind(Prefix, 0) == 0) Found.push_back(Entry);
    }
    return Found;
}

namespace
{
    std::string NameOf(const UObject* Object)
    {
        const UObject* Outer = Object->GetOuter();
        // A component gets its owner's name in front, as in A.Part, since Part alone would be the
        // same for each actor.
        if (Cast<URecordingComponent>(Object) && Outer) return Outer->GetName() + "." + Object->GetName();
        return Object->GetName();
    }

    const char* ReasonName(EEndPlayReason::Type Reason)
    {
        switch (Reason)
        {
        case EEndPlayReason::Destroyed: return "Destroyed";
        case EEndPlayReason::LevelTransition: return "LevelTransition";
        case EEndPlayReason::EndPlayInEditor: return "EndPlayInEditor";
        case EEndPlayReason::RemovedFromWorld: return "RemovedFromWorld";
        case EEndPlayReason::Quit: return "Quit";
        }
        // Reached for a value outside the named reasons, so the result is never null.
        return "?";
    }
}

URecordingComponent::URecordingComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
}

void URecordingComponent::BeginPlay()
{
    Super::BeginPlay();
    Journal().push_back(NameOf(this) + ":BeginPlay");
}

void URecordingComponent::EndPlay(EEndPlayReason::Type Reason)
{
    Journal().push_back(NameOf(this) + ":EndPlay " + ReasonName(Reason));
    Super::EndPlay(Reason);
}

void URecordingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    Journal().push_back(NameOf(this) + ":Tick");
}

ARecordingActor::ARecordingActor()
{
    PrimaryActorTick.bCanEverTick = true;
    Part = CreateDefaultSubobject<URecordingComponent>("Part");
    // The root holds the actor's transform; without one the spawn location would have nowhere to
    // be kept.
    SetRootComponent(Part);
}

void ARecordingActor::BindMembers(TClassBuilder<ARecordingActor>& B)
{
    B.Property<&ARecordingActor::Setting>("Setting");
}

void ARecordingActor::PostActorCreated()
{
    Super::PostActorCreated();
    Journal().push_back(NameOf(this) + ":PostActorCreated");
}

void ARecordingActor::OnConstruction(const FTransform& Transform)
{
    Super::OnConstruction(Transform);
    // Setting is read at this moment, so the entry shows whether a value set before FinishSpawning
    // arrived in time.
    Journal().push_back(NameOf(this) + Printf(":OnConstruction %d", Setting));
}

void ARecordingActor::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    Journal().push_back(NameOf(this) + ":PostInitializeComponents");
}

void ARecordingActor::BeginPlay()
{
    Super::BeginPlay();
    // The entry below is still written after Destroy, and the EndPlay entries follow it, as the
    // end of play waits for BeginPlay to return.
    if (bDestroyInBeginPlay) Destroy();
    Journal().push_back(NameOf(this) + ":BeginPlay");
}

void ARecordingActor::EndPlay(EEndPlayReason::Type Reason)
{
    Journal().push_back(NameOf(this) + ":EndPlay " + ReasonName(Reason));
    Super::EndPlay(Reason);
}

void ARecordingActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    // With bJournalDeltas a step of 0.25 gives ":Tick 0.250"; otherwise the time is left out and
    // the entry is the same for any step.
    Journal().push_back(NameOf(this) + (bJournalDeltas ? Printf(":Tick %.3f", DeltaSeconds) : std::string(":Tick")));
}

void UJournalWorldSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    Super::Initialize(Collection);
    Journal().push_back("Subsystem:Initialize " + GetWorld()->GetName());
}

void UJournalWorldSubsystem::Deinitialize()
{
    // Written before Super, while the subsystem is still set up and its world's name can be read.
    Journal().push_back("Subsystem:Deinitialize " + GetWorld()->GetName());
    Super::Deinitialize();
}

bool UGameOnlyTickableSubsystem::DoesSupportWorldType(EWorldType::Type WorldType) const
{
    // Refuses the other world types, such as editor worlds, so the counters below advance just for
    // worlds in play.
    return WorldType == EWorldType::Game || WorldType == EWorldType::PIE;
}

void UGameOnlyTickableSubsystem::Tick(float DeltaTime)
{
    ++Ticks;
    TickedSeconds += DeltaTime;
}

void UJournalGameInstanceSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    Super::Initialize(Collection);
    Journal().push_back("GameInstanceSubsystem:Initialize");
}

void UJournalGameInstanceSubsystem::Deinitialize()
{
    Journal().push_back("GameInstanceSubsystem:Deinitialize");
    Super::Deinitialize();
}
