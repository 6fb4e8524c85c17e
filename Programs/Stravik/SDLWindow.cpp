/*
 * Opens the main window through SDL and serves it to the rest of the program. Create starts the
 * video subsystem, makes the window and its context, then detaches the context so that another
 * thread can take it. The FSDLWindow object owns the SDL window, context and cursors and frees
 * them in its destructor, while the IGLContext it hands out only borrows the first two. Events,
 * window mode and cursor changes then go through the same SDL window.
 */
#include "SDLWindow.h"

#include "Core/Logging.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

DEFINE_LOG_CATEGORY_STATIC(LogWindow, Log, All);

namespace
{
    // Borrows both handles and frees neither, so it must not be used once the FSDLWindow that made
    // it is gone.
    class FSDLGLContext final : public IGLContext
    {
    public:
        FSDLGLContext(SDL_Window* InWindow, SDL_GLContext InContext) : Window(InWindow), Context(InContext) {}
        bool MakeCurrent() override { return SDL_GL_MakeCurrent(Window, Context) == 0; }
        // A context can be current on only one thread at a time; this detaches it from the calling
        // thread so that another can take it.
        void ReleaseCurrent() override { SDL_GL_MakeCurrent(Window, nullptr); }
        void SwapBuffers() override { SDL_GL_SwapWindow(Window); }
        // Measured in pixels, which on a high-DPI display can exceed GetSize: at a scale of 2, a
        // 1280 x 720 window may have a 2560 x 1440 drawable.
        FIntPoint GetDrawableSize() const override
        {
            int Width = 0, Height = 0;
            SDL_GL_GetDrawableSize(Window, &Width, &Height);
            return FIntPoint(Width, Height);
        }
        bool SetSwapInterval(int Interval) override { return SDL_GL_SetSwapInterval(Interval) == 0; }
        bool IsHeadless() const override { return false; }

    private:
        SDL_Window* Window;
        SDL_GLContext Context;
    };

    // A variable that is set but empty counts as unset.
    const char* Environment(const char* Name)
    {
        const char* Value = std::getenv(Name);
        return Value && *Value ? Value : nullptr;
    }

    // SDL's video on the desktop the environment names; false with the reason when there is none to reach.
    bool InitVideo(std::string& OutWhyNot)
    {
        // Set before the subsystem starts, which is when SDL reads it.
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
        if (const char* Chosen = Environment("SDL_VIDEODRIVER"))
        {
            // SDL reads the variable itself. A driver chosen this way is the only one tried: its
            // failure does not lead on to the desktops below.
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
            OutWhyNot = std::string("the video driver \"") + Chosen + "\" cannot be used (" + SDL_GetError() + ")";
            return false;
        }
        // Left to itself SDL would fall back to a driver that shows nothing.
        const std::pair<const char*, const char*> Desktops[] = {{"x11", "DISPLAY"}, {"wayland", "WAYLAND_DISPLAY"}};
        // With both variables set, Wayland is tried only after X11 has failed. Each failure adds
        // its reason, so the final message can name both displays.
        for (const auto& [Driver, Variable] : Desktops)
        {
            const char* Display = Environment(Variable);
            if (!Display) continue;
            // Over an empty SDL_VIDEODRIVER too, which SDL would read as "any driver".
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, Driver, SDL_HINT_OVERRIDE);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            {
                // Drops the reason left by an earlier desktop, as when X11 failed and Wayland then
                // worked.
                OutWhyNot.clear();
                return true;
            }
            if (!OutWhyNot.empty()) OutWhyNot += "; ";
            OutWhyNot += std::string("the display ") + Variable + "=" + Display + " cannot be used (" + SDL_GetError() + ")";
        }
        // Each failed attempt has added text, so a string that came in empty is still empty here
        // only when neither variable was set.
        if (OutWhyNot.empty()) OutWhyNot = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }

    // Several engine shapes share one system cursor. None would give the arrow too, but SetCursor
    // hides the pointer before asking for a shape.
    SDL_SystemCursor SystemCursorOf(EMouseCursor::Type Type)
    {
        switch (Type)
        {
        case EMouseCursor::TextEditBeam: return SDL_SYSTEM_CURSOR_IBEAM;
        case EMouseCursor::ResizeLeftRight: return SDL_SYSTEM_CURSOR_SIZEWE;
        case EMouseCursor::ResizeUpDown: return SDL_SYSTEM_CURSOR_SIZENS;
        case EMouseCursor::ResizeSouthEast: return SDL_SYSTEM_CURSOR_SIZENWSE;
        case EMouseCursor::ResizeSouthWest: return SDL_SYSTEM_CURSOR_SIZENESW;
        case EMouseCursor::CardinalCross: return SDL_SYSTEM_CURSOR_SIZEALL;
        case EMouseCursor::Crosshairs:
        case EMouseCursor::EyeDropper: return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case EMouseCursor::Hand:
        case EMouseCursor::GrabHand:
        case EMouseCursor::GrabHandClosed: return SDL_SYSTEM_CURSOR_HAND;
        case EMouseCursor::SlashedCircle: return SDL_SYSTEM_CURSOR_NO;
        case EMouseCursor::None:
        case EMouseCursor::Default: break;
        }
        return SDL_SYSTEM_CURSOR_ARROW;
    }

    // The 0 for windowed adds nothing to the creation flags in Create and tells
    // SDL_SetWindowFullscreen to leave full screen.
    Uint32 FullscreenFlags(EWindowMode::Type Mode)
    {
        switch (Mode)
        {
        case EWindowMode::Fullscreen: return SDL_WINDOW_FULLSCREEN;
        case EWindowMode::WindowedFullscreen: return SDL_WINDOW_FULLSCREEN_DESKTOP;
        case EWindowMode::Windowed: break;
        }
        return 0;
    }
}

