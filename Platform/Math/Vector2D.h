/*
 * Inline value arithmetic on two doubles, much of it usable at compile time. The binary operators
 * return new values and the compound ones are built on them, so each formula stands in one place.
 * Length questions start from SizeSquared(), and a square root is taken only where a real length
 * is needed. Comparison comes in two kinds: operator== and IsZero() are exact, while Equals() and
 * IsNearlyZero() allow a tolerance on each axis.
 */
#pragma once
// FVector2D (double X, Y): 2D points, sizes and directions (Slate layout,
// slice coordinates). Operators work component by component; | is the dot
// product and ^ the 2D cross product (a scalar).

#include "Core/StringUtil.h"
#include "Math/IntPoint.h"
#include "Math/MathUtility.h"
#include "Math/TypeHash.h"

#include <cmath>
#include <string>

struct FVector2D
{
    static constexpr int NumComponents = 2;

    double X = 0.0;
    double Y = 0.0;

    constexpr FVector2D() = default;
    constexpr FVector2D(double InX, double InY) : X(InX), Y(InY) {}
    constexpr explicit FVector2D(double InXY) : X(InXY), Y(InXY) {}
    constexpr explicit FVector2D(const FIntPoint& P) : X(P.X), Y(P.Y) {}

    // Only declared here because the struct is still incomplete inside its own body; the constexpr
    // definitions follow it.
    static const FVector2D ZeroVector;
    static const FVector2D UnitVector;

    constexpr FVector2D operator+(const FVector2D& V) const { return {X + V.X, Y + V.Y}; }
    constexpr FVector2D operator-(const FVector2D& V) const { return {X - V.X, Y - V.Y}; }
    constexpr FVector2D operator*(const FVector2D& V) const { return {X * V.X, Y * V.Y}; }
    // Divides without a check: 1 / 0 gives infinity and 0 / 0 gives NaN, both of which
    // ContainsNaN() reports.
    constexpr FVector2D operator/(const FVector2D& V) const { return {X / V.X, Y / V.Y}; }
    constexpr FVector2D operator+(double A) const { return {X + A, Y + A}; }
    constexpr FVector2D operator-(double A) const { return {X - A, Y - A}; }
    constexpr FVector2D operator*(double Scale) const { return {X * Scale, Y * Scale}; }
    constexpr FVector2D operator/(double Scale) const { return {X / Scale, Y / Scale}; }
    constexpr FVector2D operator-() const { return {-X, -Y}; }
    // The right side is computed in full before the assignment, so V may be this same object, as
    // in A /= A.
    FVector2D& operator+=(const FVector2D& V) { return *this = *this + V; }
    FVector2D& operator-=(const FVector2D& V) { return *this = *this - V; }
    FVector2D& operator*=(const FVector2D& V) { return *this = *this * V; }
    FVector2D& operator/=(const FVector2D& V) { return *this = *this / V; }
    FVector2D& operator*=(double Scale) { return *this = *this * Scale; }
    FVector2D& operator/=(double Scale) { return *this = *this / Scale; }
    constexpr double operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
    // Positive when V lies on the X-toward-Y side of this vector: (1, 0) ^ (0, 1) is 1, and
    // swapping the operands gives -1.
    constexpr double operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }
    constexpr bool operator==(const FVector2D&) const = default;

    // Index 0 is X, anything else Y.
    double& operator[](int Index) { return Index == 0 ? X : Y; }
    double operator[](int Index) const { return Index == 0 ? X : Y; }

    static constexpr double DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
    static constexpr double CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }
    static double Distance(const FVector2D& A, const FVector2D& B) { return (B - A).Size(); }
    // Saves the square root when distances are only compared; the limit must then be squared too.
    // From (0, 0) to (3, 4) this is 25, where Distance() gives 5.
    static constexpr double DistSquared(const FVector2D& A, const FVector2D& B) { return (B - A).SizeSquared(); }

    constexpr double SizeSquared() const { return X * X + Y * Y; }
    double Size() const { return std::sqrt(SizeSquared()); }
    constexpr bool IsZero() const { return X == 0.0 && Y == 0.0; }
    // Tests a square, not a circle: with both components at Tolerance the length is about 1.41
    // times Tolerance and the result is still true. A NaN component makes it false.
    bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return std::fabs(X) <= Tolerance && std::fabs(Y) <= Tolerance;
    }
    bool Equals(const FVector2D& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return std::fabs(X - V.X) <= Tolerance && std::fabs(Y - V.Y) <= Tolerance;
    }
    // The unit vector, or zero when the squared length is not above Tolerance.
    FVector2D GetSafeNormal(double Tolerance = UE_SMALL_NUMBER) const
    {
        // Tolerance is held against the squared length, not the length. For (3, 4) the sum is 25
        // and the scale 0.2, giving (0.6, 0.8). A NaN sum fails the comparison and gives zero.
        const double SquareSum = SizeSquared();
        return SquareSum > Tolerance ? *this * (1.0 / std::sqrt(SquareSum)) : ZeroVector;
    }
    // Normalises in place; false (and zero) when too short.
    bool Normalize(double Tolerance = UE_SMALL_NUMBER)
    {
        // Measured before the assignment below, which replaces the length this test depends on.
        const bool bLongEnough = SizeSquared() > Tolerance;
        *this = GetSafeNormal(Tolerance);
        return bLongEnough;
    }

    constexpr double GetMax() const { return X > Y ? X : Y; }
    constexpr double GetMin() const { return X < Y ? X : Y; }
    double GetAbsMax() const { return std::fmax(std::fabs(X), std::fabs(Y)); }
    FVector2D GetAbs() const { return {std::fabs(X), std::fabs(Y)}; }
    constexpr FVector2D ComponentMin(const FVector2D& V) const { return {X < V.X ? X : V.X, Y < V.Y ? Y : V.Y}; }
    constexpr FVector2D ComponentMax(const FVector2D& V) const { return {X > V.X ? X : V.X, Y > V.Y ? Y : V.Y}; }
    FVector2D ClampAxes(double Min, double Max) const { return {FMath::Clamp(X, Min, Max), FMath::Clamp(Y, Min, Max)}; }
    // Turned counter-clockwise (X toward Y) by AngleDeg.
    FVector2D GetRotated(double AngleDeg) const
    {
        // At 90 degrees S is 1 and C is 0, so (1, 0) becomes (0, 1), up to rounding.
        double S = 0.0, C = 0.0;
        FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
        return {C * X - S * Y, S * X + C * Y};
    }
    // Rounded half up to integers (saturating).
    FIntPoint IntPoint() const { return {FMath::RoundToInt(X), FMath::RoundToInt(Y)}; }
    // True for infinities as well as NaN, since it asks whether each component is finite.
    bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y); }

    std::string ToString() const { return Printf("X=%3.3f Y=%3.3f", X, Y); }
};

inline constexpr FVector2D FVector2D::ZeroVector{0.0, 0.0};
// Both components are 1, so its length is about 1.41; it serves as a neutral scale, not as a
// direction.
inline constexpr FVector2D FVector2D::UnitVector{1.0, 1.0};

constexpr FVector2D operator*(double Scale, const FVector2D& V) { return V * Scale; }

inline uint32_t GetTypeHash(const FVector2D& V)
{
    return HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y));
}
