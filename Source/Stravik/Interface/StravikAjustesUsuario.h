#pragma once
// The interface's yes/no choices in section "Stravik" of the user settings
// file ("BarraCompacta", "Menu_<Clave>", "Pestana_<Clave>").
//
//   if (const std::optional<bool> Abierto = LeerAjusteBool("Menu_Venue")) bAbierto = *Abierto;
//   GuardarAjusteBool("Menu_Venue", false);          // written "False" and flushed
//
// A key counts as found only when it holds a yes/no word the engine reads
// ("true", "yes", "on", "false", "no", "off", any case) or a whole number;
// "maybe" or an empty value is not found. Without the configuration system
// nothing is read or written; a file that cannot be written leaves the
// choice in memory for this run. Game thread.

#include <optional>
#include <string_view>

std::optional<bool> LeerAjusteBool(std::string_view Clave);
void GuardarAjusteBool(std::string_view Clave, bool bValor);
