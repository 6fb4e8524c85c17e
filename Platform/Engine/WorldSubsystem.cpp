/*
 * Chooses which worlds get a subsystem and keeps the flag that IsAllowedToTick reads, so a
 * tickable one runs only between its Initialize and Deinitialize.
 */
#include "Engine/WorldSubsystem.h"

#include "Engine/World.h"

IMPLEMENT_CLASS(UWorldSubsystem, "/Script/Engine", CLASS_Abstract)
IMPLEMENT_CLASS(UTickableWorldSubsystem, "/Script/Engine", CLASS_Abstract)

bool UWorldSubsystem::ShouldCreateSubsystem(UObject* Outer) const
{
    if (!Super::ShouldCreateSubsystem(Outer)) return false;
    const UWorld* World = Cast<UWorld>(Outer);
    // An Outer that is no UWorld casts to null and gets no subsystem.
    return World && DoesSupportWorldType(World->WorldType);
}

bool UWorldSubsystem::DoesSupportWorldType(EWorldType::Type WorldType) const
{
    return WorldType == EWorldType::Game || WorldType == EWorldType::Editor || WorldType == EWorldType::PIE;
}

UWorld* UWorldSubsystem::GetWorld() const
{
    return Cast<UWorld>(GetOuter());
}

void UTickableWorldSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    Super::Initialize(Collection);
    bInitialized = true;
}

void UTickableWorldSubsystem::Deinitialize()
{
    bInitialized = false;
    Super::Deinitialize();
}

ETickableTickType UTickableWorldSubsystem::GetTickableTickType() const
{
    // Templates never tick; for an instance the decision falls to IsAllowedToTick.
    return IsTemplate() ? ETickableTickType::Never : ETickableTickType::Conditional;
}
