/*
 * Holds a copy of one reflected value in heap storage and converts values between property types.
 * The constructors allocate, initialise and then fill the storage, and Reset destroys and frees
 * it, so Type and Data are either both set or both null. Reads hand out independent copies, while
 * writes go through CopyTo to ConvertPropertyValue, which picks a rule from the kinds of the two
 * properties. Arrays come back to ConvertPropertyValue for each element.
 */
#include "Object/PropertyValue.h"

#include <new>

namespace
{
    // Gives raw memory only, so InitializeValue must run on it before a value is copied in. A size
    // of 0 is raised to 1. The alignment must stay the same as in Free, since aligned new and
    // delete have to match.
    void* Allocate(const FProperty& Type)
    {
        return ::operator new(static_cast<size_t>(std::max(Type.GetSize(), 1)), std::align_val_t(alignof(std::max_align_t)));
    }
    void Free(void* Data)
    {
        ::operator delete(Data, std::align_val_t(alignof(std::max_align_t)));
    }

    bool IsNumberLike(EPropertyKind Kind) { return Kind == EPropertyKind::Bool || IsNumericKind(Kind); }
    bool IsTextLike(EPropertyKind Kind) { return Kind == EPropertyKind::Str || Kind == EPropertyKind::Name || Kind == EPropertyKind::Text; }
    bool IsReferenceLike(EPropertyKind Kind)
    {
        return Kind == EPropertyKind::Object || Kind == EPropertyKind::WeakObject || Kind == EPropertyKind::SoftObject ||
               Kind == EPropertyKind::Class || Kind == EPropertyKind::SoftClass;
    }

    // Callers check IsReferenceLike first, because the default case takes whatever kind is left to
    // be a soft pointer. A null from Get is passed on as a null reference.
    UObject* ReadReference(const FProperty& Type, const void* Value)
    {
        switch (Type.GetKind())
        {
        case EPropertyKind::Object:
        case EPropertyKind::Class: return *static_cast<UObject* const*>(Value);
        case EPropertyKind::WeakObject: return static_cast<const FWeakObjectPtr*>(Value)->Get();
        default: return static_cast<const FSoftObjectPtr*>(Value)->Get();
        }
    }

    // The class check comes before the write, so a refused object leaves Value alone. A null
    // Object skips the check and is stored. With UWidget wanted, an object property takes a widget
    // instance, while a class property takes only a UClass that is UWidget or derives from it.
    bool WriteReference(const FProperty& Type, void* Value, UObject* Object)
    {
        const UClass* Wanted = static_cast<const FObjectPropertyBase&>(Type).GetPropertyClass();
        const bool bClassKind = Type.GetKind() == EPropertyKind::Class || Type.GetKind() == EPropertyKind::SoftClass;
        if (Object)
        {
            if (bClassKind)
            {
                const UClass* AsClass = Cast<UClass>(Object);
                if (!AsClass || (Wanted && !AsClass->IsChildOf(Wanted))) return false;
            }
            else if (Wanted && !Object->IsA(Wanted))
            {
                return false;
            }
        }
        switch (Type.GetKind())
        {
        case EPropertyKind::Object:
        case EPropertyKind::Class: *static_cast<UObject**>(Value) = Object; break;
        case EPropertyKind::WeakObject: *static_cast<FWeakObjectPtr*>(Value) = Object; break;
        default: *static_cast<FSoftObjectPtr*>(Value) = FSoftObjectPtr(Object); break;
        }
        return true;
    }


    // Converts through a temporary so that a failure halfway leaves Dest as it was.
    bool ConvertArray(const FArrayProperty& SrcType, const void* Src, const FArrayProperty& DestType, void* Dest)
    {
        FPropertyValue Temp(&DestType, Dest);
        FScriptArrayHelper To(&DestType, Temp.GetData());
        const int32_t Count = SrcType.Num(Src);
        // An empty source never enters the loop, so the call succeeds and empties Dest even when
        // the element types have no conversion: 0 ints into a string array give true, 1 int fails
        // at index 0.
        To.Resize(Count);
        for (int32_t I = 0; I < Count; ++I)
        {
            if (!ConvertPropertyValue(*SrcType.GetInner(), SrcType.GetRawPtr(const_cast<void*>(Src), I), *DestType.GetInner(), To.GetRawPtr(I)))
            {
                return false;
            }
        }
        DestType.CopyValue(Dest, Temp.GetData());
        return true;
    }
}

bool ConvertPropertyValue(const FProperty& SrcType, const void* Src, const FProperty& DestType, void* Dest)
{
    // Tested first so that equal types are copied whole. It is also the only way through for kinds
    // with no rule below, such as structures.
    if (DestType.SameType(SrcType))
    {
        DestType.CopyValue(Dest, Src);
        return true;
    }
    const EPropertyKind From = SrcType.GetKind();
    const EPropertyKind To = DestType.GetKind();
    if (IsNumberLike(From) && IsNumberLike(To))
    {
        SetNumericValue(DestType, Dest, GetNumericValue(SrcType, Src));
        return true;
    }
    if (IsTextLike(From) && IsTextLike(To)) return DestType.ImportText(Dest, SrcType.ExportText(Src));
    if (IsReferenceLike(From) && IsReferenceLike(To)) return WriteReference(DestType, Dest, ReadReference(SrcType, Src));
    if (From == EPropertyKind::Array && To == EPropertyKind::Array)
    {
        return ConvertArray(static_cast<const FArrayProperty&>(SrcType), Src, static_cast<const FArrayProperty&>(DestType), Dest);
    }
    // Numbers and texts do not convert into each other, so a bool read as a string ends here;
    // ToString covers that need.
    return false;
}

