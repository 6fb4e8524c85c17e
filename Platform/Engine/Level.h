#pragma once
// ULevel: the actors of a world, in the order they were spawned. A world has
// one level here, its persistent level; actors live inside it.

#include "Object/Reflection.h"

#include <vector>

class AActor;
class UWorld;

class ULevel : public UObject
{
    DECLARE_CLASS(ULevel, UObject)

public:
    static void BindMembers(TClassBuilder<ULevel>& B);

    // Entries of destroyed actors are removed; entries the collector cleared are null.
    std::vector<AActor*> Actors;
    UWorld* OwningWorld = nullptr;

    UWorld* GetWorld() const override { return OwningWorld; }
};
