#pragma once
// The main menu's graphics row: "BTN_Calidad_Low", "BTN_Calidad_Medium" and
// "BTN_Calidad_High" set the overall quality level 0, 1 or 2, "BTN_FPS_30"
// and "BTN_FPS_60" the frame-rate limit; each applies and saves the game
// user settings. In each group the current choice is drawn with a
// background whose red is above 0.75 and the others at most 0.5 (read from
// the settings when the menu is made), which is how the native SETTINGS
// panel reads them back.
//
//   ArmarAjustes(Arbol, Columna);   // in the menu's tree
//   AgregarAjustes(Menu);           // the buttons' functions on the blueprint
//
// Without game user settings a press changes nothing.

class FWidgetTreeMaker;
class UVerticalBox;
struct FWidgetBlueprint;

void ArmarAjustes(FWidgetTreeMaker& Arbol, UVerticalBox* Columna);
void AgregarAjustes(FWidgetBlueprint& Menu);
