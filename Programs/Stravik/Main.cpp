// The Stravik program: the engine loop with a window (or headless), the 3D
// view and the user interface over it each frame, the command line
// (ProgramOptions.h; "Stravik --help" lists it).
//
// The loop ends when its frames or seconds are done, when the window
// closes, or on SIGINT/SIGTERM (the main menu's close guard asks only about
// the window's close button); --screenshot is written once the venue and
// camera jobs are done, at the end, or, in a window left open (no --frames,
// no --seconds), after 10 frames; the game thread stays at most two frames
// ahead of the rendering thread (FFrameEndSync), so it ends within a frame
// or two and its memory stays flat.

#include "CameraJob.h"
#include "Core/Clock.h"
#include "Core/ConsoleManager.h"
#include "Core/Logging.h"
#include "Core/OutputDevice.h"
#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "Engine/World.h"
#include "Interface/StravikIntro.h"
#include "Launch/EngineLoop.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikPantallaVenue.h"
#include "ProgramOptions.h"
#include "Render/FrameEndSync.h"
#include "Render/RHI/RHI.h"
#include "Render/RenderingThread.h"
#include "Render/Scene/GameViewRenderer.h"
#include "Render/Viewport.h"
#include "Resolume/StravikAccesoContenido.h"
#include "UMG/UserWidget.h"
#include "SDLInput.h"
#include "SDLWindow.h"
#include "VSyncFollower.h"
#include "VenueJob.h"
#include "Slate/Application/SlateApplication.h"
#include "Slate/Widgets/SWindow.h"
#include "Viewport/GameViewportClient.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>
#include <optional>

DEFINE_LOG_CATEGORY_STATIC(LogStravik, Log, All);

namespace
{
    constexpr int64_t DefaultHeadlessFrames = 3;
    constexpr uint64_t ScreenshotFramesWhileOpen = 10;
    // Without a window nothing paces the loop: a run of seconds would spin.
    constexpr float HeadlessMaxFPS = 60.0f;

    FWorldContext* GameContext()
    {
        if (!GEngine) return nullptr;
        for (const auto& Context : GEngine->GetWorldContexts())
        {
            if (Context->WorldType == EWorldType::Game && Context->World()) return Context.get();
        }
        return nullptr;
    }

    UWorld* GameWorld()
    {
        FWorldContext* Context = GameContext();
        return Context ? Context->World() : nullptr;
    }

    FIntPoint ToIntPoint(const FVector2D& Size)
    {
        return FIntPoint(static_cast<int32_t>(Size.X + 0.5), static_cast<int32_t>(Size.Y + 0.5));
    }

    // The interface application with its window, and the game's viewport
    // client in it; the native window (if any) follows the interface window's
    // moves, sizes and modes. The application is up before the engine starts
    // (start-up code bound to OnPostEngineInit relies on it) and goes after
    // the engine's exit.
    struct FProgramUI
    {
        std::shared_ptr<SWindow> Window;
        UGameViewportClient* ViewportClient = nullptr;

        void Open(FSDLWindow* Native, FViewport& Viewport)
        {
            FSlateApplication::Create();
            const FIntPoint Size = Viewport.GetSizeXY();
            FSlateApplication::Get().SetDisplayMetrics(Native ? FSDLWindow::QueryDisplayMetrics()
                                                              : FDisplayMetrics::MakeSingleMonitor(Size.X, Size.Y, 0));
            Window = FSlateApplication::Get().AddWindow(SNew(SWindow).Title("Stravik").ClientSize(FVector2D(Size.X, Size.Y)));
            Window->SetWindowMode(Native ? Native->GetWindowMode() : EWindowMode::Windowed);
            if (Native)
            {
                const FIntPoint Position = Native->GetPosition();
                Window->MoveWindowTo(FVector2D(Position.X, Position.Y));
            }
            Window->GetOnWindowChanged().AddLambda([Native, &Viewport](SWindow& Changed) {
                const FIntPoint NewSize = ToIntPoint(Changed.GetSizeInScreen());
                if (Native)
                {
                    if (Native->GetWindowMode() != Changed.GetWindowMode() || Native->GetSize() != NewSize)
                    {
                        Native->SetWindowMode(Changed.GetWindowMode(), NewSize);
                    }
                    const FIntPoint Position = ToIntPoint(Changed.GetPositionInScreen());
                    if (Changed.GetWindowMode() == EWindowMode::Windowed && Native->GetPosition() != Position) Native->MoveTo(Position);
                }
                Viewport.Resize(Native ? Native->GetSize() : NewSize);
            });
            Window->SetOnWindowClosed(SWindow::FOnWindowEvent::CreateLambda(
                [](const std::shared_ptr<SWindow>&) { FEngineLoop::RequestEngineExit("window closed"); }));
        }

