#pragma once
// The five number fields of the selected model in the SCENERY panel:
// position X, Y, Z (metres), ROTATION (degrees) and SCALE.
//
//   Fila->AddSlot()[ConstruirCampoModelo(Panel, "ROTATION", 3)];
//   FijarCampoModelo(3, 270.0f);          // stores -90
//
// Field numbers: 0 X, 1 Y, 2 Z, 3 rotation (stored wrapped into -180..180),
// 4 scale (kept within 0.001..1000). Without a selected model the fields
// show 0 (1 for the scale) and storing does nothing; a value that is not
// finite, or the saturated end of the float range, is not stored. A stored value flags the record so that the world
// subsystem moves its actor next tick; the field marks unsaved changes on
// every step while dragging or typing. Game thread.

#include <cstdint>
#include <memory>

class SWidget;
class UStravikPanelEscenografia;

float ValorCampoModelo(int32_t Campo);
// True when a selected record took the value.
bool FijarCampoModelo(int32_t Campo, float Valor);

std::shared_ptr<SWidget> ConstruirCampoModelo(UStravikPanelEscenografia& Panel, const char* Etiqueta, int32_t Campo);
// A field's label in FuenteEtiqueta, translated each time it is drawn.
std::shared_ptr<SWidget> ConstruirEtiquetaModelo(const UStravikPanelEscenografia& Panel, const char* Texto);
