#pragma once
// The content's 3D editor as native panels reach it: its actor, the screens
// selected in it, its functions without parameters, and the unsaved-changes
// flag of the main menu that a panel's user widget references.
//
//   AActor* Editor = BuscarEditorContenido(GetWorld(), EditorRecordado);
//   for (AActor* Pantalla : SeleccionadasDeEditor(Editor)) ...
//
// The editor is the first actor of the world whose class is named
// "BP_Editor_C" (ASCII letters ignoring case); the remembered one is reused
// while it lives in that world. "Seleccionadas" must be an array of object
// references; its live actors come back in array order, repeats kept. A
// missing name, a property of another kind or a function that takes
// parameters skips that step and changes nothing. Game thread.

#include "Core/Name.h"
#include "Object/WeakObjectPtr.h"

#include <vector>

class AActor;
class UObject;
class UWorld;

AActor* BuscarEditorContenido(UWorld* Mundo, TWeakObjectPtr<AActor>& Recordado);
std::vector<AActor*> SeleccionadasDeEditor(AActor* Editor);
// True when Objeto's class has the function, without parameters, and it ran.
bool LlamarSinParametros(UObject* Objeto, FName Funcion);
// Sets "bCambiosSinGuardar" on the panel's user widget and on the main menu
// it holds in "Ref_Menu", each where it is a live object with such a bool;
// nothing for a null widget.
void MarcarCambiosSinGuardar(UObject* Contenedor);
