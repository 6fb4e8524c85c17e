/*
 * Builds structures, classes and functions at run time out of lists of named property types. The
 * type helpers wrap a struct, element or class in a property. The Define functions create the
 * reflected object and move each property out of the list into it, so a list serves for one
 * definition. Functions are attached to a class that already exists.
 */
#include "Object/RuntimeTypes.h"

#include "Object/ObjectGlobals.h"

std::unique_ptr<FProperty> RuntimeStructType(UScriptStruct* Struct)
{
    return std::make_unique<FStructProperty>(Struct);
}

std::unique_ptr<FProperty> RuntimeArrayType(std::unique_ptr<FProperty> Element)
{
    return std::make_unique<FScriptArrayProperty>(std::move(Element));
}

std::unique_ptr<FProperty> RuntimeObjectType(UClass* Class)
{
    auto Property = std::make_unique<FObjectProperty>(nullptr);
    Property->SetFixedClass(Class);
    return Property;
}

UScriptStruct* DefineRuntimeStruct(std::string_view Package, FName Name, std::vector<FRuntimeMember> Members)
{
    auto* Struct = NewObject<UScriptStruct>(CreatePackage(Package), UScriptStruct::StaticClass(), Name, RF_Public | RF_Standalone);
    for (FRuntimeMember& Member : Members) Struct->AddLaidOutProperty(std::move(Member.Type), Member.Name, Member.Flags);
    return Struct;
}

UClass* DefineRuntimeClass(std::string_view Package, FName Name, UClass* Parent, std::vector<FRuntimeMember> Members, EClassFlags Flags)
{
    auto* Class = NewObject<UClass>(CreatePackage(Package), UClass::StaticClass(), Name, RF_Public | RF_Standalone);
    Class->SetSuperStruct(Parent);
    // Of the parent's own flags only these two carry over, so any other must come in through
    // Flags. Parent is read without a check and must not be null.
    Class->ClassFlags = Flags | CLASS_CompiledFromBlueprint | (Parent->ClassFlags & (CLASS_NotPlaceable | CLASS_DefaultToInstanced));
    Class->ClassConstructor = Parent->ClassConstructor;
    for (FRuntimeMember& Member : Members) Class->AddLaidOutProperty(std::move(Member.Type), Member.Name, Member.Flags);
    return Class;
}

UFunction* DefineRuntimeFunction(UClass* Class, FName Name, std::vector<FRuntimeParam> Params, FRuntimeBody Body, EFunctionFlags Flags)
{
    auto* Function = NewObject<UFunction>(Class, UFunction::StaticClass(), Name, RF_Public);
    Function->FunctionFlags = Flags | FUNC_Public;
    for (FRuntimeParam& Param : Params)
    {
        // One out parameter is enough to mark the whole function.
        if (Param.Flags & CPF_OutParm) Function->FunctionFlags |= FUNC_HasOutParms;
        Function->AddLaidOutProperty(std::move(Param.Type), Param.Name, Param.Flags | CPF_Parm);
    }
    // The body is moved into the closure and sees the raw frame through a view built from this
    // function's own parameters.
    Function->SetNativeBody([Function, Body = std::move(Body)](UObject* Self, void* Parms) { Body(Self, FParmsView(Function, Parms)); });
    Class->AddFunction(Function);
    return Function;
}