// Every failure after InitVideo returns null with Result already made, so its destructor frees
// whatever had been created by then.
std::unique_ptr<FSDLWindow> FSDLWindow::Create(const std::string& Title, FIntPoint Size, EWindowMode::Type Mode, std::string& OutWhyNot)
{
    if (!InitVideo(OutWhyNot)) return nullptr;
    // SDL uses these attributes while creating the window and the context, so they have to come
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    std::unique_ptr<FSDLWindow> Result(new FSDLWindow());
    Result->Mode = Mode;
    // Each side falls back on its own: a size of 1920 x 0 opens at 1920 x 720.
    Result->Window = SDL_CreateWindow(Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Size.X > 0 ? Size.X : 1280,
                                      Size.Y > 0 ? Size.Y : 720,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | FullscreenFlags(Mode));
    if (!Result->Window)
    {
        OutWhyNot = std::string("no window could be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    Result->Context = SDL_GL_CreateContext(Result->Window);
    if (!Result->Context)
    {
        OutWhyNot = std::string("the window has no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return nullptr;
    }
    // SDL leaves a new context current on the creating thread. Without this release the rendering
    // thread could not make it current.
    SDL_GL_MakeCurrent(Result->Window, nullptr);
    // SDL sends SDL_TEXTINPUT events only while text input is on, and FSDLInput::Route takes typed
    // characters from them.
    SDL_StartTextInput();
    const FIntPoint Opened = Result->GetSize();
    UE_LOG(LogWindow, Log, "Window %d x %d opened (%s)", Opened.X, Opened.Y, SDL_GetCurrentVideoDriver());
    return Result;
}

// Also runs for a window that Create gave up on, hence the null checks. The context goes before
// the window it was made for.
FSDLWindow::~FSDLWindow()
{
    for (SDL_Cursor* Made : SystemCursors)
    {
        if (Made) SDL_FreeCursor(Made);
    }
    if (Context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(Context));
    if (Window) SDL_DestroyWindow(Window);
    // The video subsystem stays up until exit: closing the display unloads the GL
    // driver, and leak reports of an unloaded driver cannot be told apart from ours.
}

// Makes no new context: each call wraps the one Create made.
std::unique_ptr<IGLContext> FSDLWindow::CreateGLContext()
{
    return std::make_unique<FSDLGLContext>(Window, static_cast<SDL_GLContext>(Context));
}

// Runs until SDL's queue is empty. Close requests go to OnCloseRequested and never to Handler,
// whose return value is not used. Closing the last window can raise both a window close and
// SDL_QUIT, so the callback may run twice for one click.
void FSDLWindow::PumpEvents(const std::function<bool(const SDL_Event&)>& Handler)
{
    SDL_Event Event;
    while (SDL_PollEvent(&Event))
    {
        const bool bClose = Event.type == SDL_QUIT ||
                            (Event.type == SDL_WINDOWEVENT && Event.window.event == SDL_WINDOWEVENT_CLOSE);
        if (bClose)
        {
            if (OnCloseRequested) OnCloseRequested();
            continue;
        }
        if (Handler) Handler(Event);
    }
}

FIntPoint FSDLWindow::GetSize() const
{
    int Width = 0, Height = 0;
    SDL_GetWindowSize(Window, &Width, &Height);
    return FIntPoint(Width, Height);
}

FIntPoint FSDLWindow::GetPosition() const
{
    int X = 0, Y = 0;
    SDL_GetWindowPosition(Window, &X, &Y);
    return FIntPoint(X, Y);
}

void FSDLWindow::MoveTo(FIntPoint Position)
{
    SDL_SetWindowPosition(Window, Position.X, Position.Y);
}

// A display whose bounds cannot be read is left out. SDL counts display 0 as the primary one, so
// the primary fields keep their defaults if that one is skipped.
FDisplayMetrics FSDLWindow::QueryDisplayMetrics()
{
    FDisplayMetrics Metrics;
    const int Count = SDL_GetNumVideoDisplays();
    for (int Index = 0; Index < Count; ++Index)
    {
        SDL_Rect Bounds;
        SDL_Rect Usable;
        if (SDL_GetDisplayBounds(Index, &Bounds) != 0) continue;
        if (SDL_GetDisplayUsableBounds(Index, &Usable) != 0) Usable = Bounds;
        FMonitorInfo Monitor;
        const char* Name = SDL_GetDisplayName(Index);
        Monitor.Name = Name ? Name : "";
        Monitor.ID = std::to_string(Index);
        Monitor.NativeWidth = Bounds.w;
        Monitor.NativeHeight = Bounds.h;
        // Rectangles hold edges, not sizes: a display 1280 wide at x = 1920 has Left 1920 and
        // Right 3200.
        Monitor.DisplayRect = {Bounds.x, Bounds.y, Bounds.x + Bounds.w, Bounds.y + Bounds.h};
        Monitor.WorkArea = {Usable.x, Usable.y, Usable.x + Usable.w, Usable.y + Usable.h};
        Monitor.bIsPrimary = Index == 0;
        if (Monitor.bIsPrimary)
        {
            Metrics.PrimaryDisplayWidth = Bounds.w;
            Metrics.PrimaryDisplayHeight = Bounds.h;
            Metrics.PrimaryDisplayWorkAreaRect = Monitor.WorkArea;
        }
        FPlatformRect& Virtual = Metrics.VirtualDisplayRect;
        // Starts the union from the first monitor, so the default rectangle plays no part in it.
        // Monitors spanning 0..1920 and -1280..0 then give -1280..1920.
        if (Metrics.MonitorInfo.empty()) Virtual = Monitor.DisplayRect;
        Virtual = {std::min(Virtual.Left, Monitor.DisplayRect.Left), std::min(Virtual.Top, Monitor.DisplayRect.Top),
                   std::max(Virtual.Right, Monitor.DisplayRect.Right), std::max(Virtual.Bottom, Monitor.DisplayRect.Bottom)};
        Metrics.MonitorInfo.push_back(Monitor);
    }
    return Metrics;
}

void FSDLWindow::SetCursor(EMouseCursor::Type Type)
{
    // The second test also guards the array index below.
    if (Type == Cursor || Type >= SystemCursors.size()) return;
    Cursor = Type;
    // None is stored as the current cursor like any shape, so the next real shape counts as a
    // change and shows the pointer again.
    if (Type == EMouseCursor::None)
    {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    // A reference into the array, so a cursor made here is kept for reuse and freed by the
    // destructor. If SDL makes none, the slot stays null and is tried again at the next change to
    // that shape.
    SDL_Cursor*& Shape = SystemCursors[Type];
    if (!Shape) Shape = SDL_CreateSystemCursor(SystemCursorOf(Type));
    SDL_SetCursor(Shape ? Shape : SDL_GetDefaultCursor());
    SDL_ShowCursor(SDL_ENABLE);
}

// A size with a side of 0 or less changes only the mode. Full screen is left before the windowed
// size is set, so that the size applies to the normal window.
void FSDLWindow::SetWindowMode(EWindowMode::Type NewMode, FIntPoint Size)
{
    Mode = NewMode;
    SDL_SetWindowFullscreen(Window, FullscreenFlags(NewMode));
    if (NewMode == EWindowMode::Windowed && Size.X > 0 && Size.Y > 0) SDL_SetWindowSize(Window, Size.X, Size.Y);
    if (NewMode == EWindowMode::Fullscreen && Size.X > 0 && Size.Y > 0)
    {
        SDL_DisplayMode DisplayMode;
        // Starting from the mode SDL reports keeps its refresh rate and pixel format; only the
        // resolution is replaced.
        if (SDL_GetWindowDisplayMode(Window, &DisplayMode) == 0)
        {
            DisplayMode.w = Size.X;
            DisplayMode.h = Size.Y;
            SDL_SetWindowDisplayMode(Window, &DisplayMode);
        }
    }
}
