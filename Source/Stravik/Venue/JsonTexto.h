#pragma once
// JSON objects and arrays to and from the condensed texts that the venue's
// small sections (groups, pitch) travel in.

#include "Formats/Json.h"

#include <string>
#include <string_view>

// The root object of the trimmed text; an empty object when the text is
// empty, does not parse or is not an object.
FJsonObjectPtr ObjetoJsonDeTexto(std::string_view Texto);
// Condensed text of the object; "" when it is null or has no members.
std::string TextoDeObjetoJson(const FJsonObjectPtr& Objeto);
// Condensed text of the array.
std::string TextoDeArrayJson(const FJsonArray& Array);
