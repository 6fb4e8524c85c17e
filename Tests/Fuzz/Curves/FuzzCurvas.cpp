// The venue section "curvas_Slices": read, write, read keeps the curves.

#include "Curves/StravikCurvasSeccion.h"
#include "Support/FuzzBoot.h"
#include "VenueSupport/AlmacenesVenue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    VaciarAlmacenesVenue();
    ComprobarSeccion(FuzzText(Data, Size), LeerCurvasSlices, EscribirCurvasSlices);
    return 0;
}
