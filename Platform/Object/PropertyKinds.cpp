/*
 * Implements the operations that compound property kinds perform on untyped memory: comparing two
 * values, turning one into text, walking the object pointers inside it, and deciding whether two
 * properties describe the same type. A compound kind does its own part and passes the rest to a
 * nested property, so a call on a struct holding an array of objects runs down through members and
 * elements to the leaf kinds. Array, map and set code reaches storage through virtual calls such
 * as Num and GetRawPtr, which lets one algorithm serve different containers. A void pointer must
 * point to a live value of the described type, since the casts cannot check it.
 */
#include "Object/PropertyKinds.h"

#include "Object/Class.h"
#include "Object/ScriptDelegate.h"

// Enumerations

FEnumProperty::FEnumProperty(FEnumGetter InEnum, std::unique_ptr<FProperty> InUnderlying)
    : FProperty(EPropertyKind::Enum, InUnderlying->GetSize(), InUnderlying->GetMinAlignment()),
      EnumGetter(InEnum), Underlying(std::move(InUnderlying))
{
}

// Widens the stored integer to int64_t. The read must use the exact width and signedness of the
// underlying kind: a byte holding 255 yields 255, while a four-byte int holding -1 yields -1. An
// underlying kind outside the list reads as 0.
int64_t FEnumProperty::GetValue(const void* Value) const
{
    switch (Underlying->GetKind())
    {
    case EPropertyKind::Byte: return *static_cast<const uint8_t*>(Value);
    case EPropertyKind::Int: return *static_cast<const int32_t*>(Value);
    case EPropertyKind::Int64: return *static_cast<const int64_t*>(Value);
    case EPropertyKind::UInt32: return *static_cast<const uint32_t*>(Value);
    // The bits are kept, so an unsigned value above the int64_t maximum comes out negative.
    case EPropertyKind::UInt64: return static_cast<int64_t>(*static_cast<const uint64_t*>(Value));
    default: return 0;
    }
}

void FEnumProperty::SetValue(void* Value, int64_t NewValue) const
{
    SetNumericValue(*Underlying, Value, static_cast<double>(NewValue));
}

std::string FEnumProperty::ExportText(const void* Value) const
{
    return GetEnum()->GetNameStringByValue(GetValue(Value));
}

std::string FEnumProperty::GetCPPType() const
{
    return GetEnum()->GetName();
}

// Two enum properties match when they share one UEnum object and one stored size. For another kind
// the cast gives null, which ends the test before GetEnum is reached.
bool FEnumProperty::SameType(const FProperty& Other) const
{
    const auto* OtherEnum = dynamic_cast<const FEnumProperty*>(&Other);
    return OtherEnum && OtherEnum->GetEnum() == GetEnum() && OtherEnum->GetSize() == GetSize();
}

// Structures

FStructProperty::FStructProperty(FStructGetter InStruct, int32_t Size, int32_t Alignment)
    : FProperty(EPropertyKind::Struct, Size, Alignment), StructGetter(InStruct)
{
}

// Size and alignment are read from the struct right here, so it must be non-null and its layout
// settled before the property is made.
FStructProperty::FStructProperty(UScriptStruct* RuntimeStruct)
    : FProperty(EPropertyKind::Struct, RuntimeStruct->GetStructureSize(), RuntimeStruct->GetMinAlignment()),
      Struct(RuntimeStruct)
{
}

// Whole-value work goes to the UScriptStruct in one call, while export and reference walking below
// go member by member.
void FStructProperty::InitializeValue(void* Dest) const { GetStruct()->InitializeStruct(Dest); }
void FStructProperty::DestroyValue(void* Dest) const { GetStruct()->DestroyStruct(Dest); }
void FStructProperty::CopyValue(void* Dest, const void* Src) const { GetStruct()->CopyScriptStruct(Dest, Src); }
bool FStructProperty::Identical(const void* A, const void* B) const { return GetStruct()->CompareScriptStruct(A, B); }

