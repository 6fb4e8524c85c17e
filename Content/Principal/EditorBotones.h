#pragma once
// The 3D editor's tool buttons in its top bar: "BTN_TogglePanel" hides or
// shows the left panel "SZ_Izq", "BTN_Grid" and "BTN_Snap" invert "bGrid"
// and "bSnap", "BTN_Cerrar" closes the editor as the menu's
// "ToggleEditor3D" does, and "BTN_Deshacer", "BTN_Rehacer" and
// "BTN_Encuadrar" count their presses in "NumDeshacer", "NumRehacer" and
// "NumEncuadrar" (the editor's undo and framing are still to come).
//
//   ArmarBotonesEditor(Arbol, Barra);      // in the editor's tree
//   AgregarBotonesEditor(Editor);          // their members and functions

class FWidgetTreeMaker;
class UPanelWidget;
struct FWidgetBlueprint;

void ArmarBotonesEditor(FWidgetTreeMaker& Arbol, UPanelWidget* Barra);
void AgregarBotonesEditor(FWidgetBlueprint& Editor);
