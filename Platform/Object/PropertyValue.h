#pragma once
// FPropertyValue: one value of any reflected type, owned, with the property
// that describes it. Reading a property by name gives one; writing takes one
// and converts where the engine would: between numbers (saturating), bool and
// numbers, texts/names/strings, object/weak/soft references (class-checked)
// and arrays element by element.
//
//   FPropertyValue V = GetPropertyValueByName(Menu, "bCambiosSinGuardar");
//   bool Changed = V.TryGet<bool>().value_or(false);
//   SetPropertyByName(Menu, "bCambiosSinGuardar", true);

#include "Object/PropertyTypes.h"

#include <optional>
#include <string>

// A property describing values of type T, shared by all users.
template <class T>
const FProperty& PropertyOf()
{
    static const std::unique_ptr<FProperty> Property = MakePropertyFor<T>();
    return *Property;
}

// Converts the value at Src (described by SrcType) into Dest (described by
// DestType, already constructed). False, with Dest unchanged, when the kinds
// do not convert or an object is not of the destination's class.
bool ConvertPropertyValue(const FProperty& SrcType, const void* Src, const FProperty& DestType, void* Dest);

class FPropertyValue
{
public:
    FPropertyValue() = default;
    // Copies the value at Src; Type must outlive the value (registered types and PropertyOf do).
    FPropertyValue(const FProperty* Type, const void* Src);
    template <class T>
    static FPropertyValue From(const T& Value) { return FPropertyValue(&PropertyOf<T>(), &Value); }

    FPropertyValue(const FPropertyValue& Other);
    FPropertyValue(FPropertyValue&& Other) noexcept;
    FPropertyValue& operator=(const FPropertyValue& Other);
    FPropertyValue& operator=(FPropertyValue&& Other) noexcept;
    ~FPropertyValue();

    bool IsEmpty() const { return Type == nullptr; }
    const FProperty* GetType() const { return Type; }
    void* GetData() { return Data; }
    const void* GetData() const { return Data; }

    template <class T>
    std::optional<T> TryGet() const
    {
        if (!Type) return std::nullopt;
        T Out{};
        if (!ConvertPropertyValue(*Type, Data, PropertyOf<T>(), &Out)) return std::nullopt;
        return Out;
    }
    // Writes this value into a property's storage, converting as needed.
    bool CopyTo(const FProperty& DestType, void* Dest) const;
    std::string ToString() const;

    // Structure values: a member by name (case-blind), or the first whose name
    // begins with Prefix (members of content structures carry suffixes).
    FPropertyValue GetMember(FName Name) const;
    FPropertyValue GetMemberByPrefix(std::string_view Prefix) const;
    bool SetMember(FName Name, const FPropertyValue& Value);
    // Array values.
    int32_t Num() const;
    FPropertyValue GetElement(int32_t Index) const;

private:
    void Reset();

    const FProperty* Type = nullptr;
    void* Data = nullptr;
};

// The first member of Struct whose name begins with Prefix (case-blind).
FProperty* FindPropertyByPrefix(const UStruct* Struct, std::string_view Prefix);

// Properties of objects by name; an empty value / false when missing or not convertible.
FPropertyValue GetPropertyValueByName(const UObject* Object, FName Name);
bool SetPropertyValueByName(UObject* Object, FName Name, const FPropertyValue& Value);

template <class T>
std::optional<T> GetPropertyByName(const UObject* Object, FName Name)
{
    return GetPropertyValueByName(Object, Name).TryGet<T>();
}
template <class T>
bool SetPropertyByName(UObject* Object, FName Name, const T& Value)
{
    return SetPropertyValueByName(Object, Name, FPropertyValue::From(Value));
}
