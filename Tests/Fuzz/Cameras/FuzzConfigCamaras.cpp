// The camera setup document read into the rig: whatever it reads, written
// and read again, writes the same document (every value kept inside its
// range the first time stays there).

#include "Cameras/StravikCamaraRig.h"
#include "Cameras/StravikConfigCamaras.h"
#include "Engine/World.h"
#include "EngineSupport/MundoFuzz.h"
#include "Support/FuzzBoot.h"

#include <array>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static AStravikCamaraRig* const Rig = ObtenerRig(MundoFuzz(), true);
    // The output rows outlive a reading: each input starts from the same ones.
    static const std::array<FSTRVSalida, 4> Salidas = SalidasGuardadas();
    FUZZ_CHECK(Rig, "no camera rig");
    SalidasGuardadas() = Salidas;

    if (!LeerConfigCamaras(*Rig, FuzzText(Data, Size))) return 0;
    const std::string Escrito = EscribirConfigCamaras(*Rig);
    FUZZ_CHECK(LeerConfigCamaras(*Rig, Escrito), "a written setup does not read");
    FUZZ_CHECK(EscribirConfigCamaras(*Rig) == Escrito, "read, write, read changed the setup");
    return 0;
}
