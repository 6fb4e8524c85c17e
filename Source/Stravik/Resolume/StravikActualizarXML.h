#pragma once
// UPDATE FROM XML: the open venue merged with its Resolume XML again.
//
//   ActualizarDesdeXML(false);            // the venue's own XML (the picker when it is gone)
//   FResultadoActualizacionXML R; std::string Error;
//   if (FusionarXMLConVenue(Ruta, R, Error)) AplicarActualizacionXML(R);
//
// FusionarXMLConVenue captures the open venue from the content (its
// "GuardarVenue_Ahora" in the save's capture mode), converts the XML and
// merges the two (StravikFusionXML.h). It changes nothing of the open venue:
// the slice shapes that the conversion refilled are read back from the
// captured venue at once, the capture mode is off and the pending venue text
// untouched whatever happens. On failure Error holds the translated reason.
// ActualizarDesdeXML shows the difference dialog when something differs,
// else the notice "No changes" (and takes the XML as the venue's origin);
// failures are notices "UPDATE FROM XML". Without a main menu it does
// nothing. Game thread only.

#include "Resolume/StravikFusionXML.h"

#include <string>

bool FusionarXMLConVenue(const std::string& RutaXML, FResultadoActualizacionXML& Resultado, std::string& Error);
// bElegir: ask for a file even when the venue's XML is there (OTHER XML...).
void ActualizarDesdeXML(bool bElegir);
