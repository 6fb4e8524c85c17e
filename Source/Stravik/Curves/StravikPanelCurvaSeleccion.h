#pragma once
// The curve panel's model side: reading the 3D editor's selection into the
// panel, and storing an edit for every selected slice.
//
//   ActualizarSeleccion(*Panel);                                        // at most once per engine frame
//   AplicarASeleccion(*Panel, [](FSTRVCurvaSlice& C) { C.Modo = ESTRVModoCurva::Cabinets; });
//
// The editor is the first actor of the panel's world whose class is named
// "BP_Editor_C" (ASCII case ignored), kept while it lives there; its array of
// object references "Seleccionadas" lists the selection. Selected objects
// that are no live actors or carry no slice name are left out. The panel
// shows and plans the first selected slice only; the others only tell
// whether the selection is mixed. An edit stores the first slice's settings
// with the edit applied under every selected slice's name, sets the unsaved
// flag "bCambiosSinGuardar" of the menu the panel's user widget holds in
// "Ref_Menu", and calls the editor's "CalcPivote" when it takes no
// parameters. Whatever is missing (world, editor, property, menu) is
// skipped silently. Game thread.

#include <functional>

class AActor;
class UStravikPanelCurva;
struct FSTRVCurvaSlice;

void ActualizarSeleccion(UStravikPanelCurva& Panel);
void AplicarASeleccion(UStravikPanelCurva& Panel, const std::function<void(FSTRVCurvaSlice&)>& Edicion);

// The screen's length along the curve axis as the curved mesh builder takes
// it, cm: its flat mesh's size on that axis times the component's world
// scale there. 0 without a mesh component or a flat mesh.
double LongitudCurvaPantalla(const AActor* Pantalla, bool bEjeVertical);
