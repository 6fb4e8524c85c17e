// The update of a venue from its Resolume XML, with the venue text and the
// preset cut from one input at its first zero byte: the merge of a venue
// that loads, loads too, and pairs no more slices than the preset has.

#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Formats/Json.h"
#include "Formats/XmlFile.h"
#include "Resolume/ResolumeAVenue.h"
#include "Resolume/StravikFusionXML.h"
#include "Support/FuzzBoot.h"
#include "Venue/StravikVenueArchivo.h"
#include "VenueSupport/AlmacenesVenue.h"

#include <optional>
#include <string>

// Takes two texts through the whole update: the first must load as a venue, the second must parse
// as XML and convert to a venue, and then the two JSON objects are merged. Input refused at one of
// these gates ends the run quietly; the checks apply to what an accepting step hands on. The merge
// goes back through the same file loader as the original.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const auto [TextoVenue, TextoXml] = FuzzHalves(FuzzText(Data, Size));
    FuzzEmptyFolder("Venues");
    VaciarAlmacenesVenue();
    const std::string Original = FPaths::Combine(FuzzRoot(), "Venues", "Original.json");
    FUZZ_CHECK(FFileHelper::SaveStringToFile(TextoVenue, Original), "the venue could not be written");
    std::string Leido;
    if (!LeerVenueArchivo(Original, Leido)) return 0;
    const FJsonObjectPtr Venue = ParseObject(TextoVenue);
    FUZZ_CHECK(Venue, "a venue that loads is no JSON object");
    const FXmlFile Preset(TextoXml, EConstructMethod::ConstructFromBuffer);
    if (!Preset.IsValid()) return 0;
    ResultadoSlicesResolume Slices;
    ResultadoPantallasResolume Pantallas;
    LeerPresetResolume(Preset.GetRootNode(), Slices, Pantallas);
    const std::optional<FVenueResolume> Convertido = VenueDeResolume(Slices, Pantallas, "Fuzz");
    if (!Convertido) return 0;
    const FJsonObjectPtr Xml = ParseObject(Convertido->Texto);
    FUZZ_CHECK(Xml, "the converted preset is no JSON object");

    FResultadoActualizacionXML Resultado;
    Resultado.RutaXML = "Fuzz.xml";
    // The callback answers each query with an empty optional, so the merge has to manage without a
    // vector from its caller.
    if (!FusionarDocumentosXML(*Venue, *Xml, [](const std::string&, double, double) { return std::optional<FVector>(); }, Resultado)) return 0;
    const FJsonArray* SlicesXml = nullptr;
    const size_t EnPreset = Xml->TryGetArrayField("slices", SlicesXml) ? SlicesXml->size() : 0;
    // Without a "slices" array the limit is 0, so a single pair fails. A negative count fails too,
    // as the cast turns -1 into the largest size_t.
    FUZZ_CHECK(static_cast<size_t>(Resultado.Emparejados) <= EnPreset, "more slices paired than the preset has");

    // Emptied again so that the merged venue loads on its own, with nothing left from loading the
    // original.
    VaciarAlmacenesVenue();
    const std::string Ruta = FPaths::Combine(FuzzRoot(), "Venues", "Fusion.json");
    FUZZ_CHECK(FFileHelper::SaveStringToFile(Resultado.TextoFusionado, Ruta), "the merge could not be written");
    std::string Json;
    FUZZ_CHECK(LeerVenueArchivo(Ruta, Json), "the merged venue does not load");
    return 0;
}
