#pragma once
// MY VENUES: the setups the user shared, asked from the service each time
// the screen is reached, with their state, and their removal.
//
//   PedirMisVenues(*Libreria);                // the MY VENUES button of the list
//   ConstruirMisVenues(*Libreria, *Cuerpo);   // the frame does it while Pantalla is MisVenues
//
// PedirMisVenues posts "mis_puestas" with the account identity; the screen
// pressed on stays, busy, until the reply. A reply with "ok" true and an
// array "puestas" replaces MisVenuesLista (elements that are not objects are
// skipped) and shows the screen with the status line as it was, so that a
// message set just before a reload stays; anything else shows the failure
// message where the user was and keeps the old list.
// REMOVE takes two presses on the same setup: the first arms it ("SURE?
// REMOVE"), the second posts "retirar" with its id; pressing another setup
// arms that one instead. EDIT (only on an editable setup) loads it into the
// edit screen (StravikEditarPuesta.h). A setup without an id of 1 or more
// offers neither EDIT nor REMOVE and can never be removed. After a removal the list is
// asked again, and the status line says whether it went. The identity is
// never logged. Game thread only; replies do nothing once the subsystem is gone.

#include <cstdint>

class SVerticalBox;
class UStravikLibreria;

void PedirMisVenues(UStravikLibreria& Libreria);
void ConstruirMisVenues(UStravikLibreria& Libreria, SVerticalBox& Cuerpo);
void AlPulsarRetirar(UStravikLibreria& Libreria, int32_t Id);
