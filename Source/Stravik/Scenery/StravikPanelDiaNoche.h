#pragma once
// The day/night half of the scenery light panel: the event's start and end
// hours (±30 min, wrapping through midnight), the hour shown now (a slider,
// 0 to 23.99), the strength of sun and moon with RESET and ON / OFF, and
// "PLAY 10 s" / "TO START".
//
//   Controles->AddSlot()[ConstruirPanelDiaNoche(Panel)];
//   TextoHora(18.5f);                   // "18:30"; 23.999 and NaN give "00:00"
//
// Every control but the two animation buttons marks unsaved changes. Values
// are read every frame, so the running animation moves the slider. ON / OFF
// remembers the strength it turned off for the whole run. Game thread.

#include <cstdint>
#include <memory>
#include <string>

class SWidget;
class UStravikPanelLuz;

std::string TextoHora(float Hora);
// Limite 0 (start) or 1 (end) moved by Horas, wrapped into [0, 24); the current hour follows while PLAY is off.
void MoverLimiteHora(int32_t Limite, float Horas);
void MoverHoraActual(float Hora);
void AlternarSol();
void ReproducirDiaNoche();
void VolverAlInicio();

std::shared_ptr<SWidget> ConstruirPanelDiaNoche(UStravikPanelLuz& Panel);
