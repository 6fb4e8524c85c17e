#include "StravikUtils.h"

#include "ResolumeAVenue.h"
#include "StravikOrigenXML.h"

IMPLEMENT_CLASS(UStravikUtils, "/Script/Stravik", CLASS_None)

void UStravikUtils::BindMembers(TClassBuilder<UStravikUtils>& B)
{
    B.Function("LeerXMLResolume", &UStravikUtils::LeerXMLResolume, {"RutaXML", "JsonVenue", "NombreVenue", "CantidadSlices"});
}

bool UStravikUtils::LeerXMLResolume(std::string RutaXML, std::string& JsonVenue, std::string& NombreVenue, int32_t& CantidadSlices)
{
    if (!ConvertirXMLResolume(RutaXML, JsonVenue, NombreVenue, CantidadSlices, true)) return false;
    FijarXmlOrigenActual(std::move(RutaXML));
    return true;
}
