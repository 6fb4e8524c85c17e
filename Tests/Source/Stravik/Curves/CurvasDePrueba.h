#pragma once
// Curve records for the curves tests: one per mode, and segments of each kind.

#include "Curves/StravikCurvas.h"

#include <cstdint>
#include <vector>

FSTRVCurvaSlice CurvaCabinets(int32_t PiezaPx = 192, float AnguloUnion = 5.0f, bool bVertical = false, bool bAdentro = true);
FSTRVCurvaSlice CurvaCurvada(float AnguloTotal);
FSTRVCurvaSlice CurvaTramos(std::vector<FSTRVTramoCurva> Tramos, int32_t PiezaPx = 192);

FSTRVTramoCurva TramoRecto(int32_t Px);
FSTRVTramoCurva TramoArco(int32_t Px, float AnguloTotal = 30.0f);
FSTRVTramoCurva TramoCabinets(int32_t Px, float AnguloUnion = 1.0f);
