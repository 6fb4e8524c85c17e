#pragma once
// Shapes for the shapes tests: rectangles, and two different shapes whose
// 32-bit hash is the same, found by a birthday search over generated
// triangles (deterministic: the same pair every run).

#include "Shapes/StravikFormas.h"

#include <cstdint>
#include <utility>
#include <vector>

std::vector<FVector2D> RectanguloDePrueba(double X0, double Y0, double X1, double Y1);
// A 1920 x 1080 slice with that outline and masks.
FSTRVFormaSlice FormaDePrueba(std::vector<FVector2D> Contorno, std::vector<FSTRVMascaraForma> Mascaras = {});
// A 1920 x 1080 slice with a centred hole (0.25 .. 0.75 both ways).
FSTRVFormaSlice FormaConHuecoCentrado();

// Two generated triangles, far enough apart to keep different cells, with Hash(A) == Hash(B).
std::pair<FSTRVFormaSlice, FSTRVFormaSlice> FormasQueColisionan(uint32_t (*Hash)(const FSTRVFormaSlice&));
