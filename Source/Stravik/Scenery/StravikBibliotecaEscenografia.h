#pragma once
// The user scenery library: the 3D models kept in Documents/Stravik/
// Escenografia (CarpetaBibliotecaEscenografia) to reuse in any venue, and
// the SCENERY panel's LIBRARY list of them.
//
//   for (const std::string& Entrada : ListarLibreriaEscenografia()) ...   // "Sala.glb", "Feria/scene.gltf"
//   AgregarModeloDeLibreria("Feria/scene.gltf");                          // a record, selected, loading
//
// An entry is a ".glb" directly in the folder (by file name) or a direct
// sub-folder holding a ".gltf" (the sub-folder, "/" and the first such
// file); extensions match in any case, and the list is sorted ignoring the
// case of A-Z. A missing folder lists nothing. BorrarDeLibreria takes only
// such names, refuses while a record of the open venue uses the file or
// anything inside its sub-folder, removes a sub-folder with what it holds
// (links as links, never entered), and counts an entry already gone as
// deleted; on failure the library is as it was and Error says why
// (translated). The list rescans about every 2 s while LIBRARY is open and
// rebuilds its rows only when its signature changes. Game thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class UStravikPanelEscenografia;

std::vector<std::string> ListarLibreriaEscenografia();
// Whether a name has the form of an entry (no "..", no root, no other folder).
bool EsEntradaLibreria(std::string_view Nombre);
void AgregarModeloDeLibreria(const std::string& Nombre);
bool BorrarDeLibreria(const std::string& Nombre, std::string& Error);

// The pending delete, the count, the language and every entry, combined.
uint32_t FirmaListaLibreria(const UStravikPanelEscenografia& Panel);
// Rescans (while LIBRARY is open) and rebuilds the rows when the signature moved.
void ReconstruirListaLibreria(UStravikPanelEscenografia& Panel);
// The row buttons: "+  Name" adds the entry once the venue is saved or the
// user chose to go on; "X" arms "SURE?", and a second click deletes.
void AlClicAgregarDeLibreria(UStravikPanelEscenografia* Panel, const std::string& Nombre);
void AlClicBorrarDeLibreria(UStravikPanelEscenografia* Panel, const std::string& Nombre);
