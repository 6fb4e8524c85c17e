#pragma once
// The 3D editor's tool buttons in its top bar: "BTN_TogglePanel" hides or
// shows the left panel "SZ_Izq", "BTN_Grid" and "BTN_Snap" invert "bGrid"
// and "bSnap", "BTN_Cerrar" closes the editor as the menu's
// "ToggleEditor3D" does, "BTN_Deshacer" and "BTN_Rehacer" call the editor
// actor's "Deshacer" and "Rehacer", and "BTN_Encuadrar" counts its presses
// in "NumEncuadrar" (framing is still to come).
//
//   ArmarBotonesEditor(Arbol, Barra);      // in the editor's tree
//   AgregarBotonesEditor(Editor);          // their members and functions

class FWidgetTreeMaker;
class UPanelWidget;
struct FWidgetBlueprint;

void ArmarBotonesEditor(FWidgetTreeMaker& Arbol, UPanelWidget* Barra);
void AgregarBotonesEditor(FWidgetBlueprint& Editor);
