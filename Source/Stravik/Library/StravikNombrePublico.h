#pragma once
// The public name that signs what the user shares: the answer to the
// profile request of the share entry, the screen that asks a user without
// one for it, and its saving.
//
//   AlRecibirPerfil(*Libreria, Respuesta);      // with a profile: the share form
//   GuardarNombrePublico(*Libreria);            // SAVE AND CONTINUE
//
// A profile ("perfil" an object) gives NombrePublicoActual and the share
// form; without one the screen stays, offering the service's "sugerido"
// when no name was typed before. Saving needs the box "shown publicly"
// ticked (else a message and nothing sent) and sends the name trimmed; the
// service judges it ("nombre_corto", "nombre_invalido", "nombre_usado").
// A failure shows its message and keeps the screen and the typed name.
// Neither the identity nor the name is logged. Game thread only.

#include "Formats/Json.h"

class SVerticalBox;
class UStravikLibreria;

inline constexpr int32_t LimiteNombrePublico = 40;

void AlRecibirPerfil(UStravikLibreria& Libreria, const FJsonObjectPtr& Respuesta);
void ConstruirNombrePublico(UStravikLibreria& Libreria, SVerticalBox& Cuerpo);
void GuardarNombrePublico(UStravikLibreria& Libreria);
