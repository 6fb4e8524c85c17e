#pragma once
// The messages for the library service's refusals: its replies name the
// reason with a short code under "error".
//
//   Libreria->MostrarError(TextoDeFallo(Estado, Respuesta));   // the status line of a failed POST
//
// MensajeDeError gives the code's message in the current language (codes
// ignore letter case); an unknown code gives the general "It did not
// work..." message followed by " (code)" exactly as the service sent it, and
// an empty code the general message alone. TextoDeFallo is the failure text
// of a POST reply: "No connection to the server..." without a response
// (status 0), else the message of the reply's "error" (empty without a reply
// or without that key).

#include "Formats/JsonObject.h"

#include <cstdint>
#include <string>
#include <string_view>

std::string MensajeDeError(std::string_view Codigo);
std::string TextoDeFallo(int32_t Estado, const FJsonObjectPtr& Respuesta);
