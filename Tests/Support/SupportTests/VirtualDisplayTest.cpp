// The virtual display: a server of each test's own that clients reach, a
// close request only to the window of exactly the title asked for, and
// nothing left behind when it goes away.

#include "VirtualDisplay/VirtualDisplay.h"

#include <gtest/gtest.h>
// After GoogleTest: Xlib's macros (None, Bool, Status) would rename its names.
#include <X11/Xlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace
{
    // Waits up to Seconds for a close request to Target on Connection.
    bool CloseRequested(Display* Connection, Window Target, Atom DeleteWindow, double Seconds)
    {
        const auto Until = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
        for (XEvent Event; std::chrono::steady_clock::now() < Until;)
        {
            // Sends what is buffered and waits for the server, so events already sent reach the
            // queue. False keeps the queued events; True would discard them.
            XSync(Connection, False);
            // Takes out every client message waiting for Target; one that carries another atom is
            // dropped and the wait goes on.
            while (XCheckTypedWindowEvent(Connection, Target, ClientMessage, &Event))
            {
                if (static_cast<Atom>(Event.xclient.data.l[0]) == DeleteWindow) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
}

TEST(VirtualDisplayTest, ClientsReachItAndOnlyTheWindowOfThatTitleIsAskedToClose)
{
    const FVirtualDisplay Display;
    ASSERT_TRUE(Display.IsUp()) << Display.Problem();
    // rfind from position 0 can match only at the start, so this asks for a name such as ":5".
    ASSERT_EQ(Display.GetName().rfind(':', 0), 0u) << Display.GetName();
    EXPECT_EQ(Display.Variable(), "DISPLAY=" + Display.GetName());
    EXPECT_FALSE(Display.CloseWindow("Ventana de prueba")) << "no window yet";

    ::Display* Connection = XOpenDisplay(Display.GetName().c_str());
    ASSERT_NE(Connection, nullptr);
    const Window Target = XCreateSimpleWindow(Connection, DefaultRootWindow(Connection), 0, 0, 64, 48, 0, 0, 0);
    XStoreName(Connection, Target, "Ventana de prueba");
    Atom DeleteWindow = XInternAtom(Connection, "WM_DELETE_WINDOW", False);
    // Announces that the window understands close requests, which then arrive as client messages
    // instead of the connection being cut.
    XSetWMProtocols(Connection, Target, &DeleteWindow, 1);
    XMapWindow(Connection, Target);
    // Xlib buffers requests; without this the window and its title might not be on the server when
    // CloseWindow looks for them.
    XSync(Connection, False);

    struct FCase
    {
        const char* Title;
        bool bClosed;
    };
    // A shorter title, a longer one and one differing in case must all miss. The exact one comes
    // last, so a request wrongly sent by an earlier row shows up in that row.
    const FCase Cases[] = {
        {"Ventana", false},
        {"Ventana de prueba 2", false},
        {"ventana de prueba", false},
        {"Ventana de prueba", true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Title);
        EXPECT_EQ(Display.CloseWindow(Case.Title), Case.bClosed);
        // Waits long for a request that must come, as it returns on arrival, but only 0.1 s for
        // one that must not, as that wait runs in full.
        EXPECT_EQ(CloseRequested(Connection, Target, DeleteWindow, Case.bClosed ? 10.0 : 0.1), Case.bClosed);
    }
    XCloseDisplay(Connection);
}

TEST(VirtualDisplayTest, DisplaysSideBySideDifferAndLeaveNothingBehind)
{
    // Kept outside the block, because the names are needed after both displays are gone.
    std::string Names[2];
    {
        const FVirtualDisplay First;
        const FVirtualDisplay Second;
        ASSERT_TRUE(First.IsUp()) << First.Problem();
        ASSERT_TRUE(Second.IsUp()) << Second.Problem();
        EXPECT_NE(First.GetName(), Second.GetName());
        Names[0] = First.GetName();
        Names[1] = Second.GetName();
        // Without its colon, ":5" gives the socket /tmp/.X11-unix/X5.
        for (const std::string& Name : Names) EXPECT_TRUE(std::filesystem::exists("/tmp/.X11-unix/X" + Name.substr(1))) << Name;
    }
    for (const std::string& Name : Names)
    {
        SCOPED_TRACE(Name);
        EXPECT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X" + Name.substr(1)));
        // The lock file marks a display number as taken, so it has to go along with the socket.
        EXPECT_FALSE(std::filesystem::exists("/tmp/.X" + Name.substr(1) + "-lock"));
    }
}
