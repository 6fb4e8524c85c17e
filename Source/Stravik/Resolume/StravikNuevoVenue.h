#pragma once
// NEW VENUE FROM RESOLUME: a Resolume preset becomes the open venue, as
// IMPORT XML makes it, for LIVE.
//
//   if (NuevoVenueDesdeResolume(Preset)) ActivarLive(Preset);
//
// On success the preset is the venue's XML origin, the anchors and the 3D
// scenery are reset, the content builds the venue ("ProcesarVenueJSON", the
// 3D editor closed around it and opened again when it was open) and a toast
// names it. True only when the content built it. Without a main menu or its
// data manager: false, nothing shown. A preset that cannot be read: the
// notice "LIVE" and false, the open venue untouched.

#include <string>

bool NuevoVenueDesdeResolume(const std::string& RutaXML);
