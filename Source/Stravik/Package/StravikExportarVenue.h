#pragma once
// Exporting the open venue: the saved venue file and its scenery folder packed
// into one ".strv" that the user places with a save dialog, ready to open
// elsewhere with IMPORT VENUE.
//
// The exported file is the saved venue, so a venue that was never saved (no
// current venue file on disk) gets a notice asking to save it first. A failed
// export tells why in a notice; a finished one says so in a toast. A cancelled
// dialog does nothing.

class UWorld;

// True when a package was written.
bool ExportarVenueActual(UWorld* Mundo);
