#pragma once
// FScriptArray: the storage of an array whose element type is only known at
// run time (arrays declared by run-time classes and structures). The element
// property constructs, copies and destroys the elements.

#include <cstddef>
#include <cstdint>

class FProperty;

class FScriptArray
{
public:
    FScriptArray() = default;
    FScriptArray(const FScriptArray&) = delete;
    FScriptArray& operator=(const FScriptArray&) = delete;
    ~FScriptArray();

    int32_t Num() const { return Count; }
    std::byte* GetData() const { return Data; }

    // All operations take the element property, which the array does not store.
    void Resize(const FProperty& Element, int32_t NewCount);
    void Insert(const FProperty& Element, int32_t Index, int32_t HowMany);
    void Remove(const FProperty& Element, int32_t Index, int32_t HowMany);
    void Empty(const FProperty& Element);
    void CopyFrom(const FProperty& Element, const FScriptArray& Other);
    // Frees the storage; elements must already be destroyed (Empty does both).
    void Release();

private:
    void Reserve(const FProperty& Element, int32_t Capacity);

    std::byte* Data = nullptr;
    int32_t Count = 0;
    int32_t Capacity = 0;
};
