/*
 * Implements run-time type descriptions: it builds the classes of the object system itself, then
 * answers questions about structs, functions, enums and classes. The core classes are made in one
 * step, on the first StaticClass() call for any of them. Types inherit through SuperStruct, and
 * most lookups walk or recurse along that chain. Properties come in two kinds: native ones reach
 * their value through a given accessor, while laid-out ones get an offset here. Structs without
 * CppOps and function frames are initialised and destroyed through the laid-out kind.
 */
#include "Object/Class.h"

#include "Core/Logging.h"
#include "Object/ObjectConstruction.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogClass, Log, All);

// Sets the class pointer directly, for objects that had to be constructed before their class
// existed.
void SetClassOfIntrinsic(UObject* Object, UClass* Class)
{
    Object->ClassPrivate = Class;
}

// The classes of the object system itself are made together, by hand: each is
// an object whose class is UClass, which does not exist until they do.
namespace
{
    struct FIntrinsicClasses
    {
        UClass* Object;
        UClass* Field;
        UClass* Struct;
        UClass* ScriptStruct;
        UClass* Function;
        UClass* Enum;
        UClass* Class;
        UClass* Package;
    };

    // Gives each core type a plain function whose address can be stored as its ClassConstructor.
    template <class T>
    UObject* Construct()
    {
        return new T();
    }

    FIntrinsicClasses MakeIntrinsicClasses()
    {
        // The package comes first because it is the outer of every class made below.
        UPackage* CoreUObject;
        {
            // The constructor takes no arguments; name, outer and flags are given to this object,
            // which must be alive while the new runs. The inner scope ends it before the next
            // construction.
            FObjectConstruction Construction(nullptr, nullptr, "/Script/CoreUObject", RF_Public | RF_Standalone);
            CoreUObject = new UPackage();
        }
        const auto Make = [&](const char* Name, UClass* Super, UClass::FClassConstructor Constructor) {
            // The class argument is null because UClass's own description is still being made; the
            // loop below fills it in.
            FObjectConstruction Construction(nullptr, CoreUObject, Name, RF_Public | RF_Standalone);
            UClass* Class = new UClass();
            Class->SetSuperStruct(Super);
            Class->ClassFlags = CLASS_Native;
            Class->ClassConstructor = Constructor;
            return Class;
        };
        FIntrinsicClasses C;
        // The order matters: each super must already exist when it is passed to Make, so Object is
        // first and Class comes after Struct.
        C.Object = Make("Object", nullptr, &Construct<UObject>);
        C.Field = Make("Field", C.Object, &Construct<UField>);
        C.Struct = Make("Struct", C.Field, &Construct<UStruct>);
        C.ScriptStruct = Make("ScriptStruct", C.Struct, &Construct<UScriptStruct>);
        C.Function = Make("Function", C.Struct, &Construct<UFunction>);
        C.Enum = Make("Enum", C.Field, &Construct<UEnum>);
        C.Class = Make("Class", C.Struct, &Construct<UClass>);
        C.Package = Make("Package", C.Object, &Construct<UPackage>);
        // C.Class exists only now, so the class pointers are set in a second pass. C.Class is in
        // the list too and becomes its own class.
        for (UClass* Class : {C.Object, C.Field, C.Struct, C.ScriptStruct, C.Function, C.Enum, C.Class, C.Package})
        {
            SetClassOfIntrinsic(Class, C.Class);
        }
        SetClassOfIntrinsic(CoreUObject, C.Package);
        return C;
    }

    const FIntrinsicClasses& Intrinsics()
    {
        // Built once, even with several threads calling. MakeIntrinsicClasses() must not call
        // StaticClass() on a core type, as that would re-enter this initialisation before it has
        // finished.
        static const FIntrinsicClasses Classes = MakeIntrinsicClasses();
        return Classes;
    }
}

