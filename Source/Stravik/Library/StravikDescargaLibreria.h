#pragma once
// DOWNLOAD: a setup's venue file, and its Resolume XML when it has one,
// stored among the user's venues (CarpetaVenues), where OPEN VENUE finds
// them; the free-name rule for what is saved there and the size text of the
// cards.
//
//   DescargarPuesta(*Libreria, Puesta);     // busy until the venue file's answer
//   TextoTamano(3000000) == "2.9 MB"
//
// Both files go straight to the addresses the setup gives, with no account
// identity, and stream to disk, each into its own file under the saved-data
// folder's "Libreria/" (never into one another's), at most "MaxMBDescarga"
// MiB (a library setting; 600 when missing or not a positive number) for
// the venue file and 16 MiB for the XML, in 600 s and 60 s. A failed,
// oversized, empty or non-200 venue file leaves nothing and says "The
// download did not work...". A package ("strv" in any case, or no
// extension) becomes "Libreria/bajado.strv" and is unpacked
// (DesempaquetarVenue): its failure gives the reader's message and leaves
// "bajado.strv" for a look; its success deletes it. Any other file is a
// plain venue document saved under NombreLibre of the download name (the
// venue, " - " and the city when there is one, " YYYY-MM"), never over an
// existing file. The status line then names the venue saved; the XML, when
// it arrives with 200, is saved next to it under the first free name of
// "<venue>.xml", "<venue> (2).xml", ... and adds a line naming it; an XML
// that fails is silent. Game thread only; the answers do nothing but tidy
// their files once the subsystem is gone.

#include <cstdint>
#include <string>

class UStravikLibreria;
struct FSTRVPuesta;

void DescargarPuesta(UStravikLibreria& Libreria, const FSTRVPuesta& Puesta);

// The content's "Ruta_Carpeta_Venues" (BuscarCarpetaVenues), else "Venues"
// under the saved-data folder.
std::string CarpetaVenues();
// Folder/Nombre.Extension, or the first of "Nombre (2)" .. "Nombre (999)"
// that does not exist yet; the nine characters \ / : * ? " < > | and control
// characters become "_" first. Empty when all 999 are taken.
std::string NombreLibre(const std::string& Carpeta, const std::string& Nombre, const std::string& Extension);
// "N KB" (at least 1) below 1 MiB, else "N.N MB".
std::string TextoTamano(int64_t Bytes);
