#pragma once
// The SCENERY panel's model list and the editor of the selected model: its
// information box, FULL VENUE / OBJECT, position, rotation and scale, the
// size warning, CENTER IT, DUPLICATE and DELETE, then "HIDE OUR VENUE" and
// the texture size cap.
//
//   ConstruirListaModelos(Panel);                 // when FirmaListaModelos() moved
//   GirarSeleccionado(90.0f);                     // "+90": 170 gives -100, 90 gives 180
//
// The operations act on the selected record of ModelosEscenografia and do
// nothing without one; the panel's buttons mark unsaved changes in both
// cases (selecting does not). Moves flag the record so that the world
// subsystem places its actor next tick; DUPLICATE and a new texture cap
// set records loading again. Game thread.

#include "Scenery/StravikEscenografiaEstado.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class SWidget;
class UStravikPanelEscenografia;

// "Stage/scene.gltf" shows as "Stage", "props/Truss.GLB" as "Truss".
std::string NombreVisibleModelo(std::string_view Archivo);
// Changes with the selection, the count, VersionModelos, the language and
// each record's state, progress and name; not with moves or types.
uint32_t FirmaListaModelos();
// Degrees wrapped into (-180, 180].
float GiroEnRango(double Grados);

void FijarTipoSeleccionado(ESTRVTipoModelo Tipo);
void GirarSeleccionado(float Grados);
// Scale plus Paso, kept within 0.05 and 1000.
void EscalarSeleccionado(float Paso);
void CentrarSeleccionado();
// A copy 1 m further on X and Y, at the end, selected and loading again.
void DuplicarModelo(int32_t Indice);
// Unloads and removes the selected record; the selection moves to the
// record now at its place, or the new last one, or none.
void BorrarSeleccionado();
// False (nothing done) when Tope is the cap in force; else every model reloads.
bool FijarTopeTexturas(int32_t Tope);
// The very-big or very-small warning of a loaded full venue, or empty.
std::string AvisoTamano();

// Refills the panel's CajaModelos (nothing while it is null) and remembers the signature.
void ConstruirListaModelos(UStravikPanelEscenografia& Panel);
std::shared_ptr<SWidget> ConstruirEditorModelo(UStravikPanelEscenografia& Panel);
std::shared_ptr<SWidget> ConstruirOcultarRecinto(UStravikPanelEscenografia& Panel);
std::shared_ptr<SWidget> ConstruirGrupoTexturas(UStravikPanelEscenografia& Panel);
