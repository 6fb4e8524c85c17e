#pragma once
// UStravikSalidas: the function library through which the content, the
// console and the REC OUTPUT panel read, configure and stop the four video
// outputs of a game world (the rig: StravikSalidasRig.h).
//
//   FSTRVSalida Salida;  Salida.Fuente = 1;  Salida.bNDI = true;
//   UStravikSalidas::ConfigurarSalida(Contexto, 2, Salida);    // OUT 2: camera 1 by NDI as "STRV OUT 2"
//
// Outputs are numbered 1..4. ConfigurarSalida refuses (false, nothing
// changed) a number outside 1..4, a source outside -1..8 or a context
// without a game world; otherwise it clamps the settings (sides 16..7680,
// 1..240 fps, quality 0..2, the view to the camera's views with -1 for its
// stored one), finds or spawns the rig and configures the slot: true. The
// readers never spawn the rig: without one, or for another number,
// ObtenerSalida gives the default slot and FpsSalida 0. ApagarSalidas
// stops all four, keeping their other settings. NombreEmisor is the name
// every output is published under, for any number.

#include "Video/StravikSalida.h"

#include "Engine/BlueprintFunctionLibrary.h"

#include <string>

class UStravikSalidas : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikSalidas, UBlueprintFunctionLibrary)

public:
    static void BindMembers(TClassBuilder<UStravikSalidas>& B);

    static void ApagarSalidas(UObject* WorldContextObject);
    static bool ConfigurarSalida(UObject* WorldContextObject, int32_t Numero, const FSTRVSalida& Config);
    static float FpsSalida(UObject* WorldContextObject, int32_t Numero);
    static std::string NombreEmisor(int32_t Numero);
    static FSTRVSalida ObtenerSalida(UObject* WorldContextObject, int32_t Numero);
};

// The settings ConfigurarSalida keeps for a source it accepts.
FSTRVSalida LimitarSalida(const FSTRVSalida& Config);
