#pragma once
// FVirtualDisplay: an X server of a test's own (Xvfb, on a display number
// it picks itself, so tests can run side by side), and the close request a
// window manager sends when the user closes a window.
//
//   FVirtualDisplay Display;
//   ASSERT_TRUE(Display.IsUp()) << Display.Problem();
//   Program.Start(STRAVIK_PROGRAM, {}, {Display.Variable()});
//   Display.CloseWindow("Stravik");
//
// The server is asked to end (SIGTERM) with the object, so it removes its
// lock and socket.

#include "ChildProcess/ChildProcess.h"

#include <string>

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

private:
    FChildProcess Server;
    std::string Name;
    std::string WhyNot;
};