UClass* UObject::StaticClass() { return Intrinsics().Object; }
UClass* UField::StaticClass() { return Intrinsics().Field; }
UClass* UStruct::StaticClass() { return Intrinsics().Struct; }
UClass* UScriptStruct::StaticClass() { return Intrinsics().ScriptStruct; }
UClass* UFunction::StaticClass() { return Intrinsics().Function; }
UClass* UEnum::StaticClass() { return Intrinsics().Enum; }
UClass* UClass::StaticClass() { return Intrinsics().Class; }
UClass* UPackage::StaticClass() { return Intrinsics().Package; }

// UStruct

bool UStruct::IsChildOf(const UStruct* Base) const
{
    // Starts at this type, so a type counts as a child of itself. A null Base gives false.
    for (const UStruct* S = this; S; S = S->SuperStruct)
    {
        if (S == Base) return true;
    }
    return false;
}

FProperty* UStruct::FindPropertyByName(FName Name) const
{
    // Own properties are searched before those of the base, so a derived property hides a base one
    // of the same name.
    for (const UStruct* S = this; S; S = S->SuperStruct)
    {
        for (const auto& Property : S->OwnProperties)
        {
            if (Property->GetFName() == Name) return Property.get();
        }
    }
    return nullptr;
}

std::vector<FProperty*> UStruct::GetProperties() const
{
    // Recursion puts the root's properties first and this type's own last, each group in the order
    // it was added.
    std::vector<FProperty*> Out = SuperStruct ? SuperStruct->GetProperties() : std::vector<FProperty*>{};
    for (const auto& Property : OwnProperties) Out.push_back(Property.get());
    return Out;
}

std::vector<FProperty*> UStruct::GetLaidOutProperties() const
{
    // Base members come first, matching the order in which AddLaidOutProperty() hands out offsets.
    std::vector<FProperty*> Out = SuperStruct ? SuperStruct->GetLaidOutProperties() : std::vector<FProperty*>{};
    Out.insert(Out.end(), LaidOutMembers.begin(), LaidOutMembers.end());
    return Out;
}

FProperty* UStruct::AddNativeProperty(std::unique_ptr<FProperty> Property, FName Name, EPropertyFlags Flags, FProperty::FAccessor Accessor)
{
    Property->SetIdentity(Name, Flags);
    // The offset is 0 because the accessor alone finds the member.
    Property->SetPlacement(Accessor, 0, this);
    OwnProperties.push_back(std::move(Property));
    // The property lives on the heap, so this pointer stays valid when OwnProperties grows.
    return OwnProperties.back().get();
}

FProperty* UStruct::AddLaidOutProperty(std::unique_ptr<FProperty> Property, FName Name, EPropertyFlags Flags)
{
    // The base's size is read once, when the first member is added. The super must be set and have
    // all its members by then, or offsets would overlap.
    if (!bLaidOutBaseTaken)
    {
        // Members of a run-time type follow those of its run-time base.
        if (SuperStruct)
        {
            LaidOutSize = SuperStruct->LaidOutSize;
            LaidOutAlignment = SuperStruct->LaidOutAlignment;
        }
        bLaidOutBaseTaken = true;
    }
    const int32_t Align = Property->GetMinAlignment();
    // Rounds up to the next multiple of Align: with 5 bytes used and an alignment of 4, (5 + 3) /
    // 4 * 4 gives 8. A 4-byte member then brings LaidOutSize to 12.
    const int32_t Offset = (LaidOutSize + Align - 1) / Align * Align;
    LaidOutSize = Offset + Property->GetSize();
    LaidOutAlignment = std::max(LaidOutAlignment, Align);
    Property->SetIdentity(Name, Flags);
    Property->SetPlacement(LaidOutAccessor(), Offset, this);
    // Must come before the move, which leaves Property null.
    LaidOutMembers.push_back(Property.get());
    OwnProperties.push_back(std::move(Property));
    return OwnProperties.back().get();
}

// UScriptStruct

int32_t UScriptStruct::GetStructureSize() const
{
    if (CppOps) return CppOps->GetSize();
    // Rounded to the alignment so that values can sit side by side in arrays.
    const int32_t Align = GetLaidOutAlignment();
    // An empty struct counts as one byte, so array elements keep distinct addresses. With 9 bytes
    // and an alignment of 4 the result is 12.
    const int32_t Size = std::max(GetLaidOutSize(), 1);
    return (Size + Align - 1) / Align * Align;
}

