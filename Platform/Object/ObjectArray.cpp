/*
 * Keeps one slot for each registered object plus a lookup by outer and name, and changes both
 * together under one mutex. Add reuses a freed slot or appends one and stamps it with a fresh
 * serial number; Remove empties the slot and queues its index for reuse. A remembered index and
 * serial number therefore stop resolving once their object is removed, even when the slot is taken
 * again.
 */
#include "Object/ObjectArray.h"

#include "Object/Object.h"

FUObjectArray& FUObjectArray::Get()
{
    // Never destroyed: objects may outlive static destruction order.
    static FUObjectArray* Instance = new FUObjectArray();
    return *Instance;
}

void FUObjectArray::Add(UObject* Object)
{
    std::lock_guard Lock(Mutex);
    int32_t Index;
    if (!FreeIndices.empty())
    {
        Index = FreeIndices.back();
        FreeIndices.pop_back();
    }
    else
    {
        Index = static_cast<int32_t>(Items.size());
        Items.emplace_back();
    }
    Items[Index].Object = Object;
    Items[Index].SerialNumber = NextSerialNumber++;
    Object->InternalIndex = Index;
    ByName.emplace(FKey{Object->GetOuter(), Object->GetFName()}, Object);
}

void FUObjectArray::Remove(UObject* Object)
{
    std::lock_guard Lock(Mutex);
    const int32_t Index = Object->InternalIndex;
    // An object that was never added still has index -1 and stops here; one already removed stops
    // because its old slot is empty or holds another object.
    if (Index < 0 || Index >= static_cast<int32_t>(Items.size()) || Items[Index].Object != Object) return;
    Items[Index] = FItem{};
    FreeIndices.push_back(Index);
    // The key is rebuilt from the present outer and name, so both must be unchanged since Add for
    // the entry to be found.
    auto [First, Last] = ByName.equal_range(FKey{Object->GetOuter(), Object->GetFName()});
    for (auto It = First; It != Last; ++It)
    {
        if (It->second == Object)
        {
            ByName.erase(It);
            break;
        }
    }
}

UObject* FUObjectArray::GetObject(int32_t Index, int32_t SerialNumber) const
{
    std::lock_guard Lock(Mutex);
    if (Index < 0 || Index >= static_cast<int32_t>(Items.size())) return nullptr;
    const FItem& Item = Items[Index];
    return Item.SerialNumber == SerialNumber ? Item.Object : nullptr;
}

int32_t FUObjectArray::GetSerialNumber(int32_t Index) const
{
    std::lock_guard Lock(Mutex);
    return Index >= 0 && Index < static_cast<int32_t>(Items.size()) ? Items[Index].SerialNumber : 0;
}

UObject* FUObjectArray::FindByOuterAndName(const UObject* Outer, FName Name) const
{
    std::lock_guard Lock(Mutex);
    auto [First, Last] = ByName.equal_range(FKey{Outer, Name});
    for (auto It = First; It != Last; ++It)
    {
        // Garbage stays in the map until Remove, so a dying object can share its key with a live
        // one.
        if (!It->second->IsGarbage()) return It->second;
    }
    return nullptr;
}

std::vector<UObject*> FUObjectArray::Snapshot() const
{
    std::lock_guard Lock(Mutex);
    std::vector<UObject*> Out;
    Out.reserve(Items.size());
    for (const FItem& Item : Items)
    {
        if (Item.Object) Out.push_back(Item.Object);
    }
    return Out;
}
