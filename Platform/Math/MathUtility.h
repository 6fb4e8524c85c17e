#pragma once
// FMath: scalar maths with the engine's conventions (angles in degrees unless
// a name says radians), plus the process-wide random numbers.
//
// Rounding to integers saturates (see Math/Saturate.h): RoundToInt(1e300) is
// INT32_MAX and NaN rounds to 0. RoundToInt rounds halves up, floor(x + 0.5),
// so -0.5 -> 0 and -1.5 -> -1; RoundHalfFromZero rounds them away from zero.
// Fmod is the engine's: the sign of X, |result| < |Y|, and 0 when |Y| <= 1e-8.
// Angles unwind into (-180, 180].

#include "Math/Saturate.h"

#include <cmath>
#include <cstdint>

inline constexpr double UE_PI = 3.1415926535897932384626433832795;
inline constexpr double UE_TWO_PI = 2.0 * UE_PI;
inline constexpr double UE_HALF_PI = 0.5 * UE_PI;
inline constexpr double UE_INV_PI = 1.0 / UE_PI;
inline constexpr double UE_SMALL_NUMBER = 1.e-8;
inline constexpr double UE_KINDA_SMALL_NUMBER = 1.e-4;
inline constexpr double UE_BIG_NUMBER = 3.4e+38;
inline constexpr double UE_DELTA = 0.00001;
// How far a squared length may stray from 1 and still count as normalised.
inline constexpr double UE_THRESH_VECTOR_NORMALIZED = 0.01;
inline constexpr double UE_THRESH_QUAT_NORMALIZED = 0.01;

struct FMath
{
    template <class T>
    static constexpr T Min(const T A, const T B) { return (A <= B) ? A : B; }
    template <class T>
    static constexpr T Max(const T A, const T B) { return (A >= B) ? A : B; }
    template <class T>
    static constexpr T Min3(const T A, const T B, const T C) { return Min(Min(A, B), C); }
    template <class T>
    static constexpr T Max3(const T A, const T B, const T C) { return Max(Max(A, B), C); }
    template <class T>
    static constexpr T Clamp(const T X, const T Lo, const T Hi) { return X < Lo ? Lo : (X < Hi ? X : Hi); }
    template <class T>
    static constexpr T Abs(const T A) { return (A < T(0)) ? -A : A; }
    template <class T>
    static constexpr T Sign(const T A) { return (A > T(0)) ? T(1) : ((A < T(0)) ? T(-1) : T(0)); }
    template <class T>
    static constexpr T Square(const T A) { return A * A; }
    template <class T, class U>
    static constexpr T Lerp(const T& A, const T& B, const U& Alpha) { return T(A + Alpha * (B - A)); }

    static bool IsNearlyEqual(double A, double B, double Tolerance = UE_SMALL_NUMBER) { return std::fabs(A - B) <= Tolerance; }
    static bool IsNearlyZero(double Value, double Tolerance = UE_SMALL_NUMBER) { return std::fabs(Value) <= Tolerance; }
    static bool IsFinite(double Value) { return std::isfinite(Value); }
    static bool IsNaN(double Value) { return std::isnan(Value); }

    static constexpr double DegreesToRadians(double Degrees) { return Degrees * (UE_PI / 180.0); }
    static constexpr double RadiansToDegrees(double Radians) { return Radians * (180.0 / UE_PI); }

    static double Sin(double Value) { return std::sin(Value); }
    static double Cos(double Value) { return std::cos(Value); }
    static double Tan(double Value) { return std::tan(Value); }
    static void SinCos(double* ScalarSin, double* ScalarCos, double Value)
    {
        *ScalarSin = std::sin(Value);
        *ScalarCos = std::cos(Value);
    }
    // Inputs are clamped to [-1, 1] so rounding noise never yields NaN.
    static double Asin(double Value) { return std::asin(Clamp(Value, -1.0, 1.0)); }
    static double Acos(double Value) { return std::acos(Clamp(Value, -1.0, 1.0)); }
    static double Atan(double Value) { return std::atan(Value); }
    static double Atan2(double Y, double X) { return std::atan2(Y, X); }
    static double Sqrt(double Value) { return std::sqrt(Value); }
    static double InvSqrt(double Value) { return 1.0 / std::sqrt(Value); }
    static double Pow(double A, double B) { return std::pow(A, B); }
    static double Exp(double Value) { return std::exp(Value); }
    static double Loge(double Value) { return std::log(Value); }

