#pragma once
// The panel host: the column of side panels at the top right of the game
// view (CAMERAS, REC OUTPUT, SCENERY LIGHT, in that order, in a scroll box),
// opened and closed by the toolbar's C, O and L, the keys and the content.
//
//   AlternarPanel(World, ESTRVPanelLateral::Luz);   // L: opens SCENERY LIGHT, or closes it
//   RefrescarPanelCamaras();                         // after a camera change: one rebuild, on a later tick
//
// Opening a panel while there is no host opens it alone: the host is made
// (layer 40), the mouse cursor shows and the game and the interface share
// the input. Closing the last panel removes the host and, unless the cursor
// showed before, hides the cursor and gives the game its input alone. With
// the host up, looking around the technician view needs the right mouse
// button held; a fixed camera (1 to 7) keeps moving and looking ignored. A
// host whose viewport is gone counts as none. No world, viewport or player
// controller: the toggle leaves its panel closed. SCENERY LIGHT is built once
// per opening (and again after a language change); CAMERAS and REC OUTPUT at
// every refresh. A refresh waits while a text box of TextosDePanel has
// keyboard focus. Game thread.

#include <cstdint>
#include <array>
#include <memory>

class APlayerController;
class SWidget;
class UObject;

enum class ESTRVPanelLateral : uint8_t
{
    Camaras,
    Rec,
    Luz,
};

inline constexpr int32_t CapaHostPaneles = 40;

// The host is up in a live viewport.
bool HostPanelesVivo();
// The host is up and that panel is open.
bool PanelAbierto(ESTRVPanelLateral Panel);
void AlternarPanel(UObject* WorldContextObject, ESTRVPanelLateral Panel);
// Closes REC OUTPUT, CAMERAS and SCENERY LIGHT, each when open.
void CerrarPanelesLaterales(UObject* WorldContextObject);
// Asks for one rebuild of the side panels (further asks while one is pending do nothing).
void RefrescarPanelCamaras();
// Text boxes of the side panels that a rebuild and the panel keys must not disturb while typed into.
std::array<std::weak_ptr<SWidget>, 3>& TextosDePanel();
bool TextoDePanelConFoco();
bool BotonDerechoPulsado();
