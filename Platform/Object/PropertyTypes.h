/*
 * Chooses a property class for a C++ type at compile time and builds it at run time.
 * MakePropertyFor tests the type against a chain of traits and concepts; containers and
 * enumerations call it again for their contents, so nested types resolve by recursion. The native
 * container classes give the array, map and set bases access to real standard containers by
 * casting the void pointer back to the exact type. Classes, structs and enumerations are passed as
 * function addresses, so building a property does not look them up. A type that no branch accepts
 * goes to TPropertyFactory and fails to compile unless that is specialised for it.
 */
#pragma once
// From C++ types to properties: MakePropertyFor<T>() describes a value of type
// T, so native members, function parameters and boxed values share one
// description. Supported: bool, uint8, int32, int64, uint32, uint64, float,
// double, std::string, FName, FText (with Object/TextProperty.h), enumerations
// (registered with IMPLEMENT_ENUM), structures (a StaticStruct() member or a
// TStructOf specialisation), pointers to objects, TWeakObjectPtr, TSoftObjectPtr,
// TSubclassOf, TSoftClassPtr, std::vector, std::map, std::unordered_map,
// std::set, std::unordered_set, FScriptDelegate and the multicast dynamic
// delegates. std::vector<bool> is refused: its elements have no address.

#include "Object/Class.h"
#include "Object/PropertyKinds.h"
#include "Object/SubclassOf.h"

#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Structures declared with DECLARE_STRUCT carry their own StaticStruct();
// types that cannot (math and style types) specialise TStructOf with
// IMPLEMENT_FOREIGN_STRUCT.
template <class T>
struct TStructOf
{
    // A specialisation sets this to true and supplies Get(), which StaticStructOf calls.
    static constexpr bool bDefined = false;
};

// Comparing the alias with T itself matters for inheritance: a derived struct that does not
// declare its own inherits FReflectedSelf naming the base, and without this test it would be
// described as that base.
template <class T>
concept CNativeStruct = requires { typename T::FReflectedSelf; } && std::is_same_v<typename T::FReflectedSelf, T>;

template <class T>
concept CReflectedStruct = CNativeStruct<T> || TStructOf<T>::bDefined;

template <class T>
UScriptStruct* StaticStructOf()
{
    // The branch not taken is discarded at compile time, so T needs just one of StaticStruct() and
    // TStructOf<T>::Get().
    if constexpr (CNativeStruct<T>) return T::StaticStruct();
    else return TStructOf<T>::Get();
}

// The reflected enumeration of a C++ enumeration type (IMPLEMENT_ENUM specialises it).
template <class E>
struct TEnumOf;

// TEnumOf has no general definition, so using an unregistered enumeration fails at compile time
// and not at run time.
template <class T>
UEnum* StaticEnum() { return TEnumOf<T>::Get(); }

// Declared ahead of its definition because the container classes below call it for their element
// types, while the definition in turn creates those classes.
template <class T>
std::unique_ptr<FProperty> MakePropertyFor();

namespace PropertyTypesPrivate
{
    template <class T>
    struct TIsVector : std::false_type {};
    // The allocator is a parameter too, so vectors with a custom allocator match.
    template <class T, class A>
    struct TIsVector<std::vector<T, A>> : std::true_type {};

    // Recognises a map by shape: its value_type is a pair of const key and mapped type. That
    // covers std::map and std::unordered_map without naming either.
    template <class T>
    concept CMapType = requires {
        typename T::key_type;
        typename T::mapped_type;
    } && std::is_same_v<typename T::value_type, std::pair<const typename T::key_type, typename T::mapped_type>>;

    // In a set the element is its own key, so value_type equals key_type. A vector has no key_type
    // and is ruled out by the first test.
    template <class T>
    concept CSetType = requires { typename T::key_type; } && !CMapType<T> &&
                       std::is_same_v<typename T::value_type, typename T::key_type>;

