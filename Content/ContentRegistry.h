#pragma once
// The stand-in content: the classes, structures, functions and assets the
// application reaches by their content names ("/Game/...").
//
// Each content file records how to define its part at static
// initialisation:
//   static const FContentRegistrant Registrant("BP_DataManager", [] { ... DefineBlueprintClass(...); });
// The content module runs every recorded definition, in order, when the
// engine starts; the types persist, so later starts in the same process do
// not define them again.
//
// Blueprint classes are run-time classes named "<Asset>_C" in the package of
// their asset ("/Game/Kestrune/Blueprints/BP_DataManager.BP_DataManager_C"),
// with their components made by a construction script. User structures are
// run-time structures whose member names carry the editor's suffix
// ("Nombre_Slice_2_0A1B...": name, member number, member GUID). Functions use
// DefineRuntimeFunction and assets FAssetRegistry, under the same paths;
// widget blueprints, Content::DefineWidgetBlueprint (WidgetBlueprint.h).

#include "Engine/Actor.h"
#include "Object/RuntimeTypes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class FContentRegistry
{
public:
    using FDefine = std::function<void()>;

    static void Add(const char* Name, FDefine Define);
    // Runs the definitions not run yet.
    static void DefineAll();
    static bool IsDefined(const char* Name);
};

struct FContentRegistrant
{
    FContentRegistrant(const char* Name, FContentRegistry::FDefine Define) { FContentRegistry::Add(Name, std::move(Define)); }
};

namespace Content
{
    // "/Game/Path/BP_Name" -> the class "BP_Name_C" in that package, over Parent.
    UClass* DefineBlueprintClass(std::string_view AssetPath, UClass* Parent, std::vector<FRuntimeMember> Members = {},
                                 FActorConstructionScript ConstructionScript = {});
    // "/Game/Path/S_Name" -> the structure "S_Name" in that package.
    UScriptStruct* DefineUserStruct(std::string_view AssetPath, std::vector<FRuntimeMember> Members);
    // The member name the structure editor gives: "Nombre_Slice" + "_2_" + GUID.
    std::string UserStructMemberName(std::string_view Name, int32_t Number, std::string_view Guid);
}
