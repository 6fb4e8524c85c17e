#pragma once
// The floating section panel: the one section shown from its tab beside the
// side toolbar, and the viewport it was added to.
//
//   MostrarSeccionFlotante(Seccion);        // from its tab: shows it, or closes it when it is the one shown
//   CerrarSeccionFlotante();                // from its "X", or when its section leaves the screen
//
// The panel holds the section's moved widgets, made visible, under a header
// with the label, "<<" (back to the panel) and "X" (close; it stays in its
// tab), both acting on the next tick. It stands just right of the toolbar's
// tab column and moves with the sliding box: left = W × smoothstep(s) + X
// + 30, top = Y + 12 (StravikBarraLateral.h). Nothing is shown without the
// toolbar's world or its game viewport. At most one is shown. Game thread.

#include <cstdint>
#include "Object/WeakObjectPtr.h"

#include <memory>

class SWidget;
class UGameViewportClient;
class UObject;
class UStravikSeccion;

struct FSTRVSeccionFlotante
{
    std::shared_ptr<SWidget> Panel;
    TWeakObjectPtr<UGameViewportClient> Viewport;
    TWeakObjectPtr<UObject> Seccion;
};

inline constexpr int32_t CapaSeccionFlotante = 44;

FSTRVSeccionFlotante& SeccionFlotante();
void MostrarSeccionFlotante(UStravikSeccion* Seccion);
// Removes the panel from its viewport when both are still there, then empties the slot.
void CerrarSeccionFlotante();
