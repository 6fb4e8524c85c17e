#pragma once
// FVector (double X, Y, Z): positions and directions in centimetres, in the
// engine's frame: left-handed, X forward, Y right, Z up. Operators work
// component by component; | is the dot product and ^ the cross product
// (X ^ Y = Z). Rotation() and ToOrientationQuat() need Math/Rotator.h and
// Math/Quat.h (or Math/Math.h) where they are called.
//
// FVector3f is float storage for mesh data: do the maths in FVector and
// convert at the edges.

#include "Core/StringUtil.h"
#include "Math/MathUtility.h"
#include "Math/TypeHash.h"
#include "Math/Vector2D.h"

#include <cmath>
#include <string>

struct FRotator;
struct FQuat;
struct FVector3f;

struct FVector
{
    static constexpr int NumComponents = 3;

    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    constexpr FVector() = default;
    constexpr FVector(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}
    constexpr explicit FVector(double InXYZ) : X(InXYZ), Y(InXYZ), Z(InXYZ) {}
    constexpr FVector(const FVector2D& V, double InZ) : X(V.X), Y(V.Y), Z(InZ) {}
    constexpr explicit FVector(const FVector3f& V);

    static const FVector ZeroVector;
    static const FVector OneVector;
    static const FVector UpVector;
    static const FVector DownVector;
    static const FVector ForwardVector;
    static const FVector BackwardVector;
    static const FVector RightVector;
    static const FVector LeftVector;
    static const FVector XAxisVector;
    static const FVector YAxisVector;
    static const FVector ZAxisVector;

    constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    constexpr FVector operator*(const FVector& V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }
    constexpr FVector operator/(const FVector& V) const { return {X / V.X, Y / V.Y, Z / V.Z}; }
    constexpr FVector operator+(double A) const { return {X + A, Y + A, Z + A}; }
    constexpr FVector operator-(double A) const { return {X - A, Y - A, Z - A}; }
    constexpr FVector operator*(double Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
    constexpr FVector operator/(double Scale) const { return {X / Scale, Y / Scale, Z / Scale}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    FVector& operator+=(const FVector& V) { return *this = *this + V; }
    FVector& operator-=(const FVector& V) { return *this = *this - V; }
    FVector& operator*=(const FVector& V) { return *this = *this * V; }
    FVector& operator/=(const FVector& V) { return *this = *this / V; }
    FVector& operator*=(double Scale) { return *this = *this * Scale; }
    FVector& operator/=(double Scale) { return *this = *this / Scale; }
    constexpr double operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    constexpr FVector operator^(const FVector& V) const
    {
        return {Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X};
    }
    constexpr bool operator==(const FVector&) const = default;

    // Index 0 is X, 1 is Y, anything else Z.
    double& operator[](int Index) { return Index == 0 ? X : (Index == 1 ? Y : Z); }
    double operator[](int Index) const { return Index == 0 ? X : (Index == 1 ? Y : Z); }

    static constexpr double DotProduct(const FVector& A, const FVector& B) { return A | B; }
    static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
    static double Dist(const FVector& A, const FVector& B) { return (B - A).Size(); }
    static double Distance(const FVector& A, const FVector& B) { return Dist(A, B); }
    static constexpr double DistSquared(const FVector& A, const FVector& B) { return (B - A).SizeSquared(); }
    static double Dist2D(const FVector& A, const FVector& B) { return (B - A).Size2D(); }
    static constexpr double DistSquared2D(const FVector& A, const FVector& B) { return (B - A).SizeSquared2D(); }

    constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z; }
    double Size() const { return std::sqrt(SizeSquared()); }
    double Length() const { return Size(); }
    constexpr double SizeSquared2D() const { return X * X + Y * Y; }
    double Size2D() const { return std::sqrt(SizeSquared2D()); }

    constexpr bool IsZero() const { return X == 0.0 && Y == 0.0 && Z == 0.0; }
    bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return std::fabs(X) <= Tolerance && std::fabs(Y) <= Tolerance && std::fabs(Z) <= Tolerance;
    }
    bool IsNormalized() const { return std::fabs(1.0 - SizeSquared()) < UE_THRESH_VECTOR_NORMALIZED; }
    bool Equals(const FVector& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return std::fabs(X - V.X) <= Tolerance && std::fabs(Y - V.Y) <= Tolerance && std::fabs(Z - V.Z) <= Tolerance;
    }
    bool AllComponentsEqual(double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return std::fabs(X - Y) <= Tolerance && std::fabs(X - Z) <= Tolerance && std::fabs(Y - Z) <= Tolerance;
    }
    bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z); }

    // Normalises in place; false (and unchanged) when the squared length is
    // not above Tolerance.
    bool Normalize(double Tolerance = UE_SMALL_NUMBER);
    // The unit vector, or ResultIfZero when the squared length is below Tolerance.
    FVector GetSafeNormal(double Tolerance = UE_SMALL_NUMBER, const FVector& ResultIfZero = ZeroVector) const;
    // The unit vector of X and Y (Z dropped), or ResultIfZero.
    FVector GetSafeNormal2D(double Tolerance = UE_SMALL_NUMBER, const FVector& ResultIfZero = ZeroVector) const;
    // The unit vector without a check: a zero vector gives NaN.
    FVector GetUnsafeNormal() const { return *this * (1.0 / Size()); }

    constexpr double GetMax() const { return FMath::Max3(X, Y, Z); }
    constexpr double GetMin() const { return FMath::Min3(X, Y, Z); }
    double GetAbsMax() const { return std::fmax(std::fabs(X), std::fmax(std::fabs(Y), std::fabs(Z))); }
    double GetAbsMin() const { return std::fmin(std::fabs(X), std::fmin(std::fabs(Y), std::fabs(Z))); }
    FVector GetAbs() const { return {std::fabs(X), std::fabs(Y), std::fabs(Z)}; }
    constexpr FVector ComponentMin(const FVector& V) const { return {FMath::Min(X, V.X), FMath::Min(Y, V.Y), FMath::Min(Z, V.Z)}; }
    constexpr FVector ComponentMax(const FVector& V) const { return {FMath::Max(X, V.X), FMath::Max(Y, V.Y), FMath::Max(Z, V.Z)}; }
    // +1 or -1 per component (zero counts as positive).
    constexpr FVector GetSignVector() const { return {X >= 0.0 ? 1.0 : -1.0, Y >= 0.0 ? 1.0 : -1.0, Z >= 0.0 ? 1.0 : -1.0}; }
    // Each component clamped to [-Radius, Radius].
    FVector BoundToCube(double Radius) const
    {
        return {FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius), FMath::Clamp(Z, -Radius, Radius)};
    }
    FVector BoundToBox(const FVector& Min, const FVector& Max) const
    {
        return {FMath::Clamp(X, Min.X, Max.X), FMath::Clamp(Y, Min.Y, Max.Y), FMath::Clamp(Z, Min.Z, Max.Z)};
    }
    // The same direction with a length of at most MaxSize.
    FVector GetClampedToMaxSize(double MaxSize) const;

    // Projection onto the line of A (zero when A is zero).
    FVector ProjectOnTo(const FVector& A) const;
    // Projection onto a unit normal.
    constexpr FVector ProjectOnToNormal(const FVector& Normal) const { return Normal * (*this | Normal); }
    // Reflection about the plane with the given unit normal.
    constexpr FVector MirrorByVector(const FVector& MirrorNormal) const
    {
        return *this - MirrorNormal * (2.0 * (*this | MirrorNormal));
    }
    // Rotated by AngleDeg about a unit Axis (positive turns X toward Y about Z).
    FVector RotateAngleAxis(double AngleDeg, const FVector& Axis) const;

    // The direction as a rotator: yaw and pitch, roll 0.
    FRotator Rotation() const;
    FRotator ToOrientationRotator() const;
    FQuat ToOrientationQuat() const;

    FVector2D To2D() const { return {X, Y}; }
    std::string ToString() const { return Printf("X=%3.3f Y=%3.3f Z=%3.3f", X, Y, Z); }
};

