/*
 * Builds and combines 4x4 transforms, takes them apart into axes, scale and angles, and fills in
 * view and projection matrices. Vectors multiply from the left, so a column of the result mixes
 * the four rows, and the constructors write axes into rows and translation into row 3. The
 * builders start from the default identity and overwrite the elements they need, which makes an
 * element left alone a deliberate 0 or 1. FMinors serves both the determinant and the inverse, and
 * MakeFrame serves all the MakeFrom functions.
 */
#include "Math/Matrix.h"

#include "Math/Quat.h"
#include "Math/Rotator.h"

#include <array>

namespace
{
    // Any value other than Y or Z selects row 0.
    int AxisRow(EAxis Axis)
    {
        return Axis == EAxis::Y ? 1 : (Axis == EAxis::Z ? 2 : 0);
    }

    // The 2x2 minors of the top rows (S) and the bottom rows (C), from which
    // the determinant and the inverse are both made.
    struct FMinors
    {
        // Both arrays list the column pairs in the order 01, 02, 03, 12, 13, 23. Determinant and
        // Inverse index by this order, so a change here must be carried into both.
        explicit FMinors(const double (&A)[4][4])
            : S{A[0][0] * A[1][1] - A[1][0] * A[0][1], A[0][0] * A[1][2] - A[1][0] * A[0][2], A[0][0] * A[1][3] - A[1][0] * A[0][3],
                A[0][1] * A[1][2] - A[1][1] * A[0][2], A[0][1] * A[1][3] - A[1][1] * A[0][3], A[0][2] * A[1][3] - A[1][2] * A[0][3]},
              C{A[2][0] * A[3][1] - A[3][0] * A[2][1], A[2][0] * A[3][2] - A[3][0] * A[2][2], A[2][0] * A[3][3] - A[3][0] * A[2][3],
                A[2][1] * A[3][2] - A[3][1] * A[2][2], A[2][1] * A[3][3] - A[3][1] * A[2][3], A[2][2] * A[3][3] - A[3][2] * A[2][3]}
        {
        }
        // Laplace expansion over row pairs: each top minor meets the bottom minor of the two other
        // columns, so the indices add up to 5. For diag(2, 4, 5, 1), S[0] = 8 and C[5] = 5 give
        // 40.
        double Determinant() const { return S[0] * C[5] - S[1] * C[4] + S[2] * C[3] + S[3] * C[2] - S[4] * C[1] + S[5] * C[0]; }

        std::array<double, 6> S;
        std::array<double, 6> C;
    };

    void SinCosDegrees(double* S, double* C, double Degrees)
    {
        // Whole turns are dropped before the conversion to radians, so 730 degrees is evaluated as
        // 10. The sign of the angle is kept.
        FMath::SinCos(S, C, FMath::DegreesToRadians(FMath::Fmod(Degrees, 360.0)));
    }

    // Row I is Primary (normalised); row J as near Secondary as an orthonormal
    // frame with X ^ Y = Z allows; the third row completes it.
    FMatrix MakeFrame(int I, const FVector& Primary, int J, const FVector& Secondary)
    {
        const FVector NewPrimary = Primary.GetSafeNormal();
        const FVector Hint = Secondary.GetSafeNormal();
        FVector Third;
        FVector NewSecondary;
        if (J == (I + 1) % 3)
        {
            Third = (NewPrimary ^ Hint).GetSafeNormal();
            NewSecondary = Third ^ NewPrimary;
        }
        else
        {
            Third = (Hint ^ NewPrimary).GetSafeNormal();
            NewSecondary = NewPrimary ^ Third;
        }
        FMatrix Result;
        Result.SetAxis(I, NewPrimary);
        Result.SetAxis(J, NewSecondary);
        // The row indices add up to 3, so this is the unused one: I = 0 and J = 2 leave row 1.
        Result.SetAxis(3 - I - J, Third);
        return Result;
    }

