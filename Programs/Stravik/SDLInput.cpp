/*
 * Turns one SDL event at a time into a call on the Slate application. Route chooses the call by
 * event type, has the two lookup functions translate key codes and button numbers into engine
 * keys, and returns the application's answer. Keys and buttons without an engine key, and other
 * event types, give false without reaching the application. Nothing is kept here between events.
 */
#include "SDLInput.h"

#include "Slate/Application/SlateApplication.h"
#include "Core/Utf8.h"

#include <SDL2/SDL.h>

// SDL's letter codes are lowercase ASCII, while the engine's keys are looked up by the uppercase
// character: SDLK_c lies 2 past SDLK_a, so it becomes 'A' + 2 = 'C'.
FKey FSDLInput::KeyFromSDL(int32_t KeyCode)
{
    if (KeyCode >= SDLK_a && KeyCode <= SDLK_z) return EKeys::FromCharacter(static_cast<char32_t>('A' + (KeyCode - SDLK_a)));
    if (KeyCode >= SDLK_0 && KeyCode <= SDLK_9) return EKeys::FromCharacter(static_cast<char32_t>('0' + (KeyCode - SDLK_0)));
    // Indexed by the distance from SDLK_F1, so the order must stay F1 to F12: SDLK_F3 gives index
    // 2.
    static const FKey FunctionKeys[] = {EKeys::F1, EKeys::F2, EKeys::F3, EKeys::F4, EKeys::F5, EKeys::F6,
                                        EKeys::F7, EKeys::F8, EKeys::F9, EKeys::F10, EKeys::F11, EKeys::F12};
    if (KeyCode >= SDLK_F1 && KeyCode <= SDLK_F12) return FunctionKeys[KeyCode - SDLK_F1];
    switch (KeyCode)
    {
    // Both Enter keys become one engine key, so the UI cannot tell them apart.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EKeys::Enter;
    case SDLK_ESCAPE: return EKeys::Escape;
    case SDLK_SPACE: return EKeys::SpaceBar;
    case SDLK_BACKSPACE: return EKeys::BackSpace;
    case SDLK_TAB: return EKeys::Tab;
    case SDLK_DELETE: return EKeys::Delete;
    case SDLK_INSERT: return EKeys::Insert;
    case SDLK_LEFT: return EKeys::Left;
    case SDLK_RIGHT: return EKeys::Right;
    case SDLK_UP: return EKeys::Up;
    case SDLK_DOWN: return EKeys::Down;
    case SDLK_HOME: return EKeys::Home;
    case SDLK_END: return EKeys::End;
    case SDLK_PAGEUP: return EKeys::PageUp;
    case SDLK_PAGEDOWN: return EKeys::PageDown;
    case SDLK_LSHIFT: return EKeys::LeftShift;
    case SDLK_RSHIFT: return EKeys::RightShift;
    case SDLK_LCTRL: return EKeys::LeftControl;
    case SDLK_RCTRL: return EKeys::RightControl;
    case SDLK_LALT: return EKeys::LeftAlt;
    case SDLK_RALT: return EKeys::RightAlt;
    case SDLK_LGUI: return EKeys::LeftCommand;
    case SDLK_RGUI: return EKeys::RightCommand;
    case SDLK_CAPSLOCK: return EKeys::CapsLock;
    default: break;
    }
    return EKeys::Invalid;
}

FKey FSDLInput::MouseButtonFromSDL(uint8_t Button)
{
    switch (Button)
    {
    case SDL_BUTTON_LEFT: return EKeys::LeftMouseButton;
    case SDL_BUTTON_RIGHT: return EKeys::RightMouseButton;
    case SDL_BUTTON_MIDDLE: return EKeys::MiddleMouseButton;
    case SDL_BUTTON_X1: return EKeys::ThumbMouseButton;
    case SDL_BUTTON_X2: return EKeys::ThumbMouseButton2;
    default: break;
    }
    return EKeys::Invalid;
}

bool FSDLInput::Route(const SDL_Event& Event, FSlateApplication& Application, const FVector2D& WindowOrigin)
{
    switch (Event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        const FKey Key = KeyFromSDL(Event.key.keysym.sym);
        if (!Key.IsValid()) return false;
        // Codes below 128 are the key's unshifted ASCII character, so the A key sends 97 even with
        // Shift held. Arrows, function keys and the like have far larger codes and send 0. Typed
        // text comes separately through SDL_TEXTINPUT.
        const uint32_t Character = Event.key.keysym.sym < 128 ? static_cast<uint32_t>(Event.key.keysym.sym) : 0;
        const bool bRepeat = Event.key.repeat != 0;
        return Event.type == SDL_KEYDOWN ? Application.OnKeyDown(Key, Character, bRepeat) : Application.OnKeyUp(Key, Character, bRepeat);
    }
    case SDL_TEXTINPUT:
    {
        bool bHandled = false;
        // One event can carry several characters. The |= does not short-circuit, so the later ones
        // are still delivered after one was handled.
        for (char32_t Character : Utf8::Decode(Event.text.text)) bHandled |= Application.OnKeyChar(Character, false);
        return bHandled;
    }
    case SDL_MOUSEMOTION:
        return Application.OnMouseMove(WindowOrigin + FVector2D(Event.motion.x, Event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        const FKey Button = MouseButtonFromSDL(Event.button.button);
        if (!Button.IsValid()) return false;
        const FVector2D Position = WindowOrigin + FVector2D(Event.button.x, Event.button.y);
        if (Event.type == SDL_MOUSEBUTTONUP) return Application.OnMouseUp(Button, Position);
        // A second click arrives as a double click in place of a mouse down, not after one. A
        // third click, with a count of 3, is an ordinary mouse down again.
        return Event.button.clicks == 2 ? Application.OnMouseDoubleClick(Button, Position) : Application.OnMouseDown(Button, Position);
    }
    case SDL_MOUSEWHEEL:
    {
        // The position is asked from SDL, in window coordinates, because the wheel's own fields
        // used here hold only the scroll amount.
        int X = 0, Y = 0;
        SDL_GetMouseState(&X, &Y);
        // The precise value keeps fractions of a notch from smooth wheels and touchpads; the whole
        // number serves when it is zero.
        const float Delta = Event.wheel.preciseY != 0.0f ? Event.wheel.preciseY : static_cast<float>(Event.wheel.y);
        return Application.OnMouseWheel(Event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -Delta : Delta, WindowOrigin + FVector2D(X, Y));
    }
    default: break;
    }
    return false;
}
