#pragma once
// The venue fields of the share form: country, city and venue name, each
// typed with suggestions or chosen from a LIST, and under them the library
// venues of that name, to which the setup can be added instead.
//
//   Cuerpo.AddSlot().AutoHeight()[ConstruirCamposVenue(*Libreria)];
//   AlEscribirPais(*Libreria, "espa");   // the countries that start with it, then those with a later word that does
//
// Only a country of the service's list (picked, or typed as its folded name)
// gives CodigoPais; a new code empties the city. Cities and venue names are
// asked for after a pause in typing (0.25 s and 0.4 s, restarted by every
// key) and only the answer to the last request counts. Typing refills only
// the drop-down (CajaDesplegable) and the matching venues (CajaParecidos),
// never the whole screen, so the box being typed in keeps its focus. The
// country list is kept per language for the run. A failed request changes
// nothing. Handlers hold the library weakly. Game thread only.

#include "Core/Ticker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SWidget;
class UStravikLibreria;
struct FSTRVPais;

// Trimmed, A-Z in lower case, and the 27 accented lower-case letters of
// Spanish, French, German and Portuguese without their accents; capitals
// other than A-Z stay.
std::string PlegarTexto(std::string_view Texto);
// The countries a typed text lists: names starting with the folded text,
// then names with a later word starting with it, each in list order;
// every country for an empty text.
std::vector<const FSTRVPais*> CandidatosPais(const std::vector<FSTRVPais>& Paises, std::string_view Texto);

std::shared_ptr<SWidget> ConstruirCamposVenue(UStravikLibreria& Libreria);
std::shared_ptr<SWidget> ConstruirDesplegable(UStravikLibreria& Libreria);
void RefrescarDesplegable(UStravikLibreria& Libreria);
// The "already in the library" chips; the null widget without matches.
std::shared_ptr<SWidget> ConstruirVenuesParecidos(UStravikLibreria& Libreria);
void RefrescarParecidos(UStravikLibreria& Libreria);
void ElegirVenueExistente(UStravikLibreria& Libreria, int32_t Id);

// The country list in the current language, unless it is here or on its way.
void PedirPaises(UStravikLibreria& Libreria);
void PedirCiudades(UStravikLibreria& Libreria, bool bListaCompleta);

void AlEscribirPais(UStravikLibreria& Libreria, const std::string& Texto);
void AlEscribirCiudad(UStravikLibreria& Libreria, const std::string& Texto);
void AlEscribirNombre(UStravikLibreria& Libreria, const std::string& Texto);
void AlternarListaPaises(UStravikLibreria& Libreria);
void AlternarListaCiudades(UStravikLibreria& Libreria);
void AlElegirPais(UStravikLibreria& Libreria, const std::string& Codigo, const std::string& Nombre);
void AlElegirCiudad(UStravikLibreria& Libreria, const std::string& Nombre);

// Replaces the one-shot pending in Espera with Accion after Segundos, run only while the library lives.
void ProgramarEspera(UStravikLibreria& Libreria, FTSTicker::FDelegateHandle& Espera, float Segundos, std::function<void(UStravikLibreria&)> Accion);