    template <class T>
    struct TIsWeak : std::false_type {};
    // Matches the exact template and exposes the pointee as Type, from which MakePropertyFor forms
    // the class getter. The three traits below work the same way.
    template <class T>
    struct TIsWeak<TWeakObjectPtr<T>> : std::true_type { using Type = T; };
    template <class T>
    struct TIsSoft : std::false_type {};
    template <class T>
    struct TIsSoft<TSoftObjectPtr<T>> : std::true_type { using Type = T; };
    template <class T>
    struct TIsSoftClass : std::false_type {};
    template <class T>
    struct TIsSoftClass<TSoftClassPtr<T>> : std::true_type { using Type = T; };
    template <class T>
    struct TIsSubclassOf : std::false_type {};
    template <class T>
    struct TIsSubclassOf<TSubclassOf<T>> : std::true_type { using Type = T; };

    // A plain function whose address fits FClassGetter. Taking the address does not call
    // StaticClass(), so two classes can refer to each other while their properties are built.
    template <class T>
    UClass* ClassOf() { return T::StaticClass(); }

    // Array operations on a real std::vector. The class is distinct for each V, which
    // FArrayProperty::SameType uses to tell native from script storage.
    template <class V>
    class TNativeArrayProperty final : public FArrayProperty
    {
    public:
        TNativeArrayProperty() : FArrayProperty(MakePropertyFor<typename V::value_type>(), sizeof(V), alignof(V)) {}
        static V& Get(void* Array) { return *static_cast<V*>(Array); }
        static const V& Get(const void* Array) { return *static_cast<const V*>(Array); }

        void InitializeValue(void* Dest) const override { new (Dest) V(); }
        void DestroyValue(void* Dest) const override { static_cast<V*>(Dest)->~V(); }
        // Assignment, so Dest must already be a constructed container; on raw memory
        // InitializeValue has to run first.
        void CopyValue(void* Dest, const void* Src) const override { Get(Dest) = Get(Src); }
        int32_t Num(const void* Array) const override { return static_cast<int32_t>(Get(Array).size()); }
        // operator[] does no range check. Taking the address also needs real elements, which is
        // why MakePropertyFor rejects vector<bool>.
        std::byte* GetRawPtr(void* Array, int32_t Index) const override { return reinterpret_cast<std::byte*>(&Get(Array)[Index]); }
        // NewNum must not be negative, as the cast would make it enormous;
        // FScriptArrayHelper::Resize limits it to 0 beforehand.
        void Resize(void* Array, int32_t NewNum) const override { Get(Array).resize(static_cast<size_t>(NewNum)); }
        void InsertValues(void* Array, int32_t Index, int32_t Count) const override
        {
            V& Vec = Get(Array);
            // Inserts Count copies of a default value, so 2 values at index 1 of [5,6] give
            // [5,0,0,6]. Index may equal the size but not exceed it.
            Vec.insert(Vec.begin() + Index, static_cast<size_t>(Count), typename V::value_type());
        }
        void RemoveValues(void* Array, int32_t Index, int32_t Count) const override
        {
            V& Vec = Get(Array);
            // Erases a half-open range: 2 values at index 1 of [5,6,7,8] leave [5,8]. Index +
            // Count must not exceed the size.
            Vec.erase(Vec.begin() + Index, Vec.begin() + Index + Count);
        }
    };

    // Map operations on a real standard map. Key and value pointers are cast straight to K and VT
    // without conversion, so an int32 passed for an int64 key would read beyond it.
    template <class M>
    class TNativeMapProperty final : public FMapProperty
    {
    public:
        using K = typename M::key_type;
        using VT = typename M::mapped_type;
        TNativeMapProperty() : FMapProperty(MakePropertyFor<K>(), MakePropertyFor<VT>(), sizeof(M), alignof(M)) {}
        static M& Get(void* Map) { return *static_cast<M*>(Map); }
        static const M& Get(const void* Map) { return *static_cast<const M*>(Map); }