int32_t UScriptStruct::GetMinAlignment() const
{
    return CppOps ? CppOps->GetAlignment() : GetLaidOutAlignment();
}

void UScriptStruct::InitializeStruct(void* Dest) const
{
    if (CppOps)
    {
        CppOps->Construct(Dest);
        return;
    }
    // Covers inherited members too. Each initialised value needs a matching DestroyStruct(), which
    // visits the same properties.
    for (const FProperty* Property : GetLaidOutProperties()) Property->InitializeValue(Property->ContainerPtrToValuePtr<void>(Dest));
}

void UScriptStruct::DestroyStruct(void* Dest) const
{
    if (CppOps)
    {
        CppOps->Destruct(Dest);
        return;
    }
    for (const FProperty* Property : GetLaidOutProperties()) Property->DestroyValue(Property->ContainerPtrToValuePtr<void>(Dest));
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src) const
{
    if (CppOps)
    {
        CppOps->Copy(Dest, Src);
        return;
    }
    for (const FProperty* Property : GetLaidOutProperties())
    {
        Property->CopyValue(Property->ContainerPtrToValuePtr<void>(Dest), Property->ContainerPtrToValuePtr<void>(Src));
    }
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B) const
{
    // Without a native comparison, all reflected properties are compared, native ones included.
    // Members that have no property do not affect the result, and a struct with no properties
    // compares equal.
    if (CppOps && CppOps->HasIdentical()) return CppOps->Identical(A, B);
    for (const FProperty* Property : GetProperties())
    {
        if (!Property->Identical(Property->ContainerPtrToValuePtr<void>(A), Property->ContainerPtrToValuePtr<void>(B))) return false;
    }
    return true;
}

// UFunction

void UFunction::Invoke(UObject* Context, void* Parms) const
{
    if (NativeBody)
    {
        NativeBody(Context, Parms);
    }
    else
    {
        UE_LOG(LogClass, Error, "The function %s has no body", GetName().c_str());
    }
}

std::vector<FProperty*> UFunction::GetParameters() const
{
    std::vector<FProperty*> Out;
    // Looks only at the function's own properties, in the order they were added. A return value is
    // included only if it also carries CPF_Parm, and the same holds for NumParms().
    for (const auto& Property : GetOwnProperties())
    {
        if (Property->HasAnyPropertyFlags(CPF_Parm)) Out.push_back(Property.get());
    }
    return Out;
}

FProperty* UFunction::GetReturnProperty() const
{
    for (const auto& Property : GetOwnProperties())
    {
        if (Property->HasAnyPropertyFlags(CPF_ReturnParm)) return Property.get();
    }
    return nullptr;
}

int32_t UFunction::NumParms() const
{
    return static_cast<int32_t>(GetParameters().size());
}

void UFunction::InitializeFrame(void* Parms) const
{
    // Covers every laid-out member, not just the parameters, so DestroyFrame() must later run on
    // the same memory.
    for (const FProperty* Property : GetLaidOutProperties()) Property->InitializeValue(Property->ContainerPtrToValuePtr<void>(Parms));
}

void UFunction::DestroyFrame(void* Parms) const
{
    for (const FProperty* Property : GetLaidOutProperties()) Property->DestroyValue(Property->ContainerPtrToValuePtr<void>(Parms));
}

bool UFunction::IsSignatureCompatibleWith(const UFunction* Other) const
{
    if (!Other) return false;
    const std::vector<FProperty*> Mine = GetParameters();
    const std::vector<FProperty*> Theirs = Other->GetParameters();
    if (Mine.size() != Theirs.size()) return false;
    for (size_t I = 0; I < Mine.size(); ++I)
    {
        // Types must match position by position, and offsets too, so that a frame laid out for one
        // function can be read by the other. Names are not compared.
        if (!Mine[I]->SameType(*Theirs[I]) || Mine[I]->GetOffset() != Theirs[I]->GetOffset()) return false;
    }
    return true;
}

// UEnum

