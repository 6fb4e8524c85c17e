#pragma once
// How the native interface reaches the content it does not own: the main
// menu and other user widgets of a world, the content's input actions, and
// the tab buttons of the 3D editor's sections.
//
//   if (UUserWidget* Menu = BuscarMenuDeMundo(World)) ...
//   DispararAccionEntrada(World, "/Game/Global_Assets/Character/IA_ToggleMenu.IA_ToggleMenu");
//
// BuscarMenuDeMundo: the first live user widget of the world (in object
// order) whose class has the property "bCambiosSinGuardar" and not
// "Ref_Menu"; null when none (another world's menu never counts).
// DispararAccionEntrada: one true value injected for the action into player
// 0's Enhanced Input, as its key would; a missing controller, player,
// subsystem or action (a path that does not load) does nothing.
// EnvolverSeccionesEditor: behind the nine section headers of the editor's
// left panel, a ">>" (UStravikBotonPestana) sends the section's card to a
// tab; a header that is not a border, a missing card, or a header done
// before is skipped, so running it again adds nothing. Null does nothing.
// Game thread.

#include <functional>

class UObject;
class UUserWidget;
class UWorld;

UUserWidget* BuscarMenuDeMundo(UWorld* Mundo);
// The first live user widget of the world that Elegir accepts; null when none.
UUserWidget* BuscarUsuarioDeMundo(UWorld* Mundo, const std::function<bool(const UUserWidget&)>& Elegir);
void DispararAccionEntrada(UObject* WorldContextObject, const char* RutaAccion);
void EnvolverSeccionesEditor(UUserWidget* Editor);
