#pragma once
// The look of the scenery panels: their button, chip and number-field
// styles, brushes and fonts, made from the content's materials and fonts
// under "/Game/Kestrune/UI/" at every build, and the builders of their text
// buttons and foldable section headers.
//
//   ConstruirEstilos(this, Recursos, Estilos);      // at the start of every build
//   Caja->AddSlot()[CrearBotonTexto(Estilos.FuenteBoton, "OPEN FOLDER", Estilos.EstiloBoton, Abrir, 24.0f)];
//
// Every asset loaded goes into the widget's Recursos (kept referenced while
// the styles draw it); Recursos holds exactly the last build's assets. A
// material that does not load leaves the interface style set's fallback: a
// rounded box of the style's base colour (x1.4 hovered, x1.8 pressed; the
// panel and section brushes in the set's panel colours); a font that does
// not load leaves the engine's default font. Disabled buttons draw their
// normal brush at 40 % with the label in (0.3, 0.33, 0.4). Labels pass
// through Traducir every time they are read. Game thread.

#include "Math/Color.h"
#include "Slate/Styling/SlateBrush.h"
#include "Slate/Styling/SlateFontInfo.h"
#include "Slate/Styling/SlateTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SWidget;
class UObject;
class UWidget;

struct FSTRVEstilosEscenografia
{
    FButtonStyle EstiloBoton;
    FButtonStyle EstiloBotonPrincipal;
    FButtonStyle EstiloBotonPeligro;
    FButtonStyle EstiloChip;
    FSpinBoxStyle EstiloSpin;
    FSlateBrush PincelPanel;
    FSlateBrush PincelSeccion;
    FSlateFontInfo FuenteBoton;
    FSlateFontInfo FuenteEtiqueta;
    FSlateFontInfo FuenteNumero;
    FSlateFontInfo FuenteTexto;
    FSlateFontInfo FuenteCabecera;
};

namespace EscenografiaFuentes
{
    inline constexpr const char* SemiBold = "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-SemiBold_Font.SairaSemiCondensed-SemiBold_Font";
    inline constexpr const char* Medium = "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-Medium_Font.SairaSemiCondensed-Medium_Font";
    inline constexpr const char* Mono = "/Game/Kestrune/UI/Fuentes/ShareTechMono-Regular_Font.ShareTechMono-Regular_Font";
}

// Colours the scenery panels share.
namespace EscenografiaColores
{
    inline const FLinearColor Etiqueta(0.55f, 0.62f, 0.78f, 1.0f);
    inline const FLinearColor Valor(0.86f, 0.94f, 1.0f, 1.0f);
    inline const FLinearColor Error(1.0f, 0.45f, 0.45f, 1.0f);
    inline const FLinearColor Apagado(0.45f, 0.45f, 0.5f, 1.0f);
    inline const FLinearColor Caja(0.02f, 0.035f, 0.08f, 0.92f);
}

// Empties Recursos, then fills every style, brush and font.
void ConstruirEstilos(UWidget* Widget, std::vector<UObject*>& Recursos, FSTRVEstilosEscenografia& Estilos);

// The button style of the materials "MI_UI_<Nombre>_N", "_H" and "_P" (the
// fallback rounded boxes of Base), with the panels' text colours and Relleno
// as its content margin.
FButtonStyle CrearEstiloBoton(UWidget* Widget, std::string_view Nombre, const FLinearColor& Base, const FMargin& Relleno);
// The application's "SpinBox" style in the panels' dark fills and light text, with that text margin.
FSpinBoxStyle CrearEstiloSpin(const FMargin& RellenoTexto);
// The font asset at that size and letter spacing, kept in the widget's
// Recursos; the engine's default font in Tipo ("Regular", "Bold") when it does not load.
FSlateFontInfo FuenteDePanel(UWidget* Widget, std::string_view Ruta, float Tamano, int32_t Espaciado, const char* Tipo);

// A button at least Altura high with its label centred in Fuente, taking the button's foreground colour.
std::shared_ptr<SWidget> CrearBotonTexto(const FSlateFontInfo& Fuente, const std::string& Etiqueta, const FButtonStyle& Estilo,
                                         std::function<void()> Accion, float Altura);
// A foldable header: "v  " (open) or ">  " (folded) and the label, over PincelSeccion; a click runs Alternar.
std::shared_ptr<SWidget> CrearCabeceraSeccion(const FSTRVEstilosEscenografia& Estilos, std::function<std::string()> Etiqueta,
                                              std::function<bool()> Abierto, std::function<void()> Alternar);
