#pragma once
// The share upload: a manifest of the venue, the setup, the credits and
// the three files (subir_inicio), the files in parts of at most 4 MiB, each
// starting where the service says it stands (subir_parte), and the close
// (subir_fin); with the progress and done screens.
//
//   IniciarSubida(*Libreria);      // after ValidarCompartir has read PaqueteBytes, XmlBytes and FotoJpg
//
// Files in order: "venue" (the package), "xml" (left out when empty),
// "imagen" (the JPEG), each with its size and SHA-256. A digest that cannot
// be made stops before anything is sent ("The venue could not be packed.").
// A refused start goes back to the form with the service's message, or with
// the space block for "demasiado_grande" (EspacioMB, the package in MiB
// rounded up); a start without a token is refused. The service's "recibido"
// is trusted only within [0, the file's size]; a part reply without it, or
// three in a row that do not pass both where their part began and the most
// the service has held (it may step back, not go back and forth), end the upload
// with "The upload was interrupted..." and BACK, as does a library address
// the token may not travel to (only https, or this computer, as the
// account: StravikLibreriaServicio.h). CLOSE stays disabled while
// a request is in flight. The token, the identity and the e-mails are never
// logged. Handlers hold the library weakly. Game thread only.

#include "Formats/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SVerticalBox;
class UStravikLibreria;

inline constexpr int64_t TamanoParte = 4194304;

void IniciarSubida(UStravikLibreria& Libreria);
void ConstruirSubida(UStravikLibreria& Libreria, SVerticalBox& Cuerpo);

// 64 lower-case hexadecimal digits; empty when the digest cannot be made.
std::string Sha256Hex(const std::vector<uint8_t>& Bytes);
using FDigestoArchivo = std::string (*)(const std::vector<uint8_t>& Bytes);
// The manifest as IniciarSubida sends it, before the transport adds "lang",
// with each file's digest made by Digesto; null when one comes back empty.
FJsonObjectPtr ManifiestoSubida(const UStravikLibreria& Libreria, FDigestoArchivo Digesto = Sha256Hex);
// "datos" of a venue document: screens, room size, scenery, version.
FJsonObjectPtr DatosVenue(const std::string& RutaVenue);

// BytesEnviados over BytesTotales within [0, 1]; nothing without a total.
std::optional<float> FraccionProgreso(const UStravikLibreria& Libreria);
// "N KB / N KB" or "N.N MB / N.N MB".
std::string TextoProgreso(const UStravikLibreria& Libreria);
