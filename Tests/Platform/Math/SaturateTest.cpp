/*
 * Checks conversions that clamp to the target type's limits instead of overflowing, with NaN
 * turned into 0. The cases crowd around the limits, where truncation and clamping meet and where a
 * double cannot hold the integer limit exactly.
 */
#include "Math/Saturate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // One above INT64_MAX, which has no exact double; converting that limit to double rounds up to
    // this value.
    constexpr double TwoPow63 = 9223372036854775808.0;

    // These run at compile time, so the conversions must stay constexpr, and a wrong result stops
    // the build.
    static_assert(Saturate::ToInt32(1e300) == INT32_MAX);
    static_assert(Saturate::ToUInt8(-3.0) == 0);
}

TEST(Saturate, DoubleToInt32ClampsTruncatesAndZeroesNaN)
{
    const struct
    {
        double In;
        int32_t Out;
    } Cases[] = {
        {0.0, 0},
        {1.9, 1},
        {-1.9, -1},
        {NaN, 0},
        {Inf, INT32_MAX},
        {-Inf, INT32_MIN},
        {1e300, INT32_MAX},
        {-1e300, INT32_MIN},
        {2147483647.0, INT32_MAX},
        {2147483647.9, INT32_MAX},
        {2147483648.0, INT32_MAX},
        {-2147483648.0, INT32_MIN},
        {-2147483648.9, INT32_MIN},
        {-2147483649.0, INT32_MIN},
    };
    for (const auto& Case : Cases)
    {
        // Fractions are cut towards zero, so 2147483647.9 reaches the limit by truncation and
        // 2147483648.0 by clamping.
        EXPECT_EQ(Saturate::ToInt32(Case.In), Case.Out) << Case.In;
    }
}

TEST(Saturate, OtherIntegerWidthsAtTheirBoundaries)
{
    EXPECT_EQ(Saturate::ToInt64(TwoPow63), INT64_MAX);
    EXPECT_EQ(Saturate::ToInt64(-TwoPow63), INT64_MIN);
    // The next double below 2^63 is 1024 smaller and still fits, so it must pass unchanged.
    EXPECT_EQ(Saturate::ToInt64(std::nextafter(TwoPow63, 0.0)), INT64_C(9223372036854774784));
    EXPECT_EQ(Saturate::ToInt64(-Inf), INT64_MIN);
    EXPECT_EQ(Saturate::ToInt64(NaN), 0);

    EXPECT_EQ(Saturate::ToUInt8(255.9), 255);
    EXPECT_EQ(Saturate::ToUInt8(256.0), 255);
    // -0.5 truncates to 0, while -1.0 gets there by clamping.
    EXPECT_EQ(Saturate::ToUInt8(-0.5), 0);
    EXPECT_EQ(Saturate::ToUInt8(-1.0), 0);
    EXPECT_EQ(Saturate::ToUInt8(NaN), 0);

    EXPECT_EQ(Saturate::ToUInt32(4294967295.5), UINT32_MAX);
    EXPECT_EQ(Saturate::ToUInt32(4294967296.0), UINT32_MAX);
    EXPECT_EQ(Saturate::ToUInt32(-1.0), 0u);
    EXPECT_EQ(Saturate::ToUInt64(1e300), UINT64_MAX);
    EXPECT_EQ(Saturate::ToUInt16(70000.0), 65535);
}

TEST(Saturate, IntegerNarrowingAndFloats)
{
    EXPECT_EQ(Saturate::Narrow<int32_t>(int64_t{1} << 40), INT32_MAX);
    EXPECT_EQ(Saturate::Narrow<int32_t>(-(int64_t{1} << 40)), INT32_MIN);
    EXPECT_EQ(Saturate::Narrow<uint8_t>(-5), 0);
    // Read as signed, UINT64_MAX would be -1, so the range check has to respect the source's
    // signedness.
    EXPECT_EQ(Saturate::Narrow<int32_t>(UINT64_MAX), INT32_MAX);
    EXPECT_EQ(Saturate::Narrow<int16_t>(1234), 1234);

    EXPECT_EQ(Saturate::FiniteOrZero(Inf), 0.0);
    EXPECT_EQ(Saturate::FiniteOrZero(NaN), 0.0);
    EXPECT_EQ(Saturate::FiniteOrZero(-2.5), -2.5);
    EXPECT_EQ(Saturate::FiniteOr(NaN, 7.0), 7.0);

    // Values too large for a float, infinity included, give the largest finite float of their
    // sign.
    EXPECT_EQ(Saturate::ToFloat(1e300), std::numeric_limits<float>::max());
    EXPECT_EQ(Saturate::ToFloat(-Inf), std::numeric_limits<float>::lowest());
    EXPECT_EQ(Saturate::ToFloat(NaN), 0.0f);
    EXPECT_EQ(Saturate::ToFloat(1.5), 1.5f);
}
