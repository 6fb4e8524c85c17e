#pragma once
// The booted engine of MundoFuzz with the interface up, as in the program:
// the Slate application made before the engine starts, one 1280 x 720
// window and the game world's viewport client in it. Nothing is painted;
// InterfazFuzzTick runs a frame of the engine's tickers and the interface.
//
//   UWorld* World = MundoConInterfazFuzz();
//   UStravikLibreriaLib::AbrirLibreria(World);  InterfazFuzzTick();

class UWorld;

// The game world; the process stops with a message when the interface cannot start.
UWorld* MundoConInterfazFuzz();
void InterfazFuzzTick();
