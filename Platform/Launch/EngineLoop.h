#pragma once
// FEngineLoop: the engine's life from the program's start to its end, on
// the game thread (the calling thread).
//
//   FEngineLoop Loop;
//   if (Loop.PreInit(argc, argv) != 0 || Loop.Init() != 0) return 1;
//   while (!FEngineLoop::IsEngineExitRequested()) Loop.Tick();
//   Loop.Exit();
//
// PreInit: command line, folders (the options override the project and
//   saved-data folders), configuration, the compiled-in types.
// Init: modules start (in registration order), GEngine is made and
//   initialised (user settings, game instance, local player),
//   OnPostEngineInit is raised, then the default map is loaded.
// Tick: one frame. Its delta is the engine clock's time since the previous
//   frame (FPlatformTime; tests make it a manual clock). In order:
//   OnBeginFrame, the game thread's queued tasks, the engine (worlds, game
//   instance timers, world-less tickables), the core ticker, garbage
//   collection when its interval ("gc.TimeBetweenPurgingPendingKillObjects")
//   has passed, the frame counters (GetFrameCount, GFrameCounter) step by
//   one, OnEndFrame. On the real clock a frame waits for the engine's
//   frame-rate limit first.
// Exit: asynchronous work settles, OnEnginePreExit, the engine ends play and
//   destroys its worlds, OnPreExit, modules shut down in reverse, everything
//   is collected and the configuration is flushed.

#include <cstdint>
#include <string>

struct FEngineLoopOptions
{
    // Empty: the default folders of FPaths.
    std::string ProjectDir;
    std::string SavedDir;
};

class FEngineLoop
{
public:
    FEngineLoop() = default;
    ~FEngineLoop();
    FEngineLoop(const FEngineLoop&) = delete;
    FEngineLoop& operator=(const FEngineLoop&) = delete;

    // 0 on success.
    int32_t PreInit(int Argc, const char* const* Argv, const FEngineLoopOptions& Options = FEngineLoopOptions());
    int32_t Init();
    void Tick();
    void Exit();

    uint64_t GetFrameCount() const { return FrameCount; }
    bool IsInitialized() const { return bInitialized; }

    static bool IsEngineExitRequested();
    static void RequestEngineExit(const char* Reason);
    // SIGINT and SIGTERM request the exit (the first IsEngineExitRequested
    // after one logs it); a second signal ends the process the default way.
    static void SetGracefulTerminationHandler();

private:
    void WaitForFrameLimit();

    uint64_t FrameCount = 0;
    double SecondsSinceGarbageCollection = 0.0;
    bool bPreInitialized = false;
    bool bInitialized = false;
};