        void InitializeValue(void* Dest) const override { new (Dest) M(); }
        void DestroyValue(void* Dest) const override { static_cast<M*>(Dest)->~M(); }
        void CopyValue(void* Dest, const void* Src) const override { Get(Dest) = Get(Src); }
        int32_t Num(const void* Map) const override { return static_cast<int32_t>(Get(Map).size()); }
        void ForEachPair(void* Map, const std::function<void(const void*, void*)>& Visit) const override
        {
            // The container must not gain or lose pairs during the visit, since that can
            // invalidate the iterator of this loop.
            for (auto& [KeyValue, Mapped] : Get(Map)) Visit(&KeyValue, &Mapped);
        }
        void* FindValue(void* Map, const void* KeyPtr) const override
        {
            // Uses find because operator[] would insert a missing key and so change a map that is
            // just being looked at.
            auto It = Get(Map).find(*static_cast<const K*>(KeyPtr));
            return It == Get(Map).end() ? nullptr : &It->second;
        }
        void* AddPair(void* Map, const void* KeyPtr, const void* ValuePtr) const override
        {
            // For a new key, operator[] first creates a default value that the next line
            // overwrites, so VT must be default-constructible. For an existing key the stored
            // value is replaced and the count stays the same.
            VT& Slot = Get(Map)[*static_cast<const K*>(KeyPtr)];
            Slot = *static_cast<const VT*>(ValuePtr);
            // The standard maps keep elements in nodes, so this pointer survives later insertions
            // and ends when the pair is removed.
            return &Slot;
        }
        bool RemovePair(void* Map, const void* KeyPtr) const override { return Get(Map).erase(*static_cast<const K*>(KeyPtr)) > 0; }
        void Empty(void* Map) const override { Get(Map).clear(); }
    };

    // Set operations on a real standard set. As with maps, element pointers must refer to an exact
    // E.
    template <class S>
    class TNativeSetProperty final : public FSetProperty
    {
    public:
        using E = typename S::key_type;
        TNativeSetProperty() : FSetProperty(MakePropertyFor<E>(), sizeof(S), alignof(S)) {}
        static S& Get(void* Set) { return *static_cast<S*>(Set); }
        static const S& Get(const void* Set) { return *static_cast<const S*>(Set); }

        void InitializeValue(void* Dest) const override { new (Dest) S(); }
        void DestroyValue(void* Dest) const override { static_cast<S*>(Dest)->~S(); }
        void CopyValue(void* Dest, const void* Src) const override { Get(Dest) = Get(Src); }
        int32_t Num(const void* Set) const override { return static_cast<int32_t>(Get(Set).size()); }
        void ForEachElement(const void* Set, const std::function<void(const void*)>& Visit) const override
        {
            for (const E& Element : Get(Set)) Visit(&Element);
        }
        bool Contains(const void* Set, const void* ElementPtr) const override { return Get(Set).count(*static_cast<const E*>(ElementPtr)) > 0; }
        // insert keeps the existing element if an equal one is present, so the count does not
        // grow.
        void Add(void* Set, const void* ElementPtr) const override { Get(Set).insert(*static_cast<const E*>(ElementPtr)); }
        bool Remove(void* Set, const void* ElementPtr) const override { return Get(Set).erase(*static_cast<const E*>(ElementPtr)) > 0; }
        void Empty(void* Set) const override { Get(Set).clear(); }
    };
}

// Specialised by areas that add value types of their own (FText).
template <class T>
struct TPropertyFactory;

