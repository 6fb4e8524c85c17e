// The camera setup document read into the rig: whatever it reads, written
// and read again, writes the same document (every value kept inside its
// range the first time stays there). A preset name taken is a plain file
// name of the presets folder ("<name>.json", so even ".." stays inside): no
// separator, no "_" start, no control character. The input is the document
// and a preset name, cut at the first zero byte.

#include "Cameras/StravikCamaraRig.h"
#include "Cameras/StravikConfigCamaras.h"
#include "Cameras/StravikPresetsCamaras.h"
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

    const auto [Documento, Nombre] = FuzzHalves(FuzzText(Data, Size));
    std::string Limpio;
    if (NombrePreset(Nombre, Limpio))
    {
        FUZZ_CHECK(!Limpio.empty() && Limpio.front() != '_' && Limpio.find_first_of("/\\:") == std::string::npos,
                   "a preset name leaves its folder or names the folder's own files");
        for (const char C : Limpio) FUZZ_CHECK(static_cast<unsigned char>(C) >= 0x20, "a preset name holds a control character");
    }

    if (!LeerConfigCamaras(*Rig, Documento)) return 0;
    const std::string Escrito = EscribirConfigCamaras(*Rig);
    FUZZ_CHECK(LeerConfigCamaras(*Rig, Escrito), "a written setup does not read");
    FUZZ_CHECK(EscribirConfigCamaras(*Rig) == Escrito, "read, write, read changed the setup");
    return 0;
}
