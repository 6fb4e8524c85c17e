#pragma once
// The window system's keyboard, mouse and text events, handed to the UI
// application (which shows them to its input pre-processors first).
//
//   Window->PumpEvents([](const SDL_Event& Event) { return FSDLInput::Route(Event, FSlateApplication::Get()); });

#include "Input/Keys.h"

union SDL_Event;
class FSlateApplication;

struct FSDLInput
{
    // True when the event was an input event and the application handled it.
    static bool Route(const SDL_Event& Event, FSlateApplication& Application);
    // The engine's key for an SDL key code (EKeys::Invalid for keys it has no name for).
    static FKey KeyFromSDL(int32_t KeyCode);
    static FKey MouseButtonFromSDL(uint8_t Button);
};
