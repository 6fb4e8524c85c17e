#pragma once
// The English texts the translation tables must hold, as data for their
// tests: the listed keys of the translation table and the English source
// texts of the content's override rows, each in table order (the content's
// repeats included), and the rows that are this program's own additions,
// also in table order. A table row is either listed or our own.

#include <span>
#include <string_view>

std::span<const std::string_view> ClavesListadas();
std::span<const std::string_view> ClavesPropias();
std::span<const std::string_view> TextosContenidoListados();
std::span<const std::string_view> TextosContenidoPropios();
