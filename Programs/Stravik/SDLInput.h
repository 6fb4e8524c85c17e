#pragma once
// The window system's keyboard, mouse and text events, handed to the UI
// application (which shows them to its input pre-processors first). SDL gives
// pointer positions inside the window; the application takes them on the
// screen, where its windows lie, so they are moved by the window's origin.
//
//   Window->PumpEvents([&](const SDL_Event& Event) { return FSDLInput::Route(Event, FSlateApplication::Get(), Origin); });

#include "Input/Keys.h"
#include "Math/Vector2D.h"

union SDL_Event;
class FSlateApplication;

struct FSDLInput
{
    // True when the event was an input event and the application handled it.
    static bool Route(const SDL_Event& Event, FSlateApplication& Application, const FVector2D& WindowOrigin);
    // The engine's key for an SDL key code (EKeys::Invalid for keys it has no name for).
    static FKey KeyFromSDL(int32_t KeyCode);
    static FKey MouseButtonFromSDL(uint8_t Button);
};
