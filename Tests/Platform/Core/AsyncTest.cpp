/*
 * Checks how work moves between the pool and the game thread, and how the events and locks behind
 * it behave. Pool work runs by itself, while game-thread work sits in a queue until this thread
 * processes or flushes it, so the tests look at the state both before and after that step. Events
 * and joins fix the order, not sleeps.
 */
#include "Core/Async.h"
#include "Core/Synchronization.h"
#include "Core/ThreadPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace
{
    // Bounds for waiting on real threads: generous, never part of what is checked.
    constexpr double GenerousSeconds = 30.0;

    // Flushing on both sides keeps work queued by one test from running inside the next and
    // upsetting its counts.
    class AsyncTest : public ::testing::Test
    {
    protected:
        void SetUp() override { FlushAsyncTasks(); }
        void TearDown() override { FlushAsyncTasks(); }
    };
}

TEST_F(AsyncTest, PoolWorkRunsOffTheGameThreadAndDeliversItsResult)
{
    EXPECT_TRUE(IsInGameThread());
    EXPECT_GE(GetGlobalThreadPool().GetNumThreads(), 2);

    TFuture<bool> InGameThread = Async(EAsyncExecution::ThreadPool, [] { return IsInGameThread(); });
    TFuture<std::string> Text = Async(EAsyncExecution::TaskGraph, [] { return std::string("done"); });
    ASSERT_TRUE(InGameThread.WaitFor(GenerousSeconds));
    EXPECT_FALSE(InGameThread.Get());
    EXPECT_EQ(Text.Get(), "done");
    EXPECT_TRUE(Text.IsReady());
}

TEST_F(AsyncTest, FutureIsNotReadyUntilTheWorkEnds)
{
    // The work blocks on this event, so the future cannot be ready before the trigger, however the
    // threads are scheduled. The checks in between are EXPECT, not ASSERT, because leaving early
    // would skip the trigger and keep the worker waiting.
    FEvent Release;
    TFuture<int> Result = Async(EAsyncExecution::ThreadPool, [&Release] {
        Release.Wait();
        return 42;
    });
    EXPECT_TRUE(Result.IsValid());
    EXPECT_FALSE(Result.IsReady());
    Release.Trigger();
    Result.Wait();
    EXPECT_TRUE(Result.IsReady());
    EXPECT_EQ(Result.Get(), 42);
    EXPECT_FALSE(TFuture<int>().IsReady());
}

TEST_F(AsyncTest, GameThreadWorkWaitsForTheLoopToProcessIt)
{
    std::vector<std::string> Log;
    std::atomic<bool> bRanOnGameThread{false};
    AsyncTask(ENamedThreads::GameThread, [&] {
        Log.push_back("first");
        bRanOnGameThread = IsInGameThread();
        AsyncTask(ENamedThreads::GameThread, [&] { Log.push_back("queued by a task"); });
    });
    TFuture<int> Main = Async(EAsyncExecution::TaskGraphMainThread, [&] {
        Log.push_back("main-thread async");
        return 1;
    });
    EXPECT_TRUE(Log.empty());
    EXPECT_FALSE(Main.IsReady());

    // Returns the number of tasks run. The task queued by "first" during this call is not among
    // them; it waits for the next call, hence 2 and then 1.
    EXPECT_EQ(FTaskGraph::ProcessGameThreadTasks(), 2);
    EXPECT_EQ(Log, (std::vector<std::string>{"first", "main-thread async"}));
    EXPECT_TRUE(bRanOnGameThread);
    EXPECT_EQ(Main.Get(), 1);

    EXPECT_EQ(FTaskGraph::ProcessGameThreadTasks(), 1);
    EXPECT_EQ(Log.back(), "queued by a task");
}

TEST_F(AsyncTest, PoolResultsReachTheGameThreadOnlyWhenFlushed)
{
    std::vector<int> Delivered;
    std::atomic<int> PoolDone{0};
    for (int Index = 0; Index < 8; ++Index)
    {
        AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask, [&Delivered, &PoolDone, Index] {
            const bool bGame = IsInGameThread();
            AsyncTask(ENamedThreads::GameThread, [&Delivered, Index, bGame] {
                if (!bGame && IsInGameThread()) Delivered.push_back(Index);
            });
            // Counted after the game-thread task is queued, so a count of 8 means all eight
            // deliveries are already waiting.
            ++PoolDone;
        });
    }
    GetGlobalThreadPool().WaitUntilIdle();
    EXPECT_EQ(PoolDone, 8);
    EXPECT_TRUE(Delivered.empty());
    FlushAsyncTasks();
    // Pool threads may queue their deliveries in any order, so only the set of indices is checked.
    std::sort(Delivered.begin(), Delivered.end());
    EXPECT_EQ(Delivered, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(AsyncTest, OtherThreadsCannotProcessGameThreadWorkNorWaitForTheirOwnPool)
{
    int Ran = 0;
    AsyncTask(ENamedThreads::GameThread, [&Ran] { ++Ran; });
    // Starts at -1 so that the 0 checked below can only come from the call on the other thread.
    int ProcessedElsewhere = -1;
    std::thread Other([&ProcessedElsewhere] { ProcessedElsewhere = FTaskGraph::ProcessGameThreadTasks(); });
    Other.join();
    EXPECT_EQ(ProcessedElsewhere, 0);
    EXPECT_EQ(Ran, 0);

    // The calling worker is itself busy, so its pool cannot become idle during the call; the
    // result is false instead of an endless wait.
    TFuture<bool> Waited = Async(EAsyncExecution::ThreadPool, [] { return GetGlobalThreadPool().WaitUntilIdle(); });
    EXPECT_FALSE(Waited.Get());
}

TEST(Synchronization, AutoResetEventReleasesOneWaitPerTrigger)
{
    FEvent Event;
    EXPECT_FALSE(Event.Wait(0.0));
    Event.Trigger();
    EXPECT_TRUE(Event.Wait(0.0));
    EXPECT_FALSE(Event.Wait(0.0));

    // With true the event stays triggered through any number of waits until Reset. That is why the
    // infinite wait below returns.
    FEvent Manual(true);
    Manual.Trigger();
    EXPECT_TRUE(Manual.Wait(0.0));
    EXPECT_TRUE(Manual.Wait(std::numeric_limits<double>::infinity()));
    Manual.Reset();
    EXPECT_FALSE(Manual.Wait(0.0));

    FCriticalSection Section;
    FScopeLock Outer(&Section);
    FScopeLock Inner(&Section); // recursive
}
