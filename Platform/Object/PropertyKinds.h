/*
 * Declares property classes that create, copy, compare, print and destroy values known only as
 * void pointers, so generic code can handle a member without its C++ type. InitializeValue
 * constructs in raw memory and must come first, CopyValue writes to a value that already exists,
 * and DestroyValue ends its life. The array, map and set bases own the properties of their
 * contents and leave the storage to subclasses through pure virtual functions. FScriptArrayHelper
 * ties an array property to one array, and CastField recovers the kind class from a general
 * FProperty.
 */
#pragma once
// The property kinds beyond plain values: enumerations, structures, object,
// weak, soft and class references, arrays, maps, sets and dynamic delegates.
//
// Types named by a property (its structure, class or enumeration) are given as
// getters and looked up on first use, so two classes may refer to each other.

#include "Object/Property.h"
#include "Object/ScriptArray.h"
#include "Object/ScriptDelegate.h"
#include "Object/SoftObjectPtr.h"
#include "Object/WeakObjectPtr.h"

#include <memory>
#include <vector>

// The getters below need no more than pointers to these types, so declarations are enough and this
// header does not include their definitions.
class UClass;
class UEnum;
class UFunction;
class UScriptStruct;

using FClassGetter = UClass* (*)();
using FStructGetter = UScriptStruct* (*)();
using FEnumGetter = UEnum* (*)();
using FFunctionGetter = UFunction* (*)();

// An enumeration stored in an integer of its underlying size.
class FEnumProperty : public FProperty
{
public:
    // The underlying property must not be null: its size and alignment become those of the enum.
    // The base class is initialised before the members, so both are read before the pointer is
    // moved away.
    FEnumProperty(FEnumGetter InEnum, std::unique_ptr<FProperty> InUnderlying);
    // The getter runs on each call and is not tested for null, so a property needs a valid getter
    // from the start.
    UEnum* GetEnum() const { return EnumGetter(); }
    const FProperty& GetUnderlyingProperty() const { return *Underlying; }
    int64_t GetValue(const void* Value) const;
    void SetValue(void* Value, int64_t NewValue) const;

    // Storage is that of the plain integer, so creating, copying and comparing are left to the
    // underlying property. The enumeration itself matters just for names and type matching.
    void InitializeValue(void* Dest) const override { Underlying->InitializeValue(Dest); }
    void DestroyValue(void* Dest) const override { Underlying->DestroyValue(Dest); }
    void CopyValue(void* Dest, const void* Src) const override { Underlying->CopyValue(Dest, Src); }
    bool Identical(const void* A, const void* B) const override { return Underlying->Identical(A, B); }
    std::string ExportText(const void* Value) const override;
    std::string GetCPPType() const override;
    bool SameType(const FProperty& Other) const override;

private:
    FEnumGetter EnumGetter;
    std::unique_ptr<FProperty> Underlying;
};

// A struct held by value inside its container. The UScriptStruct supplies the behaviour, and this
// class adds the walk over its members for text and object references.
class FStructProperty : public FProperty
{
public:
    // Size and alignment are passed in so that the constructor does not have to call the getter,
    // which may lead to a struct that is still being set up.
    FStructProperty(FStructGetter InStruct, int32_t Size, int32_t Alignment);
    // For structures defined at run time, whose size is known now.
    explicit FStructProperty(UScriptStruct* RuntimeStruct);
    // The run-time struct takes precedence; the getter is called just when there is none.
    UScriptStruct* GetStruct() const { return Struct ? Struct : StructGetter(); }

    void InitializeValue(void* Dest) const override;
    void DestroyValue(void* Dest) const override;
    void CopyValue(void* Dest, const void* Src) const override;
    bool Identical(const void* A, const void* B) const override;
    std::string ExportText(const void* Value) const override;
    void VisitObjectReferences(void* Value, const std::function<void(UObject*&)>& Visit) const override;
    bool HasObjectReferences() const override;
    std::string GetCPPType() const override;
    bool SameType(const FProperty& Other) const override;

private:
    // Each constructor fills one of these two and leaves the other null. GetStruct relies on at
    // least one being set.
    FStructGetter StructGetter = nullptr;
    UScriptStruct* Struct = nullptr;
};

// The reference kinds remember the class they point to (the meta class for class references).
class FObjectPropertyBase : public FProperty
{
public:
    FObjectPropertyBase(EPropertyKind Kind, int32_t Size, int32_t Alignment, FClassGetter InClass)
        : FProperty(Kind, Size, Alignment), ClassGetter(InClass) {}
    // May return null, when neither a fixed class nor a getter was given.
    UClass* GetPropertyClass() const;
    // For properties defined at run time, whose class is known now.
    void SetFixedClass(UClass* Class) { FixedClass = Class; }
    bool SameType(const FProperty& Other) const override;
    std::string GetCPPType() const override;

private:
    // May be null for a property that gets its class through SetFixedClass.
    FClassGetter ClassGetter;
    UClass* FixedClass = nullptr;
};

