/*
 * Checks how SDL key codes, mouse buttons and pointer events become engine keys and Slate cursor
 * positions. The first test needs only the lookup functions. The second creates the Slate
 * application, routes hand-built events into it and reads the cursor position back.
 */
#include "SDLInput.h"

#include "Slate/Application/SlateApplication.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

TEST(SDLInput, KeysAndButtonsGetTheEnginesNames)
{
    const std::pair<int32_t, FKey> Keys[] = {
        {SDLK_a, EKeys::A},           {SDLK_z, EKeys::Z},         {SDLK_0, EKeys::Zero},          {SDLK_9, EKeys::Nine},
        {SDLK_F11, EKeys::F11},       {SDLK_RETURN, EKeys::Enter}, {SDLK_KP_ENTER, EKeys::Enter}, {SDLK_LALT, EKeys::LeftAlt},
        {SDLK_RALT, EKeys::RightAlt}, {SDLK_SPACE, EKeys::SpaceBar}, {SDLK_ESCAPE, EKeys::Escape}, {SDLK_PAGEDOWN, EKeys::PageDown},
    };
    for (const auto& [Code, Key] : Keys) EXPECT_EQ(FSDLInput::KeyFromSDL(Code), Key) << Key.ToString();
    // A code without a mapping must give an invalid key, and so must the unknown mouse button 9
    // below.
    EXPECT_FALSE(FSDLInput::KeyFromSDL(SDLK_PRINTSCREEN).IsValid());
    EXPECT_EQ(FSDLInput::MouseButtonFromSDL(SDL_BUTTON_LEFT), EKeys::LeftMouseButton);
    EXPECT_EQ(FSDLInput::MouseButtonFromSDL(SDL_BUTTON_X2), EKeys::ThumbMouseButton2);
    EXPECT_FALSE(FSDLInput::MouseButtonFromSDL(9).IsValid());
}

TEST(SDLInput, PointerPositionsInsideTheWindowGoToTheScreenFromItsOrigin)
{
    FSlateApplication::Create();
    SDL_Event Motion{};
    Motion.type = SDL_MOUSEMOTION;
    Motion.motion.x = 5;
    Motion.motion.y = 7;
    FSDLInput::Route(Motion, FSlateApplication::Get(), FVector2D(100, 50));
    EXPECT_EQ(FSlateApplication::Get().GetCursorPos(), FVector2D(105, 57));

    SDL_Event Press{};
    Press.type = SDL_MOUSEBUTTONDOWN;
    Press.button.button = SDL_BUTTON_LEFT;
    Press.button.clicks = 1;
    Press.button.x = 20;
    Press.button.y = 30;
    // A press carries its own position, so the cursor must go from (105, 57) to (120, 80) without
    // another motion event.
    FSDLInput::Route(Press, FSlateApplication::Get(), FVector2D(100, 50));
    EXPECT_EQ(FSlateApplication::Get().GetCursorPos(), FVector2D(120, 80));
    FSlateApplication::Shutdown();
}
