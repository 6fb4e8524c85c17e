/*
 * Fetches a setup's venue file to disk, stores it in the venues folder and then tries for its XML.
 * Bajar runs both transfers: it streams each answer to a temporary file, lets a callback move that
 * file where it belongs, and deletes whatever is left. DescargarPuesta starts the first transfer,
 * and AlDescargarPaquete starts the second only once the venue is saved, because the XML takes its
 * name from the saved file. The callbacks report through the shared UStravikLibreria, whose busy
 * mark covers the venue file alone.
 */
#include "Library/StravikDescargaLibreria.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"
#include "Package/StravikPaquete.h"
#include "Venue/StravikVenueArchivo.h"

#include "Core/CaseBlind.h"
#include "Core/FileManager.h"
#include "Core/Guid.h"
#include "Core/Lex.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"
#include "Http/HttpModule.h"
#include "Math/Saturate.h"
#include "Object/PropertyValue.h"

#include <algorithm>

namespace
{
    constexpr double MBDescargaPorDefecto = 600.0;
    constexpr int64_t TopeXml = int64_t(16) << 20;

    std::string CarpetaDescargas()
    {
        return FPaths::Combine(FPaths::ProjectSavedDir(), "Libreria");
    }

    // Where one answer streams to: a name of its own, so that two downloads never share a file.
    std::string ArchivoPropio()
    {
        return FPaths::Combine(CarpetaDescargas(), "descarga-" + FGuid::NewGuid().ToString(EGuidFormats::DigitsLower) + ".part");
    }

    int64_t TopeDescarga()
    {
        double Megas = 0.0;
        // Anything below 1 falls back to the default, 0.5 included. The negated comparison also
        // catches NaN, which "Megas < 1.0" would let through. A setting of 2 gives 2097152 bytes.
        if (!LexTryParseString(Megas, AjusteLibreria("MaxMBDescarga")) || !(Megas >= 1.0)) Megas = MBDescargaPorDefecto;
        return Saturate::ToInt64(Megas * 1048576.0);
    }

    bool Llego(const FHttpResponsePtr& Respuesta, bool bConectado)
    {
        return bConectado && Respuesta && Respuesta->GetResponseCode() == 200;
    }

    // Moves the finished answer to the first free name of Base.Extension in Carpeta; empty when it could not.
    std::string GuardarSinPisar(const std::string& Archivo, const std::string& Carpeta, const std::string& Base, const std::string& Extension)
    {
        const std::string Ruta = NombreLibre(Carpeta, Base, Extension);
        // The name was free when NombreLibre looked; passing false refuses to replace a file that
        // has appeared there since. An empty result stands for both failures, no free name and a
        // failed move.
        return !Ruta.empty() && IFileManager::Get().Move(Ruta, Archivo, false) ? Ruta : std::string();
    }

    // A GET of Url streamed into its own file, which OnTerminar receives with the answer.
    void Bajar(UStravikLibreria& Libreria, const std::string& Url, float Segundos, int64_t Tope,
               std::function<void(UStravikLibreria&, const std::string& Archivo, const FHttpResponsePtr&, bool)> OnTerminar)
    {
        const std::string Archivo = ArchivoPropio();
        const FHttpRequestPtr Peticion = FHttpModule::Get().CreateRequest();
        Peticion->SetVerb("GET");
        Peticion->SetURL(Url);
        Peticion->SetTimeout(Segundos);
        Peticion->SetMaxResponseSize(Tope);
        Peticion->SetResponseBodyFile(Archivo);
        // The answer can come after the subsystem is gone, and a captured reference would then
        // dangle.
        const TWeakObjectPtr<UStravikLibreria> Debil(&Libreria);
        Peticion->OnProcessRequestComplete().BindLambda(
            [Debil, Archivo, OnTerminar = std::move(OnTerminar)](FHttpRequestPtr, FHttpResponsePtr Respuesta, bool bConectado) {
                if (UStravikLibreria* Viva = Debil.Get()) OnTerminar(*Viva, Archivo, Respuesta, bConectado);
                // Runs after OnTerminar and also when the subsystem is gone. A file moved
                // elsewhere no longer has this name, so only leftovers are deleted; a callback
                // must move what it wants to keep before it returns.
                IFileManager::Get().Delete(Archivo, false, false, true);
            });
        Peticion->ProcessRequest();
    }

