#pragma once
// Writing to an author: SEND MESSAGE on the author page.
//
//   Libreria->MensajeContacto = Texto;
//   EnviarMensaje(*Libreria);
//
// A message shorter than 10 characters once trimmed at both ends is refused
// here ("Write a slightly longer message.") and nothing is sent. Otherwise a
// POST "contactar" carries the account identity, the author's slug and the
// first LimiteMensaje characters of the message as typed (spaces kept); the
// page is busy until the reply. Success empties the message, closes the form
// and says so in ColorOk; a failure keeps both and shows the refusal's
// message, or the no-connection text without an answer. Neither the message
// nor the identity is ever logged. Game thread only; the reply does nothing
// once the subsystem is gone.

#include <cstdint>

class UStravikLibreria;

inline constexpr int32_t LimiteMensaje = 2000;

void EnviarMensaje(UStravikLibreria& Libreria);