// Top-level const and volatile are removed first, so const int32_t and int32_t give the same kind
// of property. Just the first matching branch is compiled for a type, so a branch may use members
// that other types lack.
template <class T>
std::unique_ptr<FProperty> MakePropertyFor()
{
    using namespace PropertyTypesPrivate;
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, bool>) return std::make_unique<FBoolProperty>();
    else if constexpr (std::is_same_v<U, uint8_t>) return std::make_unique<FByteProperty>();
    else if constexpr (std::is_same_v<U, int32_t>) return std::make_unique<FIntProperty>();
    else if constexpr (std::is_same_v<U, int64_t>) return std::make_unique<FInt64Property>();
    else if constexpr (std::is_same_v<U, uint32_t>) return std::make_unique<FUInt32Property>();
    else if constexpr (std::is_same_v<U, uint64_t>) return std::make_unique<FUInt64Property>();
    else if constexpr (std::is_same_v<U, float>) return std::make_unique<FFloatProperty>();
    else if constexpr (std::is_same_v<U, double>) return std::make_unique<FDoubleProperty>();
    else if constexpr (std::is_same_v<U, std::string>) return std::make_unique<FStrProperty>();
    else if constexpr (std::is_same_v<U, FName>) return std::make_unique<FNameProperty>();
    else if constexpr (std::is_enum_v<U>)
    {
        // The recursive call picks the storage from the underlying type: an enum based on uint8_t
        // gets an FByteProperty and takes one byte, while an enum class with no stated type uses
        // int.
        return std::make_unique<FEnumProperty>(&StaticEnum<U>, MakePropertyFor<std::underlying_type_t<U>>());
    }
    else if constexpr (std::is_pointer_v<U>)
    {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<U>>;
        // The base class test needs the full definition of Pointee, so a forward declaration is
        // not enough where this is instantiated.
        static_assert(std::is_base_of_v<UObject, Pointee>, "only pointers to objects are reflected");
        // A bare UClass* sets no limit on the class it names, so UObject becomes its meta class.
        // TSubclassOf<T> below uses T instead.
        if constexpr (std::is_same_v<Pointee, UClass>) return std::make_unique<FClassProperty>(&ClassOf<UObject>);
        else return std::make_unique<FObjectProperty>(&ClassOf<Pointee>);
    }
    else if constexpr (TIsWeak<U>::value) return std::make_unique<FWeakObjectProperty>(&ClassOf<typename TIsWeak<U>::Type>);
    else if constexpr (TIsSoft<U>::value) return std::make_unique<FSoftObjectProperty>(&ClassOf<typename TIsSoft<U>::Type>);
    else if constexpr (TIsSoftClass<U>::value)
    {
        // Same property class as for soft objects; the kind marks it as naming a class.
        return std::make_unique<FSoftObjectProperty>(&ClassOf<typename TIsSoftClass<U>::Type>, EPropertyKind::SoftClass);
    }
    else if constexpr (TIsSubclassOf<U>::value) return std::make_unique<FClassProperty>(&ClassOf<typename TIsSubclassOf<U>::Type>);
    else if constexpr (std::is_same_v<U, FScriptDelegate>) return std::make_unique<FDelegateProperty>();
    else if constexpr (std::is_base_of_v<FMulticastScriptDelegate, U>)
    {
        // Declared delegate types derive from FMulticastScriptDelegate, and the property handles
        // them as that base. Equal sizes ensure that a derived type adds no data the property
        // would miss.
        static_assert(sizeof(U) == sizeof(FMulticastScriptDelegate));
        // The signature getter is passed on when the type has one; otherwise GetSignatureFunction
        // returns null.
        if constexpr (requires { U::StaticSignature(); }) return std::make_unique<FMulticastDelegateProperty>(&U::StaticSignature);
        else return std::make_unique<FMulticastDelegateProperty>();
    }
    else if constexpr (TIsVector<U>::value)
    {
        // Checked before the array property is created, so the compiler shows this message as well
        // as any errors from inside the template.
        static_assert(!std::is_same_v<typename U::value_type, bool>, "use uint8 elements: vector<bool> has no element addresses");
        return std::make_unique<TNativeArrayProperty<U>>();
    }
    else if constexpr (CMapType<U>) return std::make_unique<TNativeMapProperty<U>>();
    else if constexpr (CSetType<U>) return std::make_unique<TNativeSetProperty<U>>();
    else if constexpr (CReflectedStruct<U>) return std::make_unique<FStructProperty>(&StaticStructOf<U>, sizeof(U), alignof(U));
    else return TPropertyFactory<U>::Make();
}
