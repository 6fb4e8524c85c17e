#pragma once
// UStravikCurva: the curve functions the content calls (stateless, static).
// RefrescarCurvas asks for every curved screen to be rebuilt on the next
// tick of the curves subsystem (see StravikCurvas.h).

#include "Engine/BlueprintFunctionLibrary.h"

class UStravikCurva : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikCurva, UBlueprintFunctionLibrary)
public:
    static void RefrescarCurvas();

    static void BindMembers(TClassBuilder<UStravikCurva>& B);
};
