#pragma once
// The library's style set and colours: one set for the whole process, built
// on first use and never rebuilt, so widgets may keep pointers into it.
//
//   const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
//   SNew(SButton).ButtonStyle(&Estilo.BotonBtn)
//
// Brushes come from the content's materials under "/Game/Kestrune/UI/" and
// fonts from its font assets; whatever does not load falls back to a
// rounded box of radius 3 in the listed colour, or to the engine's default
// font, with no message (the interface never fails for a missing asset).

#include "Math/Color.h"
#include "Math/Margin.h"
#include "Slate/Styling/SlateBrush.h"
#include "Slate/Styling/SlateFontInfo.h"
#include "Slate/Styling/SlateTypes.h"

#include <string>

struct FSTRVEstiloLibreria
{
    FButtonStyle BotonBtn;
    FButtonStyle BotonUpdate;
    FButtonStyle BotonChip;
    FSlateBrush FondoPanel;
    FSlateBrush FondoLista;
    FSlateBrush FondoTitulo;
    FSlateBrush FondoTarjeta;
    FSlateFontInfo LetraTitulo;
    FSlateFontInfo LetraBoton;
    FSlateFontInfo LetraTexto;
    FSlateFontInfo LetraChica;
    FSlateFontInfo LetraNombre;
    FSlateBrush FondoCaja;
    FEditableTextBoxStyle EstiloCaja;
    FCheckBoxStyle EstiloCasilla;
};

const FSTRVEstiloLibreria& EstiloLibreria();

// The button style of the materials "MI_UI_<Nombre>_N", "_H" and "_P": where
// they do not load, rounded boxes of the base colour (normal and disabled),
// times 1.4 (hovered) and times 1.8 (pressed); text in the text colour,
// white when hovered or pressed, the text colour times 0.5 when disabled.
FButtonStyle CrearEstiloBotonLibreria(const std::string& Nombre, const FLinearColor& Base, const FLinearColor& Texto, const FMargin& Margen);

inline constexpr FLinearColor ColorTexto(0.78f, 0.84f, 0.95f, 1.0f);
// Secondary text, counts, "Loading...", field labels.
inline constexpr FLinearColor ColorSuave(0.55f, 0.62f, 0.78f, 1.0f);
inline constexpr FLinearColor ColorOk(0.45f, 1.0f, 0.6f, 1.0f);
inline constexpr FLinearColor ColorError(1.0f, 0.45f, 0.45f, 1.0f);
// Header text and venue names.
inline constexpr FLinearColor ColorNombre(0.9f, 0.96f, 1.0f, 1.0f);
