#pragma once
// The venue document section "escenografia": the scenery's light and sky
// settings and its 3D models with their placement.
//
//   "escenografia": { "ocultarRecinto": false, "topeTexturas": 2048, "luz": 0.03,
//                     "brillo": 1, "colorLuces": [1, 1, 1],
//                     "cielo": { "inicio": 18, "fin": 23, "hora": 18, "sol": 2 },
//                     "modelos": [{ "archivo": "sala.glb", "x": 0, "y": 12.5, "z": 0,
//                                   "giro": 90, "escala": 1, "tipo": "recinto" }] }
//
// Keys are read in any letter case and every one is optional; numbers are
// limited to their ranges (StravikEscenografiaEstado.h). A model's "archivo"
// is looked up in the venue's own scenery folder, then in the "Escenografia"
// folder beside the venue file, then in the user's scenery library; a name
// that would leave those folders, also through a symbolic link, counts as not
// found there (FPathConfinement). Game thread only.

#include <array>
#include <string>
#include <string_view>

// The three folders a venue's models are looked up in, in order.
std::array<std::string, 3> CarpetasModelosDeVenue(std::string_view RutaVenue);
// The user's scenery library: Documents/Stravik/Escenografia.
std::string CarpetaBibliotecaEscenografia();

// Resets the scenery (ReiniciarEscenografia), remembers RutaVenue as the open
// venue, then takes the document's section and makes one record per usable
// model entry, waiting to be loaded or not found.
void LeerEscenografia(std::string_view Texto, const std::string& RutaVenue);
// The document with "escenografia" set from the scenery state, written
// indented; text that is not a JSON object comes back unchanged.
std::string EscribirEscenografia(const std::string& Texto);
