/*
 * Does rotation arithmetic on quaternions and converts them to and from matrices, rotators, and
 * axis and angle. The formulas assume unit length, which Normalize restores after steps that lose
 * it, such as blending. A product applies its right operand first, the reverse of FMatrix, where
 * the left one acts first. Since a quaternion and its negation are the same rotation, comparison,
 * distance and interpolation each allow for the sign.
 */
#include "Math/Quat.h"

#include "Math/Matrix.h"
#include "Math/Rotator.h"

namespace
{
    // Between the A, B dot product and the product of their lengths.
    FQuat FindBetweenHelper(const FVector& A, const FVector& B, double NormAB)
    {
        // The cross product together with this sum points along the half-angle quaternion, so
        // normalising is enough and no trigonometry is needed. For X to Y, W = 1 and the axis is
        // (0, 0, 1), giving (0, 0, 0.707, 0.707), a quarter turn about Z.
        double W = NormAB + (A | B);
        FQuat Result;
        // The limit scales with NormAB, so the choice doesn't depend on the lengths of the
        // vectors.
        if (W >= 1e-6 * NormAB)
        {
            const FVector Axis = A ^ B;
            Result = FQuat(Axis.X, Axis.Y, Axis.Z, W);
        }
        else
        {
            // Opposite directions: half a turn about any perpendicular axis.
            W = 0.0;
            // Using the larger of X and Y keeps the axis from vanishing: for A = (0, 1, 0) the
            // first form would be all zero, while the second gives the Z axis.
            Result = std::fabs(A.X) > std::fabs(A.Y) ? FQuat(-A.Z, 0.0, A.X, W) : FQuat(0.0, -A.Z, A.Y, W);
        }
        Result.Normalize();
        return Result;
    }
}

FQuat::FQuat(const FVector& Axis, double AngleRad)
{
    double S = 0.0, C = 0.0;
    // Axis must have unit length. The half angle is used because RotateVector applies the
    // quaternion twice in effect.
    FMath::SinCos(&S, &C, AngleRad * 0.5);
    X = Axis.X * S;
    Y = Axis.Y * S;
    Z = Axis.Z * S;
    W = C;
}

FQuat::FQuat(const FRotator& R)
{
    *this = R.Quaternion();
}

FQuat::FQuat(const FMatrix& InM)
{
    // Rows scaled to unit length first, so a scaled matrix gives its rotation.
    const FMatrix M = InM.GetMatrixWithoutScale();
    const double Trace = M.M[0][0] + M.M[1][1] + M.M[2][2];
    // For a rotation the trace is 4 * W * W - 1, so a positive one means W is large enough to
    // divide by. The identity has trace 3, InvS = 0.5 and W = 1.
    if (Trace > 0.0)
    {
        const double InvS = FMath::InvSqrt(Trace + 1.0);
        const double S = 0.5 * InvS;
        W = 0.5 / InvS;
        X = (M.M[1][2] - M.M[2][1]) * S;
        Y = (M.M[2][0] - M.M[0][2]) * S;
        Z = (M.M[0][1] - M.M[1][0]) * S;
        return;
    }
    // W may be near zero here, so the largest of X, Y and Z is solved first and the others are
    // derived from it. A half turn about Z has diagonal (-1, -1, 1), which selects I = 2 and gives
    // Q[2] = 1 and W = 0.
    int I = 0;
    if (M.M[1][1] > M.M[0][0]) I = 1;
    if (M.M[2][2] > M.M[I][I]) I = 2;
    const int J = (I + 1) % 3;
    const int K = (J + 1) % 3;
    const double InvS = FMath::InvSqrt(M.M[I][I] - M.M[J][J] - M.M[K][K] + 1.0);
    const double S = 0.5 * InvS;
    double Q[4];
    Q[I] = 0.5 / InvS;
    Q[3] = (M.M[J][K] - M.M[K][J]) * S;
    Q[J] = (M.M[I][J] + M.M[J][I]) * S;
    Q[K] = (M.M[I][K] + M.M[K][I]) * S;
    X = Q[0];
    Y = Q[1];
    Z = Q[2];
    W = Q[3];
}

FQuat FQuat::operator*(const FQuat& Q) const
{
    return {
        W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
        W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
        W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
        W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z,
    };
}

bool FQuat::Equals(const FQuat& Q, double Tolerance) const
{
    // NaN fails both comparisons, so it equals nothing.
    const bool bSame = std::fabs(X - Q.X) <= Tolerance && std::fabs(Y - Q.Y) <= Tolerance &&
                       std::fabs(Z - Q.Z) <= Tolerance && std::fabs(W - Q.W) <= Tolerance;
    const bool bNegated = std::fabs(X + Q.X) <= Tolerance && std::fabs(Y + Q.Y) <= Tolerance &&
                          std::fabs(Z + Q.Z) <= Tolerance && std::fabs(W + Q.W) <= Tolerance;
    return bSame || bNegated;
}

bool FQuat::ContainsNaN() const
{
    return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z) || !std::isfinite(W);
}

void FQuat::Normalize(double Tolerance)
{
    const double SquareSum = SizeSquared();
    // Too short to hold a direction, a quaternion becomes Identity instead of being divided by
    // almost zero.
    if (SquareSum >= Tolerance)
    {
        *this = *this * FMath::InvSqrt(SquareSum);
    }
    else
    {
        *this = Identity;
    }
}

FQuat FQuat::GetNormalized(double Tolerance) const
{
    FQuat Result = *this;
    Result.Normalize(Tolerance);
    return Result;
}

