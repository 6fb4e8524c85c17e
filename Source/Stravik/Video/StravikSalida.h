#pragma once
// STRVSalida: the settings of one video output slot, as the content and the
// camera setup document exchange them.
//
//   FSTRVSalida Salida;            // no source (-1), 1920 x 1080 at 30 fps, Spout
//   Salida.Fuente = 8;             // the picture on screen
//
// Fuente: -1 no source, 0 the technician view, 1..7 a camera, 8 the main
// picture. Plain data; copies are whole. The limits are where every
// reader of outside values (the camera setup, the outputs) clamps to.

#include "Object/Reflection.h"

#include <cstdint>

struct FSTRVSalida
{
    DECLARE_STRUCT(FSTRVSalida)
    static void BindMembers(TStructBuilder<FSTRVSalida>& B);

    static constexpr int32_t MinLado = 16;
    static constexpr int32_t MaxLado = 7680;
    static constexpr int32_t MinFps = 1;
    static constexpr int32_t MaxFps = 240;
    static constexpr int32_t MaxCalidad = 2;

    int32_t Fuente = -1;
    // The variant of the source camera.
    int32_t Variante = -1;
    int32_t Ancho = 1920;
    int32_t Alto = 1080;
    int32_t FPS = 30;
    // NDI when true, Spout when false.
    bool bNDI = false;
    int32_t Calidad = 0;
    // The room in its X-ray look in this output.
    bool bRayosX = false;

    bool operator==(const FSTRVSalida&) const = default;
};
