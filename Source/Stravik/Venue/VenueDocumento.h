#pragma once
// Shared helpers of the venue document's section readers and writers.
//
// A venue document is one JSON object; its slice records are under "slices"
// and its sections are top-level members owned by one feature each. Every key
// lookup ignores letter case (the JSON object does), so "Slices" and
// "Nombre_Slice" read like "slices" and "nombre_Slice".

#include "Formats/Json.h"

#include <string>
#include <string_view>
#include <vector>

// The text "nombre_Slice" of every object in the document's "slices" array,
// in document order; records without one are skipped.
std::vector<std::string> NombresSlicesDeVenue(const FJsonObject& Documento);

// Why a JSON object is no venue document the content can open, in English
// (the program prints it); empty when it is one. Its
// "slices", when there, must be a list, and the number members of a slice
// record (sizes, rectangles, placement, rotation, room, "iD_Interno"),
// when there, numbers: "Slice {} has no number in {}." names the first that
// is not (the slice's name, else its place in the list, and the member).
std::string DefectoDeVenue(const FJsonObject& Documento);

// Sets the document's top-level member Clave to Seccion (in place when it is
// there in any letter case), or removes it when Seccion is null, and writes
// the document in the indented style. Texto comes back unchanged when there
// was nothing to remove or writing fails.
std::string EscribirSeccionVenue(const std::string& Texto, FJsonObject& Documento, std::string_view Clave, FJsonObjectPtr Seccion);