    // World up, or X when the axis itself is (nearly) vertical.
    FVector UpHint(const FVector& Axis)
    {
        // A hint parallel to the axis would make the cross product in MakeFrame vanish, hence the
        // switch close to vertical.
        return std::fabs(Axis.GetSafeNormal().Z) < 1.0 - UE_KINDA_SMALL_NUMBER ? FVector::ZAxisVector : FVector::XAxisVector;
    }
}

FMatrix::FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
    : FMatrix(FVector4(InX, 0.0), FVector4(InY, 0.0), FVector4(InZ, 0.0), FVector4(InW, 1.0))
{
}

FMatrix::FMatrix(const FVector4& InX, const FVector4& InY, const FVector4& InZ, const FVector4& InW)
{
    const FVector4* Rows[4] = {&InX, &InY, &InZ, &InW};
    for (int I = 0; I < 4; ++I)
    {
        for (int J = 0; J < 4; ++J) M[I][J] = (*Rows[I])[J];
    }
}

FMatrix FMatrix::operator*(const FMatrix& Other) const
{
    FMatrix Result;
    for (int I = 0; I < 4; ++I)
    {
        for (int J = 0; J < 4; ++J)
        {
            Result.M[I][J] = M[I][0] * Other.M[0][J] + M[I][1] * Other.M[1][J] + M[I][2] * Other.M[2][J] + M[I][3] * Other.M[3][J];
        }
    }
    return Result;
}

FMatrix FMatrix::operator+(const FMatrix& Other) const
{
    FMatrix Result;
    for (int I = 0; I < 4; ++I)
    {
        for (int J = 0; J < 4; ++J) Result.M[I][J] = M[I][J] + Other.M[I][J];
    }
    return Result;
}

FMatrix FMatrix::operator*(double Scale) const
{
    FMatrix Result;
    for (int I = 0; I < 4; ++I)
    {
        for (int J = 0; J < 4; ++J) Result.M[I][J] = M[I][J] * Scale;
    }
    return Result;
}

bool FMatrix::operator==(const FMatrix& Other) const
{
    // Zero tolerance still treats 0 and -0 as equal, but a matrix holding NaN or infinity is
    // unequal even to itself, because the difference is NaN.
    return Equals(Other, 0.0);
}

bool FMatrix::Equals(const FMatrix& Other, double Tolerance) const
{
    for (int I = 0; I < 4; ++I)
    {
        for (int J = 0; J < 4; ++J)
        {
            // Written as a negated <= so that a NaN difference counts as unequal; a plain > would
            // let it pass.
            if (!(std::fabs(M[I][J] - Other.M[I][J]) <= Tolerance)) return false;
        }
    }
    return true;
}

FVector4 FMatrix::TransformFVector4(const FVector4& V) const
{
    FVector4 Result;
    for (int J = 0; J < 4; ++J)
    {
        Result[J] = V.X * M[0][J] + V.Y * M[1][J] + V.Z * M[2][J] + V.W * M[3][J];
    }
    return Result;
}

FVector FMatrix::TransformPosition(const FVector& V) const
{
    return TransformFVector4(FVector4(V, 1.0)).XYZ();
}

FVector FMatrix::TransformVector(const FVector& V) const
{
    return TransformFVector4(FVector4(V, 0.0)).XYZ();
}

FMatrix FMatrix::GetTransposed() const
{
    FMatrix Result;
    for (int I = 0; I < 4; ++I)
    {
        for (int J = 0; J < 4; ++J) Result.M[I][J] = M[J][I];
    }
    return Result;
}

double FMatrix::Determinant() const
{
    return FMinors(M).Determinant();
}

double FMatrix::RotDeterminant() const
{
    // Expanded down the first column. A negative result means the axes are mirrored.
    return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[1][0] * (M[0][1] * M[2][2] - M[0][2] * M[2][1]) +
           M[2][0] * (M[0][1] * M[1][2] - M[0][2] * M[1][1]);
}

