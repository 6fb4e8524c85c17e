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
enum class EPantallaLibreria : uint8_t;

std::shared_ptr<SWidget> ConstruirMarco(UStravikLibreria& Libreria);
FVector2D TamanoPanel(const UStravikLibreria& Libreria);

// Runs Accion on the subsystem while it lives (handlers hold it weakly).
std::function<void()> ConLibreria(UStravikLibreria& Libreria, std::function<void(UStravikLibreria&)> Accion);
// A screen's way back: Pantalla shown, the status line emptied, nothing asked again.
std::function<void()> IrAPantalla(UStravikLibreria& Libreria, EPantallaLibreria Pantalla);
// A button of the style whose text is Traducir(Etiqueta), coloured by the button's state.
std::shared_ptr<SWidget> CrearBoton(const FButtonStyle& Estilo, const std::string& Etiqueta, bool bHabilitado, std::function<void()> AlPulsar);
// A text box showing Libreria.*Campo, with Traducir(Pista) while empty. Each
// change stores the first Limite code points of the text in the field, then
// runs AlCambiar when given; the box itself is not corrected while typing.
std::shared_ptr<SWidget> CrearCajaTexto(UStravikLibreria& Libreria, std::string UStravikLibreria::*Campo, const std::string& Pista, int32_t Limite,
                                        std::function<void()> AlCambiar = {});
// The same box over several lines.
std::shared_ptr<SWidget> CrearCajaMultilinea(UStravikLibreria& Libreria, std::string UStravikLibreria::*Campo, const std::string& Pista, int32_t Limite);
// A wrapped text shown as it is, small or not.
std::shared_ptr<SWidget> CrearTexto(const std::string& Texto, const FLinearColor& Color, bool bChica);
// A chip-styled button whose text is shown as it is (names, cities,
// countries), its background tinted by Tinte.
std::shared_ptr<SWidget> CrearBotonLista(const std::string& Texto, std::function<void()> AlPulsar, const FLinearColor& Tinte = FLinearColor::White);
// A section heading: Traducir(Etiqueta) in the button font, spaced wider, in ColorSuave.
std::shared_ptr<SWidget> ConstruirTituloSeccion(const std::string& Etiqueta);
// "1 setup", "0 setups": the number and the word for it, translated.
std::string TextoCuenta(int32_t Cantidad, const char* Singular, const char* Plural);
