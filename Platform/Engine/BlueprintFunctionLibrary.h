#pragma once
// UBlueprintFunctionLibrary: the base of classes that only hold static
// functions callable by name (reflected with TClassBuilder::Function).

#include "Object/Reflection.h"

class UBlueprintFunctionLibrary : public UObject
{
    DECLARE_CLASS(UBlueprintFunctionLibrary, UObject)
};
