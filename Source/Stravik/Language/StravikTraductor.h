#pragma once
// FSTRVTraductor: the Spanish form of an English interface text, from the
// rows of a translation table.
//
//   const FSTRVTraductor Traductor(TablaTraducciones());
//   Traductor.EnEspanol("UPDATE  v1.2");   // "ACTUALIZACIÓN  v1.2"
//   Traductor.EnEspanol("update");         // "update": keys are exact
//
// An exact key (case, blanks and punctuation count) gives its Spanish text.
// Otherwise the patterns are tried in row order and the first that matches
// the whole text gives its Spanish with the captures put back; a capture of
// a "{t}" placeholder is replaced by its Spanish when it is an exact key
// (patterns never apply to a capture). Otherwise the text comes back as it is.

#include "Language/StravikTraducciones.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct PatronTraduccion
{
    // n + 1 literal pieces around n placeholders; the first and last may be empty.
    std::vector<std::string> Ingles;
    std::vector<std::string> Espanol;
    // One per placeholder, in order: true where the English had "{t}".
    std::vector<bool> Traducido;
};

class FSTRVTraductor
{
public:
    // A row that repeats an earlier English text replaces its entry.
    explicit FSTRVTraductor(std::span<const FSTRVFilaTraduccion> Filas);

    std::string EnEspanol(std::string_view Texto) const;

    const std::vector<PatronTraduccion>& GetPatrones() const { return Patrones; }

    // The pattern of a row, or nullopt when the row is an exact entry only
    // (no placeholder, or Spanish pieces that do not pair with the English).
    static std::optional<PatronTraduccion> PatronDeFila(std::string_view Ingles, std::string_view Espanol);

private:
    std::optional<std::string> Aplicar(const PatronTraduccion& Patron, std::string_view Texto) const;

    std::map<std::string, std::string, std::less<>> Mapa;
    std::vector<PatronTraduccion> Patrones;
};
