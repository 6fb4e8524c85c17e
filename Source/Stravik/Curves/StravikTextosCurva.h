#pragma once
// The curve panel's two texts about a plan (StravikPlanCurva.h), in the
// interface language: why a curve cannot be built, and what a valid one
// measures. Both read the panel's state: whether the selected slices have
// different curves, its record (mode, piece label) and its plan.
//
//   Texto = Plan.bValido ? TextoResumenCurva(false, Curva, Plan) : TextoValidacionCurva(false, Curva, Plan);
//   // "10 CABINETS  x  50.0 cm\nTOTAL 45.0°   RADIUS 5.73 m\nCHORD 4.84 m\nDEPTH 0.54 m"
//
// Each English text passes through Traducir before its numbers are filled
// in; lines are joined by "\n" with none at the end. Pure but for the language.

#include "Curves/StravikCurvas.h"
#include "Curves/StravikPlanCurva.h"

#include <cstdint>
#include <string>
#include <string_view>

// The first "{}" of Texto becomes A, the first one left B; a text without "{}" comes back as it is.
std::string FormatearLlaves(std::string_view Texto, int32_t A, int32_t B);

// Why the plan failed, and how to mend it.
std::string TextoValidacionCurva(bool bCurvasDistintas, const FSTRVCurvaSlice& Curva, const FSTRVPlanCurva& Plan);
// Pieces (cabinet mode), total angle, radius (not for segments), chord and depth of a valid plan.
std::string TextoResumenCurva(bool bCurvasDistintas, const FSTRVCurvaSlice& Curva, const FSTRVPlanCurva& Plan);
