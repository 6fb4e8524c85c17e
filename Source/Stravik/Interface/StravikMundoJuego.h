#pragma once
// The world whose game viewport shows the interface's overlays (toasts,
// notices, dialogs, help windows).
//
//   if (UWorld* Mundo = BuscarMundoJuego()) Mundo->GetGameViewport()->AddViewportWidgetContent(...);
//
// The first of the engine's world contexts, in the engine's order, whose
// world exists, is a play world (Game, PIE, GamePreview or GameRPC) and has a
// game viewport; null when there is none or no engine.

class UWorld;

UWorld* BuscarMundoJuego();
