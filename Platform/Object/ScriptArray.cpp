/*
 * Keeps a growable block of raw memory whose elements are handled solely through the element
 * property that the caller passes in. Slots below Count hold constructed values and slots from
 * Count up to Capacity are raw memory. Insert, Remove, Empty and CopyFrom go through Resize, which
 * keeps that rule. The same element type must be passed on every call, and Empty must run before
 * destruction or the elements are never destroyed.
 */
#include "Object/ScriptArray.h"

#include "Object/Property.h"

#include <cstdlib>
#include <new>

namespace
{
    size_t Stride(const FProperty& Element) { return static_cast<size_t>(Element.GetSize()); }

    // Every element type we store is aligned to at most max_align_t.
    constexpr std::align_val_t StorageAlignment{alignof(std::max_align_t)};
}

FScriptArray::~FScriptArray()
{
    // The owner empties the array (it knows the element type); only storage is left.
    Release();
}

void FScriptArray::Release()
{
    // Storage comes from the aligned new in Reserve, so it must go back through the aligned
    // delete.
    if (Data) ::operator delete(Data, StorageAlignment);
    Data = nullptr;
    Count = Capacity = 0;
}

void FScriptArray::Reserve(const FProperty& Element, int32_t NewCapacity)
{
    if (NewCapacity <= Capacity) return;
    auto* NewData = static_cast<std::byte*>(::operator new(static_cast<size_t>(NewCapacity) * Stride(Element), StorageAlignment));
    // Elements are copied, never moved bytewise: strings and containers point into themselves.
    for (int32_t I = 0; I < Count; ++I)
    {
        std::byte* To = NewData + I * Stride(Element);
        std::byte* From = Data + I * Stride(Element);
        // The new memory is raw, and CopyValue needs a constructed target.
        Element.InitializeValue(To);
        Element.CopyValue(To, From);
        Element.DestroyValue(From);
    }
    if (Data) ::operator delete(Data, StorageAlignment);
    Data = NewData;
    Capacity = NewCapacity;
}

void FScriptArray::Resize(const FProperty& Element, int32_t NewCount)
{
    if (NewCount < 0) NewCount = 0;
    // Growth at least doubles: from capacity 4, asking for 5 gives 8, and asking for 20 gives
    // exactly 20. Shrinking keeps the storage.
    if (NewCount > Capacity) Reserve(Element, NewCount > Capacity * 2 ? NewCount : Capacity * 2);
    for (int32_t I = Count; I < NewCount; ++I) Element.InitializeValue(Data + I * Stride(Element));
    for (int32_t I = NewCount; I < Count; ++I) Element.DestroyValue(Data + I * Stride(Element));
    Count = NewCount;
}

void FScriptArray::Insert(const FProperty& Element, int32_t Index, int32_t HowMany)
{
    if (HowMany <= 0 || Index < 0 || Index > Count) return;
    const int32_t OldCount = Count;
    // With 5 elements, inserting 2 at index 1 makes 7 slots; then 4 goes to 6, 3 to 5, 2 to 4 and
    // 1 to 3.
    Resize(Element, Count + HowMany);
    // Shift the tail up by copying from the end, then reset the opened slots.
    for (int32_t I = OldCount - 1; I >= Index; --I)
    {
        Element.CopyValue(Data + (I + HowMany) * Stride(Element), Data + I * Stride(Element));
    }
    for (int32_t I = Index; I < Index + HowMany; ++I)
    {
        std::byte* Slot = Data + I * Stride(Element);
        Element.DestroyValue(Slot);
        Element.InitializeValue(Slot);
    }
}

void FScriptArray::Remove(const FProperty& Element, int32_t Index, int32_t HowMany)
{
    if (HowMany <= 0 || Index < 0 || Index + HowMany > Count) return;
    // Removing 2 of 5 at index 1 copies 3 to 1 and 4 to 2; Resize then destroys slots 3 and 4.
    for (int32_t I = Index; I + HowMany < Count; ++I)
    {
        Element.CopyValue(Data + I * Stride(Element), Data + (I + HowMany) * Stride(Element));
    }
    Resize(Element, Count - HowMany);
}

void FScriptArray::Empty(const FProperty& Element)
{
    Resize(Element, 0);
    Release();
}

void FScriptArray::CopyFrom(const FProperty& Element, const FScriptArray& Other)
{
    if (&Other == this) return;
    Resize(Element, Other.Count);
    for (int32_t I = 0; I < Count; ++I)
    {
        Element.CopyValue(Data + I * Stride(Element), Other.Data + I * Stride(Element));
    }
}
