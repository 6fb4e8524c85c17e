#pragma once
// What the editor actor "BP_Editor_C" does with the mouse and keys, through
// its mapping context "IMC_Editor" (over the menu's and the technician's,
// whose keys it takes while the editor is open):
//
//   click        selects the screen under the pointer (EditorSeleccion.h);
//                Ctrl + click adds or removes it; on an arrow or a ring of
//                the gizmo it drags the selection (EditorGizmo.h): with the
//                editor widget's "bSnap" by its "PasoSnap" (metres), Shift
//                turning by 45 degrees; a drag that moved something sets
//                the main menu's "bCambiosSinGuardar"
//   W, E         the gizmo's mode, "ModoGizmo" 0 (move) or 1 (rotate):
//                "IA_Ed_ModoMover", "IA_Ed_ModoRotar"
//   Ctrl + Z, Y  undo or redo a finished drag (EditorHistorial.h), as the
//                actor's "Deshacer" and "Rehacer" do for the top bar's
//                UNDO and REDO; each sets "bCambiosSinGuardar" too
//   right button held: the mouse looks around, W A S D move, Q / E go down
//                and up, Shift goes faster (the editor's own camera, where
//                the view was when it opened; closing gives the view back)
//   wheel        the flying speed (a quarter more or less each notch, 1 to
//                100 m/s, 8 m/s at first)
//   middle button held: the mouse pans the view
//
// Each frame the selected screens are outlined in magenta and the gizmo is
// drawn over them, its axis under the pointer in yellow. The gizmo stands
// at the actor's "Pivote" once its "CalcPivote" has run, when the actor
// has both, else in the middle of the selected screens.
//
//   Content::AgregarControlesEditor(EditorClass);      // with its class (Editor3D.cpp)

#include <vector>

class AActor;
class UClass;

namespace Content
{
    // The editor's "Seleccionadas" become Pantallas, the INSPECTOR following, as clicks would make them.
    void Seleccionar(AActor& Editor, const std::vector<AActor*>& Pantallas);
    // The actor's camera and tick, for its construction script.
    void ConstruirEditor(AActor& Editor);
    void AgregarControlesEditor(UClass* EditorClass);
}
