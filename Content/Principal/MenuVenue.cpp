/*
 * Moves a venue between its JSON text, the menu's properties and the screens in the world. Loading
 * reads a file, has the data manager build the screens from the text, and then sets the name box,
 * the flag and the current path. Saving goes the other way: it starts from the text last
 * processed, writes the present state over it and stores the result at the current path. Records
 * and screens are matched by slice name, ignoring case.
 */
#include "Principal/MenuVenue.h"

#include "Frame/StravikUtils.h"
#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"
#include "Magnets/StravikIman.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Resolume/StravikOrigenXML.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Shapes/StravikPantallas.h"
#include "Venue/StravikVenueArchivo.h"

#include "Core/CaseBlind.h"
#include "Core/Paths.h"
#include "Engine/Actor.h"
#include "Formats/Json.h"
#include "Object/FunctionCall.h"
#include "UMG/EditableTextBox.h"
#include "UMG/UserWidget.h"

#include <cmath>
#include <unordered_map>

namespace
{
    AActor* DataManagerDe(const UUserWidget& Menu)
    {
        return Cast<AActor>(ObtenerPropiedadObjeto(&Menu, "Ref_DataManager"));
    }

    // The call is made when the function was found and accepts a "JsonVenue" parameter; otherwise
    // nothing happens and the load goes on.
    void LlamarConVenue(AActor* DataManager, FName Funcion, const std::string& JsonVenue)
    {
        FFunctionCall Llamada(DataManager, Funcion);
        if (Llamada.IsValid() && Llamada.Parms().Set("JsonVenue", JsonVenue)) Llamada.Invoke();
    }

    // The document's slice records by name (case-blind, as every per-slice map).
    std::unordered_map<std::string, FJsonObjectPtr> SlicesPorNombre(const FJsonObject& Venue)
    {
        std::unordered_map<std::string, FJsonObjectPtr> Registros;
        const FJsonArray* Slices = nullptr;
        if (!Venue.TryGetArrayField("slices", Slices)) return Registros;
        for (const FJsonValuePtr& Valor : *Slices)
        {
            FJsonObjectPtr Registro;
            if (!Valor || !Valor->TryGetObject(Registro) || !Registro) continue;
            // The first record wins when names repeat: "Led" and "LED" fold to one key, and the
            // second is ignored. The map shares the document's own objects, which lets CuerpoVenue
            // edit a record found here and have it appear in the saved text.
            Registros.emplace(CaseBlind::Fold(Registro->GetStringField("nombre_Slice")), Registro);
        }
        return Registros;
    }

    FJsonObjectPtr RegistroDe(const std::unordered_map<std::string, FJsonObjectPtr>& Registros, const AActor* Pantalla)
    {
        const auto Encontrado = Registros.find(CaseBlind::Fold(DatosSliceDePantalla(Pantalla)));
        return Encontrado == Registros.end() ? nullptr : Encontrado->second;
    }

    // A missing field and a false one give the same answer.
    bool Verdadero(const FJsonObject& Registro, std::string_view Clave)
    {
        bool bValor = false;
        return Registro.TryGetBoolField(Clave, bValor) && bValor;
    }

    std::string ImanesDe(const AActor* DataManager)
    {
        const std::vector<FSTRVUnionIman> Uniones =
            GetPropertyValueByName(DataManager, "Imanes").TryGet<std::vector<FSTRVUnionIman>>().value_or(std::vector<FSTRVUnionIman>());
        const std::vector<AActor*> Pantallas = PantallasActivas(DataManager);
        std::vector<std::string> Nombres;
        // The names go in step with the screens: entry i names screen i, so neither list may be
        // filtered or sorted alone.
        for (const AActor* Pantalla : Pantallas) Nombres.push_back(DatosSliceDePantalla(Pantalla));
        return UStravikIman::ImanSerializar(Uniones, Pantallas, Nombres);
    }
}

std::string TextoDelMenu(const UObject& Menu, FName Miembro)
{
    return GetPropertyByName<std::string>(&Menu, Miembro).value_or(std::string());
}

std::string NombreEnCaja(const UUserWidget& Menu)
{
    const auto* Caja = Cast<UEditableTextBox>(ObtenerPropiedadObjeto(&Menu, "TXT_VenueName"));
    return Caja ? Caja->GetText().ToString() : std::string();
}

void FijarNombreEnCaja(UUserWidget& Menu, const std::string& Nombre)
{
    if (auto* Caja = Cast<UEditableTextBox>(ObtenerPropiedadObjeto(&Menu, "TXT_VenueName"))) Caja->SetText(FText::FromString(Nombre));
}

