// The venue section "xml_Origen": read, write, read keeps the origin.

#include "Resolume/StravikOrigenXML.h"
#include "Support/FuzzBoot.h"
#include "VenueSupport/AlmacenesVenue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    VaciarAlmacenesVenue();
    ComprobarSeccion(FuzzText(Data, Size), LeerXmlOrigen, EscribirXmlOrigen);
    return 0;
}
