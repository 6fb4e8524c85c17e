#pragma once
// Weak object pointers: they answer null once their object is marked as
// garbage or deleted, and never keep it alive.

#include <cstdint>
#include <functional>

class UObject;

class FWeakObjectPtr
{
public:
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Object) { *this = Object; }
    FWeakObjectPtr& operator=(const UObject* Object);

    UObject* Get() const;
    bool IsValid() const { return Get() != nullptr; }
    // True when it was set to an object that has since died.
    bool IsStale() const { return ObjectIndex >= 0 && !Get(); }
    bool IsExplicitlyNull() const { return ObjectIndex < 0; }
    void Reset() { ObjectIndex = -1; ObjectSerialNumber = 0; }

    friend bool operator==(const FWeakObjectPtr& A, const FWeakObjectPtr& B)
    {
        return A.ObjectIndex == B.ObjectIndex && A.ObjectSerialNumber == B.ObjectSerialNumber;
    }
    size_t Hash() const { return std::hash<int64_t>{}((int64_t(ObjectIndex) << 32) ^ ObjectSerialNumber); }

private:
    int32_t ObjectIndex = -1;
    int32_t ObjectSerialNumber = 0;
};

// The typed form; same layout as FWeakObjectPtr, so reflection handles both alike.
template <class T>
class TWeakObjectPtr : public FWeakObjectPtr
{
public:
    TWeakObjectPtr() = default;
    TWeakObjectPtr(std::nullptr_t) {}
    TWeakObjectPtr(const T* Object) : FWeakObjectPtr(reinterpret_cast<const UObject*>(Object)) {}
    template <class U>
    TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : FWeakObjectPtr(Other)
    {
        static_assert(std::is_convertible_v<U*, T*>);
    }
    TWeakObjectPtr& operator=(const T* Object)
    {
        FWeakObjectPtr::operator=(reinterpret_cast<const UObject*>(Object));
        return *this;
    }

    T* Get() const { return static_cast<T*>(FWeakObjectPtr::Get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
};

template <class T>
struct std::hash<TWeakObjectPtr<T>>
{
    size_t operator()(const TWeakObjectPtr<T>& Ptr) const { return Ptr.Hash(); }
};
template <>
struct std::hash<FWeakObjectPtr>
{
    size_t operator()(const FWeakObjectPtr& Ptr) const { return Ptr.Hash(); }
};

static_assert(sizeof(TWeakObjectPtr<UObject>) == sizeof(FWeakObjectPtr));
