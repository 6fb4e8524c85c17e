#pragma once
// How the library reads the service's replies: keys ignore letter case (the
// engine's JSON objects), a missing or unreadable number is 0, numbers
// truncate toward zero and saturate (1e300 is INT32_MAX), and only the
// elements of an array that are objects are visited.
//
//   const int32_t Id = EnteroDe(*Respuesta, "id");
//   ParaCadaObjeto(*Respuesta, "venues", [&](const FJsonObject& Venue) { ... });

#include "Formats/JsonObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

int32_t EnteroDe(const FJsonObject& Objeto, std::string_view Clave);
int64_t Entero64De(const FJsonObject& Objeto, std::string_view Clave);

// The texts as a JSON array of strings, in order.
FJsonArray ListaDeTextos(const std::vector<std::string>& Textos);

// The objects of an array member, in order; nothing when it is not an array.
template <class FVisita>
void ParaCadaObjeto(const FJsonObject& Objeto, std::string_view Clave, FVisita&& Visita)
{
    const FJsonArray* Lista = nullptr;
    if (!Objeto.TryGetArrayField(Clave, Lista)) return;
    for (const FJsonValuePtr& Elemento : *Lista)
    {
        FJsonObjectPtr Hijo;
        if (Elemento && Elemento->TryGetObject(Hijo)) Visita(*Hijo);
    }
}
