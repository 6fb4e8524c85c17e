#pragma once
// What the main menu's buttons do, one function per button, each also
// called by the program with a path in place of the dialog:
//
//   ImportarXML(Menu, "");                    // IMPORT XML: asks, opens the dialog
//   ImportarXML(Menu, "Samples/Escenario.xml"); // the program: no question, no dialog
//
// With an empty path a flow is the button's: with "bCambiosSinGuardar" up,
// IMPORT XML, IMPORT VENUE and LOAD VENUE first ask "This venue has unsaved
// changes" (CONTINUE WITHOUT SAVING / GO BACK); then the file dialog (a
// cancelled one does nothing). With a path nothing is asked. Every failure
// shows one notice and leaves the open venue, the flag and the list as they
// were; the result says whether the flow did its job (false for a button
// flow that only asked).
//
// - ImportarXML: a Resolume preset as a new venue (the menu's NEW VENUE
//   steps: editor closed, name box, groups and joints emptied, the venue
//   processed), flag up, no venue file yet; then "ToggleEditor3D".
// - ImportarVenue: a ".json" or ".strv" from anywhere ("CargarVenue_DesdeRuta").
// - CargarVenueElegido: the venue chosen in the list, from the venues folder.
// - GuardarVenue: the button saves the name box's venue into the venues
//   folder ("Enter a venue name"; names that are no plain file name are
//   refused; an existing file asks OVERWRITE / CANCEL); the program saves to
//   its path. Success lowers the flag; a failure says "The venue could not
//   be saved." and keeps it.
// - ExportarVenue: ExportarVenueActual (the program's path stands for its dialog).
// - AbrirCarpetaVenues: makes the venues folder and shows it.
// - PreguntarAntesDeSalir: QUIT and the window's close; with the flag up it
//   asks "Quit anyway?" (QUIT WITHOUT SAVING / GO BACK).
// - ActualizarListaVenues: the venues folder's ".json" base names, sorted
//   ignoring case, as the list; a choice no longer there is dropped, and
//   LOAD VENUE is enabled only with one.

#include <string>
#include <vector>

class UUserWidget;

bool ImportarXML(UUserWidget& Menu, const std::string& Ruta);
bool ImportarVenue(UUserWidget& Menu, const std::string& Ruta);
bool CargarVenueElegido(UUserWidget& Menu);
bool GuardarVenue(UUserWidget& Menu, const std::string& Ruta);
bool ExportarVenue(UUserWidget& Menu, const std::string& Ruta);
void AbrirCarpetaVenues(UUserWidget& Menu);
void PreguntarAntesDeSalir(UUserWidget& Menu);
void ActualizarListaVenues(UUserWidget& Menu);

// Why a venue name cannot be a file name in the venues folder (an interface
// text), empty when it can: "/", "\", "..", control characters, a leading
// "." or more than 120 bytes.
std::string DefectoDeNombreVenue(const std::string& Nombre);
// The folder's ".json" base names, sorted ignoring case; none for a missing folder.
std::vector<std::string> VenuesDeCarpeta(const std::string& Carpeta);
