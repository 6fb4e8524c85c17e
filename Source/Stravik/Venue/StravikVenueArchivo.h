#pragma once
// The venue load and save entry points of UStravikProducto, and the save's
// capture mode.
//
// LeerVenueArchivo reads a venue file, a ".strv" package (unpacked first into
// the content's venues folder, else beside the package) or, for the
// pseudo-path "::strv_actualizar_xml::", the pending text of an update from
// Resolume XML, and hands it to the section readers: anchors, curves, shapes,
// scenery (files only), Resolume origin. A file that is not a venue document
// (no JSON object, or one DefectoDeVenue finds fault with) is refused before
// any reader runs, so a failed load leaves the open venue as it was; Json
// then holds the file's text, or nothing for pending text.
//
// GuardarVenueArchivo adds the native sections to the body the content
// built. In capture mode (set by the update from XML around its call of the
// content's "GuardarVenue_Ahora") it keeps the result as the captured text
// and answers false; otherwise it writes the venue file (temporary file, then
// rename) with the anchors, curves, shapes, scenery and origin sections,
// after copying the models it uses into the venue's own scenery folder, and
// answers whether the file was written. A model that could not be copied is
// told in a notice of its own; a body that is no JSON object or a failed
// write answers false and leaves the old file. Game thread only.

#include <string>

class UObject;

bool LeerVenueArchivo(const std::string& Ruta, std::string& Json);
bool GuardarVenueArchivo(const std::string& Ruta, const std::string& Json);
// Resolume's Advanced Output presets folder under the user's Documents
// (Arena first, then Avenue), else the Documents folder; a full path.
std::string CarpetaXMLResolume();

// The first live user widget of a game world whose text property
// "Ruta_Carpeta_Venues" is not empty; null when there is none.
UObject* BuscarCarpetaVenues();

// Capture mode: Iniciar empties the captured text and switches it on;
// Terminar switches it off and hands over the text, leaving it empty.
void IniciarCapturaGuardado();
std::string TerminarCapturaGuardado();
bool EnCapturaGuardado();
