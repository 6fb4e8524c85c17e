/*
 * Checks timers, first on a bare manager advanced by hand, then on a world's manager driven by the
 * engine loop. A timer is set through a handle, which later queries, pauses, replaces or clears
 * it; callbacks count their calls or log a word. The cases cover due times, long frames, timers
 * changed from inside callbacks, dead target objects and a paused world. Most steps are binary
 * fractions such as 0.25, so sums land exactly on a due time.
 */
#include "EngineTestTypes.h"

#include "Core/Ticker.h"
#include "Engine/TimerManager.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/ObjectGlobals.h"

#include <cmath>
#include <limits>

TEST(TimerManager, TimersFireByRateLoopAndFirstDelay)
{
    struct FCase
    {
        const char* What;
        float Rate;
        bool bLoop;
        // A negative value makes the first call wait one full rate; zero makes it due on the next
        // tick, even one of zero seconds.
        float FirstDelay;
        bool bMaxOncePerFrame;
        // Both lists need the same length, since one index walks them. The calls are running
        // totals, not calls per frame.
        std::vector<double> Frames;
        std::vector<int> CallsAfterEachFrame;
    };
    // In the catch-up case the clock reads 0.25, 1.75 and 2.25: the second frame passes 0.5, 1.0
    // and 1.5 for three calls, the third passes 2.0 for a fourth. With one call per frame the same
    // clock gives 0, 1 and 2. A first delay of 0.25 at rate 1.0 is due at 0.25, then at 1.25.
    const FCase Cases[] = {
        {"one-shot fires once when due", 1.0f, false, -1.0f, false, {0.5, 0.5, 0.5, 5.0}, {0, 1, 1, 1}},
        {"first delay 0 fires on the next tick", 1.0f, false, 0.0f, false, {0.0, 0.5}, {1, 1}},
        {"first delay replaces the rate once", 1.0f, true, 0.25f, false, {0.25, 0.5, 0.5}, {1, 1, 2}},
        {"looping fires every rate", 0.5f, true, -1.0f, false, {0.5, 0.5, 0.25, 0.25}, {1, 2, 2, 3}},
        {"a long frame catches up", 0.5f, true, -1.0f, false, {0.25, 1.5, 0.5}, {0, 3, 4}},
        {"at most once per frame", 0.5f, true, -1.0f, true, {0.25, 1.5, 0.5}, {0, 1, 2}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        FTimerManager Timers;
        FTimerHandle Handle;
        int Calls = 0;
        Timers.SetTimer(Handle, FTimerDelegate::CreateLambda([&Calls] { ++Calls; }), Case.Rate,
                        FTimerManagerTimerParameters{Case.bLoop, Case.bMaxOncePerFrame, Case.FirstDelay});
        ASSERT_TRUE(Handle.IsValid());
        for (size_t Frame = 0; Frame < Case.Frames.size(); ++Frame)
        {
            Timers.Tick(Case.Frames[Frame]);
            EXPECT_EQ(Calls, Case.CallsAfterEachFrame[Frame]) << "after frame " << Frame;
        }
        // A one-shot timer is gone once it has fired; a looping one stays until cleared.
        EXPECT_EQ(Timers.TimerExists(Handle), Case.bLoop);
    }
}

TEST(TimerManager, HandlesQueriesAndClearing)
{
    FTimerManager Timers;
    FTimerHandle Handle;
    int Calls = 0;
    Timers.SetTimer(Handle, [&Calls] { ++Calls; }, 2.0f, true);
    Timers.Tick(0.5);
    EXPECT_TRUE(Timers.IsTimerActive(Handle));
    EXPECT_FLOAT_EQ(Timers.GetTimerRate(Handle), 2.0f);
    EXPECT_FLOAT_EQ(Timers.GetTimerElapsed(Handle), 0.5f);
    EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 1.5f);

    // Paused time does not count.
    Timers.PauseTimer(Handle);
    Timers.Tick(10.0);
    EXPECT_TRUE(Timers.IsTimerPaused(Handle));
    EXPECT_FALSE(Timers.IsTimerActive(Handle));
    EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 1.5f);
    Timers.UnPauseTimer(Handle);
    // The 1.5 s left before the pause are used up exactly, so the ten paused seconds added
    // nothing.
    Timers.Tick(1.5);
    EXPECT_EQ(Calls, 1);

    // Setting a valid handle again replaces its timer; clearing invalidates it.
    const FTimerHandle Old = Handle;
    Timers.SetTimer(Handle, [&Calls] { Calls += 100; }, 1.0f, false);
    EXPECT_FALSE(Timers.TimerExists(Old));
    Timers.ClearTimer(Handle);
    EXPECT_FALSE(Handle.IsValid());
    Timers.Tick(5.0);
    // Had the replacement fired, the count would be 101.
    EXPECT_EQ(Calls, 1);
    // With no timer behind the handle, the remaining time is -1.
    EXPECT_EQ(Timers.GetTimerRemaining(Handle), -1.0f);

    // A rate of zero, below or not finite sets nothing.
    for (float Rate : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        Timers.SetTimer(Handle, [&Calls] { ++Calls; }, Rate, false);
        EXPECT_FALSE(Handle.IsValid()) << Rate;
    }
    EXPECT_EQ(Timers.NumTimers(), 0);
}

