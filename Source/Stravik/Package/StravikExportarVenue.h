#pragma once
// Exporting the open venue: the saved venue file and its scenery folder packed
// into one ".strv" that the user places with a save dialog, ready to open
// elsewhere with IMPORT VENUE.
//
//   ExportarVenueActual();                    // asks where with a save dialog
//   ExportarVenueActual("/tmp/Gira.strv");    // the program: the path stands for the dialog
//
// The exported file is the saved venue, so a venue that was never saved (no
// current venue file on disk) gets a notice asking to save it first, and one
// changed since it was saved (the main menu's unsaved-changes flag) gets
// "Save the venue first." rather than a package of its old file. A failed
// export tells why in a notice; a finished one says in a notice what to do
// with the file, and names it. A cancelled dialog does nothing.

#include <string>

// True when a package was written.
bool ExportarVenueActual(const std::string& Destino = {});
