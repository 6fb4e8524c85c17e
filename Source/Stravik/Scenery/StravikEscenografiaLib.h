#pragma once
// USTRVEscenografiaLib: the scenery functions the content calls (stateless,
// static). PuntoDePie gives the point where the technician stands for a
// wanted point on the loaded 3D models (StravikTecnico.h), with player 0's
// capsule (88 by 34 without one).
//
//   const FVector Pie = USTRVEscenografiaLib::PuntoDePie(Tecnico, Inicio);
//
// The wanted point comes back unchanged without a world, without a loaded
// model, when it is not finite, or when no standing place is found.

#include "Engine/BlueprintFunctionLibrary.h"
#include "Math/Vector.h"

class USTRVEscenografiaLib : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(USTRVEscenografiaLib, UBlueprintFunctionLibrary)
public:
    static FVector PuntoDePie(const UObject* WorldContextObject, FVector Deseado);

    static void BindMembers(TClassBuilder<USTRVEscenografiaLib>& B);
};
