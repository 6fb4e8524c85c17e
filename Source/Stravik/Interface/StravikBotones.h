#pragma once
// The buttons every native panel and window is made of.
//
//   Fila->AddSlot()[CrearBotonPanel("60", bSesenta, [] { FijarFps(60); }, 52.0f, "60 FPS: the smoothest movement")];
//   Fila->AddSlot()[CrearBotonEstilo(EstiloUI().BtnPeligro, "CLOSE", 1.0f, Cerrar, "Close this window")];
//   Cabecera->AddSlot()[CrearBotonInfo("camaras")];
//
// Labels and tool tips are English interface texts, translated once when the
// button is built. The action runs inside the click, which is always
// reported handled; an action that rebuilds or removes the clicked panel
// defers itself (StravikDiferido.h).
//
// CrearBotonPanel: the standard button (style Btn), dimmed to half
// brightness, label and brush alike, when not lit; exactly Ancho wide when
// Ancho > 0, else as wide as its label.
// CrearBotonEstilo: a button of any style at grey level Gris (1: full, 0.5:
// dimmed) that is as wide as the widest form of its label and of the
// alternative labels, in English and in Spanish, so that switching label or
// language never moves the widgets around it.
// CrearBotonInfo: the small "i" that opens the help window of a topic on the
// next tick; its tool tip follows the language without a rebuild.

#include "Slate/Styling/SlateTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SWidget;

using FSTRVAccionClic = std::function<void()>;

std::shared_ptr<SWidget> CrearBotonPanel(const std::string& Etiqueta, bool bEncendido, FSTRVAccionClic Accion, float Ancho,
                                         const std::string& Ayuda);
std::shared_ptr<SWidget> CrearBotonEstilo(const FButtonStyle& Estilo, const std::string& Etiqueta, float Gris, FSTRVAccionClic Accion,
                                          const std::string& Ayuda, const std::vector<std::string>& Alternativas = {});
std::shared_ptr<SWidget> CrearBotonInfo(const std::string& Tema);
