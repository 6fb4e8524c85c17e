#pragma once
// The INSPECTOR section of the content's 3D editor: the selection's
// measuring point ("TXT_PosX", "TXT_PosY", "TXT_PosZ", metres), the module's
// anchor selector "SEL_Ancla" and the LABELS switch (EtiquetasEditor.h),
// in the card "BO_CardInsp" under its text.
//
//   DefinirInspector(Editor);    // the widget's members and "ActualizarInspector"
//   ArmarInspector(Arbol);       // once the card exists in the tree
//
// "ActualizarInspector" re-reads the fields from the module's PuntoAncla of
// the editor actor's ("Ref_Actor") "Seleccionadas"; with nothing selected
// they show "-". A card or class that is missing leaves the section as it is.

struct FWidgetBlueprint;
class FWidgetTreeMaker;

void DefinirInspector(FWidgetBlueprint& Editor);
void ArmarInspector(FWidgetTreeMaker& Arbol);
