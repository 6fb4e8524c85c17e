// The Stravik program: the window (or headless device), the frame loop and
// the command line.

#include "Core/CommandLine.h"
#include "Core/Logging.h"
#include "Core/Clock.h"
#include "ProgramOptions.h"
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHICommandList.h"
#include "Render/RenderingThread.h"
#include "Render/Viewport.h"
#include "SDLWindow.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

DEFINE_LOG_CATEGORY_STATIC(LogStravik, Log, All);

namespace
{
    std::atomic<bool> GQuitRequested{false};

    void RequestQuit(int)
    {
        GQuitRequested = true;
    }

    bool HasDisplay()
    {
        const char* X11 = std::getenv("DISPLAY");
        const char* Wayland = std::getenv("WAYLAND_DISPLAY");
        return (X11 && *X11) || (Wayland && *Wayland);
    }
}

int main(int Argc, char** Argv)
{
    FCommandLine::Set(Argc, Argv);
    std::string Error;
    const std::optional<FProgramOptions> Options = FProgramOptions::FromCommandLine(Error);
    if (!Options)
    {
        std::fprintf(stderr, "Stravik: %s\n", Error.c_str());
        return 2;
    }
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    const FIntPoint RequestedSize = Options->WindowSize.value_or(FIntPoint(1280, 720));
    std::unique_ptr<FSDLWindow> Window;
    if (!Options->bHeadless && HasDisplay()) Window = FSDLWindow::Create("Stravik", RequestedSize, EWindowMode::Windowed);
    if (!Window) UE_LOG(LogStravik, Log, "Running headless at %d x %d", RequestedSize.X, RequestedSize.Y);
    if (!FRHI::Init(Window ? Window->CreateGLContext() : CreateHeadlessGLContext()))
    {
        std::fprintf(stderr, "Stravik: no OpenGL 3.3 core device to render with\n");
        return 1;
    }
    StartRenderingThread();

    FViewport Viewport(Window ? Window->GetSize() : RequestedSize);
    if (Window)
    {
        Window->OnCloseRequested = [] { GQuitRequested = true; };
    }

    const double Start = FPlatformTime::Seconds();
    for (int64_t Frame = 0; !GQuitRequested; ++Frame)
    {
        if (Options->Frames && Frame >= *Options->Frames) break;
        if (Options->Seconds && FPlatformTime::Seconds() - Start >= *Options->Seconds) break;
        if (Window)
        {
            Window->PumpEvents([&](const SDL_Event& Event) {
                if (Event.type == SDL_WINDOWEVENT && Event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                {
                    Viewport.Resize(FIntPoint(Event.window.data1, Event.window.data2));
                }
                return false;
            });
        }
        ENQUEUE_RENDER_COMMAND(DrawViewport)([&Viewport](FRHICommandListImmediate& RHICmdList) {
            Viewport.BeginFrame();
            RHICmdList.SetRenderTarget(Viewport.GetSceneTarget().get());
            RHICmdList.Clear(FLinearColor(0.02f, 0.02f, 0.03f, 1.0f), 1.0f);
            Viewport.ComposeFrame();
            Viewport.Present(*FRHI::GetContext());
        });
        FlushRenderingCommands();
    }
    FlushRenderingCommands();

    int ExitCode = 0;
    if (!Options->ScreenshotPath.empty() && !Viewport.SaveScreenshot(Options->ScreenshotPath, true)) ExitCode = 1;
    FRHI::Shutdown();
    Window.reset();
    return ExitCode;
}
