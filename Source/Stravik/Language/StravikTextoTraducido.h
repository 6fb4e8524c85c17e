#pragma once
// A text block that shows an English interface text in the current language
// and follows every later change of it, for texts set once when a widget is
// built (titles, headings, hints).
//
//   MostrarTraducido(*Titulo, "MAIN MENU");   // "MENÚ PRINCIPAL" while Spanish is on
//
// Blocks that are gone are forgotten; a block given again shows its new text.
// Game thread only.

#include <string>

class UTextBlock;

void MostrarTraducido(UTextBlock& Texto, std::string Ingles);