FVector FQuat::RotateVector(const FVector& V) const
{
    const FVector Q(X, Y, Z);
    // Expands the product of quaternion, vector and inverse into two cross products. For a quarter
    // turn about Z and V = (1, 0, 0), T = (0, 1.414, 0), W * T = (0, 1, 0) and Q ^ T = (-1, 0, 0),
    // which sum to (0, 1, 0).
    const FVector T = 2.0 * (Q ^ V);
    return V + W * T + (Q ^ T);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
    return Inverse().RotateVector(V);
}

FRotator FQuat::Rotator() const
{
    // Pitch is +-90 within this of a singularity: yaw and roll then share one axis.
    constexpr double SingularityThreshold = 0.4999995;
    // Half the sine of the pitch, so the threshold is reached at about 89.92 degrees.
    const double SingularityTest = Z * X - W * Y;
    const double YawY = 2.0 * (W * Z + X * Y);
    const double YawX = 1.0 - 2.0 * (Y * Y + Z * Z);
    FRotator R;
    R.Yaw = FMath::RadiansToDegrees(FMath::Atan2(YawY, YawX));
    if (SingularityTest < -SingularityThreshold)
    {
        R.Pitch = -90.0;
        // Yaw keeps the value already computed, and roll absorbs the rest of the shared turn.
        R.Roll = FRotator::NormalizeAxis(-R.Yaw - 2.0 * FMath::RadiansToDegrees(FMath::Atan2(X, W)));
    }
    else if (SingularityTest > SingularityThreshold)
    {
        R.Pitch = 90.0;
        R.Roll = FRotator::NormalizeAxis(R.Yaw - 2.0 * FMath::RadiansToDegrees(FMath::Atan2(X, W)));
    }
    else
    {
        R.Pitch = FMath::RadiansToDegrees(FMath::Asin(2.0 * SingularityTest));
        R.Roll = FMath::RadiansToDegrees(FMath::Atan2(-2.0 * (W * X + Y * Z), 1.0 - 2.0 * (X * X + Y * Y)));
    }
    // Adding zero turns -0 into 0, so an unturned axis never reads "-0".
    return {R.Pitch + 0.0, R.Yaw + 0.0, R.Roll + 0.0};
}

FVector FQuat::Euler() const
{
    return Rotator().Euler();
}

FQuat FQuat::MakeFromEuler(const FVector& Euler)
{
    return FRotator::MakeFromEuler(Euler).Quaternion();
}

FVector FQuat::GetRotationAxis() const
{
    // The sine of the half angle. Max guards against W slightly beyond 1 from rounding; near zero
    // rotation there is no axis to recover, so X is returned.
    const double S = std::sqrt(FMath::Max(1.0 - W * W, 0.0));
    if (S >= 0.0001) return {X / S, Y / S, Z / S};
    return FVector::XAxisVector;
}

void FQuat::ToAxisAndAngle(FVector& Axis, double& AngleRad) const
{
    Axis = GetRotationAxis();
    AngleRad = GetAngle();
}

void FQuat::ToSwingTwist(const FVector& TwistAxis, FQuat& OutSwing, FQuat& OutTwist) const
{
    // TwistAxis must have unit length. Keeping only the part of the vector along it, with the same
    // W, leaves the twist.
    const FVector Projection = TwistAxis * (TwistAxis | FVector(X, Y, Z));
    OutTwist = FQuat(Projection.X, Projection.Y, Projection.Z, W);
    if (OutTwist.SizeSquared() == 0.0)
    {
        // A half turn about a perpendicular axis: no twist at all.
        OutTwist = Identity;
    }
    else
    {
        OutTwist.Normalize();
    }
    // Makes OutSwing * OutTwist equal this rotation: twist first, then swing.
    OutSwing = *this * OutTwist.Inverse();
}

double FQuat::GetTwistAngle(const FVector& TwistAxis) const
{
    // Doubling can leave the half-turn range: a negated quarter turn gives -135 * 2 = -270
    // degrees, which unwinds to 90.
    return FMath::UnwindRadians(2.0 * FMath::Atan2(TwistAxis | FVector(X, Y, Z), W));
}

double FQuat::AngularDistance(const FQuat& Q) const
{
    const double InnerProd = *this | Q;
    // The double-angle formula; squaring removes the sign of the dot product. A dot of 0.7071
    // gives acos(0), or 90 degrees.
    return FMath::Acos(2.0 * InnerProd * InnerProd - 1.0);
}

FQuat FQuat::FindBetweenNormals(const FVector& A, const FVector& B)
{
    // Both inputs must have unit length, since 1.0 stands for the product of their lengths.
    return FindBetweenHelper(A, B, 1.0);
}

FQuat FQuat::FindBetweenVectors(const FVector& A, const FVector& B)
{
    return FindBetweenHelper(A, B, std::sqrt(A.SizeSquared() * B.SizeSquared()));
}

FQuat FQuat::Slerp(const FQuat& Quat1, const FQuat& Quat2, double Alpha)
{
    const double RawCosom = Quat1 | Quat2;
    const double Cosom = std::fabs(RawCosom);
    double Scale0 = 1.0 - Alpha;
    double Scale1 = Alpha;
    // For nearly equal rotations sin(Omega) approaches zero, so the linear weights stay in use.
    // Otherwise, halfway from the identity to a half turn, Omega is 90 degrees and both weights
    // are 0.7071.
    if (Cosom < 0.9999)
    {
        const double Omega = std::acos(Cosom);
        const double InvSin = 1.0 / std::sin(Omega);
        Scale0 = std::sin((1.0 - Alpha) * Omega) * InvSin;
        Scale1 = std::sin(Alpha * Omega) * InvSin;
    }
    // The shorter arc: go to -Quat2 when it lies nearer.
    if (RawCosom < 0.0) Scale1 = -Scale1;
    // Linear weights shorten the sum slightly, so the result is normalised.
    return (Quat1 * Scale0 + Quat2 * Scale1).GetNormalized();
}
