#include "StravikEnlaces.h"

#include "Core/CaseBlind.h"
#include "Core/ConfigCache.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Core/StringUtil.h"
#include "StravikIdiomaActual.h"
#include "StravikProducto.h"

#include <cctype>
#include <locale.h>
#include <wctype.h>

namespace
{
    // The code point of the UTF-8 sequence at Texto[I] and its length; 0 for a broken sequence.
    char32_t LeerCaracter(std::string_view Texto, size_t I, size_t& Largo)
    {
        const unsigned char Primero = static_cast<unsigned char>(Texto[I]);
        Largo = Primero < 0x80 ? 1 : Primero >= 0xF0 ? 4 : Primero >= 0xE0 ? 3 : Primero >= 0xC0 ? 2 : 0;
        if (Largo == 0 || Largo > 4 || I + Largo > Texto.size())
        {
            Largo = 1;
            return 0;
        }
        char32_t Codigo = Largo == 1 ? Primero : Primero & (0x7F >> Largo);
        for (size_t K = 1; K < Largo; ++K)
        {
            const unsigned char Siguiente = static_cast<unsigned char>(Texto[I + K]);
            if ((Siguiente & 0xC0) != 0x80)
            {
                Largo = 1;
                return 0;
            }
            Codigo = (Codigo << 6) | (Siguiente & 0x3F);
        }
        return Codigo;
    }

    // Letters and digits of every script, as the platform's wide-character classification has them.
    bool EsLetraODigito(char32_t Codigo)
    {
        if (Codigo < 0x80) return std::isalnum(static_cast<int>(Codigo)) != 0;
        static const locale_t Unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        return Unicode && iswalnum_l(static_cast<wint_t>(Codigo), Unicode) != 0;
    }

    std::string LimpiarTema(std::string_view Tema)
    {
        std::string Limpio;
        for (size_t I = 0; I < Tema.size();)
        {
            size_t Largo = 1;
            const char32_t Codigo = LeerCaracter(Tema, I, Largo);
            if (Codigo >= 'A' && Codigo <= 'Z') Limpio += static_cast<char>(Codigo - 'A' + 'a');
            else if (Codigo == '-' || Codigo == '_' || (Codigo != 0 && EsLetraODigito(Codigo))) Limpio.append(Tema.substr(I, Largo));
            I += Largo;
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
    return Direccion + "?lang=" + (InterfazEnEspanol() ? "es" : "en");
}

bool AbrirCarpetaEnExplorador(std::string Carpeta)
{
    if (Carpeta.empty()) return false;
    std::string Ruta = FPaths::ConvertRelativePathToFull(FPaths::RootDir(), Carpeta);
    FPaths::NormalizeDirectoryName(Ruta);
    IFileManager& Archivos = IFileManager::Get();
    Archivos.MakeDirectory(Ruta, true);
    if (!Archivos.DirectoryExists(Ruta)) return false;
    FPlatformProcess::ExploreFolder(Ruta);
    return true;
}
