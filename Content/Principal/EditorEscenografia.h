#pragma once
// The 3D editor's SCENERY section: the module's scenery panel
// ("PNL_Escenografia", a UStravikPanelEscenografia) at the top of the
// editor's left column. The panel draws its own foldable header; the
// editor's "Ref_Menu" leads it to the main menu.
//
//   ArmarSeccionEscenografia(Arbol, Columna);     // first, while the editor's tree is built

class FWidgetTreeMaker;
class UPanelWidget;

void ArmarSeccionEscenografia(FWidgetTreeMaker& Arbol, UPanelWidget* Columna);
