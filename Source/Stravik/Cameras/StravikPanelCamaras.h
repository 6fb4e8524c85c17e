#pragma once
// The CAMERAS side panel: the view on air (TECH or one of the seven
// cameras), its view or speed, its field of view, the X-RAY look of the main
// screen, the moving paths of X-RAY, ORBIT and TRAVEL, the automatic program
// and the presets (StravikProgramaCamaras.h), and CLOSE  (C).
//
//   Caja->SetContent(CrearPanelCamaras(World));      // the panel host's CAMERAS box
//   Fila->AddSlot()[CrearFilaRecorrido("HEIGHT", "3.1 m", false, Ajustar, "Travel height")];
//
// The panel keeps no state: it reads the world's camera rig when built
// (opening it makes the rig, which restores "_last.json"), every click
// changes the rig, saves "_last.json" where the setting is kept, and asks the
// host for one rebuild on the next tick (RefrescarPanelCamaras). Fields of
// view set by hand lie in [60, 120]; a path setting set by hand stays within
// the row's range for the room. A click whose world is gone does nothing;
// CLOSE acts on the next tick and only while CAMERAS is open. Game thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class SWidget;
class UWorld;

std::shared_ptr<SWidget> CrearPanelCamaras(UWorld* Mundo);
// One moving-path row: the label, "−", the value (" A" added while automatic), "+".
// Ajustar gets −1 or +1.
std::shared_ptr<SWidget> CrearFilaRecorrido(const std::string& Etiqueta, const std::string& Valor, bool bAutomatico,
                                            std::function<void(int32_t)> Ajustar, const std::string& Ayuda);
