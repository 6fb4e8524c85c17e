/*
 * Loads and saves venue files, passing the text through the readers or writers of each native
 * section. Loading first settles where the text comes from (pending update, package or plain
 * file), checks it, and only then lets the readers change the open venue's state. Saving adds the
 * sections to the content's body and either writes the file or, in capture mode, keeps the text in
 * memory. The capture state is a single one for the whole program, so IniciarCapturaGuardado and
 * TerminarCapturaGuardado must come in pairs around the save they capture.
 */
#include "Venue/StravikVenueArchivo.h"

#include "Venue/AnclasSlices.h"
#include "Venue/VenueDocumento.h"
#include "Core/CaseBlind.h"
#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Engine/World.h"
#include "Formats/Json.h"
#include "Object/ObjectIterator.h"
#include "Object/PropertyValue.h"
#include "Interface/StravikVentanas.h"
#include "Curves/StravikCurvasSeccion.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaSeccion.h"
#include "Shapes/StravikFormasSeccion.h"
#include "Language/StravikIdioma.h"
#include "Frame/StravikLog.h"
#include "Scenery/StravikModelosVenue.h"
#include "Resolume/StravikOrigenXML.h"
#include "Package/StravikPaquete.h"
#include "UMG/UserWidget.h"

#include <utility>

namespace
{
    struct FCaptura
    {
        bool bCapturaGuardado = false;
        std::string TextoCapturado;
    };

    FCaptura& Captura()
    {
        static FCaptura Estado;
        return Estado;
    }

    const FName PropiedadCarpetaVenues("Ruta_Carpeta_Venues");
    constexpr std::string_view TextoModelosSinCopiar =
        "The venue was saved, but some of its 3D models could not be copied into the venue's folder: an exported venue will not carry them.";

    // A null widget, a missing property and an empty text all give an empty string, so callers
    // have one case to test.
    std::string CarpetaVenuesDe(const UObject* Widget)
    {
        return Widget ? GetPropertyByName<std::string>(Widget, PropiedadCarpetaVenues).value_or(std::string()) : std::string();
    }

    // The anchors, curves, shapes and origin writers, in the order the update from XML expects.
    std::string EscribirSecciones(const std::string& Json, bool bConEscenografia)
    {
        // The nested calls run from the inside out: anchors, then curves, then shapes, each adding
        // to the previous text.
        std::string Texto = EscribirFormasSlices(EscribirCurvasSlices(EscribirAnclasSlices(Json)));
        if (bConEscenografia) Texto = EscribirEscenografia(Texto);
        return EscribirXmlOrigen(Texto);
    }

    // The text is the document of the ".strv" package's venue once unpacked.
    bool DesempaquetarParaLeer(std::string& Ruta)
    {
        // Ruta is both input and output: it is replaced by the unpacked document's path only on
        // success, and a failure shows its reason to the user.
        std::string Carpeta = CarpetaVenuesDe(BuscarCarpetaVenues());
        if (Carpeta.empty()) Carpeta = FPaths::GetPath(FPaths::ConvertRelativePathToFull(Ruta));
        std::string RutaJson, Error;
        if (!DesempaquetarVenue(Ruta, Carpeta, RutaJson, Error))
        {
            MostrarAviso("IMPORT VENUE", Error);
            return false;
        }
        Ruta = std::move(RutaJson);
        return true;
    }
}

