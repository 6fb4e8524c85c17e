#pragma once
// The library's list screen: the search row (name and country boxes and
// SEARCH), the venue-kind chips (ALL, then the kinds in the service's order;
// none before they arrive), the count line, the venue cards with their
// pictures, MORE while fewer venues are loaded than match, and the action
// row (SHARE THIS VENUE, MY VENUES, SEE IT ON THE WEBSITE).
//
//   ConstruirLista(*Libreria, *Cuerpo);     // the frame does it while Pantalla is Lista
//
// Typing only changes the fields; SEARCH, a chip or MORE asks the service,
// and a card asks for its venue page (PedirVenue). SHARE THIS VENUE runs the
// share entry (StravikCompartirLibreria.h) and MY VENUES asks for the user's
// setups (StravikMisVenues.h).
// While a request is in flight SEARCH, MORE, SHARE THIS VENUE and MY VENUES
// are disabled and, with no venues yet, "Loading..." stands for the list;
// the website button always works. Game thread only.

#include <memory>
#include <string>

class SVerticalBox;
class SWidget;
class UStravikLibreria;

void ConstruirLista(UStravikLibreria& Libreria, SVerticalBox& Cuerpo);
// A kind chip: lit when its code is the kind filter (ALL, the empty code, when there is none).
std::shared_ptr<SWidget> CrearChipTipo(UStravikLibreria& Libreria, const std::string& Codigo, const std::string& Etiqueta);
// The library's web page ("UrlWebEs" while Spanish is on, else "UrlWebEn") in the browser.
void AbrirWebLibreria();
