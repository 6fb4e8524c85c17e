#include "Core/App.h"
#include "Core/Async.h"
#include "Core/Clock.h"
#include "Core/CoreDelegates.h"
#include "Core/CoreGlobals.h"
#include "Core/FileManager.h"
#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Core/Ticker.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"

#include <csignal>

namespace
{
    class FEngineLoopTest : public FEngineTest
    {
    };
}

TEST_F(FEngineLoopTest, BootsTheContentMapWithAPlayerOnAManualClock)
{
    UWorld* World = GetWorld();
    ASSERT_NE(World, nullptr);
    EXPECT_EQ(World->WorldType, EWorldType::Game);
    EXPECT_TRUE(World->HasBegunPlay());
    EXPECT_EQ(World->GetMapName(), "Recinto");
    EXPECT_NE(GetDataManager(), nullptr);
    EXPECT_NE(GetPlayerController(), nullptr);
    EXPECT_NE(GetPawn(), nullptr);
    EXPECT_EQ(FPlatformTime::Seconds(), StartTime);
    EXPECT_TRUE(FPaths::IsUnderDirectory(FPaths::ProjectSavedDir(), GetRootDir()));
    EXPECT_TRUE(FPaths::IsUnderDirectory(FPaths::ProjectConfigDir(), GetRootDir()));
}

TEST_F(FEngineLoopTest, TimeAdvancesExactlyAsTold)
{
    UWorld* World = GetWorld();
    const double WorldStart = World->GetTimeSeconds();
    EXPECT_EQ(AdvanceTime(2.0, 0.25), 8);
    EXPECT_EQ(World->GetTimeSeconds(), WorldStart + 2.0);
    EXPECT_EQ(FPlatformTime::Seconds(), StartTime + 2.0);
    EXPECT_EQ(FApp::GetDeltaTime(), 0.25);

    // A step that does not divide the time: the last frame is shorter.
    EXPECT_EQ(AdvanceTime(1.0, 0.375), 3);
    EXPECT_EQ(World->GetTimeSeconds(), WorldStart + 3.0);
    EXPECT_EQ(FApp::GetDeltaTime(), 0.25);

    EXPECT_EQ(AdvanceTo(WorldStart + 4.0, 0.5), 2);
    EXPECT_EQ(World->GetTimeSeconds(), WorldStart + 4.0);
    EXPECT_EQ(GetLoop().GetFrameCount(), 13u);
    EXPECT_EQ(AdvanceTime(0.0), 0);
    EXPECT_EQ(AdvanceTime(-1.0), 0);
}

TEST_F(FEngineLoopTest, FrameRunsTasksTickersAndFrameEventsInOrder)
{
    std::vector<std::string> Order;
    const FDelegateHandle Begin = FCoreDelegates::OnBeginFrame.AddLambda([&] { Order.push_back("BeginFrame"); });
    const FDelegateHandle End = FCoreDelegates::OnEndFrame.AddLambda([&] { Order.push_back("EndFrame"); });
    AsyncTask(ENamedThreads::GameThread, [&] { Order.push_back("GameThreadTask"); });
    GetWorld()->GetTimerManager().SetTimerForNextTick([&] { Order.push_back("WorldTimer"); });
    const FTSTicker::FDelegateHandle Ticker = FTSTicker::GetCoreTicker().AddTicker("Test", 0.0f, [&](float) {
        Order.push_back("CoreTicker");
        return false;
    });
    Tick(0.1);
    FCoreDelegates::OnBeginFrame.Remove(Begin);
    FCoreDelegates::OnEndFrame.Remove(End);
    FTSTicker::RemoveTicker(Ticker);
    EXPECT_EQ(Order, (std::vector<std::string>{"BeginFrame", "GameThreadTask", "WorldTimer", "CoreTicker", "EndFrame"}));
}

TEST_F(FEngineLoopTest, FlushAsyncTasksDeliversThreadPoolResultsToTheGameThread)
{
    bool bDelivered = false;
    Async(EAsyncExecution::ThreadPool, [&bDelivered] { AsyncTask(ENamedThreads::GameThread, [&bDelivered] { bDelivered = true; }); });
    FlushAsyncTasks();
    EXPECT_TRUE(bDelivered);
}

TEST_F(FEngineLoopTest, RestartKeepsTheRootAndRaisesTheStartEvents)
{
    const std::string Marker = FPaths::Combine(FPaths::ProjectSavedDir(), "marker.txt");
    ASSERT_TRUE(FFileHelper::SaveStringToFile("kept", Marker));
    std::vector<std::string> Events;
    const FDelegateHandle PostInit = FCoreDelegates::OnPostEngineInit.AddLambda([&] { Events.push_back("PostEngineInit"); });
    const FDelegateHandle Actors = FWorldDelegates::OnWorldInitializedActors.AddLambda([&](const FWorldDelegates::FActorsInitializedParams& Params) {
        Events.push_back("ActorsInitialized " + Params.World->GetMapName());
    });
    RestartEngine();
    FCoreDelegates::OnPostEngineInit.Remove(PostInit);
    FWorldDelegates::OnWorldInitializedActors.Remove(Actors);
    EXPECT_EQ(Events, (std::vector<std::string>{"PostEngineInit", "ActorsInitialized Recinto"}));
    EXPECT_TRUE(FPaths::FileExists(Marker));
}

TEST_F(FEngineLoopTest, TheGlobalFrameCounterStepsOncePerTickAndGoesOnAcrossARestart)
{
    uint64_t SeenAtEndOfFrame = 0;
    const FDelegateHandle End = FCoreDelegates::OnEndFrame.AddLambda([&] { SeenAtEndOfFrame = GFrameCounter; });
    const uint64_t Before = GFrameCounter;
    AdvanceTime(0.5, 0.125);
    EXPECT_EQ(GFrameCounter, Before + 4);
    EXPECT_EQ(SeenAtEndOfFrame, Before + 4);
    FCoreDelegates::OnEndFrame.Remove(End);

    RestartEngine();
    EXPECT_EQ(GFrameCounter, Before + 4);
    EXPECT_EQ(GetLoop().GetFrameCount(), 0u);
    Tick(0.1);
    EXPECT_EQ(GFrameCounter, Before + 5);
}

TEST_F(FEngineLoopTest, ATerminationSignalRequestsTheExitOnceAndASecondOneIsTheSystems)
{
    for (const int Signal : {SIGINT, SIGTERM})
    {
        SCOPED_TRACE(Signal);
        RestartEngine();
        ASSERT_FALSE(FEngineLoop::IsEngineExitRequested());
        FEngineLoop::SetGracefulTerminationHandler();
        ASSERT_EQ(std::raise(Signal), 0);
        EXPECT_TRUE(FEngineLoop::IsEngineExitRequested());
        // The handler has stood down: the next signal would end the process.
        struct sigaction Current{};
        ASSERT_EQ(sigaction(Signal, nullptr, &Current), 0);
        EXPECT_EQ(Current.sa_handler, SIG_DFL);
    }
    // A new start forgets the request.
    RestartEngine();
    EXPECT_FALSE(FEngineLoop::IsEngineExitRequested());
}
