/*
 * Checks dates and time spans held as a count of ticks, from calendar parts through Unix time and
 * formatting to arithmetic. Invalid dates become MinValue, and results out of range stop at the
 * nearest limit instead of wrapping, so callers get a defined value in both cases.
 */
#include "Core/DateTime.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

TEST(DateTime, ComponentsRoundTripThroughTicks)
{
    struct Case { int Y, M, D, H, Min, S, Ms; };
    // Covers the first and last dates, a leap day in a century year that has one, and the end of a
    // leap year.
    const Case Cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 0},
        {2000, 2, 29, 12, 30, 15, 500},
        {2024, 12, 31, 23, 59, 59, 999},
        {9999, 12, 31, 23, 59, 59, 999},
    };
    for (const Case& C : Cases)
    {
        const FDateTime Date(C.Y, C.M, C.D, C.H, C.Min, C.S, C.Ms);
        EXPECT_EQ(Date.GetYear(), C.Y);
        EXPECT_EQ(Date.GetMonth(), C.M);
        EXPECT_EQ(Date.GetDay(), C.D);
        EXPECT_EQ(Date.GetHour(), C.H);
        EXPECT_EQ(Date.GetMinute(), C.Min);
        EXPECT_EQ(Date.GetSecond(), C.S);
        EXPECT_EQ(Date.GetMillisecond(), C.Ms);
    }
    EXPECT_EQ(FDateTime(1970, 1, 1).GetTicks(), FDateTime::UnixEpochTicks);
    EXPECT_EQ(FDateTime(2001, 2, 29), FDateTime::MinValue()) << "not a leap year";
    EXPECT_EQ(FDateTime(2024, 13, 1), FDateTime::MinValue());
    EXPECT_EQ(FDateTime(2024, 5, 1).GetDayOfWeek(), EDayOfWeek::Wednesday);
    // 2024 is a leap year, so its last day is number 366.
    EXPECT_EQ(FDateTime(2024, 12, 31).GetDayOfYear(), 366);
}

TEST(DateTime, UnixTimestampsAndUtcNow)
{
    EXPECT_EQ(FDateTime::FromUnixTimestamp(0).GetTicks(), FDateTime::UnixEpochTicks);
    EXPECT_EQ(FDateTime::FromUnixTimestamp(1714567530), FDateTime(2024, 5, 1, 12, 45, 30));
    EXPECT_EQ(FDateTime::FromUnixTimestamp(-1), FDateTime(1969, 12, 31, 23, 59, 59));
    // Rounds down, not towards zero: half a second before 1970 is -0.5 and gives -1. Cutting it to
    // 0 would place it after the epoch.
    EXPECT_EQ((FDateTime(1969, 12, 31, 23, 59, 59, 500)).ToUnixTimestamp(), -1);
    EXPECT_EQ(FDateTime::FromUnixTimestamp(INT64_MAX), FDateTime::MaxValue());
    EXPECT_EQ(FDateTime::FromUnixTimestamp(INT64_MIN), FDateTime::MinValue());
    // Two seconds allow for the clock moving on between the two reads.
    EXPECT_NEAR(double(FDateTime::UtcNow().ToUnixTimestamp()), double(time(nullptr)), 2.0) << "UTC, not local time";
}

TEST(DateTime, FormatsWithTheEngineSpecifiers)
{
    const FDateTime Date(2024, 3, 5, 14, 7, 9, 42);
    EXPECT_EQ(Date.ToIso8601(), "2024-03-05T14:07:09.042Z");
    EXPECT_EQ(Date.ToString(), "2024.03.05-14.07.09");
    // %j is the day of the year with three digits: 31 + 29 + 5 = 65. %w counts from Sunday as 0,
    // so Tuesday is 2.
    EXPECT_EQ(Date.ToString("%a %A %b %B %e %j %y %w"), "Tue Tuesday Mar March 5 065 24 2");
    EXPECT_EQ(Date.ToString("%I:%M %p / %l"), "02:07 PM / 2");
    // Hour 0 shows as 12 on the twelve-hour clock.
    EXPECT_EQ(FDateTime(2024, 3, 5, 0, 0).ToString("%I %p"), "12 AM");
    // "%%" gives one percent sign, the unknown "%q" loses its sign and keeps the letter, and a "%"
    // at the very end stays.
    EXPECT_EQ(Date.ToString("100%% %q%"), "100% q%");
}

TEST(DateTime, SpansAndSaturation)
{
    // A tick is 100 nanoseconds: 86,400 seconds times 10,000,000.
    EXPECT_EQ(FTimespan::FromDays(1).GetTicks(), 864'000'000'000);
    const FTimespan Age = FDateTime(2024, 1, 15, 12) - FDateTime(2024, 1, 1);
    EXPECT_DOUBLE_EQ(Age.GetTotalDays(), 14.5);
    EXPECT_DOUBLE_EQ(Age.GetTotalSeconds(), 14.5 * 86400);
    EXPECT_LT((FDateTime(2024, 1, 1) - FDateTime(2024, 1, 2)).GetTotalDays(), 0.0);
    EXPECT_EQ(FDateTime(2024, 1, 1) + FTimespan::FromHours(36), FDateTime(2024, 1, 2, 12));

    EXPECT_EQ(FDateTime::MaxValue() + FTimespan::FromDays(1), FDateTime::MaxValue());
    EXPECT_EQ(FDateTime::MinValue() - FTimespan::FromSeconds(1), FDateTime::MinValue());
    // NaN has no nearest limit, so it becomes zero, while huge and infinite values stop at the
    // ends of the range.
    EXPECT_EQ(FTimespan::FromSeconds(NAN).GetTicks(), 0);
    EXPECT_EQ(FTimespan::FromSeconds(1e300).GetTicks(), INT64_MAX);
    EXPECT_EQ(FTimespan::FromSeconds(-INFINITY).GetTicks(), INT64_MIN);
    EXPECT_EQ((FTimespan(INT64_MAX) + FTimespan(1)).GetTicks(), INT64_MAX);
    // The positive counterpart of INT64_MIN does not fit in 64 bits, so the result stops one below
    // it.
    EXPECT_EQ((-FTimespan(INT64_MIN)).GetTicks(), INT64_MAX);
}
