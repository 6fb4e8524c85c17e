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
// CrearBotonLateral: a 24 x 30 tab of the side toolbar (style BtnBarra) with
// 4 above it; label, tint (light blue while active), tool tip and visibility
// are read every frame; the click runs at once. The label is in
// FuenteCabecera, or FuentePequena when bPequena.
// CrearBotonCompacto: a button of style BtnCompacto in a box of that size
// (as wide as its label when Ancho is not above 0),
// not focusable, its label shown as it is (key caps, digits, arrows) and its
// tool tip already in the interface's language; tinted at grey level Gris.
// CrearBotonPequeno: the 26 x 22 compact button at half grey of the panels'
// "−" and "+"; its tool tip is an English text, translated.
// CrearBotonCabecera: a 20-high button of a floating panel's header; the
// label is not translated, the tool tip is (every frame); the action runs on
// the next tick.
// EstiloBotonSeccion: the flat style of section headers and ">>": no
// brushes, a text that lights up blue under the pointer.

#include "Slate/Styling/SlateTypes.h"
#include "Slate/Types/Attribute.h"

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
std::shared_ptr<SWidget> CrearBotonLateral(TAttribute<std::string> Etiqueta, std::function<bool()> Activo, FSTRVAccionClic AlPulsar,
                                           std::function<std::string()> Tooltip, std::function<bool()> Visible, bool bPequena);
std::shared_ptr<SWidget> CrearBotonCompacto(const std::string& Etiqueta, float Ancho, float Alto, FSTRVAccionClic Accion,
                                            const std::string& AyudaTraducida, float Gris = 1.0f);
std::shared_ptr<SWidget> CrearBotonPequeno(const std::string& Etiqueta, FSTRVAccionClic Accion, const std::string& Ayuda);
std::shared_ptr<SWidget> CrearBotonCabecera(const std::string& Etiqueta, const std::string& Ayuda, FSTRVAccionClic Accion);
const FButtonStyle& EstiloBotonSeccion();
