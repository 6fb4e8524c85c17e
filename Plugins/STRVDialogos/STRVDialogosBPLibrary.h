#pragma once
// USTRVDialogosBPLibrary: the sample function the plug-in keeps from its
// module template; it always answers -1.

#include "Engine/BlueprintFunctionLibrary.h"

class USTRVDialogosBPLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(USTRVDialogosBPLibrary, UBlueprintFunctionLibrary)
public:
    static float STRVDialogosSampleFunction(float Param);

    static void BindMembers(TClassBuilder<USTRVDialogosBPLibrary>& B);
};