// A plain UObject pointer. It reports its slot to reference visitors, which makes it the leaf
// where the walk through structs, arrays and maps ends.
class FObjectProperty : public FObjectPropertyBase
{
public:
    explicit FObjectProperty(FClassGetter InClass) : FObjectPropertyBase(EPropertyKind::Object, sizeof(UObject*), alignof(UObject*), InClass) {}
    static UObject* GetObjectPropertyValue(const void* Value) { return *static_cast<UObject* const*>(Value); }
    // Refuses (false) an object that is not of the property's class.
    bool SetObjectPropertyValue(void* Value, UObject* Object) const;

    // Writing null is the whole construction. Raw memory must pass through here before it is read,
    // or the slot would hold a random address.
    void InitializeValue(void* Dest) const override { *static_cast<UObject**>(Dest) = nullptr; }
    // The pointer does not own its object, so there is nothing to release.
    void DestroyValue(void*) const override {}
    void CopyValue(void* Dest, const void* Src) const override { *static_cast<UObject**>(Dest) = *static_cast<UObject* const*>(Src); }
    // Compares addresses: two distinct objects with equal contents are not identical.
    bool Identical(const void* A, const void* B) const override { return GetObjectPropertyValue(A) == GetObjectPropertyValue(B); }
    std::string ExportText(const void* Value) const override;
    void VisitObjectReferences(void* Value, const std::function<void(UObject*&)>& Visit) const override;
    bool HasObjectReferences() const override { return true; }
};

// Refers to an object through FWeakObjectPtr. Unlike FObjectProperty, it does not override
// VisitObjectReferences.
class FWeakObjectProperty : public FObjectPropertyBase
{
public:
    explicit FWeakObjectProperty(FClassGetter InClass) : FObjectPropertyBase(EPropertyKind::WeakObject, sizeof(FWeakObjectPtr), alignof(FWeakObjectPtr), InClass) {}
    // Placement new, because Dest is raw memory at this point and assignment would need an
    // existing object.
    void InitializeValue(void* Dest) const override { new (Dest) FWeakObjectPtr(); }
    void DestroyValue(void*) const override {}
    void CopyValue(void* Dest, const void* Src) const override { *static_cast<FWeakObjectPtr*>(Dest) = *static_cast<const FWeakObjectPtr*>(Src); }
    bool Identical(const void* A, const void* B) const override { return *static_cast<const FWeakObjectPtr*>(A) == *static_cast<const FWeakObjectPtr*>(B); }
    std::string ExportText(const void* Value) const override;
};

class FSoftObjectProperty : public FObjectPropertyBase
{
public:
    // The kind parameter lets one class serve soft object and soft class references, which share
    // FSoftObjectPtr as storage. SameType and GetCPPType tell them apart by kind.
    explicit FSoftObjectProperty(FClassGetter InClass, EPropertyKind Kind = EPropertyKind::SoftObject)
        : FObjectPropertyBase(Kind, sizeof(FSoftObjectPtr), alignof(FSoftObjectPtr), InClass) {}
    void InitializeValue(void* Dest) const override { new (Dest) FSoftObjectPtr(); }
    void DestroyValue(void* Dest) const override { static_cast<FSoftObjectPtr*>(Dest)->~FSoftObjectPtr(); }
    // This is an assignment, so Dest must already hold a constructed FSoftObjectPtr. On raw
    // memory, call InitializeValue first.
    void CopyValue(void* Dest, const void* Src) const override { *static_cast<FSoftObjectPtr*>(Dest) = *static_cast<const FSoftObjectPtr*>(Src); }
    bool Identical(const void* A, const void* B) const override { return *static_cast<const FSoftObjectPtr*>(A) == *static_cast<const FSoftObjectPtr*>(B); }
    std::string ExportText(const void* Value) const override;
};

// UClass* (or TSubclassOf<T>) whose class is the meta class or derived from it.
class FClassProperty : public FObjectPropertyBase
{
public:
    explicit FClassProperty(FClassGetter InMetaClass) : FObjectPropertyBase(EPropertyKind::Class, sizeof(UObject*), alignof(UObject*), InMetaClass) {}
    // For this kind the class held by the base is the limit on which classes may be named, not the
    // class of the stored object.
    UClass* GetMetaClass() const { return GetPropertyClass(); }
    void InitializeValue(void* Dest) const override { *static_cast<UObject**>(Dest) = nullptr; }
    void DestroyValue(void*) const override {}
    void CopyValue(void* Dest, const void* Src) const override { *static_cast<UObject**>(Dest) = *static_cast<UObject* const*>(Src); }
    bool Identical(const void* A, const void* B) const override { return *static_cast<UObject* const*>(A) == *static_cast<UObject* const*>(B); }
    std::string ExportText(const void* Value) const override;
};

