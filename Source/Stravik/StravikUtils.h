#pragma once
// UStravikUtils: the utility functions the content calls (stateless, static).
// LeerXMLResolume builds a new venue document from a Resolume Advanced
// Output preset (see ResolumeAVenue.h) and makes the preset the venue's XML
// origin. Add functions to BindMembers in the order the class lists them.

#include "Engine/BlueprintFunctionLibrary.h"

#include <cstdint>
#include <string>

class UStravikUtils : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikUtils, UBlueprintFunctionLibrary)
public:
    static bool LeerXMLResolume(std::string RutaXML, std::string& JsonVenue, std::string& NombreVenue, int32_t& CantidadSlices);

    static void BindMembers(TClassBuilder<UStravikUtils>& B);
};
