#pragma once
// Iterating live objects by class: class default objects and objects marked
// as garbage are skipped. Objects made during the iteration are not visited.
//
//   for (AActor* Actor : TObjectRange<AActor>()) ...

#include "Object/ObjectGlobals.h"

#include <vector>

template <class T>
class TObjectRange
{
public:
    explicit TObjectRange(UClass* Class = T::StaticClass(), EObjectFlags ExcludeFlags = RF_ClassDefaultObject)
    {
        ForEachObjectOfClass(Class, [this](UObject* Object) { Objects.push_back(static_cast<T*>(Object)); }, true, ExcludeFlags);
    }

    class FIterator
    {
    public:
        FIterator(const std::vector<T*>& InObjects, size_t InIndex) : Objects(&InObjects), Index(InIndex) { Skip(); }
        T* operator*() const { return (*Objects)[Index]; }
        FIterator& operator++()
        {
            ++Index;
            Skip();
            return *this;
        }
        bool operator!=(const FIterator& Other) const { return Index != Other.Index; }

    private:
        // An object that died while iterating is not visited.
        void Skip()
        {
            while (Index < Objects->size() && !IsValid((*Objects)[Index])) ++Index;
        }
        const std::vector<T*>* Objects;
        size_t Index;
    };

    FIterator begin() const { return FIterator(Objects, 0); }
    FIterator end() const { return FIterator(Objects, Objects.size()); }

private:
    std::vector<T*> Objects;
};
