// The venue section "escenografia": read, write, read keeps the scenery, and
// no model path found leaves the three folders models are looked up in, also
// through the link planted in the venue's own scenery folder.

#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaSeccion.h"
#include "Support/FuzzBoot.h"
#include "VenueSupport/AlmacenesVenue.h"

#include <filesystem>

namespace
{
    const std::string& RutaVenue()
    {
        static const std::string Ruta = FPaths::Combine(FuzzRoot(), "Venues/Venue.json");
        return Ruta;
    }

    // Models in each folder, and a link from the venue's folder to one outside.
    void PrepararCarpetas()
    {
        const auto Carpetas = CarpetasModelosDeVenue(RutaVenue());
        const char* Modelos[] = {"sala.glb", "truss.glb", "biblioteca.glb"};
        for (size_t I = 0; I < Carpetas.size(); ++I) FFileHelper::SaveStringToFile("glTF", FPaths::Combine(Carpetas[I], Modelos[I]));
        const std::string Fuera = FPaths::Combine(FuzzRoot(), "Secreto");
        FFileHelper::SaveStringToFile("glTF", FPaths::Combine(Fuera, "secreto.glb"));
        std::error_code Error;
        std::filesystem::create_directory_symlink(Fuera, FPaths::Combine(Carpetas[0], "Fuera"), Error);
    }

    bool DentroDe(const std::filesystem::path& Ruta, const std::filesystem::path& Carpeta)
    {
        auto [FinCarpeta, FinRuta] = std::mismatch(Carpeta.begin(), Carpeta.end(), Ruta.begin(), Ruta.end());
        return FinCarpeta == Carpeta.end();
    }

    void Leer(std::string_view Texto) { LeerEscenografia(Texto, RutaVenue()); }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool bPreparado = (PrepararCarpetas(), true);
    (void)bPreparado;
    VaciarAlmacenesVenue();
    ComprobarSeccion(FuzzText(Data, Size), Leer, EscribirEscenografia);

    const auto Carpetas = CarpetasModelosDeVenue(RutaVenue());
    for (const FSTRVModelo& Modelo : ModelosEscenografia())
    {
        if (Modelo.Ruta.empty()) continue;
        std::error_code Error;
        const std::filesystem::path Real = std::filesystem::canonical(Modelo.Ruta, Error);
        FUZZ_CHECK(!Error, "a model path found does not exist");
        bool bDentro = false;
        for (const std::string& Carpeta : Carpetas) bDentro = bDentro || DentroDe(Real, std::filesystem::canonical(Carpeta, Error));
        FUZZ_CHECK(bDentro, "a model path leaves its folders");
    }
    return 0;
}
