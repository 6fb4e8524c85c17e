/*
 * Composes, inverts and blends transforms held as separate rotation, translation and scale, and
 * converts them to and from matrices. Composition and its inverses work on the components without
 * building a matrix. Divisions by scale go through GetSafeScaleReciprocal, so a flattened axis
 * yields zero instead of infinity.
 */
#include "Math/Transform.h"

namespace
{
    FVector UnitAxisVector(EAxis Axis)
    {
        return Axis == EAxis::Y ? FVector::YAxisVector : (Axis == EAxis::Z ? FVector::ZAxisVector : FVector::XAxisVector);
    }
}

FTransform::FTransform(const FMatrix& InMatrix)
{
    FMatrix M = InMatrix;
    Scale3D = M.ExtractScaling();
    // Row lengths carry no sign, so a mirror shows only in the determinant. Negating both the X
    // scale and the X row leaves a proper rotation for the quaternion. For diag(2, 3, -4) the
    // scale becomes (-2, 3, 4) and the rotation a half turn about Y.
    if (InMatrix.Determinant() < 0.0)
    {
        Scale3D.X = -Scale3D.X;
        M.SetAxis(0, -M.GetScaledAxis(EAxis::X));
    }
    Rotation = FQuat(M);
    Rotation.Normalize();
    Translation = InMatrix.GetOrigin();
}

FTransform FTransform::operator*(const FTransform& Other) const
{
    FTransform Result;
    // Quaternion products apply the right factor first, so the order is the reverse of the
    // transforms'.
    Result.Rotation = Other.Rotation * Rotation;
    Result.Scale3D = Scale3D * Other.Scale3D;
    Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
    return Result;
}

bool FTransform::operator==(const FTransform& Other) const
{
    // Unlike Equals, this treats Q and -Q as different.
    return Rotation == Other.Rotation && Translation == Other.Translation && Scale3D == Other.Scale3D;
}

bool FTransform::Equals(const FTransform& Other, double Tolerance) const
{
    return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) &&
           Scale3D.Equals(Other.Scale3D, Tolerance);
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
    // Scale was applied first, so it is undone last, which keeps this exact for non-uniform scale.
    return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
    return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
}

FTransform FTransform::Inverse() const
{
    const FQuat InvRotation = Rotation.Inverse();
    const FVector InvScale = GetSafeScaleReciprocal(Scale3D);
    // The new translation is the old one undone: with scale 2, translation (4, 0, 0) and no
    // rotation it is (-2, 0, 0).
    return FTransform(InvRotation, InvRotation.RotateVector(InvScale * -Translation), InvScale);
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
    const FVector RecipScale = GetSafeScaleReciprocal(Other.Scale3D);
    const FQuat InvRotation = Other.Rotation.Inverse();
    FTransform Result;
    Result.Scale3D = Scale3D * RecipScale;
    Result.Rotation = InvRotation * Rotation;
    // Solves the translation formula of operator* for its left operand, so here the scale is
    // divided out after unrotating, the other way round from Inverse.
    Result.Translation = InvRotation.RotateVector(Translation - Other.Translation) * RecipScale;
    return Result;
}

FVector FTransform::GetUnitAxis(EAxis Axis) const
{
    return TransformVectorNoScale(UnitAxisVector(Axis));
}

FVector FTransform::GetScaledAxis(EAxis Axis) const
{
    return TransformVector(UnitAxisVector(Axis));
}

FMatrix FTransform::ToMatrixWithScale() const
{
    FMatrix M = FQuatRotationTranslationMatrix(Rotation, Translation);
    // The first three rows are the rotated axes; scaling them applies scale before rotation and
    // leaves the origin row alone.
    for (int I = 0; I < 3; ++I) M.SetAxis(I, M.GetScaledAxis(static_cast<EAxis>(I + 1)) * Scale3D[I]);
    return M;
}

void FTransform::Blend(const FTransform& Atom1, const FTransform& Atom2, double Alpha)
{
    // Each statement reads only the field it writes, so either atom may be this transform.
    Rotation = FQuat::Slerp(Atom1.Rotation, Atom2.Rotation, Alpha);
    Translation = FMath::Lerp(Atom1.Translation, Atom2.Translation, Alpha);
    Scale3D = FMath::Lerp(Atom1.Scale3D, Atom2.Scale3D, Alpha);
}

std::string FTransform::ToString() const
{
    const FRotator R = Rotator();
    return Printf("%f,%f,%f|%f,%f,%f|%f,%f,%f", Translation.X, Translation.Y, Translation.Z, R.Pitch, R.Yaw, R.Roll,
                  Scale3D.X, Scale3D.Y, Scale3D.Z);
}

FVector FTransform::GetSafeScaleReciprocal(const FVector& InScale, double Tolerance)
{
    FVector Result;
    for (int I = 0; I < 3; ++I)
    {
        Result[I] = std::fabs(InScale[I]) <= Tolerance ? 0.0 : 1.0 / InScale[I];
    }
    return Result;
}
