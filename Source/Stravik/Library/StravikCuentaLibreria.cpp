/*
 * Supplies the account id and key that identify this installation in library requests.
 * IdentidadLibreria reads the key from disk on each call, then tries the one kept in memory, and
 * only then makes a new one, so the order decides which key wins.
 */
#include "Library/StravikCuentaLibreria.h"

#include "Frame/StravikBuscarUpdate.h"
#include "Frame/StravikLog.h"

#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"
#include "Formats/JsonObject.h"

#include <random>
#include <utility>

namespace
{
    bool EsClave(std::string_view Texto)
    {
        return Texto.size() == 32 && Texto.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
    }

    // A key that could not be written, with its file: it serves the rest of the run.
    std::pair<std::string, std::string>& ClaveSinGuardar()
    {
        static std::pair<std::string, std::string> Clave;
        return Clave;
    }

    std::string ClaveNueva()
    {
        std::random_device Azar;
        std::string Clave;
        // Each draw is padded to eight digits, so four give the 32 that EsClave demands; unpadded,
        // a draw of 0x1F would add only two.
        for (int Parte = 0; Parte < 4; ++Parte) Clave += Printf("%08x", static_cast<unsigned>(Azar()));
        return Clave;
    }
}

FSTRVIdentidad IdentidadLibreria()
{
    const std::string Ruta = FPaths::Combine(FPaths::ProjectSavedDir(), "Cuenta/clave");
    std::string Texto;
    std::string Clave;
    if (FFileHelper::LoadFileToString(Texto, Ruta, 256) && EsClave(StringUtil::Trim(Texto)))
    {
        Clave = std::string(StringUtil::Trim(Texto));
    }
    else if (ClaveSinGuardar().first == Ruta)
    {
        Clave = ClaveSinGuardar().second;
    }
    else
    {
        Clave = ClaveNueva();
        if (!FFileHelper::SaveStringToFile(Clave, Ruta, FILEWRITE_OwnerOnly))
        {
            UE_LOG(LogStravik, Warning, "The library account key could not be kept: the next run makes another one");
            // Kept with its path, so that later calls return this same key instead of making
            // another each time.
            ClaveSinGuardar() = {Ruta, Clave};
        }
    }
    return {IdInstalacion(), Clave};
}

void AgregarIdentidad(FJsonObject& Cuerpo)
{
    const FSTRVIdentidad Identidad = IdentidadLibreria();
    Cuerpo.SetStringField("cuenta", Identidad.Cuenta);
    Cuerpo.SetStringField("clave", Identidad.Clave);
}
