/*
 * Pins the scalar math functions to worked values, mostly by walking tables of inputs and expected
 * results, with extra checks for NaN, infinity and values beyond the integer range. The random
 * tests compare repeated sequences from one seed, on separate streams and on the global generator.
 * The noise test sweeps an interval and tracks the previous sample and the extremes.
 */
#include "Math/MathUtility.h"
#include "Math/RandomStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

TEST(FMath, FmodKeepsTheSignOfXAndGivesZeroForATinyDivisor)
{
    const struct
    {
        double X, Y, Expected;
    } Cases[] = {
        {7.5, 2.0, 1.5},
        {-7.5, 2.0, -1.5},
        {7.5, -2.0, 1.5},
        {-7.5, -2.0, -1.5},
        {4.0, 2.0, 0.0},
        {5.0, 1e-9, 0.0},
        {5.0, 0.0, 0.0},
        {-370.0, 360.0, -10.0},
    };
    for (const auto& Case : Cases)
    {
        const double R = FMath::Fmod(Case.X, Case.Y);
        EXPECT_DOUBLE_EQ(R, Case.Expected) << Case.X << " mod " << Case.Y;
        // With Y = 0 the strict bound would read 0 < 0 and fail, so the tiny divisors are checked
        // for their zero result alone.
        if (std::fabs(Case.Y) > 1e-8)
        {
            EXPECT_LT(std::fabs(R), std::fabs(Case.Y));
        }
    }
}

TEST(FMath, RoundingRulesAndSaturation)
{
    const struct
    {
        double In;
        // Ties go towards plus infinity: 2.5 gives 3, but -2.5 gives -2.
        int32_t HalfUp;
        // Ties go away from zero, so -2.5 gives -3. Only negative ties tell this rule from HalfUp.
        double HalfFromZero;
        int32_t Floor, Ceil, Trunc;
    } Cases[] = {
        {-0.5, 0, -1.0, -1, 0, 0},
        {0.5, 1, 1.0, 0, 1, 0},
        {1.5, 2, 2.0, 1, 2, 1},
        {-1.5, -1, -2.0, -2, -1, -1},
        {2.5, 3, 3.0, 2, 3, 2},
        {-2.5, -2, -3.0, -3, -2, -2},
        {-2.6, -3, -3.0, -3, -2, -2},
        {0.49, 0, 0.0, 0, 1, 0},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(FMath::RoundToInt(Case.In), Case.HalfUp) << Case.In;
        EXPECT_EQ(FMath::RoundHalfFromZero(Case.In), Case.HalfFromZero) << Case.In;
        EXPECT_EQ(FMath::FloorToInt(Case.In), Case.Floor) << Case.In;
        EXPECT_EQ(FMath::CeilToInt(Case.In), Case.Ceil) << Case.In;
        EXPECT_EQ(FMath::TruncToInt(Case.In), Case.Trunc) << Case.In;
    }
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    // Out-of-range values stop at the nearest integer limit and NaN becomes 0. A plain cast would
    // be undefined behaviour for these inputs.
    EXPECT_EQ(FMath::RoundToInt(1e300), INT32_MAX);
    EXPECT_EQ(FMath::RoundToInt(-1e300), INT32_MIN);
    EXPECT_EQ(FMath::RoundToInt(NaN), 0);
    EXPECT_EQ(FMath::FloorToInt(std::numeric_limits<double>::infinity()), INT32_MAX);
    EXPECT_EQ(FMath::RoundToInt64(1e300), INT64_MAX);
    // The argument is 50000.5, a tie that rounds up to 50001; the negative tie below also moves
    // up, to -12345.
    EXPECT_EQ(FMath::RoundToInt64(0.5 * 100000.0 + 0.5), 50001);
    EXPECT_EQ(FMath::RoundToInt64(-12345.5), -12345);
}

