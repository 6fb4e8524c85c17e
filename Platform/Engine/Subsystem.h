#pragma once
// Subsystems: objects the engine makes for each world, game instance or
// local player, one per class.
//
// A collection of a base class (UWorldSubsystem, UGameInstanceSubsystem,
// ULocalPlayerSubsystem) makes, when initialised for its outer, one object of
// every live class derived from the base that is not abstract and whose
// default object's ShouldCreateSubsystem(Outer) agrees, in class order, and
// calls Initialize on each; a subsystem may ask for another first with
// Collection.InitializeDependency<T>(). Deinitialize runs in reverse order of
// initialisation, then the subsystems are marked as garbage.

#include "Object/Reflection.h"

#include <vector>

class FSubsystemCollectionBase;

class USubsystem : public UObject
{
    DECLARE_CLASS(USubsystem, UObject)

public:
    virtual bool ShouldCreateSubsystem(UObject* /*Outer*/) const { return true; }
    virtual void Initialize(FSubsystemCollectionBase& /*Collection*/) {}
    virtual void Deinitialize() {}
};

class FSubsystemCollectionBase
{
public:
    explicit FSubsystemCollectionBase(UClass* InBaseType) : BaseType(InBaseType) {}
    ~FSubsystemCollectionBase() = default;
    FSubsystemCollectionBase(const FSubsystemCollectionBase&) = delete;
    FSubsystemCollectionBase& operator=(const FSubsystemCollectionBase&) = delete;

    void Initialize(UObject* NewOuter);
    void Deinitialize();
    bool IsInitialized() const { return Outer != nullptr; }

    // Made and initialised now if it is not yet; null when the class is not
    // one of this collection's or it declines to be made.
    USubsystem* InitializeDependency(UClass* SubsystemClass);
    template <class T>
    T* InitializeDependency() { return static_cast<T*>(InitializeDependency(T::StaticClass())); }

    // The subsystem of that class (or derived from it).
    USubsystem* GetSubsystemInternal(const UClass* SubsystemClass) const;
    template <class T>
    T* GetSubsystem() const { return static_cast<T*>(GetSubsystemInternal(T::StaticClass())); }
    template <class T>
    std::vector<T*> GetSubsystemArray() const
    {
        std::vector<T*> Result;
        for (USubsystem* Subsystem : Subsystems)
        {
            if (Subsystem->IsA(T::StaticClass())) Result.push_back(static_cast<T*>(Subsystem));
        }
        return Result;
    }

private:
    USubsystem* AddAndInitialize(UClass* SubsystemClass);

    UClass* BaseType;
    UObject* Outer = nullptr;
    std::vector<USubsystem*> Subsystems;
    std::vector<UClass*> Initializing;
};

template <class TBase>
class FObjectSubsystemCollection : public FSubsystemCollectionBase
{
public:
    FObjectSubsystemCollection() : FSubsystemCollectionBase(TBase::StaticClass()) {}
};
