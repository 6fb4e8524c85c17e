/*
 * Builds two lookups from the table rows, a map of exact keys and a list of split patterns, and
 * answers from the map first. Partir cuts a text into literal pieces and placeholder flags,
 * PatronDeFila pairs the English and Spanish pieces, and Aplicar matches a text against one such
 * pair and refills the Spanish one.
 */
#include "Language/StravikTraductor.h"

#include "Core/CaseBlind.h"

namespace
{
    struct FPiezas
    {
        std::vector<std::string> Piezas;
        std::vector<bool> Traducido;
    };

    // Splits a text at its "{}" and "{t}" placeholders ("{T}" too: ASCII letters only).
    FPiezas Partir(std::string_view Texto)
    {
        FPiezas Resultado;
        std::string Actual;
        for (size_t I = 0; I < Texto.size();)
        {
            // substr stops at the end of the text, so a lone "{" in last place is compared as one
            // character and kept as literal text.
            if (Texto.substr(I, 2) == "{}")
            {
                Resultado.Piezas.push_back(std::move(Actual));
                Resultado.Traducido.push_back(false);
                Actual.clear();
                I += 2;
            }
            else if (CaseBlind::Ascii::Equals(Texto.substr(I, 3), "{t}"))
            {
                Resultado.Piezas.push_back(std::move(Actual));
                Resultado.Traducido.push_back(true);
                Actual.clear();
                I += 3;
            }
            else
            {
                Actual += Texto[I++];
            }
        }
        // The last piece is added even when empty, so there is one piece more than placeholders:
        // "A {t} B {}" gives "A ", " B ", "" and the flags true, false.
        Resultado.Piezas.push_back(std::move(Actual));
        return Resultado;
    }
}

FSTRVTraductor::FSTRVTraductor(std::span<const FSTRVFilaTraduccion> Filas)
{
    for (const FSTRVFilaTraduccion& Fila : Filas)
    {
        Mapa.insert_or_assign(std::string(Fila.Ingles), std::string(Fila.Espanol));
        if (std::optional<PatronTraduccion> Patron = PatronDeFila(Fila.Ingles, Fila.Espanol))
        {
            Patrones.push_back(std::move(*Patron));
        }
    }
}

std::optional<PatronTraduccion> FSTRVTraductor::PatronDeFila(std::string_view Ingles, std::string_view Espanol)
{
    FPiezas PiezasIngles = Partir(Ingles);
    FPiezas PiezasEspanol = Partir(Espanol);
    // Equal piece counts are what lets Aplicar index Espanol by the captures of the English.
    if (PiezasIngles.Piezas.size() < 2 || PiezasEspanol.Piezas.size() != PiezasIngles.Piezas.size())
    {
        return std::nullopt;
    }
    return PatronTraduccion{std::move(PiezasIngles.Piezas), std::move(PiezasEspanol.Piezas), std::move(PiezasIngles.Traducido)};
}

std::string FSTRVTraductor::EnEspanol(std::string_view Texto) const
{
    if (Texto.empty()) return {};
    if (auto Entrada = Mapa.find(Texto); Entrada != Mapa.end()) return Entrada->second;
    for (const PatronTraduccion& Patron : Patrones)
    {
        if (std::optional<std::string> Resultado = Aplicar(Patron, Texto)) return std::move(*Resultado);
    }
    return std::string(Texto);
}

// Texts are UTF-8: a search for a whole UTF-8 piece only finds it at character
// boundaries, so byte offsets give the same captures as character offsets.
std::optional<std::string> FSTRVTraductor::Aplicar(const PatronTraduccion& Patron, std::string_view Texto) const
{
    const std::string& Primera = Patron.Ingles.front();
    const std::string& Ultima = Patron.Ingles.back();
    // Keeps prefix and suffix from sharing bytes: "AB{}BC" must not match "ABC", which starts and
    // ends right but has 3 bytes, not 4.
    if (Texto.size() < Primera.size() + Ultima.size()) return std::nullopt;
    if (!Texto.starts_with(Primera) || !Texto.ends_with(Ultima)) return std::nullopt;

    const size_t Fin = Texto.size() - Ultima.size();
    size_t Pos = Primera.size();
    std::vector<std::string_view> Capturas;
    for (size_t I = 1; I + 1 < Patron.Ingles.size(); ++I)
    {
        const std::string& Pieza = Patron.Ingles[I];
        // Two adjacent placeholders leave no literal to mark where the first capture ends, so such
        // a pattern matches nothing.
        if (Pieza.empty()) return std::nullopt;
        // The leftmost find makes earlier captures as short as possible: "{} - {}" on "a - b - c"
        // captures "a" and "b - c".
        const size_t Donde = Texto.find(Pieza, Pos);
        if (Donde == std::string_view::npos || Donde + Pieza.size() > Fin) return std::nullopt;
        Capturas.push_back(Texto.substr(Pos, Donde - Pos));
        Pos = Donde + Pieza.size();
    }
    if (Pos > Fin) return std::nullopt;
    Capturas.push_back(Texto.substr(Pos, Fin - Pos));

    std::string Resultado = Patron.Espanol.front();
    for (size_t I = 0; I < Capturas.size(); ++I)
    {
        auto Entrada = Patron.Traducido[I] ? Mapa.find(Capturas[I]) : Mapa.end();
        if (Entrada != Mapa.end()) Resultado += Entrada->second;
        else Resultado += Capturas[I];
        Resultado += Patron.Espanol[I + 1];
    }
    return Resultado;
}
