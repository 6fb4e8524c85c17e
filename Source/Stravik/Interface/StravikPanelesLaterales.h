#pragma once
// The contents of the side panels: the panel host's CAMERAS, REC OUTPUT and
// SCENERY LIGHT boxes and the toolbar's box (PANELS AND ACTIONS, SETTINGS).
//
//   Caja->SetContent(CrearPanelLuzLateral(World));
//   Barra.CajaPanel->SetContent(CrearPanelAcciones(World));
//
// Each is a framed panel under its title strip. The host's panels carry
// their CLOSE button ("CLOSE  (C)", "(O)", "(L)"), which closes that panel
// on the next tick when it is still open. PANELS AND ACTIONS carries the
// bar-width switch ("«" on the wide bar, "»" on the compact one), which
// switches "BarraCompacta" on the next tick. The panels' own controls (the
// cameras, the outputs, the scenery light, the actions and the settings)
// come with their features. Built anew at every call; a world that is gone
// by a click's next tick makes it do nothing. Game thread.

#include <memory>

class SWidget;
class UWorld;

std::shared_ptr<SWidget> CrearPanelCamaras(UWorld* Mundo);
std::shared_ptr<SWidget> CrearPanelRec(UWorld* Mundo);
std::shared_ptr<SWidget> CrearPanelLuzLateral(UWorld* Mundo);
std::shared_ptr<SWidget> CrearPanelAcciones(UWorld* Mundo);
std::shared_ptr<SWidget> CrearPanelAjustes();
// A thin light line across a panel, between its groups.
std::shared_ptr<SWidget> CrearSeparador();
