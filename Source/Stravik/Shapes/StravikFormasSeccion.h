#pragma once
// The venue document section "formas_Slices": the slice shape store as JSON.
//
//   "formas_Slices": { "A": { "flip": "hv", "px": [1920, 1080],
//                             "contorno": [[0, 0], [1, 0], [0.5, 1]],
//                             "mascaras": [{ "negro": "hueco", "puntos": [[x, y], ...] }] } }
//
// "flip" only with a flip; "px" with an outline of more than 2 points or a
// mask; "contorno" with such an outline; "mascaras" with masks, whose "negro"
// is "hueco" (a hole), "adentro" (black inside) or "afuera" (black outside).
// Member names are read in any letter case; a value that is no number reads
// as 0.

#include "Formats/Json.h"
#include "Shapes/StravikFormas.h"

#include <string>
#include <string_view>
#include <vector>

// The member "formas_Slices" with the shapes of the named slices (every shape
// when no name is given), in the map's order, written into the object the
// writer has open; nothing when no shape is left to write.
void EscribirMiembroFormasSlices(FJsonWriter& Writer, const FMapaFormas& Formas, const std::vector<std::string>& NombresVenue);
// The same section as a tree; null when no shape is left to write.
FJsonObjectPtr SeccionFormasSlices(const FMapaFormas& Formas, const std::vector<std::string>& NombresVenue);

// The document with its top-level "formas_Slices" replaced by the store's
// shapes for its slices (removed when none is left), written indented. Text
// that is not a JSON object, or that needs no change, comes back unchanged.
std::string EscribirFormasSlices(const std::string& Texto);

// Replaces the whole store by the document's section (empty without one).
void LeerFormasSlices(std::string_view Texto);
