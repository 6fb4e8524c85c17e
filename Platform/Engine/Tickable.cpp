/*
 * Keeps one process-wide list of tickable objects: constructors append to it, destructors take
 * themselves out, and TickObjects walks it for one world. Tick may create or destroy objects, so
 * removal during a walk just nulls the slot, and the outermost walk erases the nulls at its end.
 */
#include "Engine/Tickable.h"

#include <algorithm>
#include <vector>

namespace
{
    struct FTickableRegistry
    {
        std::vector<FTickableGameObject*> Objects;
        // Number of TickObjects calls in progress; above 1 when a Tick starts another round.
        int Depth = 0;
    };

    // Never destroyed: objects may unregister during static destruction.
    FTickableRegistry& Registry()
    {
        static FTickableRegistry* Instance = new FTickableRegistry();
        return *Instance;
    }
}

FTickableGameObject::FTickableGameObject()
{
    Registry().Objects.push_back(this);
}

FTickableGameObject::~FTickableGameObject()
{
    FTickableRegistry& Tickables = Registry();
    if (Tickables.Depth > 0) std::replace(Tickables.Objects.begin(), Tickables.Objects.end(), this, static_cast<FTickableGameObject*>(nullptr));
    else std::erase(Tickables.Objects, this);
}

void FTickableGameObject::TickObjects(UWorld* World, ELevelTick /*TickType*/, bool bIsPaused, float DeltaSeconds)
{
    FTickableRegistry& Tickables = Registry();
    ++Tickables.Depth;
    // Fixed up front, so objects appended during the round wait; indexing also survives the vector
    // reallocating.
    const size_t Count = Tickables.Objects.size();
    for (size_t Index = 0; Index < Count; ++Index)
    {
        FTickableGameObject* Object = Tickables.Objects[Index];
        if (!Object || Object->GetTickableGameObjectWorld() != World) continue;
        const ETickableTickType Type = Object->GetTickableTickType();
        if (Type == ETickableTickType::Never || !Object->IsAllowedToTick()) continue;
        if (Type == ETickableTickType::Conditional && !Object->IsTickable()) continue;
        if (bIsPaused && !Object->IsTickableWhenPaused()) continue;
        Object->Tick(DeltaSeconds);
    }
    if (--Tickables.Depth == 0) std::erase(Tickables.Objects, static_cast<FTickableGameObject*>(nullptr));
}
