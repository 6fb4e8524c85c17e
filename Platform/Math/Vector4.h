/*
 * Arithmetic on four doubles on top of FVector: a vector and a W go in through a constructor, and
 * XYZ() takes the first three components back out. The operators treat W like the other
 * components. Nothing here divides by W, so a caller that needs the 3D point of a homogeneous one
 * must do that itself.
 */
#pragma once
// FVector4 (double X, Y, Z, W): homogeneous points and rows of a matrix.

#include "Core/StringUtil.h"
#include "Math/Vector.h"

#include <cmath>
#include <string>

struct FVector4
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double W = 0.0;

    // W starts at 0, which in homogeneous terms is a direction; a point needs W set to 1.
    constexpr FVector4() = default;
    constexpr FVector4(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
    constexpr FVector4(const FVector& V, double InW) : X(V.X), Y(V.Y), Z(V.Z), W(InW) {}

    constexpr FVector4 operator+(const FVector4& V) const { return {X + V.X, Y + V.Y, Z + V.Z, W + V.W}; }
    constexpr FVector4 operator-(const FVector4& V) const { return {X - V.X, Y - V.Y, Z - V.Z, W - V.W}; }
    constexpr FVector4 operator*(const FVector4& V) const { return {X * V.X, Y * V.Y, Z * V.Z, W * V.W}; }
    constexpr FVector4 operator*(double Scale) const { return {X * Scale, Y * Scale, Z * Scale, W * Scale}; }
    constexpr FVector4 operator-() const { return {-X, -Y, -Z, -W}; }
    constexpr bool operator==(const FVector4&) const = default;

    // Index 0 is X, 1 Y, 2 Z, anything else W.
    double& operator[](int Index) { return Index == 0 ? X : (Index == 1 ? Y : (Index == 2 ? Z : W)); }
    double operator[](int Index) const { return Index == 0 ? X : (Index == 1 ? Y : (Index == 2 ? Z : W)); }

    // W is dropped, not divided out: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
    constexpr FVector XYZ() const { return {X, Y, Z}; }
    bool Equals(const FVector4& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return std::fabs(X - V.X) <= Tolerance && std::fabs(Y - V.Y) <= Tolerance && std::fabs(Z - V.Z) <= Tolerance &&
               std::fabs(W - V.W) <= Tolerance;
    }
    // Infinities count too, as in FVector.
    bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z) || !std::isfinite(W); }

    std::string ToString() const { return Printf("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f", X, Y, Z, W); }
};
