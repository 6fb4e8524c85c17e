#pragma once
// Preparing a loaded model's collision in the background, so that the
// technician can walk on it: each body setup of its meshes is cooked once
// (one cook started per tick), and when every cook has ended the physics
// state of each component is rebuilt (16 a tick) while the player's
// character is held still, then taken out of the new collision when it
// stands inside it (SacarTecnicoDelModelo) and given back its movement.
//
//   PrepararColisionModelo(Mundo, Modelo);        // at the end of the build
//   while (Modelo.bPreparandoColision) AvanzarColisionModelo(Mundo, Modelo);   // one step per tick
//
// A cook whose body setup is gone is skipped, and a body setup collected
// while it cooks no longer counts as cooking; when no cook has started or
// ended for 60 s, the pending ones are dropped and the components are
// rebuilt with what was cooked. A completion that arrives after the load
// record was dropped changes nothing. Game thread only.

#include "Scenery/StravikCargaModelo.h"

inline constexpr double MaxSegundosSinCoccion = 60.0;

void PrepararColisionModelo(USTRVEscenografiaMundo& Mundo, FSTRVModelo& Modelo);
void AvanzarColisionModelo(USTRVEscenografiaMundo& Mundo, FSTRVModelo& Modelo);
// Gives a held character back its movement and forgets it.
void SoltarPersonaje(FSTRVCargaModelo& Carga);
