/*
 * Implements the longer FMath functions: angle wrapping, range mapping, interpolation, random
 * numbers and noise. The random functions share one generator behind one mutex, so every caller
 * advances the same sequence and RandInit restarts it for all. The noise hashes its lattice
 * position instead and does not depend on the seed.
 */
#include "Math/MathUtility.h"

#include "Math/RandomStream.h"
#include "Math/Rotator.h"

#include <mutex>

namespace
{
    double Unwind(double A, double HalfTurn)
    {
        // The remainder lies within one full turn of zero, so a single correction is enough: 540
        // leaves 180, which stays, and -180 becomes 180.
        A = std::fmod(A, 2.0 * HalfTurn);
        if (A <= -HalfTurn) return A + 2.0 * HalfTurn;
        if (A > HalfTurn) return A - 2.0 * HalfTurn;
        return A;
    }

    // A fixed pseudo-random gradient in [-1, 1] for each lattice point.
    double NoiseGradient(int64_t Lattice)
    {
        // The mask gives the 256-unit period, for negative positions too: -1 maps to 255.
        uint32_t Hash = static_cast<uint32_t>(Lattice & 255) * 0x9E3779B1u;
        Hash ^= Hash >> 15;
        Hash *= 0x85EBCA77u;
        Hash ^= Hash >> 13;
        return static_cast<double>(Hash & 0xFFFF) / 32767.5 - 1.0;
    }

    // Not recursive: code holding this lock must not call another FMath random function.
    std::mutex GRandomMutex;
    FRandomStream GRandom(0);
}

double FMath::UnwindDegrees(double A)
{
    return Unwind(A, 180.0);
}

double FMath::UnwindRadians(double A)
{
    return Unwind(A, UE_PI);
}

double FMath::ClampAngle(double AngleDegrees, double MinAngleDegrees, double MaxAngleDegrees)
{
    // Works from the arc's centre so that arcs across 0 need no special case. From 350 to 10 the
    // half-width is 10 and the centre 0, so 30 clamps to 10.
    const double MaxDelta = FRotator::ClampAxis(MaxAngleDegrees - MinAngleDegrees) * 0.5;
    const double RangeCenter = FRotator::ClampAxis(MinAngleDegrees + MaxDelta);
    const double DeltaFromCenter = FRotator::NormalizeAxis(AngleDegrees - RangeCenter);
    if (DeltaFromCenter > MaxDelta) return FRotator::NormalizeAxis(RangeCenter + MaxDelta);
    if (DeltaFromCenter < -MaxDelta) return FRotator::NormalizeAxis(RangeCenter - MaxDelta);
    return FRotator::NormalizeAxis(AngleDegrees);
}

double FMath::GetMappedRangeValueClamped(double InMin, double InMax, double OutMin, double OutMax, double Value)
{
    const double Divisor = InMax - InMin;
    // Equal input ends act as a step at InMax instead of dividing by zero. A reversed range works:
    // 2.5 between 10 and 0 gives 0.75.
    const double Pct = Divisor == 0.0 ? (Value >= InMax ? 1.0 : 0.0) : (Value - InMin) / Divisor;
    return Lerp(OutMin, OutMax, Clamp(Pct, 0.0, 1.0));
}

double FMath::FInterpTo(double Current, double Target, double DeltaTime, double InterpSpeed)
{
    if (InterpSpeed <= 0.0) return Target;
    const double Dist = Target - Current;
    // Compares squares, so it snaps once the distance is below 0.0001.
    if (Square(Dist) < UE_SMALL_NUMBER) return Target;
    // The clamp stops a long frame from overshooting Target.
    return Current + Dist * Clamp(DeltaTime * InterpSpeed, 0.0, 1.0);
}

void FMath::RandInit(int32_t Seed)
{
    std::lock_guard Lock(GRandomMutex);
    GRandom.Initialize(Seed);
}

int32_t FMath::Rand()
{
    std::lock_guard Lock(GRandomMutex);
    // Dropping one bit leaves 31, so the result is never negative.
    return static_cast<int32_t>(GRandom.GetUnsignedInt() >> 1);
}

double FMath::FRand()
{
    std::lock_guard Lock(GRandomMutex);
    return GRandom.GetFraction();
}

int32_t FMath::RandRange(int32_t Min, int32_t Max)
{
    std::lock_guard Lock(GRandomMutex);
    return GRandom.RandRange(Min, Max);
}

float FMath::PerlinNoise1D(float Value)
{
    if (!std::isfinite(Value)) return 0.0f;
    const double Floor = std::floor(static_cast<double>(Value));
    const int64_t Lattice = Saturate::ToInt64(Floor);
    const double X = static_cast<double>(Value) - Floor;
    const double Fade = X * X * X * (X * (X * 6.0 - 15.0) + 10.0);
    // Each half contributes at most 0.5, so twice the blend spans [-1, 1].
    return static_cast<float>(2.0 * Lerp(NoiseGradient(Lattice) * X, NoiseGradient(Lattice + 1) * (X - 1.0), Fade));
}
