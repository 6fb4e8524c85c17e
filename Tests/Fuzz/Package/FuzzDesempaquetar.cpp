// Unpacking a venue package into an empty venues folder. On failure nothing
// is left there; on success every file lies inside, none is a link, and each
// one's size and CRC-32 are those of a member of the package's directory.

#include "Core/FileHelper.h"
#include "Core/MemoryReader.h"
#include "Core/Paths.h"
#include "Package/Crc32.h"
#include "Package/StravikPaquete.h"
#include "Package/ZipAlmacenado.h"
#include "Support/FuzzBoot.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

// Saves the input as a package, unpacks it into a freshly emptied folder and judges the outcome
// from two sides: the files found on disk, and the same bytes parsed again from memory as a ZIP
// directory. A refusal is a valid outcome and ends the run early, once its message and the empty
// folder are confirmed. The folder must be emptied for each input, or leftovers of an earlier one
// would count against this one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string Paquete = FPaths::Combine(FuzzRoot(), "Paquete.strv");
    FUZZ_CHECK(FFileHelper::SaveStringToFile(FuzzText(Data, Size), Paquete), "the input could not be written");
    const std::string Venues = FuzzEmptyFolder("Venues");

    std::string RutaJson, Error;
    const bool bHecho = DesempaquetarVenue(Paquete, Venues, RutaJson, Error);
    std::vector<std::filesystem::path> Hallados;
    for (const auto& Entrada : std::filesystem::recursive_directory_iterator(Venues))
    {
        // This comes before the regular-file test because is_regular_file follows links and would
        // accept one that points to a file.
        FUZZ_CHECK(!Entrada.is_symlink(), "unpacking made a link");
        if (Entrada.is_regular_file()) Hallados.push_back(Entrada.path());
    }
    if (!bHecho)
    {
        FUZZ_CHECK(!Error.empty(), "a refused package gave no message");
        FUZZ_CHECK(std::filesystem::is_empty(Venues), "a refused package left something in the venues folder");
        return 0;
    }
    FUZZ_CHECK(FPaths::IsUnderDirectory(RutaJson, Venues) && FPaths::FileExists(RutaJson), "the venue document is not in the venues folder");

    FMemoryReader Zip(std::span<const uint8_t>(Data, Size));
    FDirectorioZip Directorio;
    FUZZ_CHECK(LeerDirectorioZip(Zip, Directorio), "an unpacked package has a broken directory");
    for (const std::filesystem::path& Archivo : Hallados)
    {
        std::vector<uint8_t> Bytes;
        FUZZ_CHECK(FFileHelper::LoadFileToArray(Bytes, Archivo.string()), "an unpacked file does not read");
        const uint32_t Crc = Crc32(Bytes.data(), Bytes.size(), 0);
        bool bDeMiembro = false;
        // Names are not compared: one matching member is enough, and two unpacked files with equal
        // content may both match the same one.
        for (const FRegistroZip& Registro : Directorio.Registros) bDeMiembro = bDeMiembro || (Registro.Tamano == Bytes.size() && Registro.Crc == Crc);
        FUZZ_CHECK(bDeMiembro, "an unpacked file matches no member");
    }
    return 0;
}
