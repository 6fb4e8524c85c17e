/*
 * Reads and writes yes/no settings, flushing after each write. Reading tries a fixed list of
 * words, then a whole number, and otherwise reports no value, so the caller can keep its default.
 */
#include "Interface/StravikAjustesUsuario.h"

#include "Core/CaseBlind.h"
#include "Core/ConfigCache.h"
#include "Core/Lex.h"
#include "Core/StringUtil.h"

#include <cstdint>
#include <string>

namespace
{
    constexpr const char* Seccion = "Stravik";
}

std::optional<bool> LeerAjusteBool(std::string_view Clave)
{
    std::string Texto;
    if (!GConfig || !GConfig->GetString(Seccion, Clave, Texto, GGameUserSettingsIni)) return std::nullopt;
    const std::string_view Limpio = StringUtil::Trim(Texto);
    for (const char* Palabra : {"true", "yes", "on", "false", "no", "off"})
    {
        // LexToBool sees only words from this list.
        if (CaseBlind::Equals(Limpio, Palabra)) return LexToBool(Limpio);
    }
    int64_t Numero = 0;
    // Any number but 0 is true: "2" gives true, "0" gives false.
    if (LexTryParseString(Numero, Limpio)) return Numero != 0;
    return std::nullopt;
}

void GuardarAjusteBool(std::string_view Clave, bool bValor)
{
    if (!GConfig) return;
    GConfig->SetBool(Seccion, Clave, bValor, GGameUserSettingsIni);
    GConfig->Flush(false, GGameUserSettingsIni);
}
