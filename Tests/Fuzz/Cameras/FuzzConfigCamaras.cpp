// The camera setup document read into the rig: every value read lies inside
// its range (views of their camera, fields of view automatic or 60..120
// degrees, program steps of placed cameras for 1..600 s, outputs within
// their sides, rates and qualities, finite path numbers), and whatever it
// reads, written and read again, writes the same document. A preset name taken is a plain file
// name of the presets folder ("<name>.json", so even ".." stays inside): no
// separator, no "_" start, no control character. The input is the document
// and a preset name, cut at the first zero byte.

#include "Cameras/StravikCamaraRig.h"
#include "Cameras/StravikConfigCamaras.h"
#include "Cameras/StravikNombresCamara.h"
#include "Cameras/StravikPresetsCamaras.h"
#include "Engine/World.h"
#include "EngineSupport/MundoFuzz.h"
#include "Support/FuzzBoot.h"

#include <array>
#include <cmath>
#include <string>

namespace
{
    bool CampoValido(float Grados) { return Grados == -1.0f || (Grados >= 60.0f && Grados <= 120.0f); }

    void ComprobarRangos(const AStravikCamaraRig& Rig)
    {
        for (int32_t Camara = 1; Camara < int32_t(Rig.Variantes.size()); ++Camara)
        {
            FUZZ_CHECK(LimitarVariante(Camara, Rig.Variantes[Camara]) == Rig.Variantes[Camara], "a camera's view is not one of its own");
        }
        for (const float Grados : Rig.Fov) FUZZ_CHECK(CampoValido(Grados), "a camera's field of view is out of range");
        FUZZ_CHECK(CampoValido(Rig.FovTech), "the technician's field of view is out of range");
        FUZZ_CHECK(!Rig.Secuencia.empty(), "the program has no step");
        for (const FSTRVPasoCamara& Paso : Rig.Secuencia)
        {
            FUZZ_CHECK(EsCamaraColocada(Paso.Camara) && LimitarVariante(Paso.Camara, Paso.Variante) == Paso.Variante &&
                           Paso.Segundos >= 1.0f && Paso.Segundos <= 600.0f,
                       "a program step is out of range");
        }
        const FSTRVMovimiento& M = Rig.Movimiento;
        for (const float Valor : {M.orbRadio, M.orbAltura, M.orbArco, M.travInicio, M.travFin, M.travAltura, M.xrDist, M.xrAltura})
        {
            FUZZ_CHECK(std::isfinite(Valor), "a path number is not finite");
        }
        FUZZ_CHECK(M.orbModo >= 0 && M.orbModo <= 2, "the orbit mode is out of range");
        for (const FSTRVSalida& Salida : SalidasGuardadas())
        {
            FUZZ_CHECK(Salida.Fuente >= -1 && Salida.Fuente <= 8 && Salida.Ancho >= FSTRVSalida::MinLado && Salida.Ancho <= FSTRVSalida::MaxLado &&
                           Salida.Alto >= FSTRVSalida::MinLado && Salida.Alto <= FSTRVSalida::MaxLado && Salida.FPS >= FSTRVSalida::MinFps &&
                           Salida.FPS <= FSTRVSalida::MaxFps && Salida.Calidad >= 0 && Salida.Calidad <= FSTRVSalida::MaxCalidad,
                       "an output row is out of range");
        }
    }
}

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
    ComprobarRangos(*Rig);
    const std::string Escrito = EscribirConfigCamaras(*Rig);
    FUZZ_CHECK(LeerConfigCamaras(*Rig, Escrito), "a written setup does not read");
    FUZZ_CHECK(EscribirConfigCamaras(*Rig) == Escrito, "read, write, read changed the setup");
    return 0;
}