TEST(FMath, AnglesUnwindIntoTheHalfOpenRange)
{
    // The range is (-180, 180]: -180 and 540 both come back as 180, and 190 becomes 190 - 360 =
    // -170.
    const struct
    {
        double In, Out;
    } Cases[] = {
        {0.0, 0.0},     {180.0, 180.0}, {-180.0, 180.0}, {540.0, 180.0}, {190.0, -170.0},
        {-190.0, 170.0}, {359.5, -0.5}, {765.0, 45.0},   {260.0, -100.0}, {-270.0, 90.0},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_DOUBLE_EQ(FMath::UnwindDegrees(Case.In), Case.Out) << Case.In;
        // At a half turn the radian value may land an ulp either side of PI.
        if (std::fabs(Case.Out) == 180.0) continue;
        EXPECT_NEAR(FMath::UnwindRadians(FMath::DegreesToRadians(Case.In)), FMath::DegreesToRadians(Case.Out), 1e-12)
            << Case.In;
    }
    // An infinite angle has no remainder within a turn, so the result is NaN rather than a made-up
    // angle.
    EXPECT_TRUE(std::isnan(FMath::UnwindDegrees(std::numeric_limits<double>::infinity())));

    // The plain difference is -170 - 170 = -340, which unwinds to +20, the short way across the
    // half turn.
    EXPECT_DOUBLE_EQ(FMath::FindDeltaAngleDegrees(170.0, -170.0), 20.0);
    EXPECT_DOUBLE_EQ(FMath::FindDeltaAngleDegrees(-170.0, 170.0), -20.0);
    EXPECT_DOUBLE_EQ(FMath::FindDeltaAngleDegrees(0.0, 180.0), 180.0);

    // The arc from 350 to 10 degrees wraps through zero.
    EXPECT_DOUBLE_EQ(FMath::ClampAngle(5.0, 350.0, 10.0), 5.0);
    // 30 lies 20 degrees past the end at 10 and 40 past the one at 350, so the nearer end wins.
    EXPECT_DOUBLE_EQ(FMath::ClampAngle(30.0, 350.0, 10.0), 10.0);
    // -30 is 330, which is 20 short of 350. The limit comes back unwound, as -10 instead of 350.
    EXPECT_DOUBLE_EQ(FMath::ClampAngle(-30.0, 350.0, 10.0), -10.0);
    EXPECT_DOUBLE_EQ(FMath::ClampAngle(100.0, -45.0, 45.0), 45.0);
}

TEST(FMath, ScalarHelpers)
{
    EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
    EXPECT_EQ(FMath::Clamp(-1.0, 0.0, 3.0), 0.0);
    EXPECT_EQ(FMath::Sign(-2.5), -1.0);
    EXPECT_EQ(FMath::Sign(0), 0);
    EXPECT_DOUBLE_EQ(FMath::Lerp(10.0, 20.0, 0.25), 12.5);
    // These two lines bracket the default tolerance between 1e-9 and 1e-7.
    EXPECT_TRUE(FMath::IsNearlyEqual(1.0, 1.0 + 1e-9));
    EXPECT_FALSE(FMath::IsNearlyEqual(1.0, 1.0 + 1e-7));
    // Rounding can push a cosine just outside [-1, 1], where std::acos returns NaN; the argument
    // is clamped first.
    EXPECT_EQ(FMath::Acos(1.0000001), 0.0);
    EXPECT_DOUBLE_EQ(FMath::Acos(-1.0000001), UE_PI);
    EXPECT_DOUBLE_EQ(FMath::GridSnap(17.0, 5.0), 15.0);
    // 17.5 / 5 = 3.5 is a tie and snaps up to 4 * 5 = 20, while -17 / 5 = -3.4 snaps to -15. A
    // grid of 0 leaves the value as it is.
    EXPECT_DOUBLE_EQ(FMath::GridSnap(17.5, 5.0), 20.0);
    EXPECT_DOUBLE_EQ(FMath::GridSnap(-17.0, 5.0), -15.0);
    EXPECT_DOUBLE_EQ(FMath::GridSnap(17.3, 0.0), 17.3);
    // 2.5 is a quarter of the input range, giving 100 + 0.25 * 100 = 125. An input of 50 stops at
    // the output end.
    EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueClamped(0.0, 10.0, 100.0, 200.0, 2.5), 125.0);
    EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueClamped(0.0, 10.0, 100.0, 200.0, 50.0), 200.0);
    // The step is the remaining distance times DeltaTime * Speed: 10 * 0.1 * 5 = 5. Below, the
    // factor is 1 * 5 and is capped at 1, so the value lands on the target without overshooting.
    EXPECT_DOUBLE_EQ(FMath::FInterpTo(0.0, 10.0, 0.1, 5.0), 5.0);
    EXPECT_DOUBLE_EQ(FMath::FInterpTo(0.0, 10.0, 1.0, 5.0), 10.0);
}