bool LeerVenueArchivo(const std::string& Ruta, std::string& Json)
{
    Json.clear();
    if (EsRutaActualizacionXML(Ruta))
    {
        std::string Pendiente = TomarTextoPendiente();
        // Json was cleared above and is filled only after this check, so a refused update leaves
        // it empty.
        if (Pendiente.empty() || !ParseObject(Pendiente)) return false;
        Json = std::move(Pendiente);
        LeerAnclasSlices(Json);
        LeerCurvasSlices(Json);
        LeerFormasSlices(Json);
        LeerXmlOrigen(Json);
        return true;
    }

    // The scenery reader further down receives this path too, so for a package it gets the
    // unpacked document's location rather than the package's.
    std::string RutaDocumento = Ruta;
    if (CaseBlind::Equals(FPaths::GetExtension(Ruta), "strv") && !DesempaquetarParaLeer(RutaDocumento)) return false;
    std::string Texto;
    if (!FFileHelper::LoadFileToString(Texto, RutaDocumento)) return false;
    const FJsonObjectPtr Documento = ParseObject(Texto);
    std::string Escrito;
    // Serialising belongs to the check: were it done after the readers, a failure there would come
    // with the open venue already changed.
    if (!Documento || !DefectoDeVenue(*Documento).empty() || !FJsonSerializer::Serialize(*Documento, Escrito, EJsonStyle::Pretty))
    {
        Json = std::move(Texto);
        return false;
    }
    // The readers work on the file's own text, while the caller receives the re-indented copy in
    // Json.
    LeerAnclasSlices(Texto);
    LeerCurvasSlices(Texto);
    LeerFormasSlices(Texto);
    LeerEscenografia(Texto, RutaDocumento);
    LeerXmlOrigen(Texto);
    Json = std::move(Escrito);
    return true;
}

bool GuardarVenueArchivo(const std::string& Ruta, const std::string& Json)
{
    FCaptura& Estado = Captura();
    // Tested before the path and the body, so a capture works with an empty Ruta, copies no models
    // and touches no file. The captured text leaves out scenery, and the false answer means that
    // no file was written.
    if (Estado.bCapturaGuardado)
    {
        Estado.TextoCapturado = EscribirSecciones(Json, false);
        return false;
    }
    // A body that is no venue document would leave a file the loader refuses.
    if (Ruta.empty() || !ParseObject(Json))
    {
        UE_LOG(LogStravik, Warning, "Not saving the venue %s: its body is not a JSON object", Ruta.c_str());
        return false;
    }
    // A failed copy does not stop the save; the result is kept for a notice that appears only once
    // the file has been written.
    const bool bModelos = CopiarModelosAVenue(Ruta);
    if (!FFileHelper::SaveStringToFile(EscribirSecciones(Json, true), Ruta))
    {
        UE_LOG(LogStravik, Warning, "Could not write the venue file %s", Ruta.c_str());
        return false;
    }
    // The open venue now lives at Ruta: that is the file a share packs.
    AjustesEscenografia().RutaVenueActual = Ruta;
    // The venue is saved all the same; only the copies it travels with are missing.
    if (!bModelos) MostrarAviso("SAVE VENUE", Traducir(TextoModelosSinCopiar));
    return true;
}

std::string CarpetaXMLResolume()
{
    const std::string Documentos = FPlatformProcess::UserDir();
    // The order of this list is the preference: the first folder that exists wins, even when both
    // do.
    for (const char* Producto : {"Resolume Arena", "Resolume Avenue"})
    {
        const std::string Carpeta = FPaths::Combine(Documentos, Producto, "Presets", "Advanced Output");
        if (FPaths::DirectoryExists(Carpeta)) return FPaths::ConvertRelativePathToFull(Carpeta);
    }
    return FPaths::ConvertRelativePathToFull(Documentos);
}

UObject* BuscarCarpetaVenues()
{
    for (UUserWidget* Widget : TObjectRange<UUserWidget>())
    {
        // Templates hold class defaults and are no widgets on screen; the world test below
        // likewise leaves out widgets of editor and preview worlds.
        if (Widget->IsTemplate()) continue;
        const UWorld* Mundo = Widget->GetWorld();
        if (Mundo && Mundo->IsGameWorld() && !CarpetaVenuesDe(Widget).empty()) return Widget;
    }
    return nullptr;
}

void IniciarCapturaGuardado()
{
    // Emptied first, so a capture during which no save happens ends with an empty text instead of
    // the previous one.
    Captura().TextoCapturado.clear();
    Captura().bCapturaGuardado = true;
}

std::string TerminarCapturaGuardado()
{
    Captura().bCapturaGuardado = false;
    // The exchange hands over the text and empties the stored one in a single step, so a second
    // call returns nothing.
    return std::exchange(Captura().TextoCapturado, std::string());
}

bool EnCapturaGuardado()
{
    return Captura().bCapturaGuardado;
}
