#pragma once
// The native interface of a game world, started and kept from the scenery
// subsystem's tick: the keys, the start-up splash, the side toolbar.
//
//   AvanzarInterfazNativa(World);        // every frame of a game world whose play has begun
//
// The console variable "strv.Interfaz" (1 by default) set to 0 keeps all
// three away, for runs that picture or test other parts of the program
// with nothing over them; an interface already on screen stays. Game thread.

class UWorld;

void AvanzarInterfazNativa(UWorld* Mundo);
