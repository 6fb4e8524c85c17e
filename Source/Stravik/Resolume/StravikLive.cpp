/*
 * Keeps the open venue in step with a preset by polling the time stamp of its file. One shared
 * state holds the watched path, the stamp already handled, the stamp last seen and the failure
 * count. The button finds a preset and picks a route: a new venue, an update, or a question first.
 * A route that succeeds ends in ActivarLive, which starts the ticker, and TickLive then merges
 * each settled stamp until LIVE goes off.
 */
#include "Resolume/StravikLive.h"

#include "Interface/StravikToast.h"
#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Resolume/StravikActualizarXML.h"
#include "Resolume/StravikDiferenciasXML.h"
#include "Resolume/StravikElegirXML.h"
#include "Resolume/StravikNuevoVenue.h"
#include "Resolume/StravikOrigenXML.h"

#include "Core/CaseBlind.h"
#include "Core/FileHelper.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Formats/XmlFile.h"
#include "UMG/UserWidget.h"

#include <cctype>
#include <optional>

namespace
{
    constexpr float Intervalo = 0.5f;
    // Failed merges with no success between them before a stamp is given up.
    constexpr int32_t FallosMaximos = 3;
    constexpr int64_t TamanoMaximoPreferencias = 16 * 1024 * 1024;
    constexpr const char* Separador = "  \u00B7  ";

    FEstadoLive& Estado()
    {
        static FEstadoLive Live;
        return Live;
    }

    std::string NombreCorto(const std::string& Ruta)
    {
        return FPaths::GetBaseFilename(Ruta);
    }

    std::string Citado(const std::string& Ruta)
    {
        return "\"" + NombreCorto(Ruta) + "\".";
    }

    std::string Normalizada(const std::string& Ruta)
    {
        std::string Llena = FPaths::ConvertRelativePathToFull(Ruta);
        FPaths::NormalizeFilename(Llena);
        FPaths::CollapseRelativeDirectories(Llena);
        return Llena;
    }

    // Both paths are made full and collapsed first, so "a/b/../c.xml" and "a/c.xml" match; case is
    // ignored for ASCII letters only.
    bool MismoArchivo(const std::string& A, const std::string& B)
    {
        return CaseBlind::Ascii::Equals(Normalizada(A), Normalizada(B));
    }

    // The watch starts only once the venue has been built, so a failed read leaves the LIVE state
    // as it was.
    void NuevoVenueYActivar(const std::string& Preset)
    {
        if (NuevoVenueDesdeResolume(Preset)) ActivarLive(Preset);
    }

    // Turning LIVE on, or a watched save, that shares no slice with the venue and would empty it.
    void PreguntarSinSlicesEnComun(const FResultadoActualizacionXML& Resultado)
    {
        const std::string Preset = Resultado.RutaXML;
        // The callback holds its own copies, so the answer may come after this function has
        // returned. Boton follows the order of the labels, which differs from the other dialog:
        // here 0 is NEW VENUE and 1 is the update.
        MostrarDialogo("LIVE", Traducir("None of the slices of this venue are in") + " " + Citado(Preset), {},
                       Traducir("UPDATE THIS VENUE would remove all its slices and bring the ones from Resolume."),
                       {"NEW VENUE", "UPDATE THIS VENUE", "CANCEL"}, [Resultado, Preset](int32_t Boton) {
                           if (Boton == 0) NuevoVenueYActivar(Preset);
                           else if (Boton == 1 && AplicarActualizacionXML(Resultado)) ActivarLive(Preset);
                       });
    }

    void PreguntarOtroXML(const std::string& Preset)
    {
        const std::string Texto = Traducir("Resolume has this Advanced Output preset open:") + " " + Citado(Preset) + "\n" +
                                  Traducir("This venue came from") + " " + Citado(XmlOrigenActual());
        MostrarDialogo("LIVE", Texto, {},
                       Traducir("UPDATE THIS VENUE keeps positions, rotations, curves and groups of the slices that are in both. NEW VENUE creates a "
                                "venue from Resolume's preset (save this one first if you need it)."),
                       {"UPDATE THIS VENUE", "NEW VENUE", "CANCEL"}, [Preset](int32_t Boton) {
                           // The user has just chosen the update, so true skips the second
                           // question about having no slices in common.
                           if (Boton == 0) IniciarLiveConActualizacion(Preset, true);
                           else if (Boton == 1) NuevoVenueYActivar(Preset);
                       });
    }

    bool SinSlicesEnComun(const FResultadoActualizacionXML& Resultado)
    {
        // With 0 matched and 12 removed the update would empty the venue; with 0 matched and 0
        // removed there is nothing to lose, so no question is due.
        return Resultado.Emparejados == 0 && !Resultado.Eliminados.empty();
    }