        // Once the engine has its game world.
        void ShowGame(FViewport& Viewport)
        {
            if (FWorldContext* Context = GameContext()) ViewportClient = UGameViewportClient::CreateForWorldContext(*Context, Window);
            if (ViewportClient) ViewportClient->Viewport = &Viewport;
        }

        void HideGame()
        {
            if (ViewportClient)
            {
                ViewportClient->Viewport = nullptr;
                ViewportClient->MarkAsGarbage();
            }
            ViewportClient = nullptr;
        }

        void Close()
        {
            Window.reset();
            if (FSlateApplication::IsInitialized()) FSlateApplication::Shutdown();
        }

        // Lays out and paints the interface; the painting of its pixels for the frame.
        FUIPaintFunction Paint()
        {
            if (!FSlateApplication::IsInitialized() || !Window) return nullptr;
            FSlateApplication::Get().Tick();
            return FGameViewRenderer::PaintWindow(*Window);
        }
    };

    // The user's window settings (VSync and the frame limit reach the loop through their console variables).
    void ApplyWindowSettings(FProgramUI& UI, const FProgramOptions& Options)
    {
        UGameUserSettings* Settings = GEngine ? GEngine->GetGameUserSettings() : nullptr;
        if (!Settings || !UI.Window || Options.WindowSize) return;
        const FIntPoint Resolution = Settings->GetScreenResolution();
        UI.Window->SetWindowMode(Settings->GetFullscreenMode());
        UI.Window->Resize(FVector2D(Resolution.X, Resolution.Y));
    }

