#pragma once
// The setup card: the setup's picture (240 x 135, opening the viewer on the
// full-size picture), its date and event, kind and producer, description,
// a summary line (screens, room, 3D model, Resolume XML, size, downloads),
// the people credited and DOWNLOAD; on the author page also the venue it
// belongs to, linking to the venue page.
//
//   ConstruirTarjetaPuesta(*Libreria, *Cuerpo, Puesta, false);   // the venue page: no venue link
//
// The card is built from the state at each rebuild and keeps nothing but
// copies in its click handlers (which hold the subsystem weakly): DOWNLOAD is
// disabled while bOcupado, a person without a slug is a disabled name, the
// venue link shows only with the flag on and VenueId 1 or more. A person's
// name asks for their author page; their Instagram opens in the browser
// (AbrirEnlaceAutor). Each person is one item of a wrap box, so credits wrap
// between people, never inside one. Labels pass through Traducir but
// "XML Resolume"; texts from the service are shown as they come.

#include "Math/Color.h"

#include <memory>

class SVerticalBox;
class SWidget;
class UStravikLibreria;
struct FSTRVPuesta;

inline constexpr FLinearColor ColorEnlace(0.45f, 0.85f, 1.0f, 1.0f);
inline constexpr FLinearColor ColorInstagram(0.85f, 0.55f, 0.95f, 1.0f);

// Appends the card, with 8 units below it.
void ConstruirTarjetaPuesta(UStravikLibreria& Libreria, SVerticalBox& Caja, const FSTRVPuesta& Puesta, bool bEnlaceVenue);
// The line of people credited.
std::shared_ptr<SWidget> ConstruirAutoresPuesta(UStravikLibreria& Libreria, const FSTRVPuesta& Puesta);