    void AlDescargarXML(UStravikLibreria& Libreria, const std::string& Archivo, const std::string& Carpeta, const std::string& Base,
                        const FHttpResponsePtr& Respuesta, bool bConectado)
    {
        if (!Llego(Respuesta, bConectado)) return;
        const std::string Ruta = GuardarSinPisar(Archivo, Carpeta, Base, "xml");
        if (Ruta.empty()) return;
        // Appended, not assigned, so that the line naming the saved venue stays above it.
        Libreria.Estado += "\n" + Traducir("The Resolume XML is next to it:") + " " + FPaths::GetCleanFilename(Ruta);
        Libreria.Refrescar();
    }

    // The unpacked package's document, or empty with Error set.
    std::string Desempaquetar(const std::string& Archivo, const std::string& Carpeta, std::string& Error)
    {
        const std::string Paquete = FPaths::Combine(CarpetaDescargas(), "bajado.strv");
        std::string RutaVenue;
        // Either failure returns before the delete below. When the move fails Error is still
        // empty, and AlDescargarPaquete then shows its own general message.
        if (!IFileManager::Get().Move(Paquete, Archivo) || !DesempaquetarVenue(Paquete, Carpeta, RutaVenue, Error)) return {};
        IFileManager::Get().Delete(Paquete, false, false, true);
        return RutaVenue;
    }

    void AlDescargarPaquete(UStravikLibreria& Libreria, const std::string& Archivo, const std::string& Nombre, const std::string& UrlXml,
                            const std::string& Extension, const FHttpResponsePtr& Respuesta, bool bConectado)
    {
        Libreria.bOcupado = false;
        // A 200 with an empty body counts as a failure too. Returning is enough here, as Bajar
        // deletes the temporary file afterwards.
        if (!Llego(Respuesta, bConectado) || IFileManager::Get().FileSize(Archivo) <= 0)
        {
            Libreria.MostrarError(Traducir("The download did not work. Check your internet connection and try again."));
            return;
        }
        const std::string Carpeta = CarpetaVenues();
        IFileManager::Get().MakeDirectory(Carpeta, true);
        std::string Error;
        // Nombre serves only the plain document; a package's path comes back from
        // DesempaquetarVenue.
        const std::string RutaVenue = CaseBlind::Equals(Extension, "strv") ? Desempaquetar(Archivo, Carpeta, Error)
                                                                            : GuardarSinPisar(Archivo, Carpeta, Nombre, "json");
        if (RutaVenue.empty())
        {
            Libreria.MostrarError(Error.empty() ? Traducir("The venue could not be saved.") : Error);
            return;
        }
        Libreria.Estado = Traducir("Saved in your venues:") + " " + FPaths::GetBaseFilename(RutaVenue) + ". " +
                          Traducir("Open it from the venue list (OPEN VENUE).");
        Libreria.bEstadoError = false;
        Libreria.Refrescar();
        // The venue is already saved and reported, so a missing or failing XML changes nothing
        // from here on.
        if (UrlXml.empty()) return;
        // Taken from the file as saved, not from Nombre: if the venue became "Club 2024-05
        // (2).json", the XML starts from "Club 2024-05 (2).xml" and the two stay paired.
        const std::string Base = FPaths::GetBaseFilename(RutaVenue);
        Bajar(Libreria, UrlXml, 60.0f, TopeXml, [Carpeta = FPaths::GetPath(RutaVenue), Base](UStravikLibreria& Viva, const std::string& Xml,
                                                                                          const FHttpResponsePtr& RespuestaXml, bool bXml) {
            AlDescargarXML(Viva, Xml, Carpeta, Base, RespuestaXml, bXml);
        });
    }
}

