#pragma once
// The one place where this module's messages meet the language service:
// every text shown to the user passes through TraducirTexto. The service is
// not part of the module yet, so texts stay in English until it is.

#include <string>
#include <string_view>

inline std::string TraducirTexto(std::string_view Ingles)
{
    return std::string(Ingles);
}
