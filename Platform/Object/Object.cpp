#include "Object/Object.h"

#include "Core/Logging.h"
#include "Core/StringUtil.h"
#include "Object/Class.h"
#include "Object/ObjectArray.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "Object/ObjectConstruction.h"

#include <algorithm>
#include <cstdlib>

DEFINE_LOG_CATEGORY_STATIC(LogObject, Log, All);

UObject::UObject()
{
    const FObjectConstruction* Construction = FObjectConstruction::Current();
    if (!Construction)
    {
        UE_LOG(LogObject, Fatal, "Objects are made with NewObject, never directly");
    }
    ClassPrivate = Construction->Class;
    NamePrivate = Construction->Name;
    OuterPrivate = Construction->Outer;
    ObjectFlags = Construction->Flags;
    FUObjectArray::Get().Add(this);
}

UObject::~UObject()
{
    if (ScriptData)
    {
        for (const FProperty* Property : ClassPrivate->GetLaidOutProperties())
        {
            Property->DestroyValue(Property->ContainerPtrToValuePtr<void>(this));
        }
        ::operator delete(ScriptData, std::align_val_t(alignof(std::max_align_t)));
    }
    FUObjectArray::Get().Remove(this);
}

UObject* UObject::GetOutermost() const
{
    const UObject* Top = this;
    while (Top->OuterPrivate) Top = Top->OuterPrivate;
    return const_cast<UObject*>(Top);
}

UPackage* UObject::GetPackage() const
{
    return Cast<UPackage>(GetOutermost());
}

UObject* UObject::GetTypedOuter(const UClass* Class) const
{
    for (UObject* Outer = OuterPrivate; Outer; Outer = Outer->OuterPrivate)
    {
        if (Outer->IsA(Class)) return Outer;
    }
    return nullptr;
}

bool UObject::IsIn(const UObject* SomeOuter) const
{
    for (const UObject* Outer = OuterPrivate; Outer; Outer = Outer->OuterPrivate)
    {
        if (Outer == SomeOuter) return true;
    }
    return false;
}

std::string UObject::GetPathName() const
{
    if (!OuterPrivate) return GetName();
    const char* Separator = ".";
    // A sub-object of a package's top-level object follows a colon, as the engine writes it.
    if (OuterPrivate->OuterPrivate && !OuterPrivate->OuterPrivate->OuterPrivate && OuterPrivate->OuterPrivate->IsA(UPackage::StaticClass()))
    {
        Separator = ":";
    }
    return OuterPrivate->GetPathName() + Separator + GetName();
}

std::string UObject::GetFullName() const
{
    return (ClassPrivate ? ClassPrivate->GetName() : std::string("None")) + " " + GetPathName();
}

