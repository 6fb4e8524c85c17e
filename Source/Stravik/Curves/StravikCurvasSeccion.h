#pragma once
// The venue document section "curvas_Slices": the curve store as JSON, one
// member per curved slice.
//
//   "curvas_Slices": { "A": { "modo": "tramos", "eje": "vertical", "pieza": "modulo",
//                             "pieza_px": 192, "angulo_union": 5, "angulo_total": 30,
//                             "sentido": "afuera",
//                             "tramos": [{ "px": 960, "tipo": "curved", "angulo_union": 5,
//                                          "angulo_total": 30, "sentido": "adentro" }] } }
//
// "modo" is "cabinets", "curved" or "tramos" (a flat slice has no member);
// "eje" "vertical" or "horizontal"; "pieza" "modulo" or "cabinet"; "sentido"
// "afuera" or "adentro"; a segment's "tipo" "cabinets", "curved" or "recto".
// Words are read ignoring ASCII letter case, and any word the reader does not
// name counts as the default; keys are read in any letter case.

#include <string>
#include <string_view>

// The document with its top-level "curvas_Slices" replaced by every curved
// record of the store (removed when there is none), written indented. Text
// that is not a JSON object, or that needs no change, comes back unchanged.
std::string EscribirCurvasSlices(const std::string& Texto);

// Replaces the whole store by the document's section (every slice flat without one).
void LeerCurvasSlices(std::string_view Texto);
