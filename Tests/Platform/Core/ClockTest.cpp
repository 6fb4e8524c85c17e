/*
 * Checks that the manual clock stands still until it is advanced and that the real clock takes
 * over again afterwards. The choice of clock is static state shared by the whole process, so the
 * fixture puts the real one back after each test.
 */
#include "Core/App.h"
#include "Core/Clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
    class ClockTest : public ::testing::Test
    {
    protected:
        void TearDown() override { FEngineClock::UseReal(); }
    };
}

TEST_F(ClockTest, ManualClockMovesOnlyWhenAdvanced)
{
    // Set to a value other than zero first, so the zero read below shows that UseManual resets it.
    FApp::SetDeltaTime(0.5);
    FEngineClock::UseManual(100.0);
    EXPECT_TRUE(FEngineClock::IsManual());
    EXPECT_EQ(FPlatformTime::Seconds(), 100.0);
    EXPECT_EQ(FApp::GetCurrentTime(), 100.0);
    EXPECT_EQ(FApp::GetLastTime(), 100.0);
    EXPECT_EQ(FApp::GetDeltaTime(), 0.0);

    const uint64_t Before = FPlatformTime::Cycles64();
    EXPECT_EQ(FPlatformTime::Seconds(), 100.0);
    FEngineClock::Advance(0.25);
    // Negative, NaN and infinite steps are ignored, which leaves 100.0 + 0.25.
    FEngineClock::Advance(-5.0);
    FEngineClock::Advance(std::numeric_limits<double>::quiet_NaN());
    FEngineClock::Advance(std::numeric_limits<double>::infinity());
    EXPECT_EQ(FPlatformTime::Seconds(), 100.25);
    EXPECT_NEAR(FPlatformTime::ToSeconds64(FPlatformTime::Cycles64() - Before), 0.25, 1e-6);
    // The frame times are the engine loop's to set.
    EXPECT_EQ(FApp::GetCurrentTime(), 100.0);
}

TEST_F(ClockTest, RealClockIsMonotonic)
{
    // Set far ahead of the real clock, so a reading below 1e12 shows that no manual time is left.
    FEngineClock::UseManual(1e12);
    FEngineClock::UseReal();
    EXPECT_FALSE(FEngineClock::IsManual());
    const double First = FPlatformTime::Seconds();
    const uint64_t FirstCycles = FPlatformTime::Cycles64();
    EXPECT_LT(First, 1e12);
    EXPECT_GE(FPlatformTime::Seconds(), First);
    EXPECT_GE(FPlatformTime::Cycles64(), FirstCycles);
    EXPECT_GT(FPlatformTime::GetSecondsPerCycle64(), 0.0);
}
