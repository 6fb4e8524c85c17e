#pragma once
// Editing a shared setup from MY VENUES: its form loaded from the service
// ("mi_puesta"), the edit screen and SAVE CHANGES ("editar").
//
//   PedirMiPuesta(*Libreria, Puesta.Id);      // EDIT on MY VENUES
//   ConstruirEditar(*Libreria, *Cuerpo);      // the frame does it while Pantalla is Editar
//
// Only the texts of a setup change here: date, kind, event, company,
// description, the user's roles and the co-authors. A successful
// "mi_puesta" reply overwrites every Editar* field and shows the screen; a
// failure leaves MY VENUES with the message and the form as it was. The id
// asked for stays the one saved when the reply names none of 1 or more.
// SAVE CHANGES sends the date as the numbers its boxes start with (0 for
// none), the texts trimmed, the roles and co-authors, after the co-authors'
// e-mail check (a failing one sends nothing); a saved change reloads MY
// VENUES with its message, a refused one keeps everything typed. BACK
// reloads MY VENUES without saving. The identity and the e-mails are never
// logged. Game thread only; replies do nothing once the subsystem is gone.

#include "Formats/JsonObject.h"

#include <cstdint>

class SVerticalBox;
class UStravikLibreria;

void PedirMiPuesta(UStravikLibreria& Libreria, int32_t Id);
// The reply of "mi_puesta" for setup Id (the one asked for).
void AlRecibirMiPuesta(UStravikLibreria& Libreria, int32_t Id, int32_t Estado, const FJsonObjectPtr& Respuesta);
void ConstruirEditar(UStravikLibreria& Libreria, SVerticalBox& Cuerpo);
void GuardarEdicion(UStravikLibreria& Libreria);
// The body GuardarEdicion sends (co-authors included, unchecked).
FJsonObjectPtr CuerpoEdicion(const UStravikLibreria& Libreria);
