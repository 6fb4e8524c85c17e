#pragma once
// The rows of the main menu's VIDEO INPUTS section, with its SCREEN part,
// over the data manager's channels (CanalesEntrada.h).
//
//   AgregarEntradas(Menu);           // the menu blueprint's functions for them
//   ArmarEntradas(Arbol, Caja);      // in the section's box of the menu's tree
//
// VIDEO INPUTS: a row per channel, "CH 01" to "CH 04", with its source
// button ("BTN_FuenteCH1": OFF, "SPOUT · Name", "SPOUT · ACTIVE SENDER",
// "NDI · Name") and its state ("TXT_EstadoCH1": the picture's size while
// connected, "NO SIGNAL" while not). The button opens the channel's list
// ("LST_FuentesCH1": OFF, ACTIVE SENDER, every Spout sender and NDI source
// present now); choosing one puts it on the channel at once and closes
// the list. SCREEN: a row per Resolume Screen of the open venue ("LST_Screens",
// rows "WBP_ItemScreen" with "TXT_Screen" and "BTN_Canal"), whose button
// steps its channel CH 01 -> CH 02 -> ... -> CH 04 -> CH 01; without a venue,
// "Open a venue first (IMPORT XML or LOAD VENUE).". Both follow the venue and
// the sources every frame.

class FWidgetTreeMaker;
class UVerticalBox;
struct FWidgetBlueprint;

void AgregarEntradas(FWidgetBlueprint& Menu);
void ArmarEntradas(FWidgetTreeMaker& Arbol, UVerticalBox* Columna);
