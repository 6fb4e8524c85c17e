/*
 * Builds documentation addresses and opens folders. An address is put together from a configured
 * or built-in base, a filtered topic and the interface language; no request is made here.
 */
#include "Frame/StravikEnlaces.h"

#include "Core/CaseBlind.h"
#include "Core/ConfigCache.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Core/StringUtil.h"
#include "Core/Utf8.h"
#include "Language/StravikIdioma.h"
#include "Frame/StravikProducto.h"

#include <cctype>
#include <locale.h>
#include <wctype.h>

namespace
{
    // Letters and digits of every script, as the platform's wide-character classification has them.
    bool EsLetraODigito(char32_t Codigo)
    {
        if (Codigo < 0x80) return std::isalnum(static_cast<int>(Codigo)) != 0;
        // Created once and kept for the life of the process. If the system lacks this locale the
        // pointer is null, and non-ASCII letters are dropped from topics.
        static const locale_t Unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        return Unicode && iswalnum_l(static_cast<wint_t>(Codigo), Unicode) != 0;
    }

    std::string LimpiarTema(std::string_view Tema)
    {
        std::string Limpio;
        for (const char32_t Codigo : Utf8::Decode(Tema))
        {
            // Only A-Z are lowered; other capitals stay, so "Índice A/B" becomes "Índiceab".
            if (Codigo >= 'A' && Codigo <= 'Z') Limpio += static_cast<char>(Codigo - 'A' + 'a');
            else if (Codigo == '-' || Codigo == '_' || EsLetraODigito(Codigo)) Limpio += Utf8::Encode(Codigo);
        }
        return Limpio;
    }
}

std::string DireccionDocumentacion(std::string_view Tema)
{
    std::string Base;
    if (GConfig) GConfig->GetString(SeccionProducto, "UrlDocumentacion", Base, GGameIni);
    if (Base.empty()) Base = DocumentacionPorDefecto;
    if (CaseBlind::StartsWith(Base, "https://")) Base.erase(0, 8);
    if (CaseBlind::StartsWith(Base, "http://")) Base.erase(0, 7);
    if (!StringUtil::EndsWith(Base, "/")) Base += "/";

    const std::string Limpio = LimpiarTema(Tema);
    std::string Direccion = "https://" + Base;
    if (!Limpio.empty()) Direccion += Limpio + "/";
    return Direccion + "?lang=" + (EsEspanol() ? "es" : "en");
}

bool AbrirCarpetaEnExplorador(std::string Carpeta)
{
    if (Carpeta.empty()) return false;
    std::string Ruta = FPaths::ConvertRelativePathToFull(FPaths::RootDir(), Carpeta);
    FPaths::NormalizeDirectoryName(Ruta);
    IFileManager& Archivos = IFileManager::Get();
    Archivos.MakeDirectory(Ruta, true);
    // The folder's existence decides, not the result of MakeDirectory, so a folder that was
    // already there counts as success.
    if (!Archivos.DirectoryExists(Ruta)) return false;
    FPlatformProcess::ExploreFolder(Ruta);
    return true;
}
