// The venue section "formas_Slices": read, write, read keeps the shapes.

#include "Shapes/StravikFormasSeccion.h"
#include "Support/FuzzBoot.h"
#include "VenueSupport/AlmacenesVenue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    VaciarAlmacenesVenue();
    ComprobarSeccion(FuzzText(Data, Size), LeerFormasSlices, EscribirFormasSlices);
    return 0;
}
