#pragma once
// The FPS counter of the SETTINGS panel: frames per second drawn and the
// graphics card's time per frame, measured every half second, with a colour
// for how it keeps up with the frame limit.
//
//   IniciarContadorFps();                         // once; later calls do nothing
//   Texto->SetText(TextoFps());                   // "-- FPS", then "59 FPS  ·  GPU 4.2 ms"
//
// Levels: 0 (green) at 0.9 x the limit or more, 1 (yellow) at the lesser of
// 0.6 x the limit and 25 or more, 2 (red) below; the limit is the engine's
// frame-rate limit, 60 when it has none. The GPU part shows only for times
// above 0.05 ms and below 1000 ms. The counter runs on a core ticker for the
// rest of the process; the text changes only when its string does. Game thread.

#include "Core/Text.h"
#include "Slate/Types/SlateColor.h"

#include <cstdint>
#include <string>

struct FLecturaFps
{
    std::string Texto;
    int32_t Nivel = 0;
};

// The readout of Cuadros frames over Segundos, with the GPU time and the frame limit.
FLecturaFps LeerFps(int32_t Cuadros, double Segundos, double MilisegundosGPU, float Limite);

void IniciarContadorFps();
const FText& TextoFps();
int32_t NivelFps();
FSlateColor ColorFps();
// The tooltip, in the current language.
std::string AyudaFps();
