// The venue's groups and pitches as texts. Groups read, written and read
// again give the same lists; a pitch read is above 0 and finite, or the
// default; pitches added to a venue object keep it an object that holds
// them. The input is the venue (or groups) text and the pitch text, cut at
// the first zero byte.

#include "Formats/Json.h"
#include "Frame/StravikUtils.h"
#include "Support/FuzzBoot.h"

#include <cmath>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const auto [Texto, Pitches] = FuzzHalves(FuzzText(Data, Size));

    std::vector<std::string> Nombres, Miembros;
    UStravikUtils::GruposLeer(std::string(Texto), Nombres, Miembros);
    std::vector<std::string> NombresOtraVez, MiembrosOtraVez;
    UStravikUtils::GruposLeer(UStravikUtils::GruposEscribir(Nombres, Miembros), NombresOtraVez, MiembrosOtraVez);
    FUZZ_CHECK(Nombres == NombresOtraVez && Miembros == MiembrosOtraVez, "groups read, written and read changed");
    UStravikUtils::GruposLeer(UStravikUtils::GruposDeVenue(std::string(Texto)), Nombres, Miembros);

    for (const std::string& Screen : {std::string("LED 1"), std::string(Texto.substr(0, 16))})
    {
        const float Pitch = UStravikUtils::PitchDeScreen(std::string(Pitches), Screen, -1.0f);
        FUZZ_CHECK(Pitch == -1.0f || (std::isfinite(Pitch) && Pitch > 0.0f), "a pitch read is not a pitch");
    }

    (void)UStravikUtils::PitchDeVenue(std::string(Texto));
    const std::string Fijadas = UStravikUtils::PitchFijar(std::string(Pitches), "LED 1", 2.6f);
    if (!ParseObject(Texto)) return 0;
    const FJsonObjectPtr Venue = ParseObject(UStravikUtils::VenueAgregarPitch(std::string(Texto), Fijadas));
    FUZZ_CHECK(Venue, "adding pitches to a venue object broke it");
    FJsonObjectPtr Agregadas;
    FUZZ_CHECK(Venue->TryGetObjectField("pitch_Screens", Agregadas), "the pitches added are not there");
    FUZZ_CHECK(UStravikUtils::PitchDeScreen(ToCondensedString(*Agregadas), "LED 1", -1.0f) == UStravikUtils::PitchDeScreen(Fijadas, "LED 1", -1.0f),
               "the pitch added reads another value");
    return 0;
}
