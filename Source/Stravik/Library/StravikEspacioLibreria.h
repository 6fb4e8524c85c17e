#pragma once
// Asking for more space: the block the share form shows after the service
// refused a venue as too big (EspacioMB above 0), and its request.
//
//   ConstruirEspacio(*Libreria, Cuerpo);    // the size text, the note and REQUEST MORE SPACE
//   PedirEspacio(*Libreria);
//
// The request asks for EspacioMB + 1 MiB, at most LimiteEspacioPedido, with
// the note as typed. Accepted, the note box and the button go (the size text
// stays) and the status line says so in ColorOk; refused or unanswered, they
// stay with the service's message. Handlers hold the library weakly. Game
// thread only.

#include <cstdint>

class SVerticalBox;
class UStravikLibreria;

inline constexpr int32_t LimiteEspacioPedido = 500;

void ConstruirEspacio(UStravikLibreria& Libreria, SVerticalBox& Cuerpo);
void PedirEspacio(UStravikLibreria& Libreria);