// Array logic that is independent of storage. Subclasses say how to count, find and move elements;
// comparison, text and reference walking are built on Num, GetRawPtr and Inner.
class FArrayProperty : public FProperty
{
public:
    FArrayProperty(std::unique_ptr<FProperty> InInner, int32_t Size, int32_t Alignment);
    const FProperty* GetInner() const { return Inner.get(); }

    // Here and below, Array points to the container object, not to its first element.
    virtual int32_t Num(const void* Array) const = 0;
    // Callers must keep Index within 0 to Num() - 1. The pointer lasts until the array next
    // changes size, as growth may move the elements.
    virtual std::byte* GetRawPtr(void* Array, int32_t Index) const = 0;
    // New elements are default-constructed.
    virtual void Resize(void* Array, int32_t NewNum) const = 0;
    // Opens a gap of Count elements before Index; an Index equal to Num() appends.
    virtual void InsertValues(void* Array, int32_t Index, int32_t Count) const = 0;
    // Removes Count elements starting at Index, and the later ones move down.
    virtual void RemoveValues(void* Array, int32_t Index, int32_t Count) const = 0;

    bool Identical(const void* A, const void* B) const override;
    std::string ExportText(const void* Value) const override;
    void VisitObjectReferences(void* Value, const std::function<void(UObject*&)>& Visit) const override;
    bool HasObjectReferences() const override { return Inner->HasObjectReferences(); }
    // The name is built from the inside out, so an array of arrays of T gives TArray<TArray<T>>.
    // It is the same for script and native storage, which is why SameType does not rely on it.
    std::string GetCPPType() const override { return "TArray<" + Inner->GetCPPType() + ">"; }
    bool SameType(const FProperty& Other) const override;

protected:
    // Owned here and visible to subclasses, since FScriptArray needs it as an argument to handle
    // its elements.
    std::unique_ptr<FProperty> Inner;
};

// An array declared at run time: its storage is an FScriptArray.
class FScriptArrayProperty final : public FArrayProperty
{
public:
    explicit FScriptArrayProperty(std::unique_ptr<FProperty> InInner)
        : FArrayProperty(std::move(InInner), sizeof(FScriptArray), alignof(FScriptArray)) {}

    // Starts as an empty array in raw memory; elements arrive later through Resize, InsertValues
    // or CopyValue.
    void InitializeValue(void* Dest) const override { new (Dest) FScriptArray(); }
    void DestroyValue(void* Dest) const override;
    void CopyValue(void* Dest, const void* Src) const override;
    int32_t Num(const void* Array) const override { return static_cast<const FScriptArray*>(Array)->Num(); }
    std::byte* GetRawPtr(void* Array, int32_t Index) const override;
    void Resize(void* Array, int32_t NewNum) const override { static_cast<FScriptArray*>(Array)->Resize(*Inner, NewNum); }
    void InsertValues(void* Array, int32_t Index, int32_t Count) const override { static_cast<FScriptArray*>(Array)->Insert(*Inner, Index, Count); }
    void RemoveValues(void* Array, int32_t Index, int32_t Count) const override { static_cast<FScriptArray*>(Array)->Remove(*Inner, Index, Count); }
};

// Index-checked access to an array value through its property.
class FScriptArrayHelper
{
public:
    // Holds two borrowed pointers and owns neither, so the property and the array must outlive the
    // helper. Its methods are const because they change the array, not the helper.
    FScriptArrayHelper(const FArrayProperty* InProperty, void* InArray) : Property(InProperty), Array(InArray) {}
    int32_t Num() const { return Property->Num(Array); }
    // The count is read anew on each call, so the answer stays right after a resize.
    bool IsValidIndex(int32_t Index) const { return Index >= 0 && Index < Num(); }
    // Returns null outside the range, so with 3 elements index 2 gives an address and index 3
    // gives null.
    std::byte* GetRawPtr(int32_t Index) const { return IsValidIndex(Index) ? Property->GetRawPtr(Array, Index) : nullptr; }
    // A negative count is treated as 0. Without this, a native vector would turn it into a huge
    // unsigned size.
    void Resize(int32_t NewNum) const { Property->Resize(Array, NewNum < 0 ? 0 : NewNum); }
    // Grows the array by one and returns the new element's index: with 3 elements it resizes to 4
    // and returns 3. Element pointers taken earlier may no longer be valid.
    int32_t AddValue() const
    {
        const int32_t Index = Num();
        Property->Resize(Array, Index + 1);
        return Index;
    }
    void InsertValues(int32_t Index, int32_t Count = 1) const { Property->InsertValues(Array, Index, Count); }
    void RemoveValues(int32_t Index, int32_t Count = 1) const { Property->RemoveValues(Array, Index, Count); }
    void EmptyValues() const { Property->Resize(Array, 0); }

private:
    const FArrayProperty* Property;
    void* Array;
};