bool UObject::IsA(const UClass* SomeBase) const
{
    return SomeBase && ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

void UObject::MarkAsGarbage()
{
    SetFlags(RF_MirroredGarbage);
}

UWorld* UObject::GetWorld() const
{
    return OuterPrivate ? OuterPrivate->GetWorld() : nullptr;
}

UFunction* UObject::FindFunction(FName Name) const
{
    return ClassPrivate ? ClassPrivate->FindFunctionByName(Name) : nullptr;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
    if (!Function) return;
    if (!Function->HasAnyFunctionFlags(FUNC_Static))
    {
        const UClass* Owner = Cast<UClass>(Function->GetOuter());
        if (Owner && !IsA(Owner))
        {
            UE_LOG(LogObject, Error, "%s cannot run %s: not a %s", GetName().c_str(), Function->GetName().c_str(), Owner->GetName().c_str());
            return;
        }
    }
    Function->Invoke(this, Parms);
}

// Construction

namespace
{
    thread_local std::vector<const FObjectConstruction*> ConstructionStack;
}

const FObjectConstruction* FObjectConstruction::Current()
{
    return ConstructionStack.empty() ? nullptr : ConstructionStack.back();
}

FObjectConstruction::FObjectConstruction(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
    : Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags)
{
    ConstructionStack.push_back(this);
}

FObjectConstruction::~FObjectConstruction()
{
    ConstructionStack.pop_back();
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
    const std::string Base = BaseName.IsNone() ? (Class ? Class->GetName() : std::string("Object")) : BaseName.ToString();
    // A counter per base keeps names short and makes the search cheap.
    static std::unordered_map<std::string, int32_t> Counters;
    static std::mutex Mutex;
    std::lock_guard Lock(Mutex);
    int32_t& Counter = Counters[CaseBlind::Fold(Base)];
    while (true)
    {
        FName Candidate(Printf("%s_%d", Base.c_str(), Counter++));
        if (!FUObjectArray::Get().FindByOuterAndName(Outer, Candidate)) return Candidate;
    }
}

namespace
{
    // Run-time classes set defaults on their default object, also for the
    // native members they inherit: new instances start from them, and so does
    // the default object of a run-time child. Transient members and references
    // to the default object's own sub-objects (its components) are not copied.
    void CopyNativeDefaults(UClass* Class, UObject* Object, bool bDefaultObject)
    {
        UClass* Source = bDefaultObject ? Class->GetSuperClass() : Class;
        if (!Source || (bDefaultObject && Source->IsNative())) return;
        UObject* Defaults = Source->GetDefaultObject();
        if (!Defaults || Defaults == Object) return;
        const std::vector<FProperty*> LaidOut = Class->GetLaidOutProperties();
        for (FProperty* Property : Source->GetProperties())
        {
            if (Property->HasAnyPropertyFlags(CPF_Transient) || std::find(LaidOut.begin(), LaidOut.end(), Property) != LaidOut.end()) continue;
            void* From = Property->ContainerPtrToValuePtr<void>(Defaults);
            bool bReferencesInner = false;
            if (Property->HasObjectReferences())
            {
                Property->VisitObjectReferences(From, [&](UObject*& Referenced) {
                    if (Referenced && Referenced->IsIn(Defaults)) bReferencesInner = true;
                });
            }
            if (!bReferencesInner) Property->CopyValue(Property->ContainerPtrToValuePtr<void>(Object), From);
        }
    }
}

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
    if (!Class)
    {
        UE_LOG(LogObject, Error, "NewObject without a class");
        return nullptr;
    }
    const bool bDefaultObject = (Flags & RF_ClassDefaultObject) != 0;
    if (Class->HasAnyClassFlags(CLASS_Abstract) && !bDefaultObject)
    {
        UE_LOG(LogObject, Error, "Cannot make an object of the abstract class %s", Class->GetName().c_str());
        return nullptr;
    }
    if (!Class->ClassConstructor)
    {
        UE_LOG(LogObject, Error, "The class %s cannot be instanced", Class->GetName().c_str());
        return nullptr;
    }
    if (!Outer && !Class->IsChildOf(UPackage::StaticClass())) Outer = GetTransientPackage();
    if (Name.IsNone())
    {
        Name = MakeUniqueObjectName(Outer, Class);
    }
    else if (FUObjectArray::Get().FindByOuterAndName(Outer, Name))
    {
        const FName Unique = MakeUniqueObjectName(Outer, Class, Name);
        UE_LOG(LogObject, Warning, "%s already exists in %s; the new object is %s", Name.ToString().c_str(),
               Outer ? Outer->GetName().c_str() : "(none)", Unique.ToString().c_str());
        Name = Unique;
    }

    UObject* Object;
    {
        FObjectConstruction Construction(Class, Outer, Name, Flags);
        Object = Class->ClassConstructor();
    }

    // Members added by run-time classes live beside the native object and start
    // from the class default object's values.
    if (const int32_t ScriptSize = Class->GetLaidOutSize(); ScriptSize > 0)
    {
        Object->ScriptData = static_cast<std::byte*>(::operator new(static_cast<size_t>(ScriptSize), std::align_val_t(alignof(std::max_align_t))));
        UObject* Defaults = bDefaultObject ? nullptr : Class->GetDefaultObject();
        for (const FProperty* Property : Class->GetLaidOutProperties())
        {
            void* Value = Property->ContainerPtrToValuePtr<void>(Object);
            Property->InitializeValue(Value);
            if (Defaults) Property->CopyValue(Value, Property->ContainerPtrToValuePtr<void>(Defaults));
        }
    }
    if (!Class->IsNative()) CopyNativeDefaults(Class, Object, bDefaultObject);
    Object->PostInitProperties();
    return Object;
}

// Finding

namespace
{
    // Splits "/Pkg/Name.Obj:Sub.Deeper" into the package and the object names inside it.
    std::vector<std::string> SplitObjectPath(std::string_view Path)
    {
        std::vector<std::string> Parts;
        const size_t Dot = Path.find('.');
        Parts.emplace_back(Path.substr(0, Dot));
        if (Dot == std::string_view::npos) return Parts;
        std::string Current;
        for (char C : Path.substr(Dot + 1))
        {
            if (C == '.' || C == ':')
            {
                Parts.push_back(Current);
                Current.clear();
            }
            else
            {
                Current += C;
            }
        }
        Parts.push_back(Current);
        return Parts;
    }

    bool Matches(const UObject* Object, const UClass* Class, bool bExactClass)
    {
        if (!Object || Object->IsGarbage()) return false;
        if (!Class) return true;
        return bExactClass ? Object->GetClass() == Class : Object->IsA(Class);
    }
}