TEST(TimerManager, CallbacksThatSetOrClearTimers)
{
    FTimerManager Timers;
    std::vector<std::string> Calls;
    FTimerHandle Restarted;
    // Restarting its own handle from the callback: the new timer waits for later ticks.
    Timers.SetTimer(Restarted, [&] {
        Calls.push_back("restart");
        Timers.SetTimer(Restarted, [&] { Calls.push_back("restarted"); }, 1.0f, false);
    }, 1.0f, false);
    FTimerHandle Stopper;
    // Due four times within the one second tick below, but clearing itself in the first call also
    // cancels the catch-up calls.
    Timers.SetTimer(Stopper, [&] {
        Calls.push_back("stop");
        Timers.ClearTimer(Stopper);
    }, 0.25f, true);
    FTimerHandle Spawned;
    Timers.SetTimer(Spawned, [&] {
        Calls.push_back("spawn");
        Timers.SetTimerForNextTick([&] { Calls.push_back("next tick"); });
    }, 0.5f, false);

    Timers.Tick(1.0);
    // Calls follow due time, 0.25, 0.5 and 1.0, not the order in which the timers were set.
    EXPECT_EQ(Calls, (std::vector<std::string>{"stop", "spawn", "restart"}));
    // The next-tick timer was set during a tick and did not run in it; a tick of zero length is
    // enough to fire it.
    Timers.Tick(0.0);
    EXPECT_EQ(Calls.back(), "next tick");
    // The replacement was set when the clock stood at 1.0, so it is due at 2.0.
    Timers.Tick(1.0);
    EXPECT_EQ(Calls.back(), "restarted");
    EXPECT_EQ(Timers.NumTimers(), 0);
}

TEST(TimerManager, TimerOfADeadObjectIsDroppedWithoutACall)
{
    FTimerManager Timers;
    ARecordingActor* Actor = NewObject<ARecordingActor>();
    FTimerHandle Method, Lambda;
    Timers.SetTimer(Method, Actor, &ARecordingActor::Destroyed, 1.0f, false);
    Timers.SetTimer(Lambda, FTimerDelegate::CreateWeakLambda(Actor, [&] { ADD_FAILURE() << "called after its object died"; }), 1.0f, false);
    // Marking is enough: the tick below comes before any collection and must already treat the
    // target as dead.
    Actor->MarkAsGarbage();
    // Emptied after the marking, so an entry found later can only come from the tick.
    Journal().clear();
    Timers.Tick(2.0);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(Timers.NumTimers(), 0);
    CollectGarbage();
}

namespace
{
    class FWorldTimerTest : public FEngineTest
    {
    };
}

TEST_F(FWorldTimerTest, WorldTimersAndCoreTickersRunWithTheEngineLoop)
{
    UWorld* World = GetWorld();
    int OneShot = 0, Looping = 0, NextTick = 0, Ticker = 0;
    FTimerHandle OneShotHandle, LoopHandle;
    World->GetTimerManager().SetTimer(OneShotHandle, [&] { ++OneShot; }, 1.0f, false);
    World->GetTimerManager().SetTimer(LoopHandle, [&] { ++Looping; }, 0.25f, true);
    // Sets the same handle a second time; the count of 1 further down shows that the first timer
    // was replaced and did not fire too.
    World->GetTimerManager().SetTimer(OneShotHandle, [&] { ++OneShot; }, 1.0f, false);
    FTimerHandle Immediate;
    World->GetTimerManager().SetTimer(Immediate, [&] { ++NextTick; }, 5.0f, false, 0.0f);
    // Returning false removes the ticker after its first call, so its count stays at 1.
    FTSTicker::GetCoreTicker().AddTicker("OnceNextTick", 0.0f, [&](float) {
        ++Ticker;
        return false;
    });

    Tick(0.0);
    EXPECT_EQ(NextTick, 1) << "first delay 0 fires on the next tick";
    EXPECT_EQ(Ticker, 1) << "a one-shot ticker with delay 0 fires on the next tick";
    // Stops just short of 1.0: the loop has passed 0.25, 0.5 and 0.75, and the one-shot is not due
    // yet.
    AdvanceTime(0.9375);
    EXPECT_EQ(OneShot, 0);
    EXPECT_EQ(Looping, 3);
    // Brings the time to exactly 1.0, when the one-shot and the fourth loop are both due.
    AdvanceTime(0.0625);
    EXPECT_EQ(OneShot, 1);
    EXPECT_EQ(Looping, 4);
    AdvanceTime(2.0);
    EXPECT_EQ(OneShot, 1);
    // Two more seconds at a rate of 0.25 add eight calls to the four.
    EXPECT_EQ(Looping, 12);
    EXPECT_EQ(Ticker, 1);

    // Paused, game time and its timers stop; real time goes on.
    const double Game = World->GetTimeSeconds();
    const double Real = World->GetRealTimeSeconds();
    World->SetPaused(true);
    // Unpaused, this second would add four loop calls.
    AdvanceTime(1.0);
    EXPECT_EQ(World->GetTimeSeconds(), Game);
    EXPECT_EQ(World->GetRealTimeSeconds(), Real + 1.0);
    EXPECT_EQ(Looping, 12);
}
