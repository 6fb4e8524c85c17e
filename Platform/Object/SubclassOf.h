#pragma once
// TSubclassOf<T>: a class pointer that only holds T or a class derived from it.

#include "Object/Class.h"

template <class T>
class TSubclassOf
{
public:
    TSubclassOf() = default;
    TSubclassOf(std::nullptr_t) {}
    TSubclassOf(UClass* InClass) : Class(InClass && InClass->IsChildOf(T::StaticClass()) ? InClass : nullptr) {}

    UClass* Get() const { return Class; }
    UClass* operator->() const { return Class; }
    operator UClass*() const { return Class; }
    T* GetDefaultObject() const { return Class ? static_cast<T*>(Class->GetDefaultObject()) : nullptr; }

    friend bool operator==(const TSubclassOf& A, const TSubclassOf& B) { return A.Class == B.Class; }

private:
    UClass* Class = nullptr;
};