inline constexpr FVector FVector::ZeroVector{0.0, 0.0, 0.0};
inline constexpr FVector FVector::OneVector{1.0, 1.0, 1.0};
inline constexpr FVector FVector::UpVector{0.0, 0.0, 1.0};
inline constexpr FVector FVector::DownVector{0.0, 0.0, -1.0};
inline constexpr FVector FVector::ForwardVector{1.0, 0.0, 0.0};
inline constexpr FVector FVector::BackwardVector{-1.0, 0.0, 0.0};
inline constexpr FVector FVector::RightVector{0.0, 1.0, 0.0};
inline constexpr FVector FVector::LeftVector{0.0, -1.0, 0.0};
inline constexpr FVector FVector::XAxisVector{1.0, 0.0, 0.0};
inline constexpr FVector FVector::YAxisVector{0.0, 1.0, 0.0};
inline constexpr FVector FVector::ZAxisVector{0.0, 0.0, 1.0};

constexpr FVector operator*(double Scale, const FVector& V) { return V * Scale; }

inline uint32_t GetTypeHash(const FVector& V)
{
    return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z));
}

struct FVector3f
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    constexpr FVector3f() = default;
    constexpr FVector3f(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
    // Narrowed through Saturate::ToFloat: NaN becomes 0, huge values clamp.
    constexpr explicit FVector3f(const FVector& V)
        : X(Saturate::ToFloat(V.X)), Y(Saturate::ToFloat(V.Y)), Z(Saturate::ToFloat(V.Z))
    {
    }

    constexpr bool operator==(const FVector3f&) const = default;
    bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z); }
    std::string ToString() const { return Printf("X=%3.3f Y=%3.3f Z=%3.3f", X, Y, Z); }
};

constexpr FVector::FVector(const FVector3f& V) : X(V.X), Y(V.Y), Z(V.Z) {}
