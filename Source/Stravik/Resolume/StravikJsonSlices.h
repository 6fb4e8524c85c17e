#pragma once
// Small readers of a venue document's slice records, as the update from
// Resolume XML uses them (keys are looked up ignoring letter case).
//
//   for (const FJsonObjectPtr& Slice : SlicesDeVenue(*Venue)) Ids.push_back(IdInternoDeSlice(*Slice));
//
// Nothing fails: a missing or mistyped field reads as empty text or 0.

#include "Formats/Json.h"

#include <cstdint>
#include <string>
#include <vector>

// The objects of the "slices" array, in order; other elements are skipped.
std::vector<FJsonObjectPtr> SlicesDeVenue(const FJsonObject& Venue);
// "nombre_Slice", empty when missing.
std::string NombreDeSlice(const FJsonObject& Slice);
// "iD_Interno" with its fraction dropped, saturated to the int64 range; 0 (no id) when missing.
int64_t IdInternoDeSlice(const FJsonObject& Slice);
// The number of a field, 0 when missing or not a number.
double NumeroDeCampo(const FJsonObject& Objeto, std::string_view Clave);
// A new object with the same keys and the same (shared) values.
FJsonObjectPtr CopiarObjetoJson(const FJsonObject& Objeto);
