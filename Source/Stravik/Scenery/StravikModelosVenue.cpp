/*
 * Copies the model files a venue uses into the venue's own scenery folder. CopiarModelosAVenue
 * walks the model list, hands each file to CopiarSiFalta and, for a ".gltf", asks RecursosGltf
 * which other files the source document names, so that they are copied too. Those names are
 * percent-decoded first and checked as relative paths afterwards. A failed copy is logged and kept
 * in the result, but the remaining copies still go ahead.
 */
#include "Scenery/StravikModelosVenue.h"

#include "Core/CaseBlind.h"
#include "Core/FileHelper.h"
#include "Core/FileManager.h"
#include "Core/PathConfinement.h"
#include "Core/Paths.h"
#include "Formats/Json.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaSeccion.h"
#include "Frame/StravikLog.h"
#include "Package/StravikPaquete.h"

#include <vector>

namespace
{
    // A glTF document is JSON text; larger files are not glTF documents worth reading.
    constexpr int64_t MaxBytesGltf = 64ll << 20;

    // Gives 0 to 15 for a hex digit of either case and -1 for anything else; DecodificarUri tests
    // for the -1 before it calculates with the value.
    int ValorHex(char C)
    {
        if (C >= '0' && C <= '9') return C - '0';
        if (C >= 'a' && C <= 'f') return C - 'a' + 10;
        if (C >= 'A' && C <= 'F') return C - 'A' + 10;
        return -1;
    }

    // A URI reference's path with its %XX escapes decoded; "" when malformed.
    std::string DecodificarUri(std::string_view Uri)
    {
        std::string Ruta;
        for (size_t I = 0; I < Uri.size(); ++I)
        {
            if (Uri[I] != '%')
            {
                Ruta.push_back(Uri[I]);
                continue;
            }
            // An escape needs two hex digits after the %. In "a%2" the % is at I = 1 and I + 2
            // equals the size 3, so the whole URI is given up, not just the escape.
            if (I + 2 >= Uri.size() || ValorHex(Uri[I + 1]) < 0 || ValorHex(Uri[I + 2]) < 0) return std::string();
            // "%20" gives 2 * 16 + 0 = 32, a space.
            Ruta.push_back(static_cast<char>(ValorHex(Uri[I + 1]) * 16 + ValorHex(Uri[I + 2])));
            I += 2;
        }
        return Ruta;
    }

    // Copies Fuente to Relativa inside Carpeta unless a file is there already.
    // An empty Fuente is a source that left its own folder.
    bool CopiarSiFalta(const std::string& Carpeta, const std::string& Relativa, const std::string& Fuente)
    {
        IFileManager& FM = IFileManager::Get();
        const std::string Destino = FPathConfinement::JoinInside(Carpeta, Relativa);
        if (Fuente.empty() || Destino.empty())
        {
            UE_LOG(LogStravik, Warning, "The model file %s leads out of its folder through a symbolic link; it is not copied to %s",
                   Relativa.c_str(), Carpeta.c_str());
            return false;
        }
        // A file already there is kept, and a source that does not exist counts as done, so
        // neither turns the result false.
        if (FM.FileExists(Destino) || !FM.FileExists(Fuente)) return true;
        if (FM.Copy(Destino, Fuente, false) == COPY_OK) return true;
        UE_LOG(LogStravik, Warning, "Could not copy the model file %s to %s", Fuente.c_str(), Destino.c_str());
        return false;
    }
}

std::vector<std::string> RecursosGltf(const std::string& Ruta)
{
    std::vector<std::string> Recursos;
    std::string Texto;
    if (!FFileHelper::LoadFileToString(Texto, Ruta, MaxBytesGltf)) return Recursos;
    const FJsonObjectPtr Documento = ParseObject(Texto);
    if (!Documento) return Recursos;
    for (const char* Lista : {"buffers", "images"})
    {
        const FJsonArray* Elementos = nullptr;
        if (!Documento->TryGetArrayField(Lista, Elementos)) continue;
        for (const FJsonValuePtr& Elemento : *Elementos)
        {
            FJsonObjectPtr Objeto;
            std::string Uri;
            // Entries without a "uri", such as an image held in a buffer view, name no file of
            // their own.
            if (!Elemento || !Elemento->TryGetObject(Objeto) || !Objeto->TryGetStringField("uri", Uri)) continue;
            // Looked for in the undecoded text: a colon there marks "data:" content or a scheme
            // such as "https:".
            if (Uri.find(':') != std::string::npos) continue;
            const std::string Relativa = DecodificarUri(Uri);
            if (FPathConfinement::IsSafeRelativePath(Relativa)) Recursos.push_back(Relativa);
        }
    }
    return Recursos;
}

bool CopiarModelosAVenue(const std::string& RutaVenue)
{
    const std::string Propia = FPaths::ConvertRelativePathToFull(CarpetaEscenografiaDeVenue(RutaVenue));
    bool bTodas = true;
    for (const FSTRVModelo& Modelo : ModelosEscenografia())
    {
        if (Modelo.Ruta.empty() || !FPathConfinement::IsSafeRelativePath(Modelo.Archivo)) continue;
        const std::string Fuente = FPaths::ConvertRelativePathToFull(Modelo.Ruta);
        const std::string Destino = FPaths::ConvertRelativePathToFull(Propia + "/" + Modelo.Archivo);
        // The model is already used from the venue's folder; its resources are not looked at
        // either.
        if (Fuente == Destino) continue;
        // The call stands left of && so that an earlier failure cannot short-circuit this copy
        // away.
        bTodas = CopiarSiFalta(Propia, Modelo.Archivo, Fuente) && bTodas;
        if (!CaseBlind::EndsWith(Fuente, ".gltf")) continue;
        for (const std::string& Recurso : RecursosGltf(Fuente))
        {
            const std::string FuenteRecurso = FPathConfinement::JoinInside(FPaths::GetPath(Fuente), Recurso);
            // Resources go beside the copied document, not to the root of the scenery folder: for
            // an Archivo "sala/a.gltf" that names "tex/b.png", the copy lands in "sala/tex/b.png".
            bTodas = CopiarSiFalta(FPaths::GetPath(Destino), Recurso, FuenteRecurso) && bTodas;
        }
    }
    return bTodas;
}
