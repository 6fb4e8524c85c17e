#pragma once
// The Resolume preset the open venue came from, its venue document section
// "xml_Origen", the event that tells the interface the origin (or the LIVE
// state) changed, and the one merged venue text handed to the venue loader
// through the pseudo-path "::strv_actualizar_xml::". Game thread only.

#include "Core/Delegate.h"

#include <string>
#include <string_view>

inline constexpr std::string_view RutaActualizacionXML = "::strv_actualizar_xml::";

// Path of the open venue's Resolume XML; empty when none.
const std::string& XmlOrigenActual();
// Sets the path and raises AlCambiarEstadoXML.
void FijarXmlOrigenActual(std::string Ruta);
TMulticastDelegate<void()>& AlCambiarEstadoXML();

// The document with "xml_Origen" set to the origin, written condensed; text
// that is not a JSON object, or any text while there is no origin, unchanged.
std::string EscribirXmlOrigen(const std::string& Texto);
// Takes the origin from the document (none without the key) and raises AlCambiarEstadoXML.
void LeerXmlOrigen(std::string_view Texto);

// The pseudo-path in any ASCII letter case.
bool EsRutaActualizacionXML(std::string_view Ruta);
void FijarTextoPendiente(std::string Texto);
// The pending text, once: it is left empty.
std::string TomarTextoPendiente();
