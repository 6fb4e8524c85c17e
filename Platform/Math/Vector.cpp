/*
 * Normalises, clamps, projects and rotates vectors, and turns a direction into a rotator or
 * quaternion. Length tests use squared lengths, so a root is taken only when scaling is needed.
 * The orientation functions all go through Rotation and therefore carry no roll.
 */
#include "Math/Vector.h"

#include "Math/Quat.h"
#include "Math/Rotator.h"

bool FVector::Normalize(double Tolerance)
{
    const double SquareSum = SizeSquared();
    // Tolerance is compared with the squared length: 0.0001 refuses lengths up to 0.01. A refused
    // vector stays unchanged.
    if (SquareSum <= Tolerance) return false;
    *this *= FMath::InvSqrt(SquareSum);
    return true;
}

FVector FVector::GetSafeNormal(double Tolerance, const FVector& ResultIfZero) const
{
    const double SquareSum = SizeSquared();
    if (SquareSum == 1.0) return *this;
    if (SquareSum < Tolerance) return ResultIfZero;
    return *this * FMath::InvSqrt(SquareSum);
}

FVector FVector::GetSafeNormal2D(double Tolerance, const FVector& ResultIfZero) const
{
    const double SquareSum = SizeSquared2D();
    // Even a unit XY part needs a new vector, because Z must be dropped.
    if (SquareSum == 1.0) return {X, Y, 0.0};
    if (SquareSum < Tolerance) return ResultIfZero;
    const double Scale = FMath::InvSqrt(SquareSum);
    return {X * Scale, Y * Scale, 0.0};
}

FVector FVector::GetClampedToMaxSize(double MaxSize) const
{
    // Also catches negative limits, whose square below would pass as positive.
    if (MaxSize < UE_KINDA_SMALL_NUMBER) return ZeroVector;
    const double SquareSum = SizeSquared();
    if (SquareSum > MaxSize * MaxSize) return *this * (MaxSize * FMath::InvSqrt(SquareSum));
    return *this;
}

FVector FVector::ProjectOnTo(const FVector& A) const
{
    const double SquareSum = A.SizeSquared();
    // Dividing by the squared length lets A have any non-zero length: (3, 4, 0) onto (2, 0, 0)
    // gives 6 / 4 * A = (3, 0, 0).
    return SquareSum == 0.0 ? ZeroVector : A * ((*this | A) / SquareSum);
}

FVector FVector::RotateAngleAxis(double AngleDeg, const FVector& Axis) const
{
    double S = 0.0, C = 0.0;
    FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
    // Terms of the axis-angle rotation matrix, which hold only for a unit Axis.
    const double XX = Axis.X * Axis.X, YY = Axis.Y * Axis.Y, ZZ = Axis.Z * Axis.Z;
    const double XY = Axis.X * Axis.Y, YZ = Axis.Y * Axis.Z, ZX = Axis.Z * Axis.X;
    const double XS = Axis.X * S, YS = Axis.Y * S, ZS = Axis.Z * S;
    const double OMC = 1.0 - C;
    return {
        (OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
        (OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
        (OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z,
    };
}

FRotator FVector::Rotation() const
{
    // Size2D is not negative, so pitch stays within -90 to 90; (0, 0, 5) gives pitch 90, yaw 0.
    return {FMath::RadiansToDegrees(FMath::Atan2(Z, Size2D())), FMath::RadiansToDegrees(FMath::Atan2(Y, X)), 0.0};
}

FRotator FVector::ToOrientationRotator() const
{
    return Rotation();
}

FQuat FVector::ToOrientationQuat() const
{
    return Rotation().Quaternion();
}
