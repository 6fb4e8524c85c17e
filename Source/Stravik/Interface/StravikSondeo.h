#pragma once
// What keeps the side toolbar in step with the content: the search for the
// main menu and the 3D editor, the anchor under the bar, and the slide.
//
//   FTSTicker::GetCoreTicker().AddTicker("STRVDeslizarBarra", 0.0f, &TickDeslizarBarra);   // once, by the bar
//
// The content is searched at once after a build, then at most once a second
// while the menu, its "PNL_Menu" or the editor is missing; never while all
// three live. The bar stands at the top right corner of the visible left
// panel: the editor's "SZ_Izq" (34 lower; (2, 40) when the editor shows but
// that panel is hidden) or else the menu's "PNL_Menu"; with neither on
// screen, or before the panel is laid out, the bar is not available
// (collapsed) and a floating section panel closes. The slide moves toward
// its target at most min(dt, 0.05) × 4.545 a frame (0.22 s end to end).
// A toolbar whose world is gone is destroyed. Game thread.

class UUserWidget;
class UWorld;

// Always true: the ticker never stops.
bool TickDeslizarBarra(float DeltaTime);
void SondearContenido();
// The first live user widget of the world whose class has "Ref_Menu" and
// that holds a widget "SZ_Izq"; null when none.
UUserWidget* BuscarEditor3D(UWorld* Mundo);
