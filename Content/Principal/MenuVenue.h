#pragma once
// The main menu's venue functions, the ones the module and the program call
// by name (MenuPrincipal.h registers them on "WBP_MenuPrincipal"):
//
//   CargarVenue_DesdeRuta(Menu, "/home/ana/Documents/Stravik/Venues/Gira.json");
//   ProcesarVenueJSON(Menu, Json);   GuardarVenue_Ahora(Menu);
//
// ProcesarVenueJSON builds a venue document text in the room: the menu keeps
// the document ("Venue_JSON_Actual"), the data manager builds its screens
// (with the document's room) and draws the test card on them, the screens of
// disabled slices ("deshabilitada") are hidden in game (the X-ray view shows
// them as ghosts) and "Grupos_JSON_Actual" takes the document's groups. A
// text that is no JSON object changes nothing.
//
// CargarVenue_DesdeRuta reads a venue file, a package or the update's
// pending text through LeerVenueArchivo and processes it; the name box takes
// "venueName". A file clears "bCambiosSinGuardar" and becomes the menu's
// "Ruta_Venue_Actual"; the pending text leaves both. One notice per failure:
// a package tells its own; another file gets "Could not read the venue
// file:" and the path; the pending text none. On failure the open venue,
// the flag and the list stay as they were.
//
// CuerpoVenue is the body of the open venue: the kept document with every
// member it had, plus the name box's name, the room's size, where the placed
// screens ("ubicada") stand now, "grupos_JSON", "pitch_Screens" and the
// magnet joints ("imanes"). GuardarVenue_Ahora hands it to
// GuardarVenueArchivo for "Ruta_Venue_Actual" and shows nothing: in the
// update's capture mode that call answers false on purpose.

#include "Core/Name.h"

#include <string>

class UObject;
class UUserWidget;

bool CargarVenue_DesdeRuta(UUserWidget& Menu, const std::string& Ruta);
void ProcesarVenueJSON(UUserWidget& Menu, const std::string& JsonVenue);
std::string CuerpoVenue(const UUserWidget& Menu);
bool GuardarVenue_Ahora(UUserWidget& Menu);

// A text member of the menu ("Ruta_Carpeta_Venues"), empty without one.
std::string TextoDelMenu(const UObject& Menu, FName Miembro);
// The name box's text.
std::string NombreEnCaja(const UUserWidget& Menu);
void FijarNombreEnCaja(UUserWidget& Menu, const std::string& Nombre);