// A text that is no JSON object is turned away before anything changes. Flag, name box and path
// are left to the caller.
void ProcesarVenueJSON(UUserWidget& Menu, const std::string& JsonVenue)
{
    const FJsonObjectPtr Venue = ParseObject(JsonVenue);
    if (!Venue) return;
    SetPropertyByName(&Menu, "Venue_JSON_Actual", JsonVenue);
    AActor* DataManager = DataManagerDe(Menu);
    LlamarConVenue(DataManager, "ConstruirPantallas", JsonVenue);
    LlamarConVenue(DataManager, "DibujarCarta", JsonVenue);
    const auto Registros = SlicesPorNombre(*Venue);
    // The screens are asked for after ConstruirPantallas, so that the ones just built are seen.
    for (AActor* Pantalla : PantallasActivas(DataManager))
    {
        const FJsonObjectPtr Registro = RegistroDe(Registros, Pantalla);
        // Set both ways, so a screen that was hidden before is shown again; one without a record
        // is shown as well.
        Pantalla->SetActorHiddenInGame(Registro && Verdadero(*Registro, "deshabilitada"));
    }
    FijarTextoContenido(&Menu, "Grupos_JSON_Actual", UStravikUtils::GruposDeVenue(JsonVenue));
}

bool CargarVenue_DesdeRuta(UUserWidget& Menu, const std::string& Ruta)
{
    std::string Json;
    if (!LeerVenueArchivo(Ruta, Json))
    {
        // For these two kinds of path no notice is added here; a plain venue file that cannot be
        // read gets one.
        const bool bDiceSuAviso = EsRutaActualizacionXML(Ruta) || CaseBlind::Equals(FPaths::GetExtension(Ruta), "strv");
        if (!bDiceSuAviso) MostrarAviso("VENUE", Traducir("Could not read the venue file:") + "\n" + Ruta);
        return false;
    }
    ProcesarVenueJSON(Menu, Json);
    const FJsonObjectPtr Venue = ParseObject(Json);
    FijarNombreEnCaja(Menu, Venue ? Venue->GetStringField("venueName") : std::string());
    // An XML update changes the open venue rather than opening another, so it leaves before the
    // flag is lowered and the venue's file is replaced.
    if (EsRutaActualizacionXML(Ruta)) return true;
    FijarBoolContenido(&Menu, "bCambiosSinGuardar", false);
    // A package was unpacked: its venue file is the one opened.
    const bool bPaquete = CaseBlind::Equals(FPaths::GetExtension(Ruta), "strv");
    // GuardarVenue_Ahora writes to this path later, which is why a relative one is made full now.
    SetPropertyByName(&Menu, "Ruta_Venue_Actual", bPaquete ? AjustesEscenografia().RutaVenueActual : FPaths::ConvertRelativePathToFull(Ruta));
    return true;
}

// Builds the text to save on a parsed copy of the last processed document, so fields not touched
// here are carried over. The menu itself is not changed.
std::string CuerpoVenue(const UUserWidget& Menu)
{
    const std::string Guardado = TextoDelMenu(Menu, "Venue_JSON_Actual");
    FJsonObjectPtr Venue = ParseObject(Guardado);
    // With no venue processed yet, the text is built from an empty object.
    if (!Venue) Venue = std::make_shared<FJsonObject>();
    Venue->SetStringField("venueName", NombreEnCaja(Menu));
    const AActor* DataManager = DataManagerDe(Menu);
    for (const auto& [Clave, Propiedad] : {std::pair{"recinto_Ancho", "Recinto_Ancho"}, std::pair{"recinto_Largo", "Recinto_Largo"},
                                           std::pair{"recinto_Alto", "Recinto_Alto"}})
    {
        // A size that is missing or not finite is skipped, and the document keeps the value it
        // had.
        if (const std::optional<double> Metros = GetPropertyByName<double>(DataManager, Propiedad); Metros && std::isfinite(*Metros))
        {
            Venue->SetNumberField(Clave, *Metros);
        }
    }
    const auto Registros = SlicesPorNombre(*Venue);
    for (const AActor* Pantalla : PantallasActivas(DataManager))
    {
        const FJsonObjectPtr Registro = RegistroDe(Registros, Pantalla);
        // Live positions are written for records marked "ubicada"; the rest keep the placement
        // they came with.
        if (!Registro || !Verdadero(*Registro, "ubicada")) continue;
        const FVector Lugar = Pantalla->GetActorLocation();
        const FRotator Giro = Pantalla->GetActorRotation();
        auto Ubicacion = std::make_shared<FJsonObject>();
        Ubicacion->SetNumberField("x", Lugar.X);
        Ubicacion->SetNumberField("y", Lugar.Y);
        Ubicacion->SetNumberField("z", Lugar.Z);
        Registro->SetObjectField("ubicacion_UE", Ubicacion);
        Registro->SetNumberField("rot_P", Giro.Pitch);
        Registro->SetNumberField("rot_Y", Giro.Yaw);
        Registro->SetNumberField("rot_R", Giro.Roll);
    }
    Venue->SetStringField("grupos_JSON", TextoDelMenu(Menu, "Grupos_JSON_Actual"));
    Venue->SetStringField("imanes", ImanesDe(DataManager));
    // The pitch is read from the stored text, not from the object edited above, and added once the
    // document has been printed.
    return UStravikUtils::VenueAgregarPitch(ToPrettyString(*Venue), UStravikUtils::PitchDeVenue(Guardado));
}

// Returns whether the write worked and leaves the unsaved flag to the caller.
bool GuardarVenue_Ahora(UUserWidget& Menu)
{
    return GuardarVenueArchivo(TextoDelMenu(Menu, "Ruta_Venue_Actual"), CuerpoVenue(Menu));
}
