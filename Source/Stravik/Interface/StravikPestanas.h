#pragma once
// The tab column of the side toolbar: one small tab per section moved to a
// tab (StravikSeccion.h), in the order they moved.
//
//   RefrescarPestanas();                      // after every move, and when the bar or language changes
//   EtiquetaPestana("3D editor")              // "DE"
//
// Entries whose section is gone or back in its panel are dropped first. A
// tab shows the first two letters of the section's label (a to z raised),
// is lit while that section's floating panel is open, shows only while the
// section's user widget is on screen, and opens or closes the floating
// panel. Letters are whole UTF-8 characters: ASCII letters and the Latin,
// Greek and Cyrillic letters. Without the bar's column only the list is
// cleaned. Game thread.

#include <string>
#include <string_view>

class UStravikSeccion;

void RefrescarPestanas();
std::string EtiquetaPestana(std::string_view Texto);
// "<label>  ·  section in a tab"; empty for a gone section.
std::string TooltipPestanaSeccion(const UStravikSeccion* Seccion);
