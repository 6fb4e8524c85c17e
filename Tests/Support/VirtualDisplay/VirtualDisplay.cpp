#include "VirtualDisplay/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>

FVirtualDisplay::FVirtualDisplay()
{
    // -displayfd 1: the server picks a free number and writes it to its
    // standard output. -noreset: a server resets when its last client leaves,
    // and refuses the next one while it does, so clients that come one after
    // another (a program run twice, a close request then the test's own
    // connection) would fail now and then.
    if (!Server.Start("Xvfb", {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"}))
    {
        WhyNot = "Xvfb did not start: " + Server.GetError();
        return;
    }
    const std::optional<std::string> Number = Server.WaitForLine("", 30.0);
    if (!Number)
    {
        WhyNot = "Xvfb did not start: " + Server.GetErrorOutput();
        return;
    }
    Name = ":" + *Number;
}

FVirtualDisplay::~FVirtualDisplay()
{
    // Asked, not killed: a killed server leaves its lock and socket behind.
    Server.Kill(SIGTERM);
    Server.Wait(10.0);
}

bool FVirtualDisplay::CloseWindow(const std::string& Title) const
{
    Display* Connection = IsUp() ? XOpenDisplay(Name.c_str()) : nullptr;
    if (!Connection) return false;
    Window Root = 0, Parent = 0;
    Window* Children = nullptr;
    unsigned int Count = 0;
    bool bSent = false;
    XQueryTree(Connection, DefaultRootWindow(Connection), &Root, &Parent, &Children, &Count);
    for (unsigned int I = 0; I < Count && !bSent; ++I)
    {
        char* WindowName = nullptr;
        if (!XFetchName(Connection, Children[I], &WindowName) || !WindowName) continue;
        if (Title == WindowName)
        {
            XEvent Event{};
            Event.xclient.type = ClientMessage;
            Event.xclient.window = Children[I];
            Event.xclient.message_type = XInternAtom(Connection, "WM_PROTOCOLS", False);
            Event.xclient.format = 32;
            Event.xclient.data.l[0] = static_cast<long>(XInternAtom(Connection, "WM_DELETE_WINDOW", False));
            Event.xclient.data.l[1] = CurrentTime;
            bSent = XSendEvent(Connection, Children[I], False, NoEventMask, &Event) != 0;
        }
        XFree(WindowName);
    }
    if (Children) XFree(Children);
    XCloseDisplay(Connection);
    return bSent;
}
