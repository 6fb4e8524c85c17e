// The venue load and save entry points on a file holding the input. A
// refused text changes no store; an accepted one, saved and loaded again,
// saves the same file again.

#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Support/FuzzBoot.h"
#include "Venue/AnclasSlices.h"
#include "Venue/StravikVenueArchivo.h"
#include "VenueSupport/AlmacenesVenue.h"

#include <string>

namespace
{
    std::string Ruta(std::string_view Nombre) { return FPaths::Combine(FuzzRoot(), "Venues", Nombre); }

    std::string Contenido(const std::string& Archivo)
    {
        std::string Texto;
        FFileHelper::LoadFileToString(Texto, Archivo);
        return Texto;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FuzzEmptyFolder("Venues");
    VaciarAlmacenesVenue();
    // Something in a store, so that a refused text has something to keep.
    FijarAnclaDeSlice("Marca", 0, 2);
    const std::string Antes = EstadoAlmacenesVenue();

    FUZZ_CHECK(FFileHelper::SaveStringToFile(FuzzText(Data, Size), Ruta("Venue.json")), "the input could not be written");
    std::string Json;
    if (!LeerVenueArchivo(Ruta("Venue.json"), Json))
    {
        FUZZ_CHECK(EstadoAlmacenesVenue() == Antes, "a refused venue changed a store");
        return 0;
    }

    FUZZ_CHECK(GuardarVenueArchivo(Ruta("Guardado.json"), Json), "an accepted venue could not be saved");
    VaciarAlmacenesVenue();
    std::string JsonOtraVez;
    FUZZ_CHECK(LeerVenueArchivo(Ruta("Guardado.json"), JsonOtraVez), "a saved venue does not load");
    FUZZ_CHECK(GuardarVenueArchivo(Ruta("OtraVez.json"), JsonOtraVez), "a loaded venue could not be saved again");
    FUZZ_CHECK(Contenido(Ruta("Guardado.json")) == Contenido(Ruta("OtraVez.json")), "saved, loaded and saved again gave another file");
    return 0;
}
