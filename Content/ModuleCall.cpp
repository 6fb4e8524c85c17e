/*
 * Finds a class of the Stravik module by its path, fills a call on its default object and returns
 * the result, giving an empty value at the first step that fails.
 */
#include "ModuleCall.h"

#include "Object/FunctionCall.h"
#include "Object/ObjectGlobals.h"

#include <string>

FPropertyValue Content::CallModuleFunction(const char* Class, FName Function, const std::vector<std::pair<FName, FPropertyValue>>& Parameters)
{
    UClass* Library = FindObject<UClass>(nullptr, std::string("/Script/Stravik.") + Class);
    if (!Library) return {};
    FFunctionCall Call(Library->GetDefaultObject(), Function);
    if (!Call.IsValid()) return {};
    for (const auto& [Name, Value] : Parameters) Call.Parms().SetValue(Name, Value);
    if (!Call.Invoke()) return {};
    return Call.Parms().GetValue(Call.GetFunction()->GetReturnProperty());
}
