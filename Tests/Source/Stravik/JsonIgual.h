#pragma once
// Compares JSON trees for the tests: member order, key spelling, kinds and
// exact numbers. The result names the first difference, "" when equal.

#include "Formats/Json.h"

#include <string>
#include <string_view>

std::string DiferenciaJson(const FJsonValue& Esperado, const FJsonValue& Obtenido, const std::string& Ruta = "$");
// Both texts parsed; a text that does not parse is a difference.
std::string DiferenciaJson(std::string_view Esperado, std::string_view Obtenido);

std::string LeerFixture(std::string_view Nombre);
std::string RutaFixture(std::string_view Nombre);
