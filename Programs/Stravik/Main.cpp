// The Stravik program: the engine loop with a window (or headless), the 3D
// view drawn each frame, the command line.
//
//   Stravik [--headless] [--frames N] [--seconds S] [--window WxH]
//           [--screenshot FILE] [--exec "command"]...

#include "Core/Clock.h"
#include "Core/ConsoleManager.h"
#include "Core/Logging.h"
#include "Core/OutputDevice.h"
#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "Engine/World.h"
#include "Launch/EngineLoop.h"
#include "ProgramOptions.h"
#include "Render/RHI/RHI.h"
#include "Render/RenderingThread.h"
#include "Render/Scene/GameViewRenderer.h"
#include "Render/Viewport.h"
#include "SDLWindow.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

DEFINE_LOG_CATEGORY_STATIC(LogStravik, Log, All);

namespace
{
    constexpr int64_t DefaultHeadlessFrames = 3;
    // Without a window nothing paces the loop: a run of seconds would spin.
    constexpr float HeadlessMaxFPS = 60.0f;

    void RequestQuit(int)
    {
        FEngineLoop::RequestEngineExit("signal");
    }

    bool HasDisplay()
    {
        const char* X11 = std::getenv("DISPLAY");
        const char* Wayland = std::getenv("WAYLAND_DISPLAY");
        return (X11 && *X11) || (Wayland && *Wayland);
    }

    UWorld* GameWorld()
    {
        if (!GEngine) return nullptr;
        for (const auto& Context : GEngine->GetWorldContexts())
        {
            if (Context->WorldType == EWorldType::Game && Context->World()) return Context->World();
        }
        return nullptr;
    }

    // The user's window settings, applied to the window and the device.
    void ApplyUserSettings(FSDLWindow* Window, FViewport& Viewport, const FProgramOptions& Options)
    {
        UGameUserSettings* Settings = GEngine ? GEngine->GetGameUserSettings() : nullptr;
        if (!Settings) return;
        if (Window && !Options.WindowSize) Window->SetWindowMode(Settings->GetFullscreenMode(), Settings->GetScreenResolution());
        if (Window) Viewport.Resize(Window->GetSize());
        const bool bVSync = Settings->IsVSyncEnabled();
        ENQUEUE_RENDER_COMMAND(SetSwapInterval)([bVSync](FRHICommandListImmediate&) {
            if (IGLContext* Context = FRHI::GetContext()) Context->SetSwapInterval(bVSync ? 1 : 0);
        });
    }
}

int main(int Argc, char** Argv)
{
    FEngineLoop Loop;
    if (Loop.PreInit(Argc, Argv) != 0) return 1;
    std::string Error;
    const std::optional<FProgramOptions> Options = FProgramOptions::FromCommandLine(Error);
    if (!Options)
    {
        std::fprintf(stderr, "Stravik: %s\n", Error.c_str());
        Loop.Exit();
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
        Loop.Exit();
        return 1;
    }
    StartRenderingThread();
    FViewport Viewport(Window ? Window->GetSize() : RequestedSize);

    if (Loop.Init() != 0)
    {
        std::fprintf(stderr, "Stravik: the engine could not start\n");
        Loop.Exit();
        FRHI::Shutdown();
        return 1;
    }
    ApplyUserSettings(Window.get(), Viewport, *Options);
    const FDelegateHandle ResolutionHandle = UGameUserSettings::OnApplyResolution().AddLambda([&](FIntPoint Resolution, EWindowMode::Type Mode) {
        if (Window) Window->SetWindowMode(Mode, Resolution);
        ApplyUserSettings(Window.get(), Viewport, *Options);
    });
    if (!Window && GEngine && GEngine->GetMaxTickRate() <= 0.0f)
    {
        if (IConsoleVariable* MaxFPS = IConsoleManager::Get().FindConsoleVariable("t.MaxFPS")) MaxFPS->Set(HeadlessMaxFPS, ECVF_SetByCommandline);
    }
    FLogOutputDevice ConsoleOutput;
    for (const std::string& Command : Options->ExecCommands)
    {
        if (!IConsoleManager::Get().ProcessUserConsoleInput(Command.c_str(), ConsoleOutput, GameWorld()))
        {
            UE_LOG(LogStravik, Warning, "Unknown console command: %s", Command.c_str());
        }
    }
    if (Window)
    {
        Window->OnCloseRequested = [] { FEngineLoop::RequestEngineExit("window closed"); };
    }

    const std::optional<int64_t> Frames = Options->Frames ? Options->Frames
                                          : (!Window && !Options->Seconds ? std::optional<int64_t>(DefaultHeadlessFrames) : std::nullopt);
    const double Start = FPlatformTime::Seconds();
    while (!FEngineLoop::IsEngineExitRequested())
    {
        if (Frames && static_cast<int64_t>(Loop.GetFrameCount()) >= *Frames) break;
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
        Loop.Tick();
        FGameViewRenderer::DrawFrame(GameWorld(), Viewport);
    }
    FlushRenderingCommands();
    UE_LOG(LogStravik, Log, "Ran %llu frames in %.2f s", static_cast<unsigned long long>(Loop.GetFrameCount()),
           FPlatformTime::Seconds() - Start);

    int ExitCode = 0;
    if (!Options->ScreenshotPath.empty() && !Viewport.SaveScreenshot(Options->ScreenshotPath, true)) ExitCode = 1;
    UGameUserSettings::OnApplyResolution().Remove(ResolutionHandle);
    Loop.Exit();
    FRHI::Shutdown();
    Window.reset();
    return ExitCode;
}