TEST(FRandomStream, SequenceDependsOnlyOnTheSeed)
{
    FRandomStream Stream(0);
    // The stream's linear congruential step from seed 0.
    EXPECT_EQ(Stream.GetUnsignedInt(), 907633515u);
    EXPECT_EQ(Stream.GetUnsignedInt(), 2641306770u);
    // The third draw is read as a fraction: shifting out 9 bits leaves 23, and dividing by 8388608
    // = 2^23 keeps the result in [0, 1).
    EXPECT_DOUBLE_EQ(Stream.GetFraction(), (4111285669u >> 9) / 8388608.0);

    FRandomStream A(1234), B(1234);
    std::vector<double> First;
    for (int I = 0; I < 100; ++I)
    {
        const double F = A.FRand();
        EXPECT_GE(F, 0.0);
        EXPECT_LT(F, 1.0);
        // B must draw exactly once per pass to stay in step with A.
        EXPECT_EQ(F, B.FRand());
        First.push_back(F);
    }
    // Reset goes back to the initial seed, so the first fraction repeats after a hundred draws.
    A.Reset();
    EXPECT_EQ(A.FRand(), First[0]);

    for (int I = 0; I < 200; ++I)
    {
        const int32_t Small = A.RandRange(-3, 3);
        EXPECT_GE(Small, -3);
        EXPECT_LE(Small, 3);
        // The full range holds 2^32 values, one more than a uint32_t can count. The call exercises
        // that width and its result is not compared.
        A.RandRange(INT32_MIN, INT32_MAX);
        EXPECT_EQ(A.RandHelper(0), 0);
    }
    // An inverted range yields its first argument.
    EXPECT_EQ(A.RandRange(5, 2), 5);
}

TEST(FMath, GlobalRandomIsReproducibleAfterRandInit)
{
    FMath::RandInit(42);
    const int32_t R1 = FMath::Rand();
    const double F1 = FMath::FRand();
    const int32_t I1 = FMath::RandRange(10, 20);
    // The replay has to make the same calls in the same order, since the draws depend on the state
    // left by the earlier ones.
    FMath::RandInit(42);
    EXPECT_EQ(FMath::Rand(), R1);
    EXPECT_EQ(FMath::FRand(), F1);
    EXPECT_EQ(FMath::RandRange(10, 20), I1);
    EXPECT_GE(R1, 0);
    EXPECT_GE(I1, 10);
    EXPECT_LE(I1, 20);
}

TEST(FMath, PerlinNoiseIsSmoothBoundedAndZeroAtIntegers)
{
    // Starting at the loop's first X makes the first difference zero.
    float Previous = FMath::PerlinNoise1D(-300.0f);
    float Lowest = 0.0f;
    float Highest = 0.0f;
    for (float X = -300.0f; X <= 300.0f; X += 0.01f)
    {
        const float Noise = FMath::PerlinNoise1D(X);
        EXPECT_LE(std::fabs(Noise), 1.0f) << X;
        // With a step of 0.01 this limits the slope to about 5 and would catch a jump at a cell
        // border.
        EXPECT_LT(std::fabs(Noise - Previous), 0.05f) << X;
        Lowest = std::min(Lowest, Noise);
        Highest = std::max(Highest, Noise);
        Previous = Noise;
    }
    // Without these two checks a function that returned 0 everywhere would pass the bounds above.
    EXPECT_LT(Lowest, -0.3f);
    EXPECT_GT(Highest, 0.3f);
    for (float Integer : {-7.0f, 0.0f, 3.0f, 255.0f, 256.0f})
    {
        EXPECT_EQ(FMath::PerlinNoise1D(Integer), 0.0f) << Integer;
    }
    // The noise repeats every 256 units. 0.375 is exact in binary, so both arguments have the same
    // fraction and can be compared exactly.
    EXPECT_EQ(FMath::PerlinNoise1D(1.375f), FMath::PerlinNoise1D(257.375f));
    EXPECT_EQ(FMath::PerlinNoise1D(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(FMath::PerlinNoise1D(std::numeric_limits<float>::infinity()), 0.0f);
}
