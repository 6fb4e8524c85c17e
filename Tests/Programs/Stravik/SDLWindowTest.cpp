/*
 * Opens real SDL windows under a controlled set of environment variables and checks the error text
 * for an unusable display and the cursor's shape and visibility. A scoped helper changes the
 * variables and puts them back when the test ends. The cursor test brings up its own virtual
 * display and points DISPLAY at it before creating the window.
 */
#include "SDLWindow.h"

#include "VirtualDisplay/VirtualDisplay.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{
    // The environment SDL's video reads, for one test. The video stays up after
    // it (as in the program): shutting it unloads the GL driver, whose leak
    // reports could then not be told apart from ours.
    class FVideoEnvironment
    {
    public:
        // A null value unsets the variable for the scope.
        FVideoEnvironment(std::initializer_list<std::pair<const char*, const char*>> Values)
        {
            for (const auto& [Name, Value] : Values)
            {
                const char* Old = std::getenv(Name);
                // The old value is copied because setenv may invalidate getenv's pointer; nullopt
                // keeps "was not set" apart from "was empty".
                Saved.emplace_back(Name, Old ? std::optional<std::string>(Old) : std::nullopt);
                if (Value) setenv(Name, Value, 1);
                else unsetenv(Name);
            }
        }
        ~FVideoEnvironment()
        {
            for (const auto& [Name, Old] : Saved)
            {
                if (Old) setenv(Name.c_str(), Old->c_str(), 1);
                else unsetenv(Name.c_str());
            }
        }

    private:
        std::vector<std::pair<std::string, std::optional<std::string>>> Saved;
    };
}

TEST(SDLWindow, AStaleDisplayGivesNoWindowAndSaysWhy)
{
    const FVideoEnvironment Environment({{"DISPLAY", ":4711"}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr}});
    std::string WhyNot;
    EXPECT_EQ(FSDLWindow::Create("Stravik", {320, 200}, EWindowMode::Windowed, WhyNot), nullptr);
    // rfind from position 0 returns 0 only when the message starts with this text, so the reason
    // after the bracket stays free.
    EXPECT_EQ(WhyNot.rfind("the display DISPLAY=:4711 cannot be used (", 0), 0u) << WhyNot;
}

TEST(SDLWindow, TheCursorShowsTheShapeAskedForAndHidesForNone)
{
    // Declared first so that it is destroyed last, after the window and the restored environment.
    const FVirtualDisplay Display;
    ASSERT_TRUE(Display.IsUp()) << Display.Problem();
    const FVideoEnvironment Environment({{"DISPLAY", Display.GetName().c_str()}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr}});
    std::string WhyNot;
    const std::unique_ptr<FSDLWindow> Window = FSDLWindow::Create("Stravik", {320, 200}, EWindowMode::Windowed, WhyNot);
    ASSERT_NE(Window, nullptr) << WhyNot;
    EXPECT_EQ(Window->GetCursor(), EMouseCursor::Default);
    // None comes twice in a row to check that hiding an already hidden cursor keeps it hidden and
    // that a later shape still shows it.
    const std::pair<EMouseCursor::Type, int> Cases[] = {
        {EMouseCursor::None, SDL_DISABLE},
        {EMouseCursor::Hand, SDL_ENABLE},
        {EMouseCursor::None, SDL_DISABLE},
        {EMouseCursor::None, SDL_DISABLE},
        {EMouseCursor::TextEditBeam, SDL_ENABLE},
        {EMouseCursor::Default, SDL_ENABLE},
    };
    for (const auto& [Type, Shown] : Cases)
    {
        SCOPED_TRACE(static_cast<int>(Type));
        Window->SetCursor(Type);
        EXPECT_EQ(Window->GetCursor(), Type);
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), Shown);
    }
}
