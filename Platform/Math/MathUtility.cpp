#include "Math/MathUtility.h"

#include "Math/RandomStream.h"
#include "Math/Rotator.h"

#include <mutex>

namespace
{
    double Unwind(double A, double HalfTurn)
    {
        A = std::fmod(A, 2.0 * HalfTurn);
        if (A <= -HalfTurn) return A + 2.0 * HalfTurn;
        if (A > HalfTurn) return A - 2.0 * HalfTurn;
        return A;
    }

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
    const double Pct = Divisor == 0.0 ? (Value >= InMax ? 1.0 : 0.0) : (Value - InMin) / Divisor;
    return Lerp(OutMin, OutMax, Clamp(Pct, 0.0, 1.0));
}

double FMath::FInterpTo(double Current, double Target, double DeltaTime, double InterpSpeed)
{
    if (InterpSpeed <= 0.0) return Target;
    const double Dist = Target - Current;
    if (Square(Dist) < UE_SMALL_NUMBER) return Target;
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
