#pragma once
// The library service's transport: the GET and the POST that every library
// operation uses, and the rule by which their replies reach a handler.
//
//   PedirGet(*Libreria, "accion=filtros", [](UStravikLibreria& L, int32_t Estado, const FJsonObjectPtr& Respuesta) { ... });
//   const FJsonObjectPtr Cuerpo = std::make_shared<FJsonObject>();
//   Cuerpo->SetStringField("accion", "perfil");
//   AgregarIdentidad(*Cuerpo);
//   PedirPost(*Libreria, Cuerpo, Manejador);
//
// Both go to the setting "UrlApi" (AjusteLibreria). A GET asks for UrlApi +
// "?lang=" + the language code + "&" + the query, whose values the caller
// percent-encodes (FPlatformHttp::UrlEncode); a POST sends the body as
// condensed JSON ("Content-Type: application/json") with "lang" set last,
// whatever the caller put there. Time-outs: 20 s (GET), 30 s (POST); a reply
// over 8 MiB counts as none.
// The handler runs once per request, on the game thread, with the HTTP
// status (0 without a response) and the reply when it is a JSON object (null
// otherwise: not JSON, not an object, broken UTF-8, nested too deep); it
// never runs once the subsystem is gone. Requests are not queued, cancelled
// or retried.
// The account identity travels only over https, or over plain http to this
// computer (127.0.0.0/8, ::1, "localhost"): to any other address a POST is
// not sent, one warning that names neither the address nor the body is
// logged, and the handler gets (0, null) on the next tick.

#include "Formats/Json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class UStravikLibreria;

using FManejadorLibreria = std::function<void(UStravikLibreria& Libreria, int32_t Estado, const FJsonObjectPtr& Respuesta)>;

void PedirGet(UStravikLibreria& Libreria, const std::string& Consulta, FManejadorLibreria Manejador);
void PedirPost(UStravikLibreria& Libreria, const FJsonObjectPtr& Cuerpo, FManejadorLibreria Manejador);

// Whether the identity may travel to that address (the rule above).
bool PuedeLlevarIdentidad(std::string_view Url);

// A key of the library's settings, section [/Script/Stravik.StravikLibreria]
// of the game configuration ("UrlApi", "UrlWebEs", "UrlWebEn",
// "UrlTerminosEs", "UrlTerminosEn"); empty when it is missing.
std::string AjusteLibreria(std::string_view Clave);