// Writes name=value pairs in GetProperties() order, for example (X=1,Y=2). A struct without
// properties gives (), and nested structs or containers add their own parentheses through the
// recursive call.
std::string FStructProperty::ExportText(const void* Value) const
{
    std::string Out = "(";
    bool bFirst = true;
    for (const FProperty* Member : GetStruct()->GetProperties())
    {
        if (!bFirst) Out += ",";
        bFirst = false;
        // A member's ExportText expects a pointer to the member itself, so the struct pointer is
        // first moved to where that member lies.
        Out += Member->GetName() + "=" + Member->ExportText(Member->ContainerPtrToValuePtr<void>(Value));
    }
    return Out + ")";
}

void FStructProperty::VisitObjectReferences(void* Value, const std::function<void(UObject*&)>& Visit) const
{
    for (const FProperty* Member : GetStruct()->GetProperties())
    {
        // Testing first avoids walking members, such as long arrays of numbers, that cannot lead
        // to an object pointer.
        if (Member->HasObjectReferences()) Member->VisitObjectReferences(Member->ContainerPtrToValuePtr<void>(Value), Visit);
    }
}

// Looks at the member list and not at a value, so the answer stays true even if the pointers in a
// given value are all null.
bool FStructProperty::HasObjectReferences() const
{
    for (const FProperty* Member : GetStruct()->GetProperties())
    {
        if (Member->HasObjectReferences()) return true;
    }
    return false;
}

std::string FStructProperty::GetCPPType() const
{
    return "F" + GetStruct()->GetName();
}

bool FStructProperty::SameType(const FProperty& Other) const
{
    const auto* OtherStruct = dynamic_cast<const FStructProperty*>(&Other);
    // Identity of the UScriptStruct decides: equal layouts under two structs do not match, while a
    // getter-based property can match one built from a run-time struct.
    return OtherStruct && OtherStruct->GetStruct() == GetStruct();
}

// References

UClass* FObjectPropertyBase::GetPropertyClass() const
{
    // A class fixed at run time wins over the getter. With neither set the result is null, which
    // GetCPPType allows for.
    return FixedClass ? FixedClass : ClassGetter ? ClassGetter() : nullptr;
}

bool FObjectPropertyBase::SameType(const FProperty& Other) const
{
    const auto* OtherObject = dynamic_cast<const FObjectPropertyBase*>(&Other);
    // The kind has to be compared as well, because object, weak, soft and class properties share
    // this base and may name the same class while storing different things.
    return OtherObject && Other.GetKind() == GetKind() && OtherObject->GetPropertyClass() == GetPropertyClass();
}

std::string FObjectPropertyBase::GetCPPType() const
{
    const UClass* Class = GetPropertyClass();
    // Without a class the name falls back to Object, so a plain object property prints Object* and
    // a weak one TWeakObjectPtr<Object>.
    const std::string Name = Class ? Class->GetName() : "Object";
    switch (GetKind())
    {
    case EPropertyKind::WeakObject: return "TWeakObjectPtr<" + Name + ">";
    case EPropertyKind::SoftObject: return "TSoftObjectPtr<" + Name + ">";
    case EPropertyKind::SoftClass: return "TSoftClassPtr<" + Name + ">";
    case EPropertyKind::Class: return "TSubclassOf<" + Name + ">";
    default: return Name + "*";
    }
}

bool FObjectProperty::SetObjectPropertyValue(void* Value, UObject* Object) const
{
    // Null skips the class test and clears the slot. On refusal the function returns before the
    // write, so the old pointer stays in place.
    if (Object && !Object->IsA(GetPropertyClass())) return false;
    *static_cast<UObject**>(Value) = Object;
    return true;
}

std::string FObjectProperty::ExportText(const void* Value) const
{
    const UObject* Object = GetObjectPropertyValue(Value);
    return Object ? Object->GetPathName() : "None";
}

void FObjectProperty::VisitObjectReferences(void* Value, const std::function<void(UObject*&)>& Visit) const
{
    // The slot itself is passed by reference, so the visitor can replace or clear the pointer.
    // Null slots are passed too, and the visitor has to expect them.
    Visit(*static_cast<UObject**>(Value));
}

std::string FWeakObjectProperty::ExportText(const void* Value) const
{
    // Get() may return null for a weak pointer, and that prints as None.
    const UObject* Object = static_cast<const FWeakObjectPtr*>(Value)->Get();
    return Object ? Object->GetPathName() : "None";
}