// A null Type gives an empty value and Src is ignored. With a Type but a null Src, the value keeps
// what InitializeValue left.
FPropertyValue::FPropertyValue(const FProperty* InType, const void* Src) : Type(InType)
{
    if (!Type) return;
    Data = Allocate(*Type);
    Type->InitializeValue(Data);
    if (Src) Type->CopyValue(Data, Src);
}

FPropertyValue::FPropertyValue(const FPropertyValue& Other) : FPropertyValue(Other.Type, Other.Data)
{
}

FPropertyValue::FPropertyValue(FPropertyValue&& Other) noexcept : Type(Other.Type), Data(Other.Data)
{
    Other.Type = nullptr;
    Other.Data = nullptr;
}

FPropertyValue& FPropertyValue::operator=(const FPropertyValue& Other)
{
    if (this != &Other)
    {
        // The copy is complete before the old value is dropped, so an exception while copying
        // leaves this value as it was.
        FPropertyValue Copy(Other);
        *this = std::move(Copy);
    }
    return *this;
}

FPropertyValue& FPropertyValue::operator=(FPropertyValue&& Other) noexcept
{
    // Without this test a self-move would free Data in Reset and lose the value.
    if (this != &Other)
    {
        Reset();
        Type = Other.Type;
        Data = Other.Data;
        Other.Type = nullptr;
        Other.Data = nullptr;
    }
    return *this;
}

FPropertyValue::~FPropertyValue()
{
    Reset();
}

void FPropertyValue::Reset()
{
    if (Type && Data)
    {
        // Type is needed to destroy the value, so both pointers are cleared only afterwards. Once
        // they are null, a second Reset does nothing.
        Type->DestroyValue(Data);
        Free(Data);
    }
    Type = nullptr;
    Data = nullptr;
}

bool FPropertyValue::CopyTo(const FProperty& DestType, void* Dest) const
{
    return Type && ConvertPropertyValue(*Type, Data, DestType, Dest);
}

std::string FPropertyValue::ToString() const
{
    return Type ? Type->ExportText(Data) : std::string();
}

// The result is a copy, so changing it does not touch this structure; SetMember does.
FPropertyValue FPropertyValue::GetMember(FName Name) const
{
    const auto* StructType = CastField<FStructProperty>(Type);
    const FProperty* Member = StructType ? StructType->GetStruct()->FindPropertyByName(Name) : nullptr;
    return Member ? FPropertyValue(Member, Member->ContainerPtrToValuePtr<void>(Data)) : FPropertyValue();
}

FPropertyValue FPropertyValue::GetMemberByPrefix(std::string_view Prefix) const
{
    const auto* StructType = CastField<FStructProperty>(Type);
    const FProperty* Member = StructType ? FindPropertyByPrefix(StructType->GetStruct(), Prefix) : nullptr;
    return Member ? FPropertyValue(Member, Member->ContainerPtrToValuePtr<void>(Data)) : FPropertyValue();
}

// Writes into the storage this value owns. If the structure was read from an object, that object
// changes only once the value is written back with SetPropertyValueByName.
bool FPropertyValue::SetMember(FName Name, const FPropertyValue& Value)
{
    const auto* StructType = CastField<FStructProperty>(Type);
    const FProperty* Member = StructType ? StructType->GetStruct()->FindPropertyByName(Name) : nullptr;
    return Member && Value.CopyTo(*Member, Member->ContainerPtrToValuePtr<void>(Data));
}

int32_t FPropertyValue::Num() const
{
    const auto* ArrayType = CastField<FArrayProperty>(Type);
    return ArrayType ? ArrayType->Num(Data) : 0;
}

FPropertyValue FPropertyValue::GetElement(int32_t Index) const
{
    const auto* ArrayType = CastField<FArrayProperty>(Type);
    // With 3 elements, index 2 is the last valid one; -1 and 3 give an empty value.
    if (!ArrayType || Index < 0 || Index >= ArrayType->Num(Data)) return FPropertyValue();
    return FPropertyValue(ArrayType->GetInner(), ArrayType->GetRawPtr(Data, Index));
}

// The first match in GetProperties order wins, so a short prefix can hit another member: "Item"
// also matches "ItemCount_3", while "Item_" does not.
FProperty* FindPropertyByPrefix(const UStruct* Struct, std::string_view Prefix)
{
    if (!Struct) return nullptr;
    for (FProperty* Property : Struct->GetProperties())
    {
        if (CaseBlind::StartsWith(Property->GetName(), Prefix)) return Property;
    }
    return nullptr;
}

FPropertyValue GetPropertyValueByName(const UObject* Object, FName Name)
{
    if (!IsValid(Object)) return FPropertyValue();
    const FProperty* Property = Object->GetClass()->FindPropertyByName(Name);
    return Property ? FPropertyValue(Property, Property->ContainerPtrToValuePtr<void>(Object)) : FPropertyValue();
}

// False covers an invalid object, an unknown name, an empty Value and a refused conversion alike.
// On success the object's own storage is changed in place.
bool SetPropertyValueByName(UObject* Object, FName Name, const FPropertyValue& Value)
{
    if (!IsValid(Object)) return false;
    const FProperty* Property = Object->GetClass()->FindPropertyByName(Name);
    return Property && Value.CopyTo(*Property, Property->ContainerPtrToValuePtr<void>(Object));
}