    // The handle is reset as well as removed, because ActivarLive adds a ticker only when it finds
    // the handle invalid. The broadcast comes last, so listeners already read LIVE as off.
    void Apagar()
    {
        FEstadoLive& Live = Estado();
        FTSTicker::RemoveTicker(Live.Ticker);
        Live.Ticker.Reset();
        Live.bLiveActivo = false;
        AlCambiarEstadoXML().Broadcast();
    }

    // A preset name as Resolume's preferences give it: a plain file name, nothing that leaves its folder.
    bool EsNombrePreset(std::string_view Nombre)
    {
        if (Nombre.empty() || Nombre == "." || Nombre == "..") return false;
        // A drive form ("C:x") names another folder on Windows, where the preferences come from.
        if (Nombre.size() >= 2 && std::isalpha(static_cast<unsigned char>(Nombre[0])) && Nombre[1] == ':') return false;
        for (const char C : Nombre)
        {
            // Plain char may be signed: the UTF-8 byte 0xC3 of an accented letter would then be
            // -61, fall below 0x20 and get the name refused.
            const unsigned char Byte = static_cast<unsigned char>(C);
            if (C == '/' || C == '\\' || Byte < 0x20 || Byte == 0x7F) return false;
        }
        return true;
    }

    // The presetFile attribute (its name in any case) of the first element that has one.
    std::optional<std::string> NombreEnPreferencias(const std::string& Preferencias)
    {
        std::string Texto;
        if (!FFileHelper::LoadFileToString(Texto, Preferencias, TamanoMaximoPreferencias)) return std::nullopt;
        const FXmlFile Archivo(Texto, EConstructMethod::ConstructFromBuffer);
        if (!Archivo.IsValid()) return std::nullopt;
        // An attribute that is present but empty still counts as found and ends the search;
        // EsNombrePreset then turns the empty name down.
        std::optional<std::string> Nombre;
        const auto Mirar = [&Nombre](const FXmlNode& Elemento) {
            for (FXmlAttribute Atributo = Elemento.GetFirstAttribute(); Atributo && !Nombre; Atributo = Atributo.GetNextAttribute())
            {
                if (CaseBlind::Ascii::Equals(Atributo.GetTag(), "presetFile")) Nombre = std::string(Atributo.GetValue());
            }
        };
        Mirar(Archivo.GetRootNode());
        Archivo.GetRootNode().ForEachDescendant([&](const FXmlNode& Elemento, int, std::string_view) {
            // The callback has no way to stop the walk, so this test is what keeps the first value
            // found.
            if (!Nombre) Mirar(Elemento);
        });
        return Nombre;
    }
}

const FEstadoLive& EstadoLive()
{
    return Estado();
}

bool LiveActivo()
{
    return Estado().bLiveActivo;
}

void AlternarLive()
{
    if (Estado().bLiveActivo)
    {
        Apagar();
        MostrarToast("LIVE OFF");
        return;
    }
    UUserWidget* Menu = BuscarMenuPrincipal();
    if (!Menu) return;
    const size_t Pantallas = ObtenerPantallasActivas(ObtenerPropiedadObjeto(Menu, "Ref_DataManager")).size();
    std::string Preset = PresetAbiertoEnResolume();
    if (Preset.empty())
    {
        // The venue's own XML serves only while it still exists on disk; otherwise the user picks
        // one, and an empty path ends the attempt with LIVE still off.
        Preset = IFileManager::Get().FileExists(XmlOrigenActual()) ? XmlOrigenActual() : ElegirXMLResolume(CarpetaParaElegirXML());
    }
    if (Preset.empty()) return;
    // Without screens there is no placement to keep, so a new venue is built. A venue with no
    // known origin, or with this same file as origin, is updated directly; a different file needs
    // the user's decision.
    if (Pantallas == 0) NuevoVenueYActivar(Preset);
    else if (XmlOrigenActual().empty() || MismoArchivo(XmlOrigenActual(), Preset)) IniciarLiveConActualizacion(Preset, false);
    else PreguntarOtroXML(Preset);
}

void IniciarLiveConActualizacion(const std::string& Preset, bool bSinPreguntar)
{
    FResultadoActualizacionXML Resultado;
    std::string Error;
    if (!FusionarXMLConVenue(Preset, Resultado, Error))
    {
        MostrarAviso("LIVE", Error);
        return;
    }
    if (!bSinPreguntar && SinSlicesEnComun(Resultado))
    {
        PreguntarSinSlicesEnComun(Resultado);
        return;
    }
    // A merge without differences skips the apply but still sets the origin and starts the watch;
    // an apply that fails does neither.
    if (Resultado.Diferencias() > 0 && !AplicarActualizacionXML(Resultado)) return;
    FijarXmlOrigenActual(Preset);
    ActivarLive(Preset);
}

