// A Resolume Advanced Output preset from a buffer, through the reader and
// the conversion: a venue made is a JSON object, and every number in it is
// finite.

#include "Formats/Json.h"
#include "Formats/XmlFile.h"
#include "Resolume/ResolumeAVenue.h"
#include "Support/FuzzBoot.h"

#include <cmath>
#include <vector>

namespace
{
    bool NumerosFinitos(const FJsonValue& Raiz)
    {
        std::vector<const FJsonValue*> Pendientes{&Raiz};
        while (!Pendientes.empty())
        {
            const FJsonValue* Valor = Pendientes.back();
            Pendientes.pop_back();
            if (Valor->Type() == EJson::Number && !std::isfinite(Valor->AsNumber())) return false;
            if (Valor->Type() == EJson::Array)
                for (const FJsonValuePtr& Elemento : Valor->AsArray()) Pendientes.push_back(Elemento.get());
            if (Valor->Type() == EJson::Object)
                for (const FJsonMember& Miembro : Valor->AsObject()->Values()) Pendientes.push_back(Miembro.Value.get());
        }
        return true;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FXmlFile Preset(FuzzText(Data, Size), EConstructMethod::ConstructFromBuffer);
    if (!Preset.IsValid()) return 0;
    ResultadoSlicesResolume Slices;
    ResultadoPantallasResolume Pantallas;
    LeerPresetResolume(Preset.GetRootNode(), Slices, Pantallas);
    const std::optional<FVenueResolume> Venue = VenueDeResolume(Slices, Pantallas, "Fuzz");
    if (!Venue) return 0;
    FJsonValuePtr Documento;
    FUZZ_CHECK(FJsonSerializer::Deserialize(Venue->Texto, Documento) && Documento->Type() == EJson::Object, "the venue made is no JSON object");
    FUZZ_CHECK(NumerosFinitos(*Documento), "the venue made holds a number that is not finite");
    return 0;
}
