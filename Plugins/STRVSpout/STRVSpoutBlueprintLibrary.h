#pragma once
// USTRVSpoutBlueprintLibrary: the plug-in's Blueprint function library; it
// has no functions.

#include "Engine/BlueprintFunctionLibrary.h"

class USTRVSpoutBlueprintLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(USTRVSpoutBlueprintLibrary, UBlueprintFunctionLibrary)
};
