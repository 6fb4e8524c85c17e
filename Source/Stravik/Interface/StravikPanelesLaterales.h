#pragma once
// The contents of the side panels: the panel host's CAMERAS, REC OUTPUT and
// SCENERY LIGHT boxes and the toolbar's box (PANELS AND ACTIONS, SETTINGS).
//
//   Caja->SetContent(CrearPanelRec(World));
//   Barra.CajaPanel->SetContent(CrearPanelAcciones(World));
//
// CAMERAS, PANELS AND ACTIONS, SETTINGS and SCENERY LIGHT have files of
// their own (included here); REC OUTPUT is the video outputs' panel
// (Video/StravikPanelSalidas.h) in the host's frame. Built anew at every call; a world
// that is gone by a click's next tick makes it do nothing. Game thread.

#include "Cameras/StravikPanelCamaras.h"
#include "Interface/StravikPanelAcciones.h"
#include "Interface/StravikPanelAjustes.h"
#include "Interface/StravikPanelLuzLateral.h"

#include <memory>

class SWidget;
class UWorld;

std::shared_ptr<SWidget> CrearPanelRec(UWorld* Mundo);
// A thin light line across a panel, between its groups.
std::shared_ptr<SWidget> CrearSeparador();
