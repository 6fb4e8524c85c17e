// The stored-ZIP directory reader on bytes: every member it locates lies
// before the central directory, inside the archive.

#include "Core/MemoryReader.h"
#include "Package/ZipAlmacenado.h"
#include "Support/FuzzBoot.h"

#include <span>

// Reads the directory from the input, locates the data of each record and hands the located ones
// to the overlap test. A directory that does not read, or a member that cannot be located, is
// skipped as a normal outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FMemoryReader Zip(std::span<const uint8_t>(Data, Size));
    FDirectorioZip Directorio;
    const bool bEntero = LeerDirectorioZip(Zip, Directorio);
    FUZZ_CHECK(bEntero || Directorio.Registros.size() <= MaxMiembrosZip, "more records than the format holds");
    if (!bEntero) return 0;
    FUZZ_CHECK(Directorio.Inicio <= Size, "the central directory starts past the end");

    std::vector<const FRegistroZip*> Ubicados;
    for (FRegistroZip& Registro : Directorio.Registros)
    {
        if (!UbicarDatosZip(Zip, Directorio, Registro)) continue;
        // Ending exactly at the directory is allowed: with Inicio 100, 60 bytes from 40 pass and
        // 61 fail.
        FUZZ_CHECK(Registro.InicioDatos + Registro.TamanoComprimido <= Directorio.Inicio, "a member's bytes run into the directory");
        Ubicados.push_back(&Registro);
    }
    RegistrosSeSolapan(std::move(Ubicados));
    return 0;
}