FMatrix FMatrix::Inverse() const
{
    const auto& A = M;
    const FMinors Minors(M);
    const auto& [S0, S1, S2, S3, S4, S5] = Minors.S;
    const auto& [C0, C1, C2, C3, C4, C5] = Minors.C;
    const double Det = Minors.Determinant();
    // The test is for exactly zero, so a tiny determinant is still inverted. Overflow or NaN also
    // ends here, and InverseTransformPosition and InverseTransformVector then return their input
    // unchanged.
    if (Det == 0.0 || !std::isfinite(Det)) return Identity;

    const double InvDet = 1.0 / Det;
    FMatrix R;
    // Adjugate over determinant. Columns 0 and 1 of the result combine rows 1 and 0 with the
    // bottom minors; columns 2 and 3 combine rows 3 and 2 with the top minors. For diag(2, 4, 5,
    // 1), C5 = 5 and Det = 40, so this element is 4 * 5 / 40 = 0.5.
    R.M[0][0] = (A[1][1] * C5 - A[1][2] * C4 + A[1][3] * C3) * InvDet;
    R.M[0][1] = (-A[0][1] * C5 + A[0][2] * C4 - A[0][3] * C3) * InvDet;
    R.M[0][2] = (A[3][1] * S5 - A[3][2] * S4 + A[3][3] * S3) * InvDet;
    R.M[0][3] = (-A[2][1] * S5 + A[2][2] * S4 - A[2][3] * S3) * InvDet;
    R.M[1][0] = (-A[1][0] * C5 + A[1][2] * C2 - A[1][3] * C1) * InvDet;
    R.M[1][1] = (A[0][0] * C5 - A[0][2] * C2 + A[0][3] * C1) * InvDet;
    R.M[1][2] = (-A[3][0] * S5 + A[3][2] * S2 - A[3][3] * S1) * InvDet;
    R.M[1][3] = (A[2][0] * S5 - A[2][2] * S2 + A[2][3] * S1) * InvDet;
    R.M[2][0] = (A[1][0] * C4 - A[1][1] * C2 + A[1][3] * C0) * InvDet;
    R.M[2][1] = (-A[0][0] * C4 + A[0][1] * C2 - A[0][3] * C0) * InvDet;
    R.M[2][2] = (A[3][0] * S4 - A[3][1] * S2 + A[3][3] * S0) * InvDet;
    R.M[2][3] = (-A[2][0] * S4 + A[2][1] * S2 - A[2][3] * S0) * InvDet;
    R.M[3][0] = (-A[1][0] * C3 + A[1][1] * C1 - A[1][2] * C0) * InvDet;
    R.M[3][1] = (A[0][0] * C3 - A[0][1] * C1 + A[0][2] * C0) * InvDet;
    R.M[3][2] = (-A[3][0] * S3 + A[3][1] * S1 - A[3][2] * S0) * InvDet;
    R.M[3][3] = (A[2][0] * S3 - A[2][1] * S1 + A[2][2] * S0) * InvDet;
    return R;
}

FVector FMatrix::GetScaledAxis(EAxis Axis) const
{
    const int I = AxisRow(Axis);
    return {M[I][0], M[I][1], M[I][2]};
}

void FMatrix::GetScaledAxes(FVector& X, FVector& Y, FVector& Z) const
{
    X = GetScaledAxis(EAxis::X);
    Y = GetScaledAxis(EAxis::Y);
    Z = GetScaledAxis(EAxis::Z);
}

void FMatrix::GetUnitAxes(FVector& X, FVector& Y, FVector& Z) const
{
    X = GetUnitAxis(EAxis::X);
    Y = GetUnitAxis(EAxis::Y);
    Z = GetUnitAxis(EAxis::Z);
}

void FMatrix::SetAxis(int I, const FVector& Axis)
{
    // Other indices are ignored, so the origin row can't be overwritten here. The last column is
    // left as it was.
    if (I < 0 || I > 2) return;
    M[I][0] = Axis.X;
    M[I][1] = Axis.Y;
    M[I][2] = Axis.Z;
}

void FMatrix::SetOrigin(const FVector& Origin)
{
    M[3][0] = Origin.X;
    M[3][1] = Origin.Y;
    M[3][2] = Origin.Z;
}

FMatrix FMatrix::ConcatTranslation(const FVector& Translation) const
{
    FMatrix Result = *this;
    // The offset is added after rotation and scale and is therefore not turned by them: origin (1,
    // 2, 3) plus (10, 0, 0) gives (11, 2, 3).
    Result.SetOrigin(GetOrigin() + Translation);
    return Result;
}