void UEnum::SetEnums(std::vector<std::pair<std::string, int64_t>> InEntries)
{
    // Entries should carry short names: lookups strip the scope from the name asked for but not
    // from the entry, and GetNameByValue() adds the enum's name itself.
    Entries = std::move(InEntries);
}

int64_t UEnum::GetValueByIndex(int32_t Index) const
{
    return Index >= 0 && Index < NumEnums() ? Entries[Index].second : -1;
}

namespace
{
    // "ESTRVDialogosFlags::Multiple" and "Multiple" name the same entry.
    std::string_view ShortEnumName(std::string_view Name)
    {
        // Cuts at the last "::", so "A::B::C" gives "C". The scope is discarded without being
        // checked against the enum.
        const size_t Colons = Name.rfind("::");
        return Colons == std::string_view::npos ? Name : Name.substr(Colons + 2);
    }
}

int64_t UEnum::GetValueByName(FName Name) const
{
    const std::string_view Short = ShortEnumName(Name.ToString());
    for (const auto& [EntryName, Value] : Entries)
    {
        if (CaseBlind::Equals(EntryName, Short)) return Value;
    }
    // An entry may itself hold -1; IsValidEnumName() tells that apart from a missing name.
    return -1;
}

bool UEnum::IsValidEnumName(FName Name) const
{
    const std::string_view Short = ShortEnumName(Name.ToString());
    for (const auto& Entry : Entries)
    {
        if (CaseBlind::Equals(Entry.first, Short)) return true;
    }
    return false;
}

bool UEnum::IsValidEnumValue(int64_t Value) const
{
    for (const auto& Entry : Entries)
    {
        if (Entry.second == Value) return true;
    }
    return false;
}

FName UEnum::GetNameByValue(int64_t Value) const
{
    // When several entries share a value, the first one gives the name.
    for (const auto& [EntryName, EntryValue] : Entries)
    {
        if (EntryValue == Value) return FName(GetName() + "::" + EntryName);
    }
    return NAME_None;
}

std::string UEnum::GetNameStringByValue(int64_t Value) const
{
    for (const auto& [EntryName, EntryValue] : Entries)
    {
        if (EntryValue == Value) return EntryName;
    }
    // An unknown value comes back as its digits, so 7 gives "7", where GetNameByValue() gives
    // NAME_None.
    return std::to_string(Value);
}

// UClass

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
    // Made on first request, next to the class in the same outer; a class named Foo gets
    // Default__Foo. Pass false to look without creating, which may return null.
    if (!ClassDefaultObject && bCreateIfNeeded)
    {
        ClassDefaultObject = StaticConstructObject(this, GetOuter(), FName("Default__" + GetName()),
                                                   RF_ClassDefaultObject | RF_ArchetypeObject | RF_Public);
    }
    return ClassDefaultObject;
}

void UClass::AddFunction(UFunction* Function)
{
    Functions.push_back(Function);
}

UFunction* UClass::FindFunctionByName(FName Name, bool bIncludeSuper) const
{
    // Own functions are tried before inherited ones, so an override is found first. Without
    // bIncludeSuper the loop ends after this class.
    for (const UClass* Class = this; Class; Class = bIncludeSuper ? Class->GetSuperClass() : nullptr)
    {
        for (UFunction* Function : Class->Functions)
        {
            if (Function->GetFName() == Name) return Function;
        }
    }
    return nullptr;
}

FProperty::FAccessor UClass::LaidOutAccessor() const
{
    // Members laid out for a class sit in the object's script data, so their offsets count from
    // there and not from the object. Container must point to a UObject.
    return [](void* Container) -> void* { return static_cast<UObject*>(Container)->GetScriptData(); };
}

void GetDerivedClasses(const UClass* Base, std::vector<UClass*>& OutDerived, bool bRecursive)
{
    ForEachObjectOfClass(UClass::StaticClass(), [&](UObject* Object) {
        UClass* Class = static_cast<UClass*>(Object);
        // IsChildOf() is true for Base itself, so it is left out here. Results are appended, and
        // whatever OutDerived already held stays.
        if (Class == Base) return;
        if (bRecursive ? Class->IsChildOf(Base) : Class->GetSuperClass() == Base) OutDerived.push_back(Class);
    });
}
