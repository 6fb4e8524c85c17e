#pragma once
// The interface's translation tables, compiled in; nothing reads them from files.
//
//   for (const FSTRVFilaTraduccion& Fila : TablaTraducciones()) Mapa[Fila.Ingles] = Fila.Espanol;
//
// TablaTraducciones: every English interface text that passes through the
// language service, each once, with its Spanish text. A row whose English
// holds "{}" or "{t}" is also a pattern: "{}" captures any text, "{t}" a
// text that is itself looked up. The Spanish of a pattern row holds the same
// number of placeholders, in the same order, always written "{}".
// TablaTextosContenido: the content's own texts, named by namespace and key,
// with their Spanish and, where the English shown is not the content's
// source text, the English to show instead.
// Both are in their fixed table order; texts are UTF-8 and exact keys.

#include <span>
#include <string_view>

struct FSTRVFilaTraduccion
{
    std::string_view Ingles;
    std::string_view Espanol;
};

struct FSTRVFilaTextoContenido
{
    std::string_view Espacio;
    std::string_view Clave;
    // The content's source text.
    std::string_view Ingles;
    std::string_view Espanol;
    // Empty: the content's own English is shown.
    std::string_view InglesPropio;
};

std::span<const FSTRVFilaTraduccion> TablaTraducciones();
std::span<const FSTRVFilaTextoContenido> TablaTextosContenido();
