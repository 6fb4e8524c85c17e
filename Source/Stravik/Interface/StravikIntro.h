#pragma once
// The start-up splash: when the first game world gets its game viewport, a
// dark cover with the product logo revealed from the bottom up while the
// content loads, then completed and faded out.
//
//   MostrarIntro(World);        // every frame from the scenery subsystem; acts once per process
//
// Loading ends when the main menu exists (after more than 20 ticks and 1.4
// s) or after 10 s; until then the reveal creeps toward 0.85 (0.85 ×
// (1 − e^(−1.6 t))). Then it fills at 2.5 a second (frames of at most 0.05
// s), waits 0.6 s and fades at 2.2 a second. It takes every click while on
// screen (layer 200), and goes at once when its world or viewport goes. A
// logo asset that does not load, or is no texture, draws as a plain dark
// square. A second game world shows none. Game thread.

#include <cstdint>
class UWorld;

inline constexpr int32_t CapaIntro = 200;

void MostrarIntro(UWorld* Mundo);
void QuitarIntro();
// Its reveal (0 to 1) and opacity while on screen.
float ProgresoIntro();
float AlfaIntro();
bool IntroEnPantalla();
