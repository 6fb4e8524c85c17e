#pragma once
// The slice name labels of the content's 3D editor: the canvas
// "CV_Etiquetas" that fills the editor under its panels, and the LABELS
// switch "BTN_Etiquetas" ("bEtiquetas", off at first; "AlternarEtiquetas").
//
//   auto* Raiz = Arbol.Add<UVerticalBox>("Raiz", LienzoDelEditor(Arbol));
//   LlenarLienzo(Raiz);
//
// While the editor is on screen with the switch on, a core ticker gives the
// module's labels the data manager's slice names in "Pantallas_Activas"
// order whenever the screens change (each build of the venue) and places
// them every frame. Turning the switch off, or DetenerEtiquetas when the
// editor closes, removes them. One editor at a time.

class FWidgetTreeMaker;
class UPanelWidget;
class UUserWidget;
class UWidget;
struct FWidgetBlueprint;

// The editor's root canvas, holding the labels' canvas; the editor's own tree goes in it after.
UPanelWidget* LienzoDelEditor(FWidgetTreeMaker& Arbol);
// A child of the root canvas that fills it.
void LlenarLienzo(UWidget* Hijo);
void DefinirEtiquetas(FWidgetBlueprint& Editor);
void ArmarSwitchEtiquetas(FWidgetTreeMaker& Arbol, UPanelWidget* Padre);
void DetenerEtiquetas(UUserWidget& Editor);
