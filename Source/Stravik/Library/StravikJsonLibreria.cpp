/*
 * Turns members of a reply into saturated integers and texts into JSON strings, without reporting
 * a failure to the caller.
 */
#include "Library/StravikJsonLibreria.h"

#include "Math/Saturate.h"

namespace
{
    double NumeroDe(const FJsonObject& Objeto, std::string_view Clave)
    {
        double Valor = 0.0;
        return Objeto.TryGetNumberField(Clave, Valor) ? Valor : 0.0;
    }
}

int32_t EnteroDe(const FJsonObject& Objeto, std::string_view Clave)
{
    return Saturate::ToInt32(NumeroDe(Objeto, Clave));
}

int64_t Entero64De(const FJsonObject& Objeto, std::string_view Clave)
{
    // The value passes through a double, which holds whole numbers exactly only up to
    // 9007199254740992 (2^53).
    return Saturate::ToInt64(NumeroDe(Objeto, Clave));
}

FJsonArray ListaDeTextos(const std::vector<std::string>& Textos)
{
    FJsonArray Valores;
    for (const std::string& Texto : Textos) Valores.push_back(std::make_shared<FJsonValueString>(Texto));
    return Valores;
}
