#pragma once
// The 3D editor of the content: the widget "WBP_Editor3D" and the editor
// actor "BP_Editor_C", opened and closed by the main menu's "ToggleEditor3D".
//
//   AlternarEditor3D(Menu);          // OPEN 3D EDITOR: the editor over the view, the menu's panel hidden
//   PrepararEntradasMenu(Menu);      // once the menu is on screen: ESC and the editor's actions
//
// The widget holds "Ref_Menu" (the menu), "bGrid" and "bFantasma" (true),
// "PasoSnap" (0.5), an empty top bar 34 high and, under it, the left panel
// "SZ_Izq" with the nine sections of the editor (each a header border with a
// title such as "v  ROOM" and its card), under the names the interface
// gives them tab buttons by; the INSPECTOR's card holds the selection's
// measuring point, the anchor selector and LABELS (InspectorEditor.h), whose
// canvas lies under the panels (EtiquetasEditor.h). The actor keeps
// "Seleccionadas" (the selected screens), "ModoGizmo" (0 move, 1 rotate),
// "Pivote", which "CalcPivote" puts on the selection's measuring point, and
// "Ref_Widget" (the widget); its mouse, keys and camera are
// EditorControles.h's. Toggling again, or "CerrarEditorDesdePanel", removes
// both and shows the menu's panel; "bEditorAbierto" follows. ESC
// ("IA_ToggleMenu") leaves the editor, or else shows or hides the menu's
// panel; SPACE ("IA_Editor3D") opens or closes the editor. Nothing happens
// without the menu's world.

class UUserWidget;

namespace EditorNames
{
    inline constexpr const char* WidgetClass = "/Game/Kestrune/UI/WBP_Editor3D.WBP_Editor3D_C";
    inline constexpr const char* ActorClass = "/Game/Kestrune/Editor/BP_Editor.BP_Editor_C";
}

void AlternarEditor3D(UUserWidget& Menu);
void CerrarEditor3D(UUserWidget& Menu);
void PrepararEntradasMenu(UUserWidget& Menu);
