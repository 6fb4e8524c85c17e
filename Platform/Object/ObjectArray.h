#pragma once
// The table of every live object: stable indices with serial numbers (for
// weak pointers) and the lookup of objects by outer and name. Internal to the
// object system; use ObjectGlobals.h and ObjectIterator.h.

#include "Core/Name.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

class UObject;

class FUObjectArray
{
public:
    static FUObjectArray& Get();

    void Add(UObject* Object);
    void Remove(UObject* Object);

    UObject* GetObject(int32_t Index, int32_t SerialNumber) const;
    int32_t GetSerialNumber(int32_t Index) const;
    UObject* FindByOuterAndName(const UObject* Outer, FName Name) const;

    // A copy of the live objects, in index order.
    std::vector<UObject*> Snapshot() const;

private:
    struct FItem
    {
        UObject* Object = nullptr;
        int32_t SerialNumber = 0;
    };
    struct FKey
    {
        const UObject* Outer;
        FName Name;
        bool operator==(const FKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
    };
    struct FKeyHash
    {
        size_t operator()(const FKey& Key) const { return std::hash<const void*>{}(Key.Outer) ^ (std::hash<FName>{}(Key.Name) * 31); }
    };

    mutable std::mutex Mutex;
    std::vector<FItem> Items;
    std::vector<int32_t> FreeIndices;
    int32_t NextSerialNumber = 1;
    std::unordered_multimap<FKey, UObject*, FKeyHash> ByName;
};
