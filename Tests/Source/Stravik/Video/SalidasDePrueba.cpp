/*
 * Fills one output's settings from plain arguments, applies them to the test's world and returns
 * that world's rig, or null if the settings are refused.
 */
#include "Video/SalidasDePrueba.h"

#include "Video/StravikSalidas.h"

#include "Engine/World.h"

AStravikSalidasRig* FSalidasTest::Encender(int32_t Numero, int32_t Fuente, FIntPoint Tamano, int32_t FPS, bool bNDI, bool bRayosX)
{
    FSTRVSalida Salida;
    Salida.Fuente = Fuente;
    Salida.Ancho = Tamano.X;
    Salida.Alto = Tamano.Y;
    Salida.FPS = FPS;
    Salida.bNDI = bNDI;
    Salida.bRayosX = bRayosX;
    return UStravikSalidas::ConfigurarSalida(GetWorld(), Numero, Salida) ? ObtenerSalidasRig(GetWorld(), false) : nullptr;
}
