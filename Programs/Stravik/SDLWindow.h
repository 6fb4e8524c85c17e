#pragma once
// FSDLWindow: the program's main window with its OpenGL 3.3 core context.
//
//   std::string WhyNot;
//   std::unique_ptr<FSDLWindow> Window = FSDLWindow::Create("Stravik", {1280, 720}, EWindowMode::Windowed, WhyNot);
//   if (!Window) ... run headless, telling the user WhyNot
//   FRHI::Init(Window->CreateGLContext());
//   while (...) Window->PumpEvents(Handler);
//
// The window opens on the desktop the environment names: X11 (DISPLAY),
// else Wayland (WAYLAND_DISPLAY), or the video driver the user chose
// with SDL_VIDEODRIVER. Without one, or when it cannot be reached (a stale
// DISPLAY), there is no window: SDL's drivers that show nothing are never
// taken by themselves. SDL installs no signal handlers (the engine loop has
// its own). The context may be made current on another thread (the
// rendering thread); events are pumped on the thread that made the window.

#include "Engine/GameUserSettings.h"
#include "Math/IntPoint.h"
#include "Render/RHI/GLContext.h"
#include "Slate/Application/DisplayMetrics.h"
#include "Slate/Types/SlateEnums.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Cursor;
struct SDL_Window;

class FSDLWindow
{
public:
    // Null, with the reason in OutWhyNot, when there is no usable display or no GL 3.3 core.
    static std::unique_ptr<FSDLWindow> Create(const std::string& Title, FIntPoint Size, EWindowMode::Type Mode, std::string& OutWhyNot);
    ~FSDLWindow();
    FSDLWindow(const FSDLWindow&) = delete;
    FSDLWindow& operator=(const FSDLWindow&) = delete;

    // The context of this window for the RHI (made once; the window must outlive it).
    std::unique_ptr<IGLContext> CreateGLContext();

    // Handles every waiting event; Handler returns true when it took the event.
    // A close request of the window system reaches OnCloseRequested.
    void PumpEvents(const std::function<bool(const SDL_Event&)>& Handler);
    std::function<void()> OnCloseRequested;

    FIntPoint GetSize() const;
    FIntPoint GetPosition() const;
    void MoveTo(FIntPoint Position);
    // Applies the mode and, for the windowed modes, the size (windowed full screen covers its display).
    void SetWindowMode(EWindowMode::Type Mode, FIntPoint Size);
    EWindowMode::Type GetWindowMode() const { return Mode; }
    SDL_Window* GetNative() const { return Window; }

    // The mouse cursor over the window: the system's cursor of that shape (the
    // arrow where SDL has none), hidden for None. Only a change reaches SDL.
    void SetCursor(EMouseCursor::Type Type);
    EMouseCursor::Type GetCursor() const { return Cursor; }

    // The desktop's monitors (display rectangles and work areas).
    static FDisplayMetrics QueryDisplayMetrics();

private:
    FSDLWindow() = default;
    SDL_Window* Window = nullptr;
    void* Context = nullptr;
    EWindowMode::Type Mode = EWindowMode::Windowed;
    EMouseCursor::Type Cursor = EMouseCursor::Default;
    // Made on first use, by shape.
    std::array<SDL_Cursor*, EMouseCursor::EyeDropper + 1> SystemCursors{};
};