FMatrix FMatrix::RemoveTranslation() const
{
    FMatrix Result = *this;
    Result.SetOrigin(FVector::ZeroVector);
    return Result;
}

FVector FMatrix::GetScaleVector(double Tolerance) const
{
    FVector Scale;
    for (int I = 0; I < 3; ++I)
    {
        // The cast relies on X, Y and Z being 1, 2 and 3 in EAxis. A length has no sign, so a row
        // scaled by -2 reports 2 and the mirroring stays in the rows.
        const double SquareSum = GetScaledAxis(static_cast<EAxis>(I + 1)).SizeSquared();
        Scale[I] = SquareSum > Tolerance ? std::sqrt(SquareSum) : 0.0;
    }
    return Scale;
}

void FMatrix::RemoveScaling(double Tolerance)
{
    for (int I = 0; I < 3; ++I)
    {
        const FVector Axis = GetScaledAxis(static_cast<EAxis>(I + 1));
        const double SquareSum = Axis.SizeSquared();
        // Tolerance is compared with the squared length. Row (0, 3, 0) has 9 and is multiplied by
        // 1/3.
        if (SquareSum > Tolerance) SetAxis(I, Axis * FMath::InvSqrt(SquareSum));
    }
}

FMatrix FMatrix::GetMatrixWithoutScale(double Tolerance) const
{
    FMatrix Result = *this;
    Result.RemoveScaling(Tolerance);
    return Result;
}

FVector FMatrix::ExtractScaling(double Tolerance)
{
    // The scale has to be read before the rows are normalised. Both calls get the same Tolerance,
    // so a row reported as 0 is one that stays unchanged.
    const FVector Scale = GetScaleVector(Tolerance);
    RemoveScaling(Tolerance);
    return Scale;
}

FRotator FMatrix::Rotator() const
{
    const FVector XAxis = GetScaledAxis(EAxis::X);
    const FVector YAxis = GetScaledAxis(EAxis::Y);
    const FVector ZAxis = GetScaledAxis(EAxis::Z);
    // Roll must be 0 here, because the matrix built from R next serves as the unrolled reference.
    FRotator R(FMath::RadiansToDegrees(FMath::Atan2(XAxis.Z, XAxis.Size2D())),
               FMath::RadiansToDegrees(FMath::Atan2(XAxis.Y, XAxis.X)), 0.0);
    // Roll is what is left once pitch and yaw are applied.
    const FVector SYAxis = FRotationMatrix(R).GetScaledAxis(EAxis::Y);
    // Against the unrolled Y axis, the Y row measures the cosine of the roll and the Z row its
    // sine. Different scales on those two rows would distort the ratio; a common scale cancels
    // out.
    R.Roll = FMath::RadiansToDegrees(FMath::Atan2(ZAxis | SYAxis, YAxis | SYAxis));
    return R;
}

FQuat FMatrix::ToQuat() const
{
    return FQuat(*this);
}

bool FMatrix::ContainsNaN() const
{
    for (const auto& Row : M)
    {
        for (double Value : Row)
        {
            // Infinities are reported as well as NaN.
            if (!std::isfinite(Value)) return true;
        }
    }
    return false;
}

std::string FMatrix::ToString() const
{
    std::string Out;
    for (const auto& Row : M)
    {
        Out += Printf("[%g %g %g %g] ", Row[0], Row[1], Row[2], Row[3]);
    }
    // Drops the space after the last row.
    Out.pop_back();
    return Out;
}

