#pragma once
// The toast: a short message near the bottom of the game view for three
// seconds, that takes no input.
//
//   MostrarToast("Venue updated from Resolume");        // English; shown translated
//   MostrarToastEnMundo(Mundo, "TECH VIEW");            // when the caller knows its world
//
// One toast per game viewport, over the game view (layer 50) and under the
// windows (62). A new message replaces the text on screen and shows it until
// three seconds after the latest message; there is no queue. A message for
// a world without a game viewport is dropped. The toast of a viewport stays
// in it (collapsed) until the viewport goes; the next message for another
// viewport builds a new toast there. Game thread only.

#include "Core/Delegate.h"

#include <string>

class UWorld;

void MostrarToast(const std::string& Texto);
// Raised for every toast asked for, shown or not, with its translated text.
TMulticastDelegate<void(const std::string& Texto)>& AlMostrarToast();
void MostrarToastEnMundo(UWorld* Mundo, const std::string& Texto);
// Collapses the toast when it still exists: the hide timer's action.
void OcultarToast();
