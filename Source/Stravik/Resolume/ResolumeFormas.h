#pragma once
// The shapes of the slices of a Resolume preset: flips, the cut outline of
// polygon and rotated slices, the holes that later enabled slices of the same
// screen cut into earlier ones, and the masks and crops above each slice.
// Points are normalised to the slice's output rectangle.

#include "Resolume/ResolumeAdvancedOutput.h"
#include "Shapes/StravikFormas.h"

#include <string>
#include <vector>

// The slice's polygon in output pixels: its outline (3 points or more), else
// its 4 output vertices when rotated off the right angles, else the corners
// of its output rectangle. bRecortado tells the first two cases.
std::vector<FVector2D> PoligonoSliceResolume(const SliceResolume& Slice, bool& bRecortado);

// One shape per slice with content, under the slices' unique names;
// Deshabilitadas tells the disabled slices (both in the order of Slices).
FMapaFormas FormasDeSlicesResolume(const ResultadoSlicesResolume& Slices, const std::vector<bool>& Deshabilitadas,
                                   const std::vector<std::string>& NombresUnicos);
