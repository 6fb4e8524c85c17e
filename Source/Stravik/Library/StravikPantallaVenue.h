#pragma once
// The venue page: asking the service for one venue with its setups, and the
// screen that shows them (ALL VENUES, the name, a summary line, one setup
// card per setup).
//
//   PedirVenue(*Libreria, 3);       // the screen switches when the reply lands
//   ConstruirVenue(*Libreria, *Cuerpo);   // the frame does it while Pantalla is Venue
//
// PedirVenue marks the screen busy and asks for "accion=venue&id=N"; there
// is no guard against a request in flight, so each reply is applied as it
// arrives and the last one to land wins. A reply with "ok" true and an
// object "venue" fills VenueAbierto (id, name, city, country, kind) and
// PuestasVenue (its "puestas" that are objects, in order; none when
// missing) and shows the venue page, even after the user went elsewhere.
// Anything else (no answer, a refusal, an unknown id) shows "That venue is
// no longer in the library." and changes nothing else. The page keeps
// showing VenueAbierto until the next successful reply. Game thread only.

#include <cstdint>

class SVerticalBox;
class UStravikLibreria;

void PedirVenue(UStravikLibreria& Libreria, int32_t Id);
void ConstruirVenue(UStravikLibreria& Libreria, SVerticalBox& Cuerpo);