void ActivarLive(const std::string& Ruta)
{
    FEstadoLive& Live = Estado();
    Live.ArchivoLive = Ruta;
    // The file as it stands counts as applied, so only a later save triggers a merge.
    Live.SelloAplicado = Live.SelloVisto = IFileManager::Get().GetTimeStamp(Ruta);
    Live.FallosLive = 0;
    Live.bLiveActivo = true;
    // A ticker that is already running is kept when the preset changes, since TickLive reads the
    // path from the shared state.
    if (!Live.Ticker.IsValid()) Live.Ticker = FTSTicker::GetCoreTicker().AddTicker("LIVE", Intervalo, [](float) { return TickLive(); });
    AlCambiarEstadoXML().Broadcast();
    MostrarToast(Traducir("LIVE ON") + Separador + NombreCorto(Ruta));
}

// Say stamp A is applied and a save gives B: the first tick to see B only records it, the next
// finds it unchanged and merges, and later ticks return early because B is now the applied one.
bool TickLive()
{
    FEstadoLive& Live = Estado();
    if (!Live.bLiveActivo)
    {
        Live.Ticker.Reset();
        return false;
    }
    if (!BuscarMenuPrincipal())
    {
        Live.Ticker.Reset();
        Live.bLiveActivo = false;
        AlCambiarEstadoXML().Broadcast();
        return false;
    }
    const FDateTime Sello = IFileManager::Get().GetTimeStamp(Live.ArchivoLive);
    // The minimum value means the file has no stamp to read, for instance because it is missing;
    // the watch stays on and waits for it.
    if (Sello == FDateTime::MinValue() || Sello == Live.SelloAplicado) return true;
    if (Sello != Live.SelloVisto)
    {
        // Resolume may still be writing: merge once the next tick sees the same stamp.
        Live.SelloVisto = Sello;
        return true;
    }
    FResultadoActualizacionXML Resultado;
    std::string Error;
    if (!FusionarXMLConVenue(Live.ArchivoLive, Resultado, Error))
    {
        // The first two failures leave SelloAplicado alone, so the next tick tries the same stamp
        // again. The third marks it as applied, which ends the retries until another save changes
        // the stamp.
        if (++Live.FallosLive >= FallosMaximos)
        {
            Live.SelloAplicado = Sello;
            Live.FallosLive = 0;
            MostrarToast("LIVE: could not read the XML");
        }
        return true;
    }
    Live.FallosLive = 0;
    // Marked before the question is raised, otherwise each tick would open the dialog again while
    // the stamp stays the same.
    Live.SelloAplicado = Sello;
    if (SinSlicesEnComun(Resultado)) PreguntarSinSlicesEnComun(Resultado);
    else if (Resultado.Diferencias() > 0) AplicarActualizacionXML(Resultado);
    return true;
}

std::string PresetAbiertoEnResolume()
{
    const std::string Documentos = FPlatformProcess::UserDir();
    IFileManager& Archivos = IFileManager::Get();
    std::string Elegido;
    FDateTime FechaElegida;
    for (const char* Producto : {"Resolume Arena", "Resolume Avenue"})
    {
        const std::string Preferencias = FPaths::Combine(Documentos, Producto, "Preferences", "AdvancedOutput.xml");
        const std::optional<std::string> Nombre = NombreEnPreferencias(Preferencias);
        // The name comes from file content and becomes part of a path, so it is checked before the
        // path is built.
        if (!Nombre || !EsNombrePreset(*Nombre)) continue;
        const std::string Candidato = FPaths::ConvertRelativePathToFull(FPaths::Combine(Documentos, Producto, "Presets", "Advanced Output", *Nombre + ".xml"));
        if (!Archivos.FileExists(Candidato)) continue;
        const FDateTime Fecha = Archivos.GetTimeStamp(Preferencias);
        // The dates compared are those of the preferences files, not of the presets. The strict
        // comparison lets the first product listed win a tie.
        if (Elegido.empty() || Fecha > FechaElegida)
        {
            Elegido = Candidato;
            FechaElegida = Fecha;
        }
    }
    return Elegido;
}

void AnotarAplicadoLive(const std::string& Ruta, FDateTime Sello)
{
    FEstadoLive& Live = Estado();
    if (!Live.ArchivoLive.empty() && !CaseBlind::Ascii::Equals(Ruta, Live.ArchivoLive)) return;
    // The next tick finds this stamp applied and does not merge it again. A save made after the
    // stamp was taken carries a different one and is still picked up.
    Live.SelloAplicado = Live.SelloVisto = Sello;
}
