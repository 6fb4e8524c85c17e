#pragma once
// The measuring anchor of every slice, by slice name (case ignored), and the
// venue document section "anclas_Slices" that carries them.
//
// An anchor code is h * 3 + v: h 0 left, 1 centre, 2 right; v 0 bottom,
// 1 centre, 2 top. A slice without an entry is centre/centre, which is never
// stored. The section maps slice names to two digits, h then v:
//   "anclas_Slices": { "A": "02", "B": "20" }
// Game thread only.

#include "Core/CaseBlind.h"

#include <cstdint>
#include <string>
#include <string_view>

using FMapaAnclas = TCaseBlindHashMap<uint8_t>;

FMapaAnclas& AnclasPorSlice();

// The slice's anchor; (1, 1) without an entry.
void AnclaDeSlice(std::string_view NombreSlice, int32_t& H, int32_t& V);
// Sets the slice's anchor (each axis clamped to 0..2); centre/centre removes
// the entry. An empty name changes nothing.
void FijarAnclaDeSlice(std::string_view NombreSlice, int32_t H, int32_t V);
void BorrarAnclas();

// The document with its top-level "anclas_Slices" replaced by the anchors of
// its slices (removed when none of them has one), written indented. Text
// that is not a JSON object, or that needs no change, comes back unchanged.
std::string EscribirAnclasSlices(const std::string& Texto);
// Replaces every anchor by those of the document's section (none without one).
void LeerAnclasSlices(std::string_view Texto);
