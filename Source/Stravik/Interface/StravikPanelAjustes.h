#pragma once
// SETTINGS: the toolbar's settings page (the gear tab): graphics level LOW /
// MEDIUM / HIGH, frame-rate limit 30 / 60, VSYNC ON / OFF, the interface
// language, and the live FPS readout beside GRAPHICS.
//
//   Barra.CajaPanel->SetContent(CrearPanelAjustes());
//   EnSiguienteTick([] { AplicarVSync(false); });       // what OFF does
//
// Graphics level and frame rate are the content's: their buttons press the
// main menu's "BTN_Calidad_Low/Medium/High" and "BTN_FPS_30/60" on the next
// tick (StravikBotonesContenido.h), and the panel reads the choice back
// when built: the level from the first of those buttons whose background
// red is above 0.75 (MEDIUM when none is, or without a menu), the rate from
// the frame-rate limit (30 when above 0 and at most 31, else 60). VSync and
// the language are applied here. The panel keeps no state; the readout's
// text and colour are read at every paint. Game thread.

#include <memory>

class SWidget;

std::shared_ptr<SWidget> CrearPanelAjustes();
// VSync on or off in the game user settings (applied and saved, when they
// exist), "VSyncElegido" = true written and flushed in any case, then the
// SETTINGS page rebuilt when it shows. Always false: a core-ticker callback run once.
bool AplicarVSync(bool bActivo);
