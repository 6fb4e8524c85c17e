#include "Venue/JsonTexto.h"

#include "Core/StringUtil.h"

#include <memory>

FJsonObjectPtr ObjetoJsonDeTexto(std::string_view Texto)
{
    FJsonObjectPtr Objeto = ParseObject(StringUtil::Trim(Texto));
    return Objeto ? Objeto : std::make_shared<FJsonObject>();
}

std::string TextoDeObjetoJson(const FJsonObjectPtr& Objeto)
{
    if (!Objeto || Objeto->Num() == 0) return std::string();
    return ToCondensedString(*Objeto);
}

std::string TextoDeArrayJson(const FJsonArray& Array)
{
    return ToCondensedString(FJsonValueArray(Array));
}
