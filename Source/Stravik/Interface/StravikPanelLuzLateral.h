#pragma once
// The SCENERY LIGHT box of the panel host: its title row (help "luz"), the
// scenery world subsystem's light panel in a 302-wide clip, and
// "CLOSE  (L)", which closes SCENERY LIGHT on the next tick when it is
// still open.
//
//   Caja->SetContent(ConstruirPanelLuzLateral(World));
//
// The light panel is asked of the world's scenery subsystem once and
// reused while it belongs to that world; without a world, a subsystem or a
// panel only the title and the close button show. Game thread.

#include <memory>

class SWidget;
class UWorld;

std::shared_ptr<SWidget> ConstruirPanelLuzLateral(UWorld* Mundo);
