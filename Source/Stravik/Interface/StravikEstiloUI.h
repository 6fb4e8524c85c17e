#pragma once
// The interface's one style set: the button styles, brushes, fonts and the
// text-box style of every native panel, window and menu.
//
//   const FSTRVEstiloUI& Estilo = EstiloUI();          // built on the first call
//   SNew(SButton).ButtonStyle(&Estilo.BtnPeligro)      // widgets keep pointers into it
//
// The set is made from the content's materials and fonts under
// "/Game/Kestrune/UI/"; every asset that does not load leaves a built-in
// fallback (rounded boxes of fixed colours, the engine's default font), with
// no message. It is built once and never changes, so widgets may keep
// pointers to its members for the life of the program.
//
// The roles: Btn is the standard button (BtnCompacto: paddings of 1,
// BtnBarra: paddings 5 and 3 for the toolbar), BtnPri the primary one (the
// "i" help button), the six named styles come from CrearEstiloBoton
// (BtnPeligro for CLOSE, a dialog's first button and highlighted menu
// options); FondoCajaTexto is also the key cap of the key legends.
// Game thread only; the first construction is safe against concurrent calls.

#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Slate/Styling/SlateBrush.h"
#include "Slate/Styling/SlateFontInfo.h"
#include "Slate/Styling/SlateTypes.h"

#include <optional>
#include <string>
#include <string_view>

class UObject;

struct FSTRVEstiloUI
{
    // Every style, brush and font in the engine's defaults, FondoPanel and
    // FondoCajaTexto their rounded boxes, not built.
    FSTRVEstiloUI();

    // The loaded materials of Btn (normal, hovered, pressed) and of FondoSeccion.
    UObject* MaterialBtnNormal = nullptr;
    UObject* MaterialBtnHovered = nullptr;
    UObject* MaterialBtnPressed = nullptr;
    UObject* MaterialSeccion = nullptr;

    FButtonStyle Btn;
    FButtonStyle BtnCompacto;
    FButtonStyle BtnPri;
    FSlateFontInfo FuenteInfo;
    FButtonStyle BtnNDI;
    FButtonStyle BtnSpout;
    FButtonStyle BtnPeligro;
    FButtonStyle BtnAviso;
    FButtonStyle BtnBarra;
    FButtonStyle BtnUpdate;
    FButtonStyle BtnIdioma;
    FSlateBrush IconoAjustes;
    FSlateFontInfo FuenteMono;
    FSlateFontInfo FuenteNegrita;
    FSlateBrush FondoSeccion;
    FSlateBrush FondoLista;
    FSlateBrush FondoTitulo;
    FSlateFontInfo FuenteTitulo;
    FSlateFontInfo FuenteTexto;
    FSlateBrush FondoPanel;
    FSlateBrush FondoCajaTexto;
    FEditableTextBoxStyle CajaTexto;
    FSlateFontInfo FuenteCabecera;
    FSlateFontInfo FuenteBoton;
    FSlateFontInfo FuentePequena;
    bool Construido = false;
};

// The set of the process, built on the first call.
const FSTRVEstiloUI& EstiloUI();
// Fills the set from the content; sets Construido first.
void ConstruirEstiloUI(FSTRVEstiloUI& Estilo);

// The asset at an object path, of any class, loaded now; null when it does not load.
UObject* CargarRecursoUI(std::string_view Ruta);

// The material drawn as an image over the widget; without one, a rounded
// box of radius 3 in the fallback colour.
FSlateBrush BrochaOFondo(UObject* Material, const FLinearColor& Fondo);
// The font asset at a path at that size and letter spacing; none when it does not load.
std::optional<FSlateFontInfo> FuenteDeRecurso(std::string_view Ruta, float Tamano, int32_t Espaciado);
// The engine's default font in a typeface ("Regular", "Bold") at that size and letter spacing.
FSlateFontInfo FuentePorDefecto(FName Tipo, float Tamano, int32_t Espaciado);

// A rounded box of the fill colour with that corner radius on every corner
// and the given outline (kept at its own opacity); no resource.
FSlateBrush MakeRoundedBoxBrush(const FLinearColor& Relleno, float Radio, const FLinearColor& ColorBorde, float AnchoBorde,
                                const FVector2D& TamanoImagen = FVector2D::ZeroVector);

// A copy of Btn whose normal, hovered and pressed brushes are the materials
// "MI_UI_<Nombre>_N", "_H" and "_P" under "/Game/Kestrune/UI/"; a state
// whose material does not load is a rounded box of the tint (normal), the
// tint times 1.4 (hovered) or times 1.8 (pressed), alpha included.
FButtonStyle CrearEstiloBoton(const std::string& Nombre, const FLinearColor& Tinte);