    static double Fmod(double X, double Y) { return std::fabs(Y) <= UE_SMALL_NUMBER ? 0.0 : std::fmod(X, Y); }
    static double Frac(double Value) { return Value - std::floor(Value); }

    static double FloorToDouble(double Value) { return std::floor(Value); }
    static double CeilToDouble(double Value) { return std::ceil(Value); }
    static double TruncToDouble(double Value) { return std::trunc(Value); }
    static double RoundToDouble(double Value) { return std::floor(Value + 0.5); }
    static double RoundHalfFromZero(double Value) { return std::round(Value); }

    static int32_t RoundToInt(double Value) { return Saturate::ToInt32(std::floor(Value + 0.5)); }
    static int64_t RoundToInt64(double Value) { return Saturate::ToInt64(std::floor(Value + 0.5)); }
    static int32_t FloorToInt(double Value) { return Saturate::ToInt32(std::floor(Value)); }
    static int64_t FloorToInt64(double Value) { return Saturate::ToInt64(std::floor(Value)); }
    static int32_t CeilToInt(double Value) { return Saturate::ToInt32(std::ceil(Value)); }
    static int64_t CeilToInt64(double Value) { return Saturate::ToInt64(std::ceil(Value)); }
    static int32_t TruncToInt(double Value) { return Saturate::ToInt32(Value); }
    static int64_t TruncToInt64(double Value) { return Saturate::ToInt64(Value); }

    // The nearest multiple of Grid (halves up); a zero grid leaves the value alone.
    static double GridSnap(double Location, double Grid)
    {
        return Grid == 0.0 ? Location : std::floor((Location + 0.5 * Grid) / Grid) * Grid;
    }

    // Into (-180, 180]; non-finite angles stay NaN.
    static double UnwindDegrees(double A);
    // Into (-PI, PI].
    static double UnwindRadians(double A);
    // Clamps an angle into the arc from MinAngle to MaxAngle (counter-clockwise,
    // both in degrees, any winding); the result is in (-180, 180].
    static double ClampAngle(double AngleDegrees, double MinAngleDegrees, double MaxAngleDegrees);
    // The shortest turn from A1 to A2, in (-180, 180].
    static double FindDeltaAngleDegrees(double A1, double A2) { return UnwindDegrees(A2 - A1); }
    static double FindDeltaAngleRadians(double A1, double A2) { return UnwindRadians(A2 - A1); }

    // Maps Value from the input range onto the output range, clamped to it.
    static double GetMappedRangeValueClamped(double InMin, double InMax, double OutMin, double OutMax, double Value);
    // Moves Current toward Target at InterpSpeed per second (0 speed jumps to Target).
    static double FInterpTo(double Current, double Target, double DeltaTime, double InterpSpeed);

    // One-dimensional gradient (Perlin) noise: smooth, in [-1, 1], 0 at every
    // integer, repeating every 256 units; 0 for a non-finite input.
    static float PerlinNoise1D(float Value);

    // Process-wide random numbers: one seeded, deterministic sequence.
    static void RandInit(int32_t Seed);
    // 0 .. 0x7FFFFFFF.
    static int32_t Rand();
    // [0, 1).
    static double FRand();
    static bool RandBool() { return FRand() < 0.5; }
    // Min .. Max inclusive; Min when Max < Min.
    static int32_t RandRange(int32_t Min, int32_t Max);
    static double RandRange(double Min, double Max) { return FRandRange(Min, Max); }
    static double FRandRange(double Min, double Max) { return Min + (Max - Min) * FRand(); }
    // 0 .. A-1; 0 when A <= 0.
    static int32_t RandHelper(int32_t A) { return A > 0 ? RandRange(0, A - 1) : 0; }
};