UObject* StaticFindObjectFast(const UClass* Class, const UObject* Outer, FName Name, bool bExactClass)
{
    UObject* Found = FUObjectArray::Get().FindByOuterAndName(Outer, Name);
    if (!Found) Found = FindCompiledInType(Outer, Name);
    return Matches(Found, Class, bExactClass) ? Found : nullptr;
}

UObject* StaticFindObject(const UClass* Class, const UObject* Outer, std::string_view PathOrName, bool bExactClass)
{
    if (PathOrName.empty()) return nullptr;
    if (Outer && PathOrName.find_first_of(".:") == std::string_view::npos)
    {
        return StaticFindObjectFast(Class, Outer, FName(PathOrName), bExactClass);
    }
    const std::vector<std::string> Parts = SplitObjectPath(PathOrName);
    UObject* Current = FindPackage(Parts[0]);
    for (size_t I = 1; Current && I < Parts.size(); ++I)
    {
        const FName Name(Parts[I]);
        UObject* Next = FUObjectArray::Get().FindByOuterAndName(Current, Name);
        if (!Next) Next = FindCompiledInType(Current, Name);
        Current = Next;
    }
    return Matches(Current, Class, bExactClass) ? Current : nullptr;
}

UObject* StaticFindFirstObject(const UClass* Class, std::string_view Name)
{
    const FName Wanted(Name);
    for (UObject* Object : FUObjectArray::Get().Snapshot())
    {
        if (Object->GetFName() == Wanted && Matches(Object, Class, false)) return Object;
    }
    UObject* Type = FindCompiledInTypeByName(Wanted);
    return Matches(Type, Class, false) ? Type : nullptr;
}

void ForEachObjectOfClass(const UClass* Class, const std::function<void(UObject*)>& Visit, bool bIncludeDerived, EObjectFlags ExcludeFlags)
{
    for (UObject* Object : FUObjectArray::Get().Snapshot())
    {
        if (Object->IsGarbage() || Object->HasAnyFlags(ExcludeFlags)) continue;
        if (bIncludeDerived ? Object->IsA(Class) : Object->GetClass() == Class) Visit(Object);
    }
}

void ForEachObjectWithOuter(const UObject* Outer, const std::function<void(UObject*)>& Visit, bool bIncludeNested)
{
    for (UObject* Object : FUObjectArray::Get().Snapshot())
    {
        if (Object->IsGarbage()) continue;
        if (bIncludeNested ? Object->IsIn(Outer) : Object->GetOuter() == Outer) Visit(Object);
    }
}

UObject* StaticDuplicateObject(const UObject* Source, UObject* Outer, FName Name)
{
    if (!IsValid(Source)) return nullptr;
    UObject* Copy = StaticConstructObject(Source->GetClass(), Outer, Name, Source->GetFlags() & RF_Transient);
    if (!Copy) return nullptr;
    for (const FProperty* Property : Source->GetClass()->GetProperties())
    {
        Property->CopyValue(Property->ContainerPtrToValuePtr<void>(Copy), Property->ContainerPtrToValuePtr<void>(Source));
    }
    return Copy;
}

// Collecting

int32_t CollectGarbage()
{
    std::vector<UObject*> All = FUObjectArray::Get().Snapshot();

    // Everything inside a dying object dies with it.
    std::vector<UObject*> Dying;
    for (UObject* Object : All)
    {
        bool bDies = Object->IsGarbage();
        for (UObject* Outer = Object->GetOuter(); !bDies && Outer; Outer = Outer->GetOuter()) bDies = Outer->IsGarbage();
        if (bDies)
        {
            Object->SetFlags(RF_MirroredGarbage);
            Dying.push_back(Object);
        }
    }
    if (Dying.empty()) return 0;

    const auto ClearDead = [](UObject*& Reference) {
        if (Reference && Reference->IsGarbage()) Reference = nullptr;
    };
    for (UObject* Object : All)
    {
        if (Object->IsGarbage() || !Object->GetClass()) continue;
        for (const FProperty* Property : Object->GetClass()->GetProperties())
        {
            if (Property->HasObjectReferences()) Property->VisitObjectReferences(Property->ContainerPtrToValuePtr<void>(Object), ClearDead);
        }
    }

    for (UObject* Object : Dying)
    {
        Object->SetFlags(RF_BeginDestroyed);
        Object->BeginDestroy();
    }
    // Innermost first, so an object's destructor still finds its outers.
    const auto Depth = [](const UObject* Object) {
        int32_t D = 0;
        for (const UObject* Outer = Object->GetOuter(); Outer; Outer = Outer->GetOuter()) ++D;
        return D;
    };
    std::stable_sort(Dying.begin(), Dying.end(), [&](UObject* A, UObject* B) { return Depth(A) > Depth(B); });
    for (UObject* Object : Dying) delete Object;
    return static_cast<int32_t>(Dying.size());
}
