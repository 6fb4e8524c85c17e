/*
 * Keeps the list of recorded content definitions, runs each entry once, and gives those
 * definitions helpers that make classes and structures from an asset path. Static initialisers
 * fill the list through Add; DefineAll walks it later. The helpers split the path into package and
 * asset name, pass both to the run-time type functions and log an error when no type comes back.
 */
#include "ContentRegistry.h"

#include "Core/CaseBlind.h"
#include "Core/Logging.h"
#include "Core/StringUtil.h"

DEFINE_LOG_CATEGORY_STATIC(LogContent, Log, All);

namespace
{
    struct FEntry
    {
        std::string Name;
        FContentRegistry::FDefine Define;
        bool bDefined = false;
    };

    std::vector<FEntry>& Entries()
    {
        // Made on first use, so a registrant in another source file can add to it whatever the
        // order of static initialisation.
        static std::vector<FEntry> All;
        return All;
    }

    // "/Game/Path/BP_Name" -> {"/Game/Path/BP_Name", "BP_Name"}
    std::pair<std::string, std::string> SplitAssetPath(std::string_view AssetPath)
    {
        const size_t Slash = AssetPath.find_last_of('/');
        return {std::string(AssetPath), std::string(AssetPath.substr(Slash == std::string_view::npos ? 0 : Slash + 1))};
    }
}

void FContentRegistry::Add(const char* Name, FDefine Define)
{
    Entries().push_back({Name, std::move(Define), false});
}

void FContentRegistry::DefineAll()
{
    // By index: a definition may record more.
    for (size_t Index = 0; Index < Entries().size(); ++Index)
    {
        if (Entries()[Index].bDefined) continue;
        // Marked before it runs, so a definition that calls DefineAll itself is not run again.
        Entries()[Index].bDefined = true;
        // A copy, because an Add made by the running definition can reallocate the vector under a
        // reference.
        const FDefine Define = Entries()[Index].Define;
        if (Define) Define();
    }
}

bool FContentRegistry::IsDefined(const char* Name)
{
    for (const FEntry& Entry : Entries())
    {
        if (CaseBlind::Equals(Entry.Name, Name)) return Entry.bDefined;
    }
    return false;
}

UClass* Content::DefineBlueprintClass(std::string_view AssetPath, UClass* Parent, std::vector<FRuntimeMember> Members,
                                      FActorConstructionScript ConstructionScript)
{
    const auto [Package, Asset] = SplitAssetPath(AssetPath);
    UClass* Class = DefineRuntimeClass(Package, FName(Asset + "_C"), Parent, std::move(Members));
    if (!Class)
    {
        UE_LOG(LogContent, Error, "The content class %s could not be defined", Package.c_str());
        return nullptr;
    }
    if (ConstructionScript) SetActorConstructionScript(Class, std::move(ConstructionScript));
    return Class;
}

UScriptStruct* Content::DefineUserStruct(std::string_view AssetPath, std::vector<FRuntimeMember> Members)
{
    const auto [Package, Asset] = SplitAssetPath(AssetPath);
    UScriptStruct* Struct = DefineRuntimeStruct(Package, FName(Asset), std::move(Members));
    if (!Struct) UE_LOG(LogContent, Error, "The content structure %s could not be defined", Package.c_str());
    return Struct;
}

std::string Content::UserStructMemberName(std::string_view Name, int32_t Number, std::string_view Guid)
{
    // The precision bounds each view, which need not end in a null: "Out_W", 5 and "1F2E" give
    // "Out_W_5_1F2E".
    return Printf("%.*s_%d_%.*s", static_cast<int>(Name.size()), Name.data(), Number, static_cast<int>(Guid.size()), Guid.data());
}
