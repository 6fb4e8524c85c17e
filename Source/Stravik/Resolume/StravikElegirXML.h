#pragma once
// The open-file dialog for a Resolume Advanced Output XML, shared by the
// Resolume import and the library's share form (they differ only in the
// folder it starts in).
//
//   const std::string Ruta = ElegirXMLResolume(CarpetaParaElegirXML());
//   if (!Ruta.empty()) ...
//
// Title "Select Resolume XML" and the filter "XML Files (*.xml)" in the
// current language; the chosen path comes back as the dialog gave it. A
// cancelled or failed dialog gives empty text. Modal: it blocks the game
// thread while it is open.

#include <string>

std::string ElegirXMLResolume(const std::string& CarpetaInicial);
// Where the venue's own picker starts: the folder of the open venue's XML
// while it exists, else the Resolume presets folder (CarpetaXMLResolume).
std::string CarpetaParaElegirXML();
