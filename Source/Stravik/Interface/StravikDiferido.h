#pragma once
// Work that waits for the next tick of the core ticker.
//
//   Boton.OnClicked_Lambda([] { EnSiguienteTick([] { CerrarVentanaAyuda(); }); return FReply::Handled(); });
//   EjecutarEnSiguienteTick(Panel, [](UObject* Contexto) { AlternarPanelLuz(Contexto); });
//
// Clicks that rebuild or remove the clicked panel or window never act inside
// their handler: the handler reports the click handled and one of these runs
// the effect once, on the next tick (a one-shot core ticker of delay 0), so
// no widget is destroyed while it handles its own event. A context object
// is held weakly: when it is gone by then, nothing runs. Game thread only.

#include "Object/WeakObjectPtr.h"

#include <functional>

class UObject;

void EnSiguienteTick(std::function<void()> Accion);
void EjecutarEnSiguienteTick(TWeakObjectPtr<UObject> Contexto, std::function<void(UObject*)> Accion);
