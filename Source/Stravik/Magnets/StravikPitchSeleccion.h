#pragma once
// The pixel pitch tools of the selection: which screens the selected pieces
// belong to, and resizing a piece for a new pitch. UStravikIman's
// PitchDeSeleccion, PitchInfo and PitchAplicar are built on these; pitches
// are millimetres, read and written through UStravikUtils' PitchDeScreen and
// PitchFijar on the venue's "pitch_Screens" text.
//
//   for (const std::string& Screen : PitchScreensDeSeleccion(Seleccionadas)) ...
//   PitchEscalarPieza(Pieza, 2.0);   // twice the size, the bottom edge's middle kept
//
// A piece's screen is its actor's "Screen_Padre" (a string property, or a
// name one). Actors without that property (scenery models, say) belong to
// no screen; an empty value is the screen "", which venues can hold.

#include <optional>
#include <string>
#include <vector>

class AActor;

// Empty for a dead actor or one whose class has no string or name "Screen_Padre".
std::optional<std::string> PitchScreenDeActor(const AActor* Actor);
// The screens of the valid selected actors, in order, each once (ASCII case ignored).
std::vector<std::string> PitchScreensDeSeleccion(const std::vector<AActor*>& Seleccionadas);
// Multiplies the actor's X and Y scale by Factor, keeping the middle of the
// edge it stands on (its lowest edge midpoint, when more than 0.5 cm below
// its centre) or, lying flat, its centre. False, changing nothing, for a
// piece without a frame or a root, or a factor that is not finite, not above
// 0 or within 0.000001 of 1.
bool PitchEscalarPieza(AActor* Pieza, double Factor);
