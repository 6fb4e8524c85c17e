#pragma once
// FMatrix: a 4x4 double matrix in the engine's row-vector convention:
// v' = v * M, the rotated axes are rows 0 to 2 and the translation is row 3.
// A * B applies A first, then B. A default matrix is the identity.
//
// Builders: FRotationMatrix (with MakeFromX ... MakeFromZY: a frame from one
// or two axes, the first kept exactly), FRotationTranslationMatrix,
// FInverseRotationMatrix, FQuatRotationMatrix, FQuatRotationTranslationMatrix,
// FTranslationMatrix, FScaleMatrix, FScaleRotationTranslationMatrix,
// FLookAtMatrix, FPerspectiveMatrix and FOrthoMatrix.
//
// View and projection: FLookAtMatrix maps the world into view space with X
// right, Y up and Z forward (left-handed). The projections take that view
// space to OpenGL clip space (NDC depth -1 at MinZ, +1 at MaxZ; no reversed
// Z). M[row][column] stored row by row is exactly the column-major layout of
// the transpose, so a matrix uploads to GLSL (column vectors) as it is,
// without transposing.

#include "Core/StringUtil.h"
#include "Math/Axis.h"
#include "Math/MathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"

#include <string>

struct FRotator;
struct FQuat;

struct FMatrix
{
    double M[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    constexpr FMatrix() = default;
    // Rows X, Y, Z and the origin W; the last column is (0, 0, 0, 1).
    FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW);
    // Four rows.
    FMatrix(const FVector4& InX, const FVector4& InY, const FVector4& InZ, const FVector4& InW);

    static const FMatrix Identity;

    void SetIdentity() { *this = FMatrix(); }

    // Applies this, then Other.
    FMatrix operator*(const FMatrix& Other) const;
    FMatrix& operator*=(const FMatrix& Other) { return *this = *this * Other; }
    FMatrix operator+(const FMatrix& Other) const;
    FMatrix operator*(double Scale) const;
    bool operator==(const FMatrix& Other) const;
    bool operator!=(const FMatrix& Other) const { return !(*this == Other); }
    bool Equals(const FMatrix& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;

    FVector4 TransformFVector4(const FVector4& V) const;
    // A point (w = 1) through an affine matrix; the resulting w is dropped.
    FVector TransformPosition(const FVector& V) const;
    // A direction (w = 0): rotation and scale, no translation.
    FVector TransformVector(const FVector& V) const;
    FVector InverseTransformPosition(const FVector& V) const { return Inverse().TransformPosition(V); }
    FVector InverseTransformVector(const FVector& V) const { return Inverse().TransformVector(V); }

    FMatrix GetTransposed() const;
    double Determinant() const;
    // Determinant of the upper 3x3 (the rotation and scale part).
    double RotDeterminant() const;
    // The inverse; a singular matrix gives the identity.
    FMatrix Inverse() const;

    FVector GetScaledAxis(EAxis Axis) const;
    void GetScaledAxes(FVector& X, FVector& Y, FVector& Z) const;
    FVector GetUnitAxis(EAxis Axis) const { return GetScaledAxis(Axis).GetSafeNormal(); }
    void GetUnitAxes(FVector& X, FVector& Y, FVector& Z) const;
    // Row I (0..2) becomes Axis.
    void SetAxis(int I, const FVector& Axis);
    FVector GetOrigin() const { return {M[3][0], M[3][1], M[3][2]}; }
    void SetOrigin(const FVector& Origin);
    FMatrix ConcatTranslation(const FVector& Translation) const;
    FMatrix RemoveTranslation() const;

    // The length of each axis row (0 for a row whose squared length is not above Tolerance).
    FVector GetScaleVector(double Tolerance = UE_SMALL_NUMBER) const;
    // Scales each axis row to unit length (rows too short are left alone).
    void RemoveScaling(double Tolerance = UE_SMALL_NUMBER);
    FMatrix GetMatrixWithoutScale(double Tolerance = UE_SMALL_NUMBER) const;
    // Removes the scaling and returns it.
    FVector ExtractScaling(double Tolerance = UE_SMALL_NUMBER);

    FRotator Rotator() const;
    FQuat ToQuat() const;

    bool ContainsNaN() const;
    std::string ToString() const;
};

inline const FMatrix FMatrix::Identity{};

struct FRotationTranslationMatrix : FMatrix
{
    FRotationTranslationMatrix(const FRotator& Rot, const FVector& Origin);
};

struct FRotationMatrix : FRotationTranslationMatrix
{
    explicit FRotationMatrix(const FRotator& Rot) : FRotationTranslationMatrix(Rot, FVector::ZeroVector) {}

    static FMatrix Make(const FRotator& Rot) { return FRotationMatrix(Rot); }
    static FMatrix Make(const FQuat& Rot);

    // A rotation whose X (Y, Z) axis is the given direction, the others chosen
    // with Z (or X when the axis is vertical) as the up hint.
    static FMatrix MakeFromX(const FVector& XAxis);
    static FMatrix MakeFromY(const FVector& YAxis);
    static FMatrix MakeFromZ(const FVector& ZAxis);
    // The first axis exactly; the second as near the given one as it can be.
    static FMatrix MakeFromXY(const FVector& XAxis, const FVector& YAxis);
    static FMatrix MakeFromXZ(const FVector& XAxis, const FVector& ZAxis);
    static FMatrix MakeFromYX(const FVector& YAxis, const FVector& XAxis);
    static FMatrix MakeFromYZ(const FVector& YAxis, const FVector& ZAxis);
    static FMatrix MakeFromZX(const FVector& ZAxis, const FVector& XAxis);
    static FMatrix MakeFromZY(const FVector& ZAxis, const FVector& YAxis);
};

// The inverse (transpose) of FRotationMatrix(Rot).
struct FInverseRotationMatrix : FMatrix
{
    explicit FInverseRotationMatrix(const FRotator& Rot);
};

struct FQuatRotationTranslationMatrix : FMatrix
{
    FQuatRotationTranslationMatrix(const FQuat& Q, const FVector& Origin);
};

struct FQuatRotationMatrix : FQuatRotationTranslationMatrix
{
    explicit FQuatRotationMatrix(const FQuat& Q) : FQuatRotationTranslationMatrix(Q, FVector::ZeroVector) {}
};

struct FTranslationMatrix : FMatrix
{
    explicit FTranslationMatrix(const FVector& Delta);
};

struct FScaleMatrix : FMatrix
{
    explicit FScaleMatrix(double Scale) : FScaleMatrix(FVector(Scale)) {}
    explicit FScaleMatrix(const FVector& Scale);
};

// Scale, then rotate, then translate.
struct FScaleRotationTranslationMatrix : FMatrix
{
    FScaleRotationTranslationMatrix(const FVector& Scale, const FRotator& Rot, const FVector& Origin);
};

// World to view space (X right, Y up, Z toward LookAt) for an eye at Eye.
struct FLookAtMatrix : FMatrix
{
    FLookAtMatrix(const FVector& Eye, const FVector& LookAt, const FVector& Up);
};

// View space to OpenGL clip space; HalfFOV is the horizontal half angle in
// radians, Width / Height the aspect, depth -1 at MinZ and +1 at MaxZ.
struct FPerspectiveMatrix : FMatrix
{
    FPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ, double MaxZ);
};

// View space to OpenGL clip space for a box of half sizes HalfWidth and
// HalfHeight about the view axis, depth -1 at MinZ and +1 at MaxZ.
struct FOrthoMatrix : FMatrix
{
    FOrthoMatrix(double HalfWidth, double HalfHeight, double MinZ, double MaxZ);
};
