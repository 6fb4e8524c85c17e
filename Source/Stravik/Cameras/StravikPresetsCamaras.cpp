/*
 * Stores and reads the camera setup and the named presets as JSON text in one folder. A preset
 * name passes through NombrePreset, then ArchivoEnCarpeta, before the disk is touched; a refusal
 * at either step travels on as an empty path, which reading, writing and deleting all answer with
 * failure.
 */
#include "Cameras/StravikPresetsCamaras.h"

#include "Cameras/StravikConfigCamaras.h"

#include "Core/CaseBlind.h"
#include "Core/FileHelper.h"
#include "Core/FileManager.h"
#include "Core/PathConfinement.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"
#include "Core/Utf8.h"

#include <algorithm>
#include <string_view>

namespace
{
    constexpr size_t MaxCaracteresNombre = 48;
    constexpr int64_t MaxBytesArchivo = 1 << 20;
    constexpr std::string_view Prohibidos = "/?:&\\*\"<>|%#@^";

    // "" when the file would lie outside the folder.
    std::string ArchivoEnCarpeta(std::string_view Base)
    {
        return FPathConfinement::JoinInside(CarpetaPresetsCamaras(), std::string(Base) + ".json");
    }

    std::optional<std::string> Leer(const std::string& Ruta)
    {
        std::string Texto;
        if (Ruta.empty() || !FFileHelper::LoadFileToString(Texto, Ruta, MaxBytesArchivo)) return std::nullopt;
        return Texto;
    }

    bool Escribir(const std::string& Ruta, std::string_view Texto)
    {
        return !Ruta.empty() && FFileHelper::SaveStringToFile(Texto, Ruta);
    }

    std::string ArchivoDePreset(std::string_view Nombre)
    {
        std::string Limpio;
        return NombrePreset(Nombre, Limpio) ? ArchivoEnCarpeta(Limpio) : std::string();
    }
}

std::string CarpetaPresetsCamaras()
{
    return FPaths::Combine(FPaths::ProjectSavedDir(), "CameraPresets");
}

bool GuardarUltimaConfig(const AStravikCamaraRig& Rig)
{
    // "_last" goes straight to ArchivoEnCarpeta, because NombrePreset refuses names that begin
    // with "_".
    return Escribir(ArchivoEnCarpeta("_last"), EscribirConfigCamaras(Rig));
}

std::optional<std::string> LeerUltimaConfig()
{
    return Leer(ArchivoEnCarpeta("_last"));
}

bool NombrePreset(std::string_view Nombre, std::string& Limpio)
{
    const std::string_view Recortado = StringUtil::Trim(Nombre);
    Limpio.clear();
    size_t Caracteres = 0;
    for (size_t Pos = 0; Pos < Recortado.size() && Caracteres < MaxCaracteresNombre; ++Caracteres)
    {
        // Raised to at least 1 so that Pos moves on in every pass and the loop ends. The limit of
        // 48 counts sequences, not bytes, so a multi-byte character is never cut in half by it.
        const size_t Largo = std::max<size_t>(Utf8::SequenceLength(Recortado, Pos), 1);
        const unsigned char Primero = static_cast<unsigned char>(Recortado[Pos]);
        const bool bControl = Largo == 1 && (Primero < 0x20 || Primero == 0x7F);
        if (bControl || (Largo == 1 && Prohibidos.find(Recortado[Pos]) != std::string_view::npos)) Limpio += '_';
        else Limpio.append(Recortado.substr(Pos, Largo));
        Pos += Largo;
    }
    // Tested after the replacement, so a name that starts with a forbidden character is refused
    // too: "/Show" becomes "_Show" and fails. Limpio still holds the cleaned text then, so callers
    // must look at the result.
    return !Limpio.empty() && Limpio.front() != '_';
}

std::vector<std::string> ListarPresets()
{
    std::vector<std::string> Archivos;
    IFileManager::Get().FindFiles(Archivos, CarpetaPresetsCamaras(), "*.json", true, false);
    std::vector<std::string> Nombres;
    for (const std::string& Archivo : Archivos)
    {
        std::string Nombre = FPaths::GetBaseFilename(Archivo);
        if (!Nombre.empty() && Nombre.front() != '_') Nombres.push_back(std::move(Nombre));
    }
    std::sort(Nombres.begin(), Nombres.end(), CaseBlind::FLess());
    return Nombres;
}

bool GuardarPreset(std::string_view Nombre, std::string_view Texto)
{
    return Escribir(ArchivoDePreset(Nombre), Texto);
}

std::optional<std::string> LeerPreset(std::string_view Nombre)
{
    return Leer(ArchivoDePreset(Nombre));
}

bool BorrarPreset(std::string_view Nombre)
{
    const std::string Ruta = ArchivoDePreset(Nombre);
    // The existence check makes a preset that is already gone report false, whatever Delete would
    // answer.
    return !Ruta.empty() && IFileManager::Get().FileExists(Ruta) && IFileManager::Get().Delete(Ruta);
}
