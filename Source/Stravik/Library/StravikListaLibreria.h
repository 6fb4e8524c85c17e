#pragma once
// The library list's requests and replies: the pages of venues under the
// search, country and kind filters, the venue kinds, and the search for
// library venues whose name matches the one being shared.
//
//   PedirLista(*Libreria, false);        // page 1 with the current filters; true asks the next page
//   ElegirTipo(*Libreria, "teatro");     // a kind chip: the filter, then page 1
//
// PedirLista marks the list busy and asks for "accion=listar&pag=N&q=&pais=&tipo="
// (values percent-encoded). Its successful reply replaces the list (page 1)
// or appends to it (a next page) and sets Total; a failed one keeps list and
// total, shows "The library could not be loaded...", and, for a next page
// that is still the last one asked for, steps Pagina back so that the next
// MORE asks that page again. PedirFiltros fills Tipos and OrdenTipos, in the
// reply's order, from the object "tipos"; without one nothing changes.
// PedirParecidos numbers its request (SecuenciaBusqueda) and refills only the
// matching venues (RefrescarParecidos, StravikCamposVenue.h): a reply to an
// older number is dropped. Numbers from the service are truncated and
// saturate; missing or mistyped values read as 0 or empty; elements that are
// not objects are skipped.

#include "Formats/JsonObject.h"
#include "Library/StravikLibreria.h"

#include <string>

void PedirLista(UStravikLibreria& Libreria, bool bMasPagina);
void PedirFiltros(UStravikLibreria& Libreria);
void ElegirTipo(UStravikLibreria& Libreria, const std::string& Codigo);
// Library venues whose name holds CompartirNombre (3 characters or more), in the country CodigoPais.
void PedirParecidos(UStravikLibreria& Libreria);

// One venue of a list reply; its picture is the newest setup's ("ultima"):
// "imagen_chica" when not empty, else "imagen".
FSTRVVenueResumen LeerVenueResumen(const FJsonObject& Objeto);
