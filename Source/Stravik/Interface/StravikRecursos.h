#pragma once
// The assets a native widget loads for its styles (materials, fonts), kept
// in the widget's reflected array "Recursos" (object references) so that
// they stay referenced while its styles point at them.
//
//   Recursos.clear();                                                // at the start of every build
//   UObject* Chip = CargarRecurso(this, "/Game/Kestrune/UI/MI_UI_Chip_N.MI_UI_Chip_N");
//
// CargarRecurso loads the object at the path (any class, now) and, when it
// loads, appends it to the widget's "Recursos" and returns it; a path that
// does not load gives null and appends nothing. A widget without such an
// array (or whose array's class does not take the object) still gets the
// object, with a warning that it is not kept. Game thread.

#include <string_view>

class UObject;
class UWidget;

UObject* CargarRecurso(UWidget* Widget, std::string_view Ruta);
