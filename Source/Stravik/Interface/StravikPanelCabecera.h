#pragma once
// The frame pieces of the side panels: the header strip and the dark list box.
//
//   Columna->AddSlot().AutoHeight()[CrearCabeceraPanel("CAMERAS", "camaras")];
//   Columna->AddSlot().AutoHeight()[EnvolverLista(Lista, FMargin(8.0f, 6.0f))];
//
// CrearCabeceraPanel: the English title, translated once when built, on the
// section strip. With a help key the strip is only as wide as the title and
// the topic's "i" button sits at the right end of the row; without one the
// strip runs across the whole width.
// EnvolverLista: the content on the list background with that padding.
// ColorEtiquetaFila: the colour of the panels' row labels and headings.

#include "Math/Color.h"
#include "Math/Margin.h"

#include <memory>
#include <string>

class SWidget;

std::shared_ptr<SWidget> CrearCabeceraPanel(const std::string& Titulo, const std::string& Clave);
std::shared_ptr<SWidget> EnvolverLista(std::shared_ptr<SWidget> Contenido, const FMargin& Relleno);
const FLinearColor& ColorEtiquetaFila();
