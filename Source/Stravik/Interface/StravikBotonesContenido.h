#pragma once
// Pressing the content's own buttons by widget name, as a click would: the
// main menu's (the SETTINGS panel's graphics and frame-rate buttons) on the
// next tick, the 3D editor's (the editor's actions) at once.
//
//   PulsarBotonDiferido("BTN_FPS_30");      // next tick; SETTINGS shows the result 0.1 s later
//   PulsarBotonContenido("BTN_Grid");       // the 3D editor's GRID, now
//
// A press broadcasts the click event of the widget of that name when it is
// a button (UButton or a subclass) and enabled; a missing menu or editor, a
// missing widget, one that is not a button or a disabled button make it do
// nothing. The main menu is the one the toolbar's content poll found, else
// BuscarMenuDeMundo of the toolbar's world; the editor is the one the poll
// found. After a deferred press, whether it pressed or not, the toolbar's
// box is rebuilt 0.1 s later while it shows SETTINGS. Game thread.

#include <string>

class UUserWidget;

// The content's main menu as the interface sees it; null when none.
UUserWidget* MenuDeInterfaz();
// True when a button was pressed.
bool PulsarBotonDe(UUserWidget* Duenio, const std::string& Nombre);
void PulsarBotonDiferido(const std::string& Nombre);
void PulsarBotonContenido(const std::string& Nombre);
