#pragma once
// IMPORT 3D MODEL of the SCENERY panel and the unsaved-changes box that may
// come before it: a chosen .glb or .gltf is copied into the user scenery
// library and added to the venue from there.
//
//   ImportarModelo3D(Panel);                                // the dialog now, or the box first
//   EjecutarOEsperarGuardado(Panel, [] { ... });            // now, or once the venue is saved
//
// With unsaved changes an action waits in the panel (a newer one replaces
// it) and the box offers SAVE VENUE (press the menu's "BTN_ExportarVenue",
// then run the action once the flag has cleared), LOAD ANYWAY and CANCEL. A
// disabled or missing save button acts as LOAD ANYWAY. The waiting action
// dies with its panel.
//
// The copy (CopiarALibreria): a .glb goes straight into the library; a
// .gltf into a sub-folder named after it, with the side files it names
// inside its folder (relative paths kept; missing ones, or ones outside it,
// stay behind). A file already an entry of the library is not copied; a
// library file of that name with the same bytes is reused; otherwise the
// copy takes a free name ("Sala_2.glb", "Sala_2/"). Copies go to a temporary
// name and are renamed; on failure nothing is left and the status line says
// "Could not copy the model into the library." in the error colour.
// Game thread; the dialog is modal.

#include <functional>
#include <memory>
#include <string>

class SWidget;
class UStravikPanelEscenografia;

void ImportarModelo3D(UStravikPanelEscenografia* Panel);
// The chosen file as the dialog gives it, or empty; remembers its folder for the next dialog.
std::string ElegirModelo3D();
// The folder the next model dialog opens in (empty: Documents).
std::string& CarpetaUltimoModelo();

// The library entry of the model at Ruta, copied in when needed; false when it could not be.
bool CopiarALibreria(const std::string& Ruta, std::string& Entrada);
// Copies the file in, adds it to the venue, selects it and marks unsaved changes; or says why not.
void AgregarModeloElegido(UStravikPanelEscenografia& Panel, const std::string& Ruta);

void EjecutarOEsperarGuardado(UStravikPanelEscenografia& Panel, std::function<void()> Accion);
void EjecutarAccionEsperada(UStravikPanelEscenografia& Panel);
void CancelarAccionEsperada(UStravikPanelEscenografia& Panel);
void GuardarVenueDesdePanel(UStravikPanelEscenografia& Panel);

// The box, shown while the panel asks to save first.
std::shared_ptr<SWidget> ConstruirCajaGuardar(UStravikPanelEscenografia& Panel);
