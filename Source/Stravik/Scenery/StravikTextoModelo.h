#pragma once
// The status line of a scenery model, as the scenery panel shows it for the
// selected model, in the interface's language.
//
//   Texto->SetText(TextoEstadoModelo());
//   // "12,345 triangles  ·  30.0 x 20.0 m, height: 6.0 m  ·  2.4 s" and, below,
//   // broken pieces, textures and their memory, heavy textures, collision being prepared
//
// While loading: "LOADING..." (with "built / total" meshes once the actor
// builds); a file not found gives the message to put it in the venue's
// Escenografia folder and the file name; a failed one "Could not read the
// model.". Numbers of triangles are grouped by the current culture. Game
// thread only.

#include "Core/Text.h"

struct FSTRVModelo;

// The selected model's line; empty without a valid selection.
FText TextoEstadoModelo();
FText TextoEstadoDe(const FSTRVModelo& Modelo);
