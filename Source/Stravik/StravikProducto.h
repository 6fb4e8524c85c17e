#pragma once
// UStravikProducto: the product's functions for the content. The venue load
// and save entry points and the Resolume presets folder are bound here by
// name; their bodies are in StravikVenueArchivo.h.

#include "Engine/BlueprintFunctionLibrary.h"

class UStravikProducto : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikProducto, UBlueprintFunctionLibrary)
public:
    static void BindMembers(TClassBuilder<UStravikProducto>& B);
};
