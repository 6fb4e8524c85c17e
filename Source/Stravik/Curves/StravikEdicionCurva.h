#pragma once
// The edits the curve panel makes to a copy of a slice's curve record: the
// mode, the segment list, and the numbers typed into its entries.
//
//   FSTRVCurvaSlice Curva = CurvaDeSlice("LED 1");
//   CambiarModoCurva(Curva, ESTRVModoCurva::Tramos);            // one segment when there was none
//   AnadirTramoCurva(Curva, Plan.PxPorTramo);                   // halves the last one
//   FijarLargoTramo(Curva, 0, "1.5m", Plan.CmPorPx);             // metres become pixels
//
// Entries read a leading number as the C library does ("12abc" is 12),
// saturating; what cannot be used (a width or length below 1, a length in
// metres with no known pixel size, a result that is not finite, a commit on
// the last segment, an index that is no segment) leaves the record as it
// was. The panel does not clamp: FijarCurvaSlice does (SanearCurva). Pure.

#include "Curves/StravikCurvas.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Sets the mode; entering Tramos with no segment first adds one segment that
// takes the whole slice (Cabinets when leaving Cabinets, else Curvado).
void CambiarModoCurva(FSTRVCurvaSlice& Curva, ESTRVModoCurva Modo);
// With 1 to 7 segments: halves the last one (to whole pieces for a Cabinets
// segment) when the plan gave it more than 1 pixel, then appends a copy of it that takes the rest.
void AnadirTramoCurva(FSTRVCurvaSlice& Curva, const std::vector<int32_t>& PxPorTramo);
// With at least two segments: removes segment I; the new last one takes the rest.
void QuitarTramoCurva(FSTRVCurvaSlice& Curva, size_t I);
// The segment's type; a Cabinets segment that is not the last rounds its length to whole pieces.
void FijarTipoTramo(FSTRVCurvaSlice& Curva, size_t I, ESTRVTipoTramo Tipo);
// A typed length: pixels, or metres when it ends with "m" (needs CmPorPx above 0). False when dropped.
bool FijarLargoTramo(FSTRVCurvaSlice& Curva, size_t I, std::string_view Texto, double CmPorPx);
// A typed angle of a segment: per joint for a Cabinets segment, the whole arc otherwise.
void FijarAnguloTramo(FSTRVCurvaSlice& Curva, size_t I, std::string_view Texto);

// A typed piece width: the leading integer, nothing below 1.
std::optional<int32_t> LeerAnchoPieza(std::string_view Texto);
// A typed angle: "," as the decimal point, the leading decimal number (0 without one).
float LeerAngulo(std::string_view Texto);
// Pixels rounded to whole pieces of PiezaPx (at least one piece), saturated.
int32_t RedondearAPiezas(int32_t Px, int32_t PiezaPx);
