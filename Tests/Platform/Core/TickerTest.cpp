/*
 * Drives local FTSTicker objects by hand with chosen time steps and checks when callbacks run and
 * what elapsed time they get. A callback's return value decides whether it stays registered, and
 * its handle tells whether it is still live. Results go into locals captured by reference, so no
 * real clock or sleep is needed.
 */
#include "Core/Ticker.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
    struct FFire
    {
        int Tick;
        float Elapsed;
    };
}

TEST(Ticker, OneShotWithDelayFiresOnceWhenItsTimeIsReached)
{
    FTSTicker Ticker;
    std::vector<FFire> Fires;
    int TickIndex = 0;
    Ticker.AddTicker("once", 1.0f, [&](float Elapsed) {
        // TickIndex is captured by reference, so the loop counter tells which tick fired: 4 steps
        // of 0.25 add up to 1.0, hence tick 4.
        Fires.push_back({TickIndex, Elapsed});
        return false;
    });
    for (TickIndex = 1; TickIndex <= 6; ++TickIndex) Ticker.Tick(0.25f);
    ASSERT_EQ(Fires.size(), 1u);
    EXPECT_EQ(Fires[0].Tick, 4);
    EXPECT_FLOAT_EQ(Fires[0].Elapsed, 1.0f);
}

TEST(Ticker, RepeatingTickerFiresEveryDelayWithTheElapsedTime)
{
    FTSTicker Ticker;
    std::vector<FFire> Fires;
    int TickIndex = 0;
    const FTSTicker::FDelegateHandle Handle = Ticker.AddTicker("repeat", 1.0f, [&](float Elapsed) {
        Fires.push_back({TickIndex, Elapsed});
        return true;
    });
    // 0.375 s ticks: due at 1.0, fires at 1.125; due again at 2.125, fires at 2.25; ...
    for (TickIndex = 1; TickIndex <= 9; ++TickIndex) Ticker.Tick(0.375f);
    ASSERT_EQ(Fires.size(), 3u);
    // The next due time counts from the actual firing, so the third is due at 3.25 and fires at 9
    // x 0.375 = 3.375.
    const int ExpectedTicks[] = {3, 6, 9};
    for (size_t Index = 0; Index < Fires.size(); ++Index)
    {
        EXPECT_EQ(Fires[Index].Tick, ExpectedTicks[Index]);
        EXPECT_FLOAT_EQ(Fires[Index].Elapsed, 1.125f);
    }
    EXPECT_TRUE(Handle.IsValid());
    FTSTicker::RemoveTicker(Handle);
    EXPECT_FALSE(Handle.IsValid());
    Ticker.Tick(5.0f);
    EXPECT_EQ(Fires.size(), 3u);
}

TEST(Ticker, DelayZeroRunsOnTheNextTickNeverTheCurrentOne)
{
    FTSTicker Ticker;
    std::vector<std::string> Log;
    Ticker.AddTicker("every", 0.0f, [&](float Elapsed) {
        Log.push_back("every " + std::to_string(Elapsed));
        if (Log.size() == 1)
        {
            // Added while a tick is running, so it waits for the next one and gets that tick's
            // 0.25, not the 0.5 already under way.
            Ticker.AddTicker("deferred", 0.0f, [&](float Later) {
                Log.push_back("deferred " + std::to_string(Later));
                return false;
            });
        }
        // The log reaches four entries on the third tick, which returns false and ends the
        // repetition.
        return Log.size() < 4;
    });
    EXPECT_TRUE(Log.empty()); // adding never runs it
    Ticker.Tick(0.5f);
    EXPECT_EQ(Log, (std::vector<std::string>{"every 0.500000"}));
    Ticker.Tick(0.25f);
    Ticker.Tick(0.25f);
    EXPECT_EQ(Log, (std::vector<std::string>{"every 0.500000", "every 0.250000", "deferred 0.250000", "every 0.250000"}));
}

TEST(Ticker, CallbacksMayRemoveThemselvesAndOthers)
{
    FTSTicker Ticker;
    std::vector<std::string> Log;
    FTSTicker::FDelegateHandle Self;
    FTSTicker::FDelegateHandle Victim;
    // The handle is assigned after AddTicker returns, which is why the callback captures Self by
    // reference.
    Self = Ticker.AddTicker("self", 0.0f, [&](float) {
        Log.push_back("self");
        FTSTicker::RemoveTicker(Self);
        return true; // removal wins over the wish to continue
    });
    Ticker.AddTicker("killer", 0.0f, [&](float) {
        Log.push_back("killer");
        FTSTicker::RemoveTicker(Victim);
        return true;
    });
    // Registered behind the killer, so it is removed within the first tick before its turn comes.
    Victim = Ticker.AddTicker("victim", 0.0f, [&](float) {
        Log.push_back("victim");
        return true;
    });
    Ticker.Tick(0.1f);
    Ticker.Tick(0.1f);
    EXPECT_EQ(Log, (std::vector<std::string>{"self", "killer", "killer"}));
    EXPECT_FALSE(Self.IsValid());
    EXPECT_FALSE(Victim.IsValid());
    FTSTicker::RemoveTicker(Victim); // twice is harmless
}

TEST(Ticker, TickerWhoseOwnerIsGoneIsDroppedWithoutFiring)
{
    FTSTicker Ticker;
    auto Owner = std::make_shared<int>(0);
    // The lambda holds a raw pointer; capturing the shared_ptr itself would keep the owner alive
    // after Owner.reset().
    const FTSTicker::FDelegateHandle Handle = Ticker.AddTicker(FTickerDelegate::CreateSPLambda(Owner, [Count = Owner.get()](float) {
        ++*Count;
        return true;
    }));
    Ticker.Tick(0.1f);
    EXPECT_EQ(*Owner, 1);
    Owner.reset();
    EXPECT_FALSE(Handle.IsValid());
    Ticker.Tick(0.1f); // must not touch the dead owner (ASan)
    EXPECT_FALSE(Ticker.AddTicker(FTickerDelegate()).IsValid());
}

TEST(Ticker, BadTimesAreTakenAsZero)
{
    FTSTicker Ticker;
    int Fired = 0;
    Ticker.AddTicker("nan delay", std::numeric_limits<float>::quiet_NaN(), [&](float) { return ++Fired, true; });
    Ticker.Tick(-1.0f);
    // Neither step moves the clock, yet the ticker, its delay taken as zero, fires on both.
    Ticker.Tick(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Fired, 2);
    EXPECT_EQ(Ticker.GetCurrentTime(), 0.0);
}
