#pragma once
// The REC OUTPUT panel's content: one row per video output with its on/off,
// source (PGM, TECH, CAM 1..7), SPOUT/NDI, size, frames per second, quality
// and X-ray buttons, the rate it really sends and the name to find it by;
// ALL OFF and CLOSE (O) below. 330 px wide, for the side panel host's box.
//
//   Caja->SetContent(CrearPanelSalidas(Mundo, [] { AlternarPanelRec(Mundo); }));
//
// Every button goes through UStravikSalidas::ConfigurarSalida and the panel
// rebuilds itself on the next tick to show the result; a second program is
// refused with the toast "Only one output can be PROGRAM.". The rates are
// read at every paint. Without a game world the buttons do nothing. The OBS
// remote-control box is not part of it. Game thread.

#include <functional>
#include <memory>

class SWidget;
class UWorld;

std::shared_ptr<SWidget> CrearPanelSalidas(UWorld* Mundo, std::function<void()> Cerrar);
