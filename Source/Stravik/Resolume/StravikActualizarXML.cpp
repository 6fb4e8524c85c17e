/*
 * Merges the open venue with a Resolume XML and decides what the user sees of the outcome. The
 * menu and its data manager give the live screens, the content's own save is captured as JSON, the
 * XML is converted to JSON too, and FusionarDocumentosXML joins both into one result. The user's
 * entry point picks the file, runs that merge and shows an error, the difference dialog or a
 * notice. The capture has to come before the conversion, because the conversion overwrites the
 * slice shapes and the captured text is what restores them.
 */
#include "Resolume/StravikActualizarXML.h"

#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"
#include "Resolume/ResolumeAVenue.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Resolume/StravikDiferenciasXML.h"
#include "Resolume/StravikElegirXML.h"
#include "Resolume/StravikOrigenXML.h"
#include "Shapes/StravikFormasSeccion.h"
#include "Shapes/StravikPantallas.h"
#include "Venue/StravikAncla.h"
#include "Venue/StravikVenueArchivo.h"

#include "Core/CaseBlind.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Engine/Actor.h"
#include "UMG/UserWidget.h"

namespace
{
    constexpr const char* Titulo = "UPDATE FROM XML";
    constexpr const char* SinVenue = "Open a venue first (IMPORT XML or LOAD VENUE).";

    bool Falla(std::string& Error, std::string Texto)
    {
        Error = std::move(Texto);
        return false;
    }

    // The open venue's screens by slice name; a later screen of a name replaces an earlier one.
    TAsciiCaseBlindHashMap<AActor*> PantallasPorSlice(const std::vector<AActor*>& Pantallas)
    {
        TAsciiCaseBlindHashMap<AActor*> PorSlice;
        for (AActor* Pantalla : Pantallas)
        {
            // Entries can be null where the list held no actor; they must not reach the slice
            // lookup.
            if (IsValid(Pantalla)) PorSlice.insert_or_assign(DatosSliceDePantalla(Pantalla), Pantalla);
        }
        return PorSlice;
    }

    // The venue as the content would save it now.
    std::string CapturarVenue(UUserWidget* Menu)
    {
        IniciarCapturaGuardado();
        LlamarFuncionContenido(Menu, "GuardarVenue_Ahora");
        return TerminarCapturaGuardado();
    }
}

bool FusionarXMLConVenue(const std::string& RutaXML, FResultadoActualizacionXML& Resultado, std::string& Error)
{
    // The merge appends to the lists and counts up, so a reused result has to start empty.
    Resultado = {};
    Resultado.RutaXML = RutaXML;
    Error.clear();
    UUserWidget* Menu = BuscarMenuPrincipal();
    UObject* DataManager = ObtenerPropiedadObjeto(Menu, "Ref_DataManager");
    if (!Menu || !DataManager) return Falla(Error, Traducir("The main menu is not ready."));
    const std::vector<AActor*> Pantallas = ObtenerPantallasActivas(DataManager);
    if (Pantallas.empty()) return Falla(Error, Traducir(SinVenue));
    IFileManager& Archivos = IFileManager::Get();
    if (!Archivos.FileExists(RutaXML)) return Falla(Error, Traducir("The XML file was not found:") + "\n" + RutaXML);
    // Before reading: a save made while the result waits is newer than this stamp.
    Resultado.SelloXML = Archivos.GetTimeStamp(RutaXML);

    const std::string Capturado = CapturarVenue(Menu);
    const FJsonObjectPtr Venue = ParseObject(Capturado);
    if (!Venue) return Falla(Error, Traducir("Could not read the open venue."));

    std::string JsonXml;
    int32_t Cantidad = 0;
    // The outcome is kept instead of tested here, so the shapes are restored below on the failing
    // path too.
    const bool bLeido = LeerXMLResolumeParaActualizar(RutaXML, JsonXml, Cantidad);
    // The conversion refilled the shapes from the XML: the open venue's stay until an update is applied.
    LeerFormasSlices(Capturado);
    const FJsonObjectPtr Xml = bLeido ? ParseObject(JsonXml) : nullptr;
    if (!Xml) return Falla(Error, Traducir("Could not read the XML (or it has no slices)."));

    const TAsciiCaseBlindHashMap<AActor*> PorSlice = PantallasPorSlice(Pantallas);
    // Holds PorSlice by reference, which is sound only because the merge finishes before this
    // function returns. A slice without a live screen yields no displacement and keeps its stored
    // position.
    const FDesplazamientoSlice Desplazar = [&PorSlice](const std::string& Slice, double FactorAncho, double FactorAlto) -> std::optional<FVector> {
        const auto Pantalla = PorSlice.find(Slice);
        if (Pantalla == PorSlice.end()) return std::nullopt;
        return DesplazamientoAncla(Pantalla->second, FactorAncho, FactorAlto);
    };
    if (!FusionarDocumentosXML(*Venue, *Xml, Desplazar, Resultado)) return Falla(Error, Traducir("Could not read the open venue."));
    return true;
}

void ActualizarDesdeXML(bool bElegir)
{
    UUserWidget* Menu = BuscarMenuPrincipal();
    if (!Menu) return;
    if (ObtenerPantallasActivas(ObtenerPropiedadObjeto(Menu, "Ref_DataManager")).empty())
    {
        MostrarAviso(Titulo, Traducir(SinVenue));
        return;
    }
    std::string Ruta = XmlOrigenActual();
    // The picker opens when the caller asks for it, when the venue has no known XML, or when that
    // file no longer exists. Cancelling gives empty text and ends without a notice.
    if (bElegir || Ruta.empty() || !IFileManager::Get().FileExists(Ruta)) Ruta = ElegirXMLResolume(CarpetaParaElegirXML());
    if (Ruta.empty()) return;
    FResultadoActualizacionXML Resultado;
    std::string Error;
    if (!FusionarXMLConVenue(Ruta, Resultado, Error))
    {
        MostrarAviso(Titulo, Error);
        return;
    }
    if (Resultado.Diferencias() > 0)
    {
        MostrarDiferenciasXML(Resultado);
        return;
    }
    MostrarAviso(Titulo, Traducir("No changes: the venue already matches this XML.") + "\n\n" + FPaths::GetCleanFilename(Ruta));
    // Nothing is reloaded here, yet the file becomes the origin, so a file just picked is the one
    // the next update reads.
    FijarXmlOrigenActual(Ruta);
}
