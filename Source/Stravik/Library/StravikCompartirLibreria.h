#pragma once
// The share entry of the library (CompartirVenue, the library button with
// Accion 1, SHARE THIS VENUE on the list): what is shared is the saved venue
// document, so a venue with unsaved changes, never saved, or loaded from
// anything but a ".json" file gets the notice "Save the venue first (SAVE
// VENUE)..." and nothing else changes; with the library open, the notice
// would lie under it, so its status line says it instead.
//
//   AbrirCompartir(*Libreria);

class UStravikLibreria;

void AbrirCompartir(UStravikLibreria& Libreria);

// Whether a live user widget of a game world has its "bCambiosSinGuardar"
// flag up (the main menu's unsaved changes); false while there is none.
bool HayCambiosSinGuardarEnMundo();