FRotationTranslationMatrix::FRotationTranslationMatrix(const FRotator& Rot, const FVector& Origin)
{
    double SP = 0.0, CP = 0.0, SY = 0.0, CY = 0.0, SR = 0.0, CR = 0.0;
    SinCosDegrees(&SP, &CP, Rot.Pitch);
    SinCosDegrees(&SY, &CY, Rot.Yaw);
    SinCosDegrees(&SR, &CR, Rot.Roll);

    // The rows are the product roll, then pitch, then yaw. With yaw 90 and the rest 0, X becomes
    // (0, 1, 0) and Y becomes (-1, 0, 0). Positive pitch raises X towards +Z, and positive roll
    // turns Y towards -Z.
    M[0][0] = CP * CY;
    M[0][1] = CP * SY;
    M[0][2] = SP;
    M[0][3] = 0.0;

    M[1][0] = SR * SP * CY - CR * SY;
    M[1][1] = SR * SP * SY + CR * CY;
    M[1][2] = -SR * CP;
    M[1][3] = 0.0;

    M[2][0] = -(CR * SP * CY + SR * SY);
    M[2][1] = CY * SR - CR * SP * SY;
    M[2][2] = CR * CP;
    M[2][3] = 0.0;

    SetOrigin(Origin);
    M[3][3] = 1.0;
}

FMatrix FRotationMatrix::Make(const FQuat& Rot)
{
    return FQuatRotationMatrix(Rot);
}

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
    return MakeFrame(0, XAxis, 2, UpHint(XAxis));
}

FMatrix FRotationMatrix::MakeFromY(const FVector& YAxis)
{
    return MakeFrame(1, YAxis, 2, UpHint(YAxis));
}

FMatrix FRotationMatrix::MakeFromZ(const FVector& ZAxis)
{
    // The hint steers Y here, not X. Straight up therefore doesn't give the identity: the hint is
    // X, so row Y becomes (1, 0, 0) and row X becomes (0, -1, 0).
    return MakeFrame(2, ZAxis, 1, UpHint(ZAxis));
}

FMatrix FRotationMatrix::MakeFromXY(const FVector& XAxis, const FVector& YAxis)
{
    return MakeFrame(0, XAxis, 1, YAxis);
}

FMatrix FRotationMatrix::MakeFromXZ(const FVector& XAxis, const FVector& ZAxis)
{
    return MakeFrame(0, XAxis, 2, ZAxis);
}

FMatrix FRotationMatrix::MakeFromYX(const FVector& YAxis, const FVector& XAxis)
{
    // Differs from MakeFromXY when the inputs aren't perpendicular. For X (1, 0, 0) and Y (1, 1,
    // 0), this keeps Y's direction and bends X to (0.707, -0.707, 0), while MakeFromXY keeps X and
    // gives Y as (0, 1, 0).
    return MakeFrame(1, YAxis, 0, XAxis);
}

FMatrix FRotationMatrix::MakeFromYZ(const FVector& YAxis, const FVector& ZAxis)
{
    return MakeFrame(1, YAxis, 2, ZAxis);
}

FMatrix FRotationMatrix::MakeFromZX(const FVector& ZAxis, const FVector& XAxis)
{
    return MakeFrame(2, ZAxis, 0, XAxis);
}

FMatrix FRotationMatrix::MakeFromZY(const FVector& ZAxis, const FVector& YAxis)
{
    return MakeFrame(2, ZAxis, 1, YAxis);
}

// Transposing inverts only because the rows are orthonormal and the origin is zero; a translation
// would end up in the last column.
FInverseRotationMatrix::FInverseRotationMatrix(const FRotator& Rot)
    : FMatrix(FRotationMatrix(Rot).GetTransposed())
{
}

FQuatRotationTranslationMatrix::FQuatRotationTranslationMatrix(const FQuat& Q, const FVector& Origin)
{
    // Q must have unit length, or the rows come out scaled and skewed. A quarter turn about Z has
    // Z = W = 0.7071, so ZZ = WZ = 1 and the X row is (0, 1, 0), matching yaw 90.
    const double X2 = Q.X + Q.X, Y2 = Q.Y + Q.Y, Z2 = Q.Z + Q.Z;
    const double XX = Q.X * X2, XY = Q.X * Y2, XZ = Q.X * Z2;
    const double YY = Q.Y * Y2, YZ = Q.Y * Z2, ZZ = Q.Z * Z2;
    const double WX = Q.W * X2, WY = Q.W * Y2, WZ = Q.W * Z2;

    M[0][0] = 1.0 - (YY + ZZ);
    M[0][1] = XY + WZ;
    M[0][2] = XZ - WY;
    M[0][3] = 0.0;

    M[1][0] = XY - WZ;
    M[1][1] = 1.0 - (XX + ZZ);
    M[1][2] = YZ + WX;
    M[1][3] = 0.0;

    M[2][0] = XZ + WY;
    M[2][1] = YZ - WX;
    M[2][2] = 1.0 - (XX + YY);
    M[2][3] = 0.0;

    SetOrigin(Origin);
    M[3][3] = 1.0;
}

