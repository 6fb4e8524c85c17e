#pragma once
// The frame every library screen sits in, the panel size, and the small
// builders the screens are made of.
//
//   Libreria->Contenido->SetContent(ConstruirMarco(*Libreria));   // what Refrescar does
//   Fila->AddSlot().AutoWidth()[CrearBoton(EstiloLibreria().BotonUpdate, "SEARCH", !Libreria.bOcupado, [] { ... })];
//
// ConstruirMarco: a dark panel with the header of the screen's family
// ("STRAVIK · LIBRARY", "· MY VENUES", "· SHARE THIS VENUE"), a CLOSE button
// (disabled only while an upload is in flight), a new scroll box (stored in
// Scroll) around the screen's body, and the status line under the body when
// Estado is set (in ColorError or ColorOk).
// TamanoPanel: the viewport's size in Slate units less 40 on each axis, at
// most 900 x 860 and at least 420 x 320; 900 x 860 without a viewport.
// Labels and hints are English and shown translated; texts from the service
// or a document are shown as they are. Click callbacks run inside the click,
// which is handled. Game thread only.

#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Slate/Styling/SlateTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class SWidget;
class UStravikLibreria;

std::shared_ptr<SWidget> ConstruirMarco(UStravikLibreria& Libreria);
FVector2D TamanoPanel(const UStravikLibreria& Libreria);

// A button of the style whose text is Traducir(Etiqueta), coloured by the button's state.
std::shared_ptr<SWidget> CrearBoton(const FButtonStyle& Estilo, const std::string& Etiqueta, bool bHabilitado, std::function<void()> AlPulsar);
// A text box showing Libreria.*Campo, with Traducir(Pista) while empty. Each
// change stores the first Limite code points of the text in the field, then
// runs AlCambiar when given; the box itself is not corrected while typing.
std::shared_ptr<SWidget> CrearCajaTexto(UStravikLibreria& Libreria, std::string UStravikLibreria::*Campo, const std::string& Pista, int32_t Limite,
                                        std::function<void()> AlCambiar = {});
// A wrapped text shown as it is, small or not.
std::shared_ptr<SWidget> CrearTexto(const std::string& Texto, const FLinearColor& Color, bool bChica);
