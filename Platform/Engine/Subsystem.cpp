/*
 * Creates one instance of each concrete subsystem class under an outer object, finds them by class
 * and shuts them down in reverse. A subsystem can call InitializeDependency from its own
 * Initialize to have another one ready first.
 */
#include "Engine/Subsystem.h"

#include "Object/ObjectGlobals.h"

#include <algorithm>

IMPLEMENT_CLASS(USubsystem, "/Script/Engine", CLASS_Abstract)

void FSubsystemCollectionBase::Initialize(UObject* NewOuter)
{
    // A second call does nothing until Deinitialize clears Outer.
    if (Outer || !NewOuter) return;
    Outer = NewOuter;
    std::vector<UClass*> Classes;
    GetDerivedClasses(BaseType, Classes, true);
    for (UClass* Class : Classes)
    {
        if (!Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Deprecated)) AddAndInitialize(Class);
    }
}

USubsystem* FSubsystemCollectionBase::AddAndInitialize(UClass* SubsystemClass)
{
    // The lookup may return a derived instance, which must not stand in for the exact class here.
    if (USubsystem* Existing = GetSubsystemInternal(SubsystemClass); Existing && Existing->GetClass() == SubsystemClass) return Existing;
    // A dependency cycle gets nothing rather than looping.
    if (std::find(Initializing.begin(), Initializing.end(), SubsystemClass) != Initializing.end()) return nullptr;
    const USubsystem* Defaults = Cast<USubsystem>(SubsystemClass->GetDefaultObject());
    // The default object is asked, so a refusal costs no instance.
    if (!Defaults || !Defaults->ShouldCreateSubsystem(Outer)) return nullptr;

    USubsystem* Subsystem = NewObject<USubsystem>(Outer, SubsystemClass);
    if (!Subsystem) return nullptr;
    Initializing.push_back(SubsystemClass);
    Subsystem->Initialize(*this);
    Initializing.pop_back();
    // Added only after Initialize returns, so dependencies come earlier in the list: if A requests
    // B, the order is B, A and teardown runs A, B.
    Subsystems.push_back(Subsystem);
    return Subsystem;
}

USubsystem* FSubsystemCollectionBase::InitializeDependency(UClass* SubsystemClass)
{
    if (!Outer || !SubsystemClass || !SubsystemClass->IsChildOf(BaseType) || SubsystemClass->HasAnyClassFlags(CLASS_Abstract)) return nullptr;
    return AddAndInitialize(SubsystemClass);
}

void FSubsystemCollectionBase::Deinitialize()
{
    std::vector<USubsystem*> Old;
    // Emptying the member first means lookups during teardown find nothing.
    Old.swap(Subsystems);
    for (auto It = Old.rbegin(); It != Old.rend(); ++It)
    {
        (*It)->Deinitialize();
        (*It)->MarkAsGarbage();
    }
    Outer = nullptr;
}

USubsystem* FSubsystemCollectionBase::GetSubsystemInternal(const UClass* SubsystemClass) const
{
    // An exact match wins over a derived one, whatever the creation order.
    for (USubsystem* Subsystem : Subsystems)
    {
        if (Subsystem->GetClass() == SubsystemClass) return Subsystem;
    }
    for (USubsystem* Subsystem : Subsystems)
    {
        if (Subsystem->IsA(SubsystemClass)) return Subsystem;
    }
    return nullptr;
}