FTranslationMatrix::FTranslationMatrix(const FVector& Delta)
{
    SetOrigin(Delta);
}

FScaleMatrix::FScaleMatrix(const FVector& Scale)
{
    // A zero component makes the matrix singular, and Inverse then returns the identity.
    M[0][0] = Scale.X;
    M[1][1] = Scale.Y;
    M[2][2] = Scale.Z;
}

FScaleRotationTranslationMatrix::FScaleRotationTranslationMatrix(const FVector& Scale, const FRotator& Rot,
                                                                 const FVector& Origin)
    : FMatrix(FRotationTranslationMatrix(Rot, Origin))
{
    // Scaling whole rows equals multiplying by a scale matrix on the left, so the scale acts along
    // the local axes and Origin isn't scaled.
    for (int I = 0; I < 3; ++I) SetAxis(I, GetScaledAxis(static_cast<EAxis>(I + 1)) * Scale[I]);
}

FLookAtMatrix::FLookAtMatrix(const FVector& Eye, const FVector& LookAt, const FVector& Up)
{
    // Eye and LookAt must differ, and Up must not be parallel to the line between them, or an axis
    // has no direction.
    const FVector ZAxis = (LookAt - Eye).GetSafeNormal();
    const FVector XAxis = (Up ^ ZAxis).GetSafeNormal();
    const FVector YAxis = ZAxis ^ XAxis;
    for (int Row = 0; Row < 3; ++Row)
    {
        // The axes go into columns, the transpose of a placing matrix, because this maps from
        // world to view.
        M[Row][0] = XAxis[Row];
        M[Row][1] = YAxis[Row];
        M[Row][2] = ZAxis[Row];
        M[Row][3] = 0.0;
    }
    // Moves Eye to the view origin, measured along the view axes. Eye (10, 0, 0) looking at the
    // world origin gives 10 in M[3][2], the depth of that origin.
    M[3][0] = -(Eye | XAxis);
    M[3][1] = -(Eye | YAxis);
    M[3][2] = -(Eye | ZAxis);
    M[3][3] = 1.0;
}

FPerspectiveMatrix::FPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ, double MaxZ)
{
    const double InvTan = 1.0 / std::tan(HalfFOV);
    const double Depth = MaxZ - MinZ;
    M[0][0] = InvTan;
    // The vertical factor grows by the aspect, so a wider viewport at the same HalfFOV shows less
    // height.
    M[1][1] = InvTan * Width / Height;
    M[2][2] = (MaxZ + MinZ) / Depth;
    // Copies view depth into w for the perspective divide. With MinZ 10 and MaxZ 100, depth 10
    // gives z = 12.22 - 22.22 = -10 and w = 10, hence -1; depth 100 gives 100 / 100 = 1.
    M[2][3] = 1.0;
    M[3][2] = -2.0 * MaxZ * MinZ / Depth;
    // Clears the 1 left by the default identity, so that w is the depth alone.
    M[3][3] = 0.0;
}

FOrthoMatrix::FOrthoMatrix(double HalfWidth, double HalfHeight, double MinZ, double MaxZ)
{
    const double Depth = MaxZ - MinZ;
    M[0][0] = 1.0 / HalfWidth;
    M[1][1] = 1.0 / HalfHeight;
    // The identity's last column stays, so w remains 1 and size doesn't change with depth. For
    // MinZ 10 and MaxZ 100, depth 10 maps to (20 - 110) / 90 = -1.
    M[2][2] = 2.0 / Depth;
    M[3][2] = -(MaxZ + MinZ) / Depth;
}
