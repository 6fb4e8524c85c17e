#pragma once
// Types defined at run time, as the content defines its Blueprint classes and
// structures (members named "Nombre_Slice_12_AB34..."). They reflect exactly
// like native types: properties by name, iteration, functions by name.
// A run-time class extends a native (or run-time) class; its own members live
// in each instance's script data and start from the class default object's
// values.

#include "Object/FunctionCall.h"

#include <functional>
#include <string_view>
#include <vector>

struct FRuntimeMember
{
    FName Name;
    std::unique_ptr<FProperty> Type;
    EPropertyFlags Flags = CPF_Edit | CPF_BlueprintVisible;
};

// Member types: MakePropertyFor<T>() for C++ types, and these for run-time ones.
std::unique_ptr<FProperty> RuntimeStructType(UScriptStruct* Struct);
std::unique_ptr<FProperty> RuntimeArrayType(std::unique_ptr<FProperty> Element);
std::unique_ptr<FProperty> RuntimeObjectType(UClass* Class);

UScriptStruct* DefineRuntimeStruct(std::string_view Package, FName Name, std::vector<FRuntimeMember> Members);
UClass* DefineRuntimeClass(std::string_view Package, FName Name, UClass* Parent, std::vector<FRuntimeMember> Members,
                           EClassFlags Flags = CLASS_None);

struct FRuntimeParam
{
    FName Name;
    std::unique_ptr<FProperty> Type;
    // CPF_Parm is implied; add CPF_OutParm, CPF_ReferenceParm, CPF_ReturnParm as needed.
    EPropertyFlags Flags = CPF_None;
};

using FRuntimeBody = std::function<void(UObject* Self, const FParmsView& Parms)>;
UFunction* DefineRuntimeFunction(UClass* Class, FName Name, std::vector<FRuntimeParam> Params, FRuntimeBody Body,
                                 EFunctionFlags Flags = FUNC_BlueprintCallable);