// Map logic that is independent of storage. Keys and values are passed as untyped pointers, which
// must match the types described by Key and Value.
class FMapProperty : public FProperty
{
public:
    FMapProperty(std::unique_ptr<FProperty> InKey, std::unique_ptr<FProperty> InValue, int32_t Size, int32_t Alignment);
    const FProperty* GetKeyProperty() const { return Key.get(); }
    const FProperty* GetValueProperty() const { return Value.get(); }

    virtual int32_t Num(const void* Map) const = 0;
    // Keys are handed out as const because changing one in place would break the map's ordering or
    // hashing. Values may be edited during the visit.
    virtual void ForEachPair(void* Map, const std::function<void(const void* Key, void* Value)>& Visit) const = 0;
    // Returns null when the key is absent, without adding it; Identical depends on this.
    virtual void* FindValue(void* Map, const void* Key) const = 0;
    // Adds or replaces; returns the stored value.
    virtual void* AddPair(void* Map, const void* Key, const void* Value) const = 0;
    // Returns whether a pair was removed.
    virtual bool RemovePair(void* Map, const void* Key) const = 0;
    virtual void Empty(void* Map) const = 0;

    bool Identical(const void* A, const void* B) const override;
    std::string ExportText(const void* Value) const override;
    void VisitObjectReferences(void* Value, const std::function<void(UObject*&)>& Visit) const override;
    bool HasObjectReferences() const override { return Value->HasObjectReferences(); }
    std::string GetCPPType() const override { return "TMap<" + Key->GetCPPType() + ", " + Value->GetCPPType() + ">"; }
    bool SameType(const FProperty& Other) const override;

protected:
    std::unique_ptr<FProperty> Key;
    std::unique_ptr<FProperty> Value;
};

// Set logic that is independent of storage. There is no mutable access to an element: to change
// one, remove it and add the new value.
class FSetProperty : public FProperty
{
public:
    FSetProperty(std::unique_ptr<FProperty> InElement, int32_t Size, int32_t Alignment);
    const FProperty* GetElementProperty() const { return Element.get(); }

    virtual int32_t Num(const void* Set) const = 0;
    virtual void ForEachElement(const void* Set, const std::function<void(const void* Element)>& Visit) const = 0;
    virtual bool Contains(const void* Set, const void* Element) const = 0;
    // Adding an element that is already present leaves the set unchanged.
    virtual void Add(void* Set, const void* Element) const = 0;
    virtual bool Remove(void* Set, const void* Element) const = 0;
    virtual void Empty(void* Set) const = 0;

    bool Identical(const void* A, const void* B) const override;
    std::string ExportText(const void* Value) const override;
    std::string GetCPPType() const override { return "TSet<" + Element->GetCPPType() + ">"; }
    bool SameType(const FProperty& Other) const override;

protected:
    std::unique_ptr<FProperty> Element;
};

class FDelegateProperty : public TValueProperty<FScriptDelegate, EPropertyKind::Delegate>
{
public:
    // The signature is optional. Without it the property still works, and GetSignatureFunction
    // returns null.
    explicit FDelegateProperty(FFunctionGetter InSignature = nullptr) : Signature(InSignature) {}
    UFunction* GetSignatureFunction() const { return Signature ? Signature() : nullptr; }
    std::string ExportText(const void* Value) const override;
    std::string GetCPPType() const override { return "FScriptDelegate"; }

private:
    FFunctionGetter Signature;
};

class FMulticastDelegateProperty : public TValueProperty<FMulticastScriptDelegate, EPropertyKind::MulticastDelegate>
{
public:
    explicit FMulticastDelegateProperty(FFunctionGetter InSignature = nullptr) : Signature(InSignature) {}
    // The getter is called on each request and not at construction, so the function may be created
    // later than the property.
    UFunction* GetSignatureFunction() const { return Signature ? Signature() : nullptr; }
    std::string ExportText(const void* Value) const override;
    std::string GetCPPType() const override { return "FMulticastScriptDelegate"; }

private:
    FFunctionGetter Signature;
};

// Casts a property to a kind class when it is of that kind.
template <class T>
T* CastField(FProperty* Property)
{
    // Gives null for a null pointer or another kind. Base classes match as well:
    // CastField<FArrayProperty> accepts script and native arrays alike.
    return dynamic_cast<T*>(Property);
}
// Reuses the overload above. The const removed for the call comes back with the return type, so
// callers gain no write access.
template <class T>
const T* CastField(const FProperty* Property)
{
    return CastField<T>(const_cast<FProperty*>(Property));
}
