#pragma once
// FVirtualDisplay: an X server of a test's own (Xvfb, on a display number
// it picks itself, so tests can run side by side), and the close request a
// window manager sends when the user closes a window.
//
//   FVirtualDisplay Display;
//   ASSERT_TRUE(Display.IsUp()) << Display.Problem();
//   Program.Start(STRAVIK_PROGRAM, {}, {Display.Variable()});
//   Display.CloseWindow("Stravik");
//   Display.Click("Stravik", 40, 120);                  // as the left mouse button would
//   const FWindowPixels Seen = Display.Capture("Stravik");
//
// The server is asked to end (SIGTERM) with the object, so it removes its
// lock and socket.

#include "ChildProcess/ChildProcess.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What a window shows: red, green and blue per pixel, top row first.
struct FWindowPixels
{
    int Width = 0;
    int Height = 0;
    std::vector<std::array<uint8_t, 3>> Rgb;

    bool IsEmpty() const { return Rgb.empty(); }
    // Black outside the window.
    std::array<uint8_t, 3> At(int X, int Y) const
    {
        return X >= 0 && Y >= 0 && X < Width && Y < Height ? Rgb[static_cast<size_t>(Y) * Width + X] : std::array<uint8_t, 3>{};
    }
};

class FVirtualDisplay
{
public:
    FVirtualDisplay();
    ~FVirtualDisplay();
    FVirtualDisplay(const FVirtualDisplay&) = delete;
    FVirtualDisplay& operator=(const FVirtualDisplay&) = delete;
    bool IsUp() const { return !Name.empty(); }
    const std::string& Problem() const { return WhyNot; }
    // ":N", and "DISPLAY=:N" for a child's environment.
    const std::string& GetName() const { return Name; }
    std::string Variable() const { return "DISPLAY=" + Name; }
    // Asks the top-level window of exactly that title to close
    // (WM_DELETE_WINDOW); false when there is none.
    bool CloseWindow(const std::string& Title) const;
    // A left click at (X, Y) inside that window: the pointer moves there,
    // then the window is sent a press and a release of the left button.
    // False when there is no such window.
    bool Click(const std::string& Title, int X, int Y) const;
    // The window's pixels now; empty when there is no such window.
    FWindowPixels Capture(const std::string& Title) const;

private:
    FChildProcess Server;
    std::string Name;
    std::string WhyNot;
};