std::string FSoftObjectProperty::ExportText(const void* Value) const
{
    const FSoftObjectPtr& Soft = *static_cast<const FSoftObjectPtr*>(Value);
    // The text comes from the stored path, so the target object itself is not needed to print it.
    return Soft.IsNull() ? "None" : Soft.ToSoftObjectPath().ToString();
}

std::string FClassProperty::ExportText(const void* Value) const
{
    const UObject* Class = *static_cast<UObject* const*>(Value);
    return Class ? Class->GetPathName() : "None";
}

// Arrays

FArrayProperty::FArrayProperty(std::unique_ptr<FProperty> InInner, int32_t Size, int32_t Alignment)
    : FProperty(EPropertyKind::Array, Size, Alignment), Inner(std::move(InInner))
{
}

// Order matters: (1,2) and (2,1) have equal counts but differ at index 0. Comparing counts first
// also keeps the loop from reading past the end of the shorter array.
bool FArrayProperty::Identical(const void* A, const void* B) const
{
    const int32_t Count = Num(A);
    if (Count != Num(B)) return false;
    for (int32_t I = 0; I < Count; ++I)
    {
        // GetRawPtr takes a mutable array, hence the const_cast; the elements are only compared
        // here.
        if (!Inner->Identical(GetRawPtr(const_cast<void*>(A), I), GetRawPtr(const_cast<void*>(B), I))) return false;
    }
    return true;
}

std::string FArrayProperty::ExportText(const void* Value) const
{
    std::string Out = "(";
    const int32_t Count = Num(Value);
    for (int32_t I = 0; I < Count; ++I)
    {
        if (I) Out += ",";
        Out += Inner->ExportText(GetRawPtr(const_cast<void*>(Value), I));
    }
    return Out + ")";
}

void FArrayProperty::VisitObjectReferences(void* Value, const std::function<void(UObject*&)>& Visit) const
{
    const int32_t Count = Num(Value);
    for (int32_t I = 0; I < Count; ++I) Inner->VisitObjectReferences(GetRawPtr(Value, I), Visit);
}

// Matching is recursive through Inner, so arrays of arrays match only if their innermost element
// types do as well.
bool FArrayProperty::SameType(const FProperty& Other) const
{
    const auto* OtherArray = dynamic_cast<const FArrayProperty*>(&Other);
    // The storage must match too: a native vector is not a script array.
    return OtherArray && typeid(*OtherArray) == typeid(*this) && OtherArray->Inner->SameType(*Inner);
}

// The array is told its element type by argument on each call, and a destructor takes no
// arguments. The elements therefore have to go through Empty with Inner before the array object
// itself ends.
void FScriptArrayProperty::DestroyValue(void* Dest) const
{
    auto* Array = static_cast<FScriptArray*>(Dest);
    Array->Empty(*Inner);
    Array->~FScriptArray();
}

void FScriptArrayProperty::CopyValue(void* Dest, const void* Src) const
{
    static_cast<FScriptArray*>(Dest)->CopyFrom(*Inner, *static_cast<const FScriptArray*>(Src));
}

// Elements lie Inner->GetSize() bytes apart, so index 3 with 8-byte elements is 24 bytes from the
// start. The product is formed in size_t so that large arrays do not overflow 32 bits. The index
// is not checked here; FScriptArrayHelper::GetRawPtr does that.
std::byte* FScriptArrayProperty::GetRawPtr(void* Array, int32_t Index) const
{
    return static_cast<FScriptArray*>(Array)->GetData() + static_cast<size_t>(Index) * static_cast<size_t>(Inner->GetSize());
}

// Maps and sets

FMapProperty::FMapProperty(std::unique_ptr<FProperty> InKey, std::unique_ptr<FProperty> InValue, int32_t Size, int32_t Alignment)
    : FProperty(EPropertyKind::Map, Size, Alignment), Key(std::move(InKey)), Value(std::move(InValue))
{
}

