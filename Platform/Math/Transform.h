#pragma once
// FTransform: scale, then rotate, then translate:
//   TransformPosition(P) = Rotation * (Scale3D * P) + Translation.
// A * B applies A first, then B: rotation B.R * A.R, scale A.S * B.S,
// translation B.R * (B.S * A.T) + B.T. This component form is exact when B's
// scale is uniform or A is not rotated; otherwise the true result has shear,
// which a transform cannot hold (compose ToMatrixWithScale() for that).
// Likewise Inverse() is exact for a uniform scale, while the
// InverseTransform* functions are always exact. Zero scale components invert
// to zero.

#include "Core/StringUtil.h"
#include "Math/Axis.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

#include <string>

struct FTransform
{
    FQuat Rotation;
    FVector Translation;
    FVector Scale3D = FVector::OneVector;

    FTransform() = default;
    explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
    explicit FTransform(const FQuat& InRotation) : Rotation(InRotation) {}
    explicit FTransform(const FRotator& InRotation) : Rotation(InRotation.Quaternion()) {}
    FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
    {
    }
    FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale3D)
    {
    }
    // Scale from the row lengths (a mirroring matrix negates X), then rotation and origin.
    explicit FTransform(const FMatrix& M);

    static const FTransform Identity;

    // Applies this, then Other.
    FTransform operator*(const FTransform& Other) const;
    FTransform& operator*=(const FTransform& Other) { return *this = *this * Other; }
    // Exact comparison of the components.
    bool operator==(const FTransform& Other) const;
    bool operator!=(const FTransform& Other) const { return !(*this == Other); }
    // Same rotation (Q or -Q), translation and scale within Tolerance.
    bool Equals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;

    FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
    FVector TransformPositionNoScale(const FVector& V) const { return Rotation.RotateVector(V) + Translation; }
    FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
    FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
    FVector InverseTransformPosition(const FVector& V) const;
    FVector InverseTransformPositionNoScale(const FVector& V) const { return Rotation.UnrotateVector(V - Translation); }
    FVector InverseTransformVector(const FVector& V) const;
    FVector InverseTransformVectorNoScale(const FVector& V) const { return Rotation.UnrotateVector(V); }
    FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }
    FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

    FTransform Inverse() const;
    // The transform R with R * Other == this: this expressed in Other's space.
    FTransform GetRelativeTransform(const FTransform& Other) const;

    FVector GetLocation() const { return Translation; }
    void SetLocation(const FVector& V) { Translation = V; }
    FVector GetTranslation() const { return Translation; }
    void SetTranslation(const FVector& V) { Translation = V; }
    void AddToTranslation(const FVector& Delta) { Translation += Delta; }
    FQuat GetRotation() const { return Rotation; }
    void SetRotation(const FQuat& Q) { Rotation = Q; }
    FRotator Rotator() const { return Rotation.Rotator(); }
    FVector GetScale3D() const { return Scale3D; }
    void SetScale3D(const FVector& S) { Scale3D = S; }
    double GetMaximumAxisScale() const { return Scale3D.GetAbsMax(); }
    double GetMinimumAxisScale() const { return Scale3D.GetAbsMin(); }

    // The rotated axis, unit length; GetScaledAxis keeps the scale.
    FVector GetUnitAxis(EAxis Axis) const;
    FVector GetScaledAxis(EAxis Axis) const;

    FMatrix ToMatrixWithScale() const;
    FMatrix ToMatrixNoScale() const { return FQuatRotationTranslationMatrix(Rotation, Translation); }

    // Linear in translation and scale, spherical in rotation.
    void Blend(const FTransform& Atom1, const FTransform& Atom2, double Alpha);

    bool IsRotationNormalized() const { return Rotation.IsNormalized(); }
    void NormalizeRotation() { Rotation.Normalize(); }
    bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }
    // Finite everywhere with a unit rotation.
    bool IsValid() const { return !ContainsNaN() && IsRotationNormalized(); }

    // "Translation|Rotation (P,Y,R)|Scale", each as three numbers.
    std::string ToString() const;

    // 1/S per component, 0 where |S| <= Tolerance.
    static FVector GetSafeScaleReciprocal(const FVector& InScale, double Tolerance = UE_SMALL_NUMBER);
};

inline const FTransform FTransform::Identity{};
