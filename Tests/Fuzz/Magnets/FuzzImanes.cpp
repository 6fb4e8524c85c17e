// The magnet joints' text ("imanes") over four screen pieces: parse, write,
// parse gives the same text.

#include "Engine/Actor.h"
#include "Engine/World.h"
#include "EngineSupport/MundoFuzz.h"
#include "Magnets/StravikIman.h"
#include "Support/FuzzBoot.h"

#include <string>
#include <vector>

// Parses the input as joints between four actors, writes the result and parses that again. The raw
// input is never compared, since the first parse may drop or normalise parts of it; the fixed
// point has to hold from the first written text onwards. The actors are spawned once and shared by
// every input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const std::vector<std::string> Nombres = {"A", "B", "C", "LED 1"};
    static const std::vector<AActor*> Piezas = [] {
        std::vector<AActor*> Lista;
        for (size_t I = 0; I < Nombres.size(); ++I) Lista.push_back(MundoFuzz()->SpawnActor<AActor>());
        return Lista;
    }();
    const std::vector<FSTRVUnionIman> Uniones = UStravikIman::ImanDeserializar(std::string(FuzzText(Data, Size)), Piezas, Nombres);
    const std::string Texto = UStravikIman::ImanSerializar(Uniones, Piezas, Nombres);
    const std::vector<FSTRVUnionIman> OtraVez = UStravikIman::ImanDeserializar(Texto, Piezas, Nombres);
    FUZZ_CHECK(OtraVez.size() == Uniones.size(), "the joints written do not all read back");
    FUZZ_CHECK(UStravikIman::ImanSerializar(OtraVez, Piezas, Nombres) == Texto, "parse, write, parse changed the joints");
    return 0;
}
