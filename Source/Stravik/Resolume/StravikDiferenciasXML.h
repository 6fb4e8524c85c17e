#pragma once
// The difference dialog of UPDATE FROM XML and APPLY.
//
//   MostrarDiferenciasXML(Resultado);     // UPDATED / RENAMED / NEW / REMOVED; APPLY, OTHER XML..., CANCEL
//   if (AplicarActualizacionXML(Resultado)) ...   // LIVE applies without the dialog
//
// The dialog keeps its own copy of the merge; nothing of the venue changes
// until APPLY. APPLY hands the merged text to the content, which loads it
// through the pseudo-path "::strv_actualizar_xml::" (the 3D editor is closed
// around the reload and opened again; the loaded scenery stays). Only when
// the content took the text does APPLY make the XML the venue's origin, set
// the unsaved-changes flag, move the LIVE stamps (for the watched file: to
// the stamp the merge read, so a save made meanwhile is still merged) and
// show the toast "XML UPDATED  ·  ..."; otherwise it shows the notice "The
// main menu is not ready." and changes none of them.

#include "Resolume/StravikFusionXML.h"

#include <string>
#include <vector>

// The first 12 texts and, past them, "+N more".
std::vector<std::string> ListaDeSeccion(const std::vector<std::string>& Lista);
void MostrarDiferenciasXML(const FResultadoActualizacionXML& Resultado);
bool AplicarActualizacionXML(const FResultadoActualizacionXML& Resultado);
// "XML UPDATED  ·  3 updated  ·  1 new", translated; only non-zero counts.
std::string TextoToastActualizacion(const FResultadoActualizacionXML& Resultado);
