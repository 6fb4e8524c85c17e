/*
 * Static entry points to the video outputs, usable from C++ and Blueprint. Each call checks the
 * output number where it takes a rig slot, finds the world's output rig and passes the work on;
 * settings go through LimitarSalida on their way in. The one-PROGRAM rule is not applied here: the
 * console command and the panel check it before they call ConfigurarSalida.
 */
#include "Video/StravikSalidas.h"

#include "Cameras/StravikNombresCamara.h"
#include "Video/StravikSalidasRig.h"

#include "Engine/Engine.h"
#include "Engine/World.h"

#include <algorithm>

IMPLEMENT_CLASS(UStravikSalidas, "/Script/Stravik", CLASS_None)

namespace
{
    bool EsNumeroSalida(int32_t Numero)
    {
        return Numero >= 1 && Numero <= AStravikSalidasRig::NumSalidas;
    }
}

void UStravikSalidas::BindMembers(TClassBuilder<UStravikSalidas>& B)
{
    B.Function("ApagarSalidas", &UStravikSalidas::ApagarSalidas, {"WorldContextObject"});
    B.Function("ConfigurarSalida", &UStravikSalidas::ConfigurarSalida, {"WorldContextObject", "Numero", "Config"});
    B.Function("FpsSalida", &UStravikSalidas::FpsSalida, {"WorldContextObject", "Numero"}, FUNC_BlueprintPure);
    B.Function("NombreEmisor", &UStravikSalidas::NombreEmisor, {"Numero"}, FUNC_BlueprintPure);
    B.Function("ObtenerSalida", &UStravikSalidas::ObtenerSalida, {"WorldContextObject", "Numero"}, FUNC_BlueprintPure);
}

// Brings 10 x 9000 at 500 FPS to 16 x 7680 at 240. The source passes through untouched, because
// ConfigurarSalida has already refused one outside -1 to 8.
FSTRVSalida LimitarSalida(const FSTRVSalida& Config)
{
    FSTRVSalida Salida = Config;
    Salida.Ancho = std::clamp(Config.Ancho, FSTRVSalida::MinLado, FSTRVSalida::MaxLado);
    Salida.Alto = std::clamp(Config.Alto, FSTRVSalida::MinLado, FSTRVSalida::MaxLado);
    Salida.FPS = std::clamp(Config.FPS, FSTRVSalida::MinFps, FSTRVSalida::MaxFps);
    Salida.Calidad = std::clamp(Config.Calidad, 0, FSTRVSalida::MaxCalidad);
    const bool bCamaraColocada = Config.Fuente >= 1 && Config.Fuente <= 7;
    // A variant has meaning only for cameras 1 to 7; for other sources, or when negative, it
    // becomes -1.
    Salida.Variante = bCamaraColocada && Config.Variante >= 0 ? LimitarVariante(Config.Fuente, Config.Variante) : -1;
    return Salida;
}

void UStravikSalidas::ApagarSalidas(UObject* WorldContextObject)
{
    if (AStravikSalidasRig* Rig = ObtenerSalidasRig(WorldContextObject, false)) Rig->Apagar();
}

bool UStravikSalidas::ConfigurarSalida(UObject* WorldContextObject, int32_t Numero, const FSTRVSalida& Config)
{
    // A bad number or source is refused, not clamped, and before the rig is asked for.
    if (!EsNumeroSalida(Numero) || Config.Fuente < -1 || Config.Fuente > 8) return false;
    AStravikSalidasRig* Rig = ObtenerSalidasRig(WorldContextObject, true);
    if (!Rig) return false;
    Rig->Configurar(Numero, LimitarSalida(Config));
    return true;
}

float UStravikSalidas::FpsSalida(UObject* WorldContextObject, int32_t Numero)
{
    // The number is checked first, so the rig is never asked about a slot outside its range;
    // without a rig the rate is 0.
    const AStravikSalidasRig* Rig = EsNumeroSalida(Numero) ? ObtenerSalidasRig(WorldContextObject, false) : nullptr;
    return Rig ? Rig->GetFps(Numero) : 0.0f;
}

std::string UStravikSalidas::NombreEmisor(int32_t Numero)
{
    return "STRV OUT " + std::to_string(Numero);
}

FSTRVSalida UStravikSalidas::ObtenerSalida(UObject* WorldContextObject, int32_t Numero)
{
    const AStravikSalidasRig* Rig = EsNumeroSalida(Numero) ? ObtenerSalidasRig(WorldContextObject, false) : nullptr;
    // Without a rig or with a bad number the caller gets the defaults, whose source of -1 reads as
    // off.
    return Rig ? Rig->GetSalida(Numero) : FSTRVSalida();
}
