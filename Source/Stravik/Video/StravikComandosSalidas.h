#pragma once
// The console commands of the video outputs:
//
//   strv.Salida 2 cam 1 1280x720 60 ndi       // OUT 2: CAM 1 FOH 1280 x 720 at 60 FPS, NDI "STRV OUT 2"
//   strv.Salidas                              // the four outputs with the rates they really send at
//
// "strv.Salida N off|pgm|tech|cam C [WxH] [FPS] [spout|ndi] [view V] [xray]"
// configures output N through ConfigurarSalida (StravikSalidas.h) and
// prints the output as it now is. Options may come in any order; what is
// not given keeps the output's current value, except the view (the
// camera's stored one) and X-ray (off). Words are read ignoring case and
// numbers strictly. Bad arguments print the usage and change nothing; a
// second program output is refused with "Only one output can be PROGRAM.".

#include "Video/StravikSalida.h"

#include <optional>
#include <string>
#include <vector>

// An output's settings after the command's words that follow N ("cam", "1",
// "ndi"...), from its current ones; empty when they are not the grammar.
std::optional<FSTRVSalida> LeerComandoSalida(const std::vector<std::string>& Args, const FSTRVSalida& Actual);
// "OUT 2: CAM 1 FOH 1280 x 720 at 60 FPS, NDI \"STRV OUT 2\"", or "OUT 2: OFF".
std::string DescribirSalida(int32_t Numero, const FSTRVSalida& Salida);