void DescargarPuesta(UStravikLibreria& Libreria, const FSTRVPuesta& Puesta)
{
    Libreria.bOcupado = true;
    Libreria.Estado.clear();
    Libreria.Refrescar();
    // One test decides both name and city. A setup that names its venue but has no city gets no
    // city, rather than the one of the open venue.
    const bool bDelPuesta = !Puesta.VenueNombre.empty();
    const std::string& Venue = bDelPuesta ? Puesta.VenueNombre : Libreria.VenueAbierto.Nombre;
    const std::string& Ciudad = bDelPuesta ? Puesta.VenueCiudad : Libreria.VenueAbierto.Ciudad;
    // "Club" in "Lima", year 2024 and month 5, gives "Club - Lima 2024-05"; without a city it is
    // "Club 2024-05".
    const std::string Nombre = Venue + (Ciudad.empty() ? "" : " - " + Ciudad) + Printf(" %04d-%02d", Puesta.Anio, Puesta.Mes);
    const std::string Extension = Puesta.Ext.empty() ? "strv" : Puesta.Ext;
    // The callback holds copies, because Puesta is the caller's reference and need not outlive
    // this call.
    Bajar(Libreria, Puesta.Bajar, 600.0f, TopeDescarga(),
          [Nombre, UrlXml = Puesta.BajarXml, Extension](UStravikLibreria& Viva, const std::string& Archivo, const FHttpResponsePtr& Respuesta, bool bConectado) {
              AlDescargarPaquete(Viva, Archivo, Nombre, UrlXml, Extension, Respuesta, bConectado);
          });
}

std::string CarpetaVenues()
{
    // The widget may be absent, lack the property or hold an empty text; each case falls through
    // to the default folder.
    if (const UObject* Widget = BuscarCarpetaVenues())
    {
        std::string Carpeta = GetPropertyByName<std::string>(Widget, "Ruta_Carpeta_Venues").value_or(std::string());
        if (!Carpeta.empty()) return Carpeta;
    }
    return FPaths::Combine(FPaths::ProjectSavedDir(), "Venues");
}

std::string NombreLibre(const std::string& Carpeta, const std::string& Nombre, const std::string& Extension)
{
    std::string Limpio = Nombre;
    for (char& C : Limpio)
    {
        // Where char is signed, the bytes of accented UTF-8 letters are negative and would pass as
        // control characters without this cast. "AC/DC: Live" becomes "AC_DC_ Live".
        const auto Byte = static_cast<unsigned char>(C);
        if (Byte < 0x20 || Byte == 0x7F || std::string_view("\\/:*?\"<>|").find(C) != std::string_view::npos) C = '_';
    }
    std::string Ruta = FPaths::Combine(Carpeta, Limpio + "." + Extension);
    // The plain name counts as the first, so numbering starts at 2. The limit is tested only after
    // a name proves taken, so "(999)" itself can still be used.
    for (int32_t N = 2; IFileManager::Get().FileExists(Ruta); ++N)
    {
        if (N > 999) return {};
        Ruta = FPaths::Combine(Carpeta, Printf("%s (%d).%s", Limpio.c_str(), N, Extension.c_str()));
    }
    return Ruta;
}

std::string TextoTamano(int64_t Bytes)
{
    // The division truncates: 1048575 bytes give "1023 KB", one byte more gives "1.0 MB", and 500
    // bytes are raised to "1 KB".
    if (Bytes < 1048576) return Printf("%lld KB", static_cast<long long>(std::max<int64_t>(Bytes / 1024, 1)));
    return Printf("%.1f MB", static_cast<double>(Bytes) / 1048576.0);
}
