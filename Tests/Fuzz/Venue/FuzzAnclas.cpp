// The venue section "anclas_Slices": read, write, read keeps the anchors.

#include "Support/FuzzBoot.h"
#include "Venue/AnclasSlices.h"
#include "VenueSupport/AlmacenesVenue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    VaciarAlmacenesVenue();
    ComprobarSeccion(FuzzText(Data, Size), LeerAnclasSlices, EscribirAnclasSlices);
    return 0;
}
