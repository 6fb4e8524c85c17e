#pragma once
// What a click in the 3D editor's view selects: the screen under the
// pointer ray, found through walls and from either side, and the rule that
// turns the click into the editor's "Seleccionadas".
//
//   AActor* Tocada = PantallaBajoRayo(World, Origen, Direccion);
//   CambiarSeleccion(Seleccionadas, Tocada, bCtrl);
//
// A plain click selects the screen alone, or clears the selection when it
// met none; Ctrl + click adds the screen or takes it out, and leaves the
// selection as it was when it met none. Only the data manager's active
// screens count; every other body the ray meets is passed through.

#include "Math/Vector.h"

#include <vector>

class AActor;
class UWorld;

// The nearest active screen along the ray (up to 10 km), null when none.
AActor* PantallaBajoRayo(UWorld* World, const FVector& Origen, const FVector& Direccion);
void CambiarSeleccion(std::vector<AActor*>& Seleccionadas, AActor* Tocada, bool bSumar);