    void RouteEvents(FSDLWindow& Native, FProgramUI& UI, FViewport& Viewport)
    {
        Native.PumpEvents([&](const SDL_Event& Event) {
            if (Event.type == SDL_WINDOWEVENT && Event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            {
                if (UI.Window) UI.Window->Resize(FVector2D(Event.window.data1, Event.window.data2));
                Viewport.Resize(FIntPoint(Event.window.data1, Event.window.data2));
                return true;
            }
            // The UI keeps the window where the window system put it: it draws and hit-tests in screen space.
            if (Event.type == SDL_WINDOWEVENT && Event.window.event == SDL_WINDOWEVENT_MOVED)
            {
                if (UI.Window && UI.Window->GetWindowMode() == EWindowMode::Windowed) UI.Window->MoveWindowTo(FVector2D(Event.window.data1, Event.window.data2));
                return true;
            }
            const FVector2D Origin = UI.Window ? UI.Window->GetPositionInScreen() : FVector2D(0.0, 0.0);
            return FSlateApplication::IsInitialized() && FSDLInput::Route(Event, FSlateApplication::Get(), Origin);
        });
    }
}

int main(int Argc, char** Argv)
{
    FEngineLoop Loop;
    if (Loop.PreInit(Argc, Argv) != 0) return 1;
    std::string Error;
    const std::optional<FProgramOptions> Options = FProgramOptions::FromCommandLine(Error);
    if (!Options || Options->bHelp)
    {
        if (Options) std::fputs(FProgramOptions::Usage().c_str(), stdout);
        else std::fprintf(stderr, "Stravik: %s\n%s", Error.c_str(), FProgramOptions::Usage().c_str());
        Loop.Exit();
        return Options ? 0 : 2;
    }
    FEngineLoop::SetGracefulTerminationHandler();

    const FIntPoint RequestedSize = Options->WindowSize.value_or(FIntPoint(1280, 720));
    std::unique_ptr<FSDLWindow> Native;
    std::string WhyNoWindow;
    if (!Options->bHeadless) Native = FSDLWindow::Create("Stravik", RequestedSize, EWindowMode::Windowed, WhyNoWindow);
    if (!Native)
    {
        UE_LOG(LogStravik, Log, "Running headless at %d x %d%s%s", RequestedSize.X, RequestedSize.Y, WhyNoWindow.empty() ? "" : ": ",
               WhyNoWindow.c_str());
    }
    if (!FRHI::Init(Native ? Native->CreateGLContext() : CreateHeadlessGLContext()))
    {
        std::fprintf(stderr, "Stravik: no OpenGL 3.3 core device to render with\n");
        Loop.Exit();
        return 1;
    }
    StartRenderingThread();
    FViewport Viewport(Native ? Native->GetSize() : RequestedSize);
    const FVSyncFollower VSync;

    FProgramUI UI;
    UI.Open(Native.get(), Viewport);
    if (Loop.Init() != 0)
    {
        std::fprintf(stderr, "Stravik: the engine could not start\n");
        Loop.Exit();
        UI.Close();
        FRHI::Shutdown();
        return 1;
    }
    UI.ShowGame(Viewport);
    ApplyWindowSettings(UI, *Options);
    const FDelegateHandle ResolutionHandle = UGameUserSettings::OnApplyResolution().AddLambda([&](FIntPoint Resolution, EWindowMode::Type Mode) {
        if (!UI.Window) return;
        UI.Window->SetWindowMode(Mode);
        UI.Window->Resize(FVector2D(Resolution.X, Resolution.Y));
    });
    if (!Native && GEngine && GEngine->GetMaxTickRate() <= 0.0f)
    {
        if (IConsoleVariable* MaxFPS = IConsoleManager::Get().FindConsoleVariable("t.MaxFPS")) MaxFPS->Set(HeadlessMaxFPS, ECVF_SetByCommandline);
    }
    bool bJobsDone = RunVenueJob();
    if (bJobsDone && Options->Camera) bJobsDone = RunCameraJob(GameWorld(), *Options->Camera);
    if (!bJobsDone) FEngineLoop::RequestEngineExit("venue job failed");
    if (bJobsDone && Options->bEditor) LlamarFuncionContenido(BuscarMenuPrincipal(), "ToggleEditor3D");
    if (Options->bShare) UStravikLibreriaLib::CompartirVenue(GameWorld());
    else if (Options->bLibrary || Options->LibraryVenue) UStravikLibreriaLib::AbrirLibreria(GameWorld());
    UStravikLibreria* Libreria = Options->LibraryVenue ? LibreriaDe(GameWorld()) : nullptr;
    if (Libreria) PedirVenue(*Libreria, *Options->LibraryVenue);
    FLogOutputDevice ConsoleOutput;
    for (const std::string& Command : Options->ExecCommands)
    {
        if (!IConsoleManager::Get().ProcessUserConsoleInput(Command.c_str(), ConsoleOutput, GameWorld()))
        {
            UE_LOG(LogStravik, Warning, "Unknown console command: %s", Command.c_str());
        }
    }
    if (Native)
    {
        // The viewport client decides whether the window may close.
        Native->OnCloseRequested = [&UI] {
            if (UI.Window && FSlateApplication::IsInitialized()) FSlateApplication::Get().RequestDestroyWindow(UI.Window);
            else FEngineLoop::RequestEngineExit("window closed");
        };
    }

    // Frames to run; 0 runs until the window closes (or the seconds pass).
    int64_t Frames = Options->Frames.value_or(0);
    if (Frames == 0 && !Native && !Options->Seconds) Frames = DefaultHeadlessFrames;
    // A window left open for the user takes its picture once the view has settled.
    const bool bShotWhileOpen = Native && !Options->ScreenshotPath.empty() && !Options->Frames && !Options->Seconds;
    std::optional<bool> ShotWritten;
    // A screenshot pictures the venue, not the start-up splash over it: the
    // frame count waits for the splash to go (it ends on its own within seconds).
    const auto SplashHidesShot = [&] { return !Options->ScreenshotPath.empty() && IntroEnPantalla(); };
    FFrameEndSync FrameEndSync;
    const double Start = FPlatformTime::Seconds();
    while (!FEngineLoop::IsEngineExitRequested())
    {
        if (Frames > 0 && static_cast<int64_t>(Loop.GetFrameCount()) >= Frames && !SplashHidesShot()) break;
        if (Options->Seconds && FPlatformTime::Seconds() - Start >= *Options->Seconds) break;
        if (Native) RouteEvents(*Native, UI, Viewport);
        Loop.Tick();
        FGameViewRenderer::DrawFrame(GameWorld(), Viewport, UI.Paint());
        if (Native && FSlateApplication::IsInitialized()) Native->SetCursor(FSlateApplication::Get().GetCurrentCursor());
        FrameEndSync.Sync();
        if (bShotWhileOpen && !ShotWritten && Loop.GetFrameCount() >= ScreenshotFramesWhileOpen && !SplashHidesShot())
        {
            FlushRenderingCommands();
            ShotWritten = Viewport.SaveScreenshot(Options->ScreenshotPath, true);
        }
    }
    FlushRenderingCommands();
    UE_LOG(LogStravik, Log, "Ran %llu frames in %.2f s", static_cast<unsigned long long>(Loop.GetFrameCount()),
           FPlatformTime::Seconds() - Start);

    int ExitCode = bJobsDone ? 0 : 1;
    if (!Options->ScreenshotPath.empty() && !ShotWritten) ShotWritten = Viewport.SaveScreenshot(Options->ScreenshotPath, true);
    if (ShotWritten == false) ExitCode = 1;
    UGameUserSettings::OnApplyResolution().Remove(ResolutionHandle);
    UI.HideGame();
    Loop.Exit();
    UI.Close();
    FRHI::Shutdown();
    Native.reset();
    return ExitCode;
}
