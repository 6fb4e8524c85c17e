/*
 * Keeps a mutex-guarded list of native types by package and name, and makes a type only when its
 * getter is called. Registration objects fill the list, the Find functions look up one entry and
 * run its getter, and ProcessNewlyLoadedUObjects runs them all. The ReflectionPrivate functions
 * are the non-template half of the templates in Reflection.h: they create the class, structure,
 * enumeration or function object that a getter ends up returning.
 */
#include "Object/Reflection.h"

#include "Core/Logging.h"
#include "Object/ObjectConstruction.h"

#include <cctype>
#include <mutex>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogReflection, Log, All);

// Drops one leading letter at most, and only when a letter follows: "F2D" and "U" come back
// unchanged. The cast to unsigned char is needed because isalpha is undefined for negative char
// values.
std::string ReflectedNameOf(const char* CppName)
{
    const std::string_view Name(CppName);
    // The prefix goes before any letter: UStaticMesh -> "StaticMesh", UglTFRuntimeAsset -> "glTFRuntimeAsset".
    if (Name.size() > 1 && (Name[0] == 'U' || Name[0] == 'A' || Name[0] == 'S' || Name[0] == 'F') &&
        std::isalpha(static_cast<unsigned char>(Name[1])))
    {
        return std::string(Name.substr(1));
    }
    return std::string(Name);
}

namespace
{
    struct FCompiledInType
    {
        FName Package;
        FName Name;
        UField* (*Getter)();
    };

    struct FCompiledInTypes
    {
        std::mutex Mutex;
        std::vector<FCompiledInType> Types;
    };

    // Made on first use, so registrations find it ready whatever order the sources are initialised
    // in. It is never deleted, so static destructors can still reach it.
    FCompiledInTypes& CompiledIn()
    {
        static FCompiledInTypes* Instance = new FCompiledInTypes();
        return *Instance;
    }

    // Returns the getter of the first match, or null, and leaves the call to the caller. The mutex
    // is not recursive, so running a getter under the lock would deadlock as soon as it recorded
    // or looked up another type.
    UField* (*FindGetter(const std::function<bool(const FCompiledInType&)>& Matches))()
    {
        FCompiledInTypes& Registry = CompiledIn();
        std::lock_guard Lock(Registry.Mutex);
        for (const FCompiledInType& Type : Registry.Types)
        {
            if (Matches(Type)) return Type.Getter;
        }
        return nullptr;
    }
}

FRegisterCompiledInType::FRegisterCompiledInType(const char* Package, std::string Name, UField* (*Getter)())
{
    FCompiledInTypes& Registry = CompiledIn();
    std::lock_guard Lock(Registry.Mutex);
    Registry.Types.push_back({FName(Package), FName(Name), Getter});
}

UObject* FindCompiledInType(const UObject* Package, FName Name)
{
    // Recorded types belong to top-level packages, so anything with an outer has none.
    if (!Package || Package->GetOuter()) return nullptr;
    const FName PackageName = Package->GetFName();
    auto* Getter = FindGetter([&](const FCompiledInType& Type) { return Type.Package == PackageName && Type.Name == Name; });
    return Getter ? Getter() : nullptr;
}

UObject* FindCompiledInTypeByName(FName Name)
{
    auto* Getter = FindGetter([&](const FCompiledInType& Type) { return Type.Name == Name; });
    return Getter ? Getter() : nullptr;
}

void ProcessNewlyLoadedUObjects()
{
    // Types recorded while the getters run are not in this copy, so this call does not make them
    // by itself.
    std::vector<UField* (*)()> Getters;
    {
        FCompiledInTypes& Registry = CompiledIn();
        std::lock_guard Lock(Registry.Mutex);
        for (const FCompiledInType& Type : Registry.Types) Getters.push_back(Type.Getter);
    }
    // Outside the lock: making a type may record or make others.
    for (UField* (*Getter)() : Getters) Getter();
}

bool PackageHasCompiledInTypes(FName Package)
{
    // Tests the getter without calling it, so asking does not make any type.
    return FindGetter([&](const FCompiledInType& Type) { return Type.Package == Package; }) != nullptr;
}

namespace ReflectionPrivate
{
    void FatalParamCount(UFunction* Function, size_t Expected, size_t Given)
    {
        UE_LOG(LogReflection, Fatal, "%s takes %zu parameters but %zu names were given", Function->GetName().c_str(), Expected, Given);
        // Keeps the noreturn promise even if the log call comes back.
        std::abort();
    }

    UFunction* NewFunction(UObject* Outer, FName Name, EFunctionFlags Flags)
    {
        UFunction* Function = NewObject<UFunction>(Outer, UFunction::StaticClass(), Name, RF_Public);
        Function->FunctionFlags = Flags;
        return Function;
    }

    UClass* NewNativeClass(const char* Package, const char* CppName, UClass* Super, EClassFlags Flags, UClass::FClassConstructor Constructor)
    {
        UClass* Class = NewObject<UClass>(CreatePackage(Package), UClass::StaticClass(), FName(ReflectedNameOf(CppName)), RF_Public | RF_Standalone);
        Class->SetSuperStruct(Super);
        // The only flags a class takes over from Super. CLASS_Transient on Super passes down, for
        // example, while a flag outside this mask has to be given again in Flags.
        constexpr EClassFlags Inherited = CLASS_NotPlaceable | CLASS_DefaultToInstanced | CLASS_Transient | CLASS_Config | CLASS_Deprecated;
        Class->ClassFlags = Flags | CLASS_Native | (Super ? Super->ClassFlags & Inherited : CLASS_None);
        Class->ClassConstructor = Constructor;
        return Class;
    }

    UScriptStruct* NewNativeStruct(const char* Package, std::string Name, std::unique_ptr<ICppStructOps> Ops)
    {
        UScriptStruct* Struct = NewObject<UScriptStruct>(CreatePackage(Package), UScriptStruct::StaticClass(), FName(Name), RF_Public | RF_Standalone);
        Struct->SetCppStructOps(std::move(Ops));
        return Struct;
    }

    UEnum* NewNativeEnum(const char* Package, std::string Name, std::vector<std::pair<std::string, int64_t>> Entries)
    {
        UEnum* Enum = NewObject<UEnum>(CreatePackage(Package), UEnum::StaticClass(), FName(Name), RF_Public | RF_Standalone);
        Enum->SetEnums(std::move(Entries));
        return Enum;
    }

    UFunction* NewDelegateSignature(const char* Package, std::string Name)
    {
        return NewFunction(CreatePackage(Package), FName(Name), FUNC_Delegate | FUNC_MulticastDelegate | FUNC_Public);
    }
}
