#pragma once
// The curve panel inside a user widget of its own, with a 3D editor of the
// test's own that selects screens, for the panel tests: the editor's class
// is named "BP_Editor_C" and counts its "CalcPivote" calls; another one,
// "bp_editor_c", declares "CalcPivote" with a parameter; a third,
// "BP_EDITOR_C", has a "Seleccionadas" of numbers. The holder widget keeps
// its menu in "Ref_Menu" (an object with "bCambiosSinGuardar"), or has none.

#include "Curves/StravikPanelCurva.h"

#include "UITesting/UITest.h"

#include <string>
#include <vector>

namespace PanelCurvaDePrueba
{
    enum class EEditor
    {
        // Counts its CalcPivote calls.
        Normal,
        // Its CalcPivote takes a parameter.
        PivoteConParametro,
        // Its "Seleccionadas" is an array of numbers.
        SeleccionDeNumeros,
    };

    UClass* ClaseEditor(EEditor Tipo);
    // The CalcPivote calls of the editors without parameters, since the process started.
    int LlamadasPivote();
    // A user widget class whose tree is the panel "PanelCurva"; with or without "Ref_Menu".
    UClass* ClaseContenedor(bool bConMenu);
    // An object with the bool "bCambiosSinGuardar".
    UClass* ClaseMenu();

    void Seleccionar(AActor* Editor, const std::vector<UObject*>& Objetos);
}
