/*
 * Converts pitch, yaw and roll in degrees to directions, quaternions and matrices. Comparisons
 * wind each angle difference first, so extra full turns do not count. Vector and Quaternion share
 * one sine and cosine helper, while rotating vectors and reading axes build a rotation matrix per
 * call.
 */
#include "Math/Rotator.h"

#include "Math/Matrix.h"
#include "Math/Quat.h"

namespace
{
    // Sine and cosine of Scale times an angle in degrees; the angle is unwound
    // first so that large windings keep their precision.
    void SinCosDegrees(double* S, double* C, double Degrees, double Scale = 1.0)
    {
        // Dropping a full turn before halving can negate a whole quaternion, which is still the
        // same rotation: yaw 370 uses 5 degrees, not 185.
        FMath::SinCos(S, C, FMath::DegreesToRadians(FMath::Fmod(Degrees, 360.0)) * Scale);
    }
}

FRotator::FRotator(const FQuat& Quat)
{
    *this = Quat.Rotator();
}

double FRotator::ClampAxis(double Angle)
{
    Angle = FMath::Fmod(Angle, 360.0);
    if (Angle < 0.0) Angle += 360.0;
    // A tiny negative angle plus 360 rounds to 360 itself.
    return Angle >= 360.0 ? 0.0 : Angle;
}

bool FRotator::Equals(const FRotator& R, double Tolerance) const
{
    return std::fabs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && std::fabs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance &&
           std::fabs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

bool FRotator::IsNearlyZero(double Tolerance) const
{
    return std::fabs(NormalizeAxis(Pitch)) <= Tolerance && std::fabs(NormalizeAxis(Yaw)) <= Tolerance &&
           std::fabs(NormalizeAxis(Roll)) <= Tolerance;
}

FRotator FRotator::GetInverse() const
{
    // Negating the angles is not enough in general, as the turns must also be undone in reverse
    // order.
    return Quaternion().Inverse().Rotator();
}

FVector FRotator::Vector() const
{
    double SP = 0.0, CP = 0.0, SY = 0.0, CY = 0.0;
    SinCosDegrees(&SP, &CP, Pitch);
    SinCosDegrees(&SY, &CY, Yaw);
    return {CP * CY, CP * SY, SP};
}

FQuat FRotator::Quaternion() const
{
    double SP = 0.0, CP = 0.0, SY = 0.0, CY = 0.0, SR = 0.0, CR = 0.0;
    SinCosDegrees(&SP, &CP, Pitch, 0.5);
    SinCosDegrees(&SY, &CY, Yaw, 0.5);
    SinCosDegrees(&SR, &CR, Roll, 0.5);
    // Yaw * pitch * roll in half angles, multiplied out. Positive roll and pitch run against the
    // quaternion's sense, hence the minus signs: pitch 90 alone gives (0, -0.707, 0, 0.707).
    return {
        CR * SP * SY - SR * CP * CY,
        -CR * SP * CY - SR * CP * SY,
        CR * CP * SY - SR * SP * CY,
        CR * CP * CY + SR * SP * SY,
    };
}

FVector FRotator::RotateVector(const FVector& V) const
{
    return FRotationMatrix(*this).TransformVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
    return FRotationMatrix(*this).GetTransposed().TransformVector(V);
}

void FRotator::GetAxes(FVector& X, FVector& Y, FVector& Z) const
{
    FRotationMatrix(*this).GetScaledAxes(X, Y, Z);
}
