/*
 * Runs each test on a freshly booted engine whose files lie under a throwaway folder and whose
 * time is a hand-driven clock. SetUp makes the folder, takes over the clock and boots the loop,
 * and TearDown undoes this in reverse order. Ticks advance the clock first and then run a frame,
 * and the getters walk from the global engine down to world, controller and pawn, giving null
 * where a link is missing.
 */
#include "Harness/EngineTest.h"

#include "Core/Async.h"
#include "Core/CaseBlind.h"
#include "Core/Clock.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Engine/ActorIterator.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"

#include <cstdlib>
#include <vector>

void FEngineTest::SetUp()
{
    std::string Template = "/tmp/stravik-test-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> Buffer(Template.begin(), Template.end());
    Buffer.push_back('\0');
    ASSERT_NE(mkdtemp(Buffer.data()), nullptr) << "no temporary folder for the test";
    Root = Buffer.data();
    IFileManager::Get().MakeDirectory(FPaths::Combine(Root, "Project/Config"), true);
    FEngineClock::UseManual(StartTime);
    Boot();
}

void FEngineTest::Boot()
{
    FEngineLoopOptions Options;
    Options.ProjectDir = FPaths::Combine(Root, "Project");
    Options.SavedDir = FPaths::Combine(Root, "Saved");
    const char* Arguments[] = {"EngineTest"};
    ASSERT_EQ(Loop.PreInit(1, Arguments, Options), 0);
    ASSERT_EQ(Loop.Init(), 0);
    ASSERT_NE(GetWorld(), nullptr) << "the engine booted without a game world";
}

void FEngineTest::TearDown()
{
    Loop.Exit();
    FEngineClock::UseReal();
    FPaths::SetProjectDir("");
    FPaths::SetSavedDir("");
    // TearDown also runs after a failed SetUp; Root is then still empty and there is nothing to
    // delete.
    if (!Root.empty()) IFileManager::Get().DeleteDirectory(Root, false, true);
}

void FEngineTest::RestartEngine()
{
    Loop.Exit();
    Boot();
}

void FEngineTest::Tick(double Seconds)
{
    FEngineClock::Advance(Seconds);
    Loop.Tick();
}

int FEngineTest::AdvanceTime(double Seconds, double FrameStep)
{
    // Written as negated comparisons so that NaN is refused too.
    if (!(FrameStep > 0.0) || !(Seconds > 0.0)) return 0;
    const double Target = FPlatformTime::Seconds() + Seconds;
    int Frames = 0;
    // What is left is read back from the clock, so rounding does not pile up: 0.05 s in steps of
    // 1/64 takes three full frames and one of 0.003125.
    for (double Left = Seconds; Left > 0.0; Left = Target - FPlatformTime::Seconds())
    {
        Tick(Left < FrameStep ? Left : FrameStep);
        ++Frames;
    }
    return Frames;
}

int FEngineTest::AdvanceTo(double WorldTime, double FrameStep)
{
    const UWorld* World = GetWorld();
    // A time already reached gives a negative span, hence no frames.
    return World ? AdvanceTime(WorldTime - World->GetTimeSeconds(), FrameStep) : 0;
}

void FEngineTest::FlushAsyncTasks()
{
    ::FlushAsyncTasks();
}

UWorld* FEngineTest::GetWorld() const
{
    const UGameInstance* GameInstance = GetGameInstance();
    return GameInstance ? GameInstance->GetWorld() : nullptr;
}

UGameInstance* FEngineTest::GetGameInstance() const
{
    return GEngine ? GEngine->GetGameInstance() : nullptr;
}

APlayerController* FEngineTest::GetPlayerController() const
{
    const UWorld* World = GetWorld();
    return World ? World->GetFirstPlayerController() : nullptr;
}

APawn* FEngineTest::GetPawn() const
{
    const APlayerController* Controller = GetPlayerController();
    return Controller ? Controller->GetPawn() : nullptr;
}

AActor* FEngineTest::GetDataManager() const
{
    for (AActor* Actor : TActorRange<AActor>(GetWorld()))
    {
        if (CaseBlind::StartsWith(Actor->GetClass()->GetName(), "BP_DataManager")) return Actor;
    }
    return nullptr;
}

void FEngineTest::HideContentRoom() const
{
    if (AActor* DataManager = GetDataManager()) DataManager->SetActorHiddenInGame(true);
}