// Equal counts plus a match in B for each pair of A prove equality, since keys are unique. For
// {1:x, 2:y} and {1:x, 3:y} the counts agree, but key 2 is not found in B. Iteration order plays
// no part, which hashed maps need.
bool FMapProperty::Identical(const void* A, const void* B) const
{
    if (Num(A) != Num(B)) return false;
    bool bSame = true;
    // ForEachPair has no way to stop early, so a mismatch is recorded and the walk goes on.
    ForEachPair(const_cast<void*>(A), [&](const void* KeyPtr, void* ValuePtr) {
        const void* Other = FindValue(const_cast<void*>(B), KeyPtr);
        if (!Other || !Value->Identical(ValuePtr, Other)) bSame = false;
    });
    return bSame;
}

// The parameter is named MapValue because Value is already the property of the mapped type, used
// below. Two pairs print as ((a,1),(b,2)), in the container's own order.
std::string FMapProperty::ExportText(const void* MapValue) const
{
    std::string Out = "(";
    bool bFirst = true;
    ForEachPair(const_cast<void*>(MapValue), [&](const void* KeyPtr, void* ValuePtr) {
        if (!bFirst) Out += ",";
        bFirst = false;
        Out += "(" + Key->ExportText(KeyPtr) + "," + Value->ExportText(ValuePtr) + ")";
    });
    return Out + ")";
}

void FMapProperty::VisitObjectReferences(void* MapValue, const std::function<void(UObject*&)>& Visit) const
{
    ForEachPair(MapValue, [&](const void*, void* ValuePtr) { Value->VisitObjectReferences(ValuePtr, Visit); });
}

bool FMapProperty::SameType(const FProperty& Other) const
{
    // In TNativeMapProperty the container is a template argument, so equal dynamic types already
    // imply equal key and value types.
    const auto* OtherMap = dynamic_cast<const FMapProperty*>(&Other);
    return OtherMap && typeid(*OtherMap) == typeid(*this);
}

FSetProperty::FSetProperty(std::unique_ptr<FProperty> InElement, int32_t Size, int32_t Alignment)
    : FProperty(EPropertyKind::Set, Size, Alignment), Element(std::move(InElement))
{
}

// Works like the map comparison: with equal counts and unique elements, finding each element of A
// in B is enough.
bool FSetProperty::Identical(const void* A, const void* B) const
{
    if (Num(A) != Num(B)) return false;
    bool bSame = true;
    ForEachElement(A, [&](const void* ElementPtr) {
        if (!Contains(B, ElementPtr)) bSame = false;
    });
    return bSame;
}

std::string FSetProperty::ExportText(const void* SetValue) const
{
    std::string Out = "(";
    bool bFirst = true;
    ForEachElement(SetValue, [&](const void* ElementPtr) {
        if (!bFirst) Out += ",";
        bFirst = false;
        Out += Element->ExportText(ElementPtr);
    });
    return Out + ")";
}

bool FSetProperty::SameType(const FProperty& Other) const
{
    // As with maps, the dynamic type of a native set property already fixes its element type.
    const auto* OtherSet = dynamic_cast<const FSetProperty*>(&Other);
    return OtherSet && typeid(*OtherSet) == typeid(*this);
}

// Delegates

std::string FDelegateProperty::ExportText(const void* Value) const
{
    const FScriptDelegate& Delegate = GetPropertyValue(Value);
    const UObject* Object = Delegate.GetUObject();
    // A bound delegate prints as object name, dot, function name. With no object the function name
    // is left out as well.
    return Object ? Object->GetName() + "." + Delegate.GetFunctionName().ToString() : "(null)";
}

std::string FMulticastDelegateProperty::ExportText(const void* Value) const
{
    std::string Out = "(";
    bool bFirst = true;
    for (const FScriptDelegate& Delegate : GetPropertyValue(Value).GetAllBindings())
    {
        // Bindings without an object are skipped, so the comma depends on bFirst and not on the
        // position: if the first of three is skipped, the text still starts without a comma.
        if (!Delegate.GetUObject()) continue;
        if (!bFirst) Out += ",";
        bFirst = false;
        Out += Delegate.GetUObject()->GetName() + "." + Delegate.GetFunctionName().ToString();
    }
    return Out + ")";
}
