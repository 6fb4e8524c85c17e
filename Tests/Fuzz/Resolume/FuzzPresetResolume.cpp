// A Resolume Advanced Output preset from a buffer, through the reader and
// the conversion: a venue made is a JSON object, and every number in it is
// finite. The compact tree accepts only what the XML tree accepts, and the
// venue read on it is the same text.

#include "Formats/Json.h"
#include "Formats/XmlCompactTree.h"
#include "Formats/XmlFile.h"
#include "Resolume/ResolumeAVenue.h"
#include "Support/FuzzBoot.h"

#include <cmath>
#include <string>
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

    template <class TNodo>
    std::optional<FVenueResolume> VenueDe(const TNodo& Raiz)
    {
        ResultadoSlicesResolume Slices;
        ResultadoPantallasResolume Pantallas;
        LeerPresetResolume(Raiz, Slices, Pantallas);
        return VenueDeResolume(Slices, Pantallas, "Fuzz");
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FXmlFile Preset(FuzzText(Data, Size), EConstructMethod::ConstructFromBuffer);
    // The compact tree read as the walk asks, as the import reads it: the
    // walk also runs over a text with a fault, up to the fault.
    std::string Texto(FuzzText(Data, Size));
    FXmlCompactTree Compacto;
    Compacto.Open(Texto);
    const std::optional<FVenueResolume> VenueCompacto = VenueDe(Compacto.GetRootNode());
    const bool bCompacto = Compacto.Finish();
    FUZZ_CHECK(!bCompacto || Preset.IsValid(), "the compact tree read a text that the XML tree refuses");
    if (!Preset.IsValid()) return 0;
    const std::optional<FVenueResolume> Venue = VenueDe(Preset.GetRootNode());
    if (bCompacto)
    {
        FUZZ_CHECK(Venue.has_value() == VenueCompacto.has_value() && (!Venue || Venue->Texto == VenueCompacto->Texto),
                   "the compact tree gave another venue");
    }
    if (!Venue) return 0;
    FJsonValuePtr Documento;
    FUZZ_CHECK(FJsonSerializer::Deserialize(Venue->Texto, Documento) && Documento->Type() == EJson::Object, "the venue made is no JSON object");
    FUZZ_CHECK(NumerosFinitos(*Documento), "the venue made holds a number that is not finite");
    return 0;
}
