// The Stravik program: runs the engine loop headless for a number of frames
// or seconds, then exits.
//
//   Stravik [--frames N] [--seconds S]

#include "Core/Clock.h"
#include "Core/CommandLine.h"
#include "Core/ConsoleManager.h"
#include "Core/Lex.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Launch/EngineLoop.h"

#include <cstdio>

namespace
{
    constexpr int64_t DefaultFrames = 3;
    // Without a window nothing paces the loop: a run of seconds would spin.
    constexpr float HeadlessMaxFPS = 60.0f;

    struct FRunLength
    {
        int64_t Frames = DefaultFrames;
        double Seconds = 0.0;
    };

    // False, with a message, when an option's value is not a number in range.
    bool ReadRunLength(FRunLength& Out)
    {
        if (const auto Frames = FCommandLine::GetValue("--frames"))
        {
            if (!LexTryParseString(Out.Frames, *Frames) || Out.Frames < 0)
            {
                std::fprintf(stderr, "Stravik: --frames needs a whole number of frames, not \"%s\"\n", Frames->c_str());
                return false;
            }
        }
        else if (FCommandLine::HasFlag("--frames"))
        {
            std::fprintf(stderr, "Stravik: --frames needs a number of frames\n");
            return false;
        }
        if (const auto Seconds = FCommandLine::GetValue("--seconds"))
        {
            if (!LexTryParseString(Out.Seconds, *Seconds) || Out.Seconds < 0.0 || Out.Seconds > 86400.0)
            {
                std::fprintf(stderr, "Stravik: --seconds needs a number of seconds (0 to 86400), not \"%s\"\n", Seconds->c_str());
                return false;
            }
            // A duration replaces the default frame count.
            if (!FCommandLine::GetValue("--frames")) Out.Frames = 0;
        }
        return true;
    }

    std::string GameWorldName()
    {
        if (!GEngine) return "(none)";
        for (const auto& Context : GEngine->GetWorldContexts())
        {
            if (const UWorld* World = Context->World()) return World->GetOutermost()->GetName();
        }
        return "(none)";
    }
}

int main(int Argc, char** Argv)
{
    FEngineLoop Loop;
    if (Loop.PreInit(Argc, Argv) != 0) return 1;
    FRunLength Run;
    if (!ReadRunLength(Run))
    {
        Loop.Exit();
        return 2;
    }
    if (Loop.Init() != 0)
    {
        std::fprintf(stderr, "Stravik: the engine could not start\n");
        Loop.Exit();
        return 1;
    }
    std::printf("Stravik: booted headless, game world %s\n", GameWorldName().c_str());
    if (GEngine && GEngine->GetMaxTickRate() <= 0.0f)
    {
        if (IConsoleVariable* MaxFPS = IConsoleManager::Get().FindConsoleVariable("t.MaxFPS")) MaxFPS->Set(HeadlessMaxFPS, ECVF_SetByCommandline);
    }

    const double Start = FPlatformTime::Seconds();
    auto KeepGoing = [&] {
        if (FEngineLoop::IsEngineExitRequested()) return false;
        const bool bFramesLeft = Run.Frames > 0 && static_cast<int64_t>(Loop.GetFrameCount()) < Run.Frames;
        const bool bTimeLeft = Run.Seconds > 0.0 && FPlatformTime::Seconds() - Start < Run.Seconds;
        return bFramesLeft || bTimeLeft;
    };
    while (KeepGoing()) Loop.Tick();
    std::printf("Stravik: ticked %llu frames in %.2f s\n", static_cast<unsigned long long>(Loop.GetFrameCount()), FPlatformTime::Seconds() - Start);

    Loop.Exit();
    std::printf("Stravik: exited cleanly\n");
    return 0;
}
