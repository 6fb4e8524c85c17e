/*
 * Starts the engine, runs its frames and takes it down, with two flags guarding the order: Init
 * fails until PreInit has run, and Tick does nothing until Init has. Exit undoes the stages that
 * were reached and clears their flags, so a second call, or the destructor's, does nothing more.
 * The exit request belongs to the process, not to one loop: the signal handler or
 * RequestEngineExit sets it and the loop's owner polls it.
 */
#include "Launch/EngineLoop.h"

#include "Core/App.h"
#include "Core/Async.h"
#include "Core/Clock.h"
#include "Core/CommandLine.h"
#include "Core/ConfigCache.h"
#include "Core/ConsoleManager.h"
#include "Core/CoreDelegates.h"
#include "Core/CoreGlobals.h"
#include "Core/Logging.h"
#include "Core/ModuleManager.h"
#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Core/Ticker.h"
#include "Engine/Engine.h"
#include "Object/ObjectGlobals.h"

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogInit, Log, All);

namespace
{
    std::atomic<bool> GIsRequestingExit{false};
    // Written by the signal handler, so it must not need a lock.
    std::atomic<int> GTerminationSignal{0};
    // A signal handler may touch only lock-free atomics; a platform where these need a lock fails
    // to build here.
    static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

    // Only lock-free stores here: anything else may deadlock inside a signal.
    void HandleTerminationSignal(int Signal)
    {
        GTerminationSignal = Signal;
        GIsRequestingExit = true;
    }

    TAutoConsoleVariable<float> CVarGarbageInterval("gc.TimeBetweenPurgingPendingKillObjects", 61.1f,
                                                    "Seconds between collections of the objects marked as garbage.");
}

FEngineLoop::~FEngineLoop()
{
    Exit();
}

bool FEngineLoop::IsEngineExitRequested()
{
    // The exchange puts 0 back, so a signal is logged once, and here rather than in the handler,
    // where logging could deadlock.
    if (const int Signal = GTerminationSignal.exchange(0)) UE_LOG(LogInit, Log, "Exit requested: signal %s", strsignal(Signal));
    return GIsRequestingExit.load();
}

void FEngineLoop::SetGracefulTerminationHandler()
{
    struct sigaction Action{};
    Action.sa_handler = HandleTerminationSignal;
    sigemptyset(&Action.sa_mask);
    // A second signal finds the default action again: the user can still stop a program that hangs.
    Action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &Action, nullptr);
    sigaction(SIGTERM, &Action, nullptr);
}

void FEngineLoop::RequestEngineExit(const char* Reason)
{
    UE_LOG(LogInit, Log, "Exit requested: %s", Reason ? Reason : "");
    GIsRequestingExit = true;
}

int32_t FEngineLoop::PreInit(int Argc, const char* const* Argv, const FEngineLoopOptions& Options)
{
    if (bPreInitialized) return 0;
    // Clears a request left by an earlier loop, which would otherwise end this one before its
    // first frame.
    GIsRequestingExit = false;
    GTerminationSignal = 0;
    FTaskGraph::AttachGameThread();
    FCommandLine::Set(Argc, Argv);
    if (!Options.ProjectDir.empty()) FPaths::SetProjectDir(Options.ProjectDir);
    if (!Options.SavedDir.empty()) FPaths::SetSavedDir(Options.SavedDir);
    FConfigCacheIni::InitializeConfigSystem();
    ProcessNewlyLoadedUObjects();
    bPreInitialized = true;
    return 0;
}

int32_t FEngineLoop::Init()
{
    if (!bPreInitialized) return 1;
    if (bInitialized) return 0;
    // Modules start before GEngine is made below; code that needs the engine can wait for
    // OnPostEngineInit.
    FModuleManager::Get().StartupAll();

    GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), "GameEngine", RF_Standalone);
    GEngine->Init();
    FCoreDelegates::OnPostEngineInit.Broadcast();
    GEngine->Start();

    // Read after the start-up work, so the first frame's delta leaves out the loading time.
    const double Now = FPlatformTime::Seconds();
    FApp::SetCurrentTime(Now);
    FApp::SetLastTime(Now);
    FApp::SetDeltaTime(0.0);
    FrameCount = 0;
    SecondsSinceGarbageCollection = 0.0;
    bInitialized = true;
    return 0;
}

void FEngineLoop::WaitForFrameLimit()
{
    if (FEngineClock::IsManual() || !GEngine) return;
    const float MaxRate = GEngine->GetMaxTickRate();
    if (MaxRate <= 0.0f) return;
    // Counted from the previous frame's start, so work already done is part of the interval: at 50
    // frames a second, a frame that took 0.015 s waits about 0.005 s more.
    const double Due = FApp::GetCurrentTime() + 1.0 / MaxRate;
    // The clock is read again after each sleep, so waking early only leads to another, shorter
    // sleep.
    for (double Now = FPlatformTime::Seconds(); Now < Due; Now = FPlatformTime::Seconds())
    {
        FPlatformProcess::Sleep(static_cast<float>(Due - Now));
    }
}

void FEngineLoop::Tick()
{
    if (!bInitialized) return;
    WaitForFrameLimit();
    const double Now = FPlatformTime::Seconds();
    double Delta = Now - FApp::GetCurrentTime();
    // If the clock goes back from 10.0 to 9.5, this frame lasts zero seconds and the next is
    // measured from 9.5.
    if (!std::isfinite(Delta) || Delta < 0.0) Delta = 0.0;
    FApp::SetLastTime(FApp::GetCurrentTime());
    FApp::SetCurrentTime(Now);
    FApp::SetDeltaTime(Delta);

    FCoreDelegates::OnBeginFrame.Broadcast();
    FTaskGraph::ProcessGameThreadTasks();
    if (GEngine) GEngine->Tick(Delta);
    FTSTicker::GetCoreTicker().Tick(static_cast<float>(Delta));

    SecondsSinceGarbageCollection += Delta;
    const float Interval = CVarGarbageInterval.GetValueOnGameThread();
    // Zero or less turns timed collection off, but the seconds still add up, so a later positive
    // interval may collect at once.
    if (Interval > 0.0f && SecondsSinceGarbageCollection >= Interval)
    {
        CollectGarbage();
        SecondsSinceGarbageCollection = 0.0;
    }
    ++FrameCount;
    ++GFrameCounter;
    FCoreDelegates::OnEndFrame.Broadcast();
}

void FEngineLoop::Exit()
{
    if (!bPreInitialized) return;
    if (bInitialized)
    {
        FlushAsyncTasks();
        FCoreDelegates::OnEnginePreExit.Broadcast();
        if (GEngine) GEngine->PreExit();
        FCoreDelegates::OnPreExit.Broadcast();
        FModuleManager::Get().ShutdownAll();
        // Only marked here; the collection after this block comes once the modules have shut down.
        if (GEngine) GEngine->MarkAsGarbage();
        GEngine = nullptr;
        bInitialized = false;
    }
    // Outside the block, so a loop that got no further than PreInit goes through these steps too.
    CollectGarbage();
    FConfigCacheIni::ShutdownConfigSystem();
    bPreInitialized = false;
}
