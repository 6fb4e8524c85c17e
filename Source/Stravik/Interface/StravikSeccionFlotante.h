#pragma once
// The floating section panel: the one section shown from its tab beside the
// side toolbar, and the viewport it was added to.
//
//   FSTRVSeccionFlotante& Flotante = SeccionFlotante();
//   Flotante = {Panel, Viewport, Seccion};  Viewport->AddViewportWidgetContent(Panel, 44);
//   CerrarSeccionFlotante();                // before showing another, or from its close button
//
// At most one is shown. Game thread only.

#include "Object/WeakObjectPtr.h"

#include <memory>

class SWidget;
class UGameViewportClient;
class UObject;

struct FSTRVSeccionFlotante
{
    std::shared_ptr<SWidget> Panel;
    TWeakObjectPtr<UGameViewportClient> Viewport;
    TWeakObjectPtr<UObject> Seccion;
};

FSTRVSeccionFlotante& SeccionFlotante();
// Removes the panel from its viewport when both are still there, then empties the slot.
void CerrarSeccionFlotante();
