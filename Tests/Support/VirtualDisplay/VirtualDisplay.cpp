/*
 * Runs an Xvfb server as a child process and acts on windows by their title, as a plain X client.
 * The constructor must get the server's number before the other calls can find a window; until
 * then the name stays empty and they report failure or no pixels. CloseWindow, Click and Capture
 * each open a short-lived connection, look the window up afresh and disconnect on return, so no
 * window id is kept between calls.
 */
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
    // Set only after both start-up steps succeed, so a non-empty name is what IsUp() reports. A
    // server that prints 5 gives ":5", and Variable() then gives "DISPLAY=:5".
    Name = ":" + *Number;
}

FVirtualDisplay::~FVirtualDisplay()
{
    // Asked, not killed: a killed server leaves its lock and socket behind.
    Server.Kill(SIGTERM);
    Server.Wait(10.0);
}

namespace
{
    // A connection to the display and the top-level window of exactly that title (0 when none).
    class FConnection
    {
    public:
        // An empty name must not reach XOpenDisplay, which would fall back to the DISPLAY of the
        // environment and act on another screen.
        FConnection(const std::string& Name, const std::string& Title) : Connection(Name.empty() ? nullptr : XOpenDisplay(Name.c_str()))
        {
            if (!Connection) return;
            ::Window Root = 0, Parent = 0;
            ::Window* Children = nullptr;
            unsigned int Count = 0;
            XQueryTree(Connection, DefaultRootWindow(Connection), &Root, &Parent, &Children, &Count);
            // Only direct children of the root are compared. XQueryTree lists them from bottom to
            // top, so of two windows with the same title the lower one is taken.
            for (unsigned int I = 0; I < Count && !Found; ++I)
            {
                char* WindowName = nullptr;
                if (!XFetchName(Connection, Children[I], &WindowName) || !WindowName) continue;
                if (Title == WindowName) Found = Children[I];
                XFree(WindowName);
            }
            if (Children) XFree(Children);
        }
        ~FConnection()
        {
            if (Connection) XCloseDisplay(Connection);
        }
        // A copy would close the same connection twice.
        FConnection(const FConnection&) = delete;
        FConnection& operator=(const FConnection&) = delete;

        ::Display* Get() const { return Connection; }
        ::Window Window() const { return Found; }

    private:
        ::Display* Connection = nullptr;
        ::Window Found = 0;
    };

    // Counts the zero bits below a colour mask: 0xff0000 gives 16. The test for zero keeps an
    // empty mask from looping forever; it gives 0.
    int ShiftOf(unsigned long Mask)
    {
        int Shift = 0;
        while (Mask && !(Mask & 1))
        {
            Mask >>= 1;
            ++Shift;
        }
        return Shift;
    }
}

bool FVirtualDisplay::CloseWindow(const std::string& Title) const
{
    const FConnection Connection(Name, Title);
    if (!Connection.Window()) return false;
    XEvent Event{};
    Event.xclient.type = ClientMessage;
    Event.xclient.window = Connection.Window();
    Event.xclient.message_type = XInternAtom(Connection.Get(), "WM_PROTOCOLS", False);
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = static_cast<long>(XInternAtom(Connection.Get(), "WM_DELETE_WINDOW", False));
    Event.xclient.data.l[1] = CurrentTime;
    // With no event mask the event goes to the client that created the window. True means the
    // request was sent, not that the window has closed.
    const bool bSent = XSendEvent(Connection.Get(), Connection.Window(), False, NoEventMask, &Event) != 0;
    XSync(Connection.Get(), False);
    return bSent;
}

bool FVirtualDisplay::Click(const std::string& Title, int X, int Y) const
{
    const FConnection Connection(Name, Title);
    if (!Connection.Window()) return false;
    const auto Send = [&](int Type, long Mask, unsigned int State) {
        XEvent Event{};
        Event.type = Type;
        Event.xbutton.window = Connection.Window();
        Event.xbutton.root = DefaultRootWindow(Connection.Get());
        Event.xbutton.x = Event.xbutton.x_root = X;
        Event.xbutton.y = Event.xbutton.y_root = Y;
        Event.xbutton.same_screen = True;
        Event.xbutton.time = CurrentTime;
        // X reports the buttons held just before the event, hence 0 for the press and Button1Mask
        // for the release.
        Event.xbutton.state = State;
        Event.xbutton.button = Button1;
        return XSendEvent(Connection.Get(), Connection.Window(), True, Mask, &Event) != 0;
    };
    // The pointer itself moves there, so the window sees a real motion (sent ones can be passed over).
    XWarpPointer(Connection.Get(), None, Connection.Window(), 0, 0, 0, 0, X, Y);
    // The server handles the move before the press is sent, so the motion comes first.
    XSync(Connection.Get(), False);
    bool bSent = Send(ButtonPress, ButtonPressMask, 0);
    XSync(Connection.Get(), False);
    // Send stands before bSent so that the release goes out even if the press failed; otherwise &&
    // would skip it.
    bSent = Send(ButtonRelease, ButtonReleaseMask, Button1Mask) && bSent;
    XSync(Connection.Get(), False);
    return bSent;
}

FWindowPixels FVirtualDisplay::Capture(const std::string& Title) const
{
    const FConnection Connection(Name, Title);
    FWindowPixels Pixels;
    XWindowAttributes Attributes{};
    if (!Connection.Window() || !XGetWindowAttributes(Connection.Get(), Connection.Window(), &Attributes)) return Pixels;
    XImage* Image = XGetImage(Connection.Get(), Connection.Window(), 0, 0, static_cast<unsigned int>(Attributes.width),
                              static_cast<unsigned int>(Attributes.height), AllPlanes, ZPixmap);
    if (!Image) return Pixels;
    const int Shifts[3] = {ShiftOf(Image->red_mask), ShiftOf(Image->green_mask), ShiftOf(Image->blue_mask)};
    const unsigned long Masks[3] = {Image->red_mask, Image->green_mask, Image->blue_mask};
    Pixels.Width = Attributes.width;
    Pixels.Height = Attributes.height;
    Pixels.Rgb.reserve(static_cast<size_t>(Pixels.Width) * Pixels.Height);
    for (int Y = 0; Y < Pixels.Height; ++Y)
    {
        for (int X = 0; X < Pixels.Width; ++X)
        {
            const unsigned long Pixel = XGetPixel(Image, X, Y);
            std::array<uint8_t, 3> Rgb{};
            // With a green mask of 0x00ff00, pixel 0x336699 gives 0x6600, shifted by 8 to 0x66.
            for (int C = 0; C < 3; ++C) Rgb[C] = static_cast<uint8_t>((Pixel & Masks[C]) >> Shifts[C]);
            // Row by row, the order FWindowPixels::At relies on: at width 4, pixel (1, 2) is entry
            // 9.
            Pixels.Rgb.push_back(Rgb);
        }
    }
    XDestroyImage(Image);
    return Pixels;
}
