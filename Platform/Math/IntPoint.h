/*
 * Provides two- and three-component int32 value types with per-component arithmetic, hashing and
 * text output. The compound operators go through the plain ones, so both share the same limits:
 * signed overflow is undefined and division truncates toward zero. Equality and hashing read the
 * same members, so equal values hash alike.
 */
#pragma once
// FIntPoint (X, Y) and FIntVector (X, Y, Z): integer points and sizes, such
// as pixel sizes and grid cells. Plain int32 arithmetic: callers keep values
// in range (outside numbers arrive through Math/Saturate.h).

#include "Core/StringUtil.h"
#include "Math/TypeHash.h"

#include <cmath>
#include <cstdint>
#include <string>

struct FIntPoint
{
    int32_t X = 0;
    int32_t Y = 0;

    constexpr FIntPoint() = default;
    constexpr FIntPoint(int32_t InX, int32_t InY) : X(InX), Y(InY) {}
    // Explicit, so a lone integer never turns into a point unnoticed: P * 2 scales, while P + 2
    // does not compile.
    constexpr explicit FIntPoint(int32_t InXY) : X(InXY), Y(InXY) {}

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const FIntPoint ZeroValue;
    static const FIntPoint NoneValue;

    constexpr FIntPoint operator+(const FIntPoint& O) const { return {X + O.X, Y + O.Y}; }
    constexpr FIntPoint operator-(const FIntPoint& O) const { return {X - O.X, Y - O.Y}; }
    constexpr FIntPoint operator*(int32_t Scale) const { return {X * Scale, Y * Scale}; }
    // Truncation is not a floor: -3 / 2 gives -1, so cells on either side of zero merge if this
    // maps positions to a grid. The divisor must not be 0.
    constexpr FIntPoint operator/(int32_t Divisor) const { return {X / Divisor, Y / Divisor}; }
    // Both components of O must be non-zero, even when only one quotient is wanted.
    constexpr FIntPoint operator/(const FIntPoint& O) const { return {X / O.X, Y / O.Y}; }
    FIntPoint& operator+=(const FIntPoint& O) { return *this = *this + O; }
    FIntPoint& operator-=(const FIntPoint& O) { return *this = *this - O; }
    FIntPoint& operator*=(int32_t Scale) { return *this = *this * Scale; }
    constexpr bool operator==(const FIntPoint&) const = default;

    // Index 0 is X, anything else Y.
    int32_t& operator[](int Index) { return Index == 0 ? X : Y; }
    // Returns a copy, so a const point can be read by index but not written.
    int32_t operator[](int Index) const { return Index == 0 ? X : Y; }

    // Each axis is chosen on its own, so the result may be neither input: (1, 5) and (3, 2) give
    // (1, 2).
    constexpr FIntPoint ComponentMin(const FIntPoint& O) const { return {X < O.X ? X : O.X, Y < O.Y ? Y : O.Y}; }
    constexpr FIntPoint ComponentMax(const FIntPoint& O) const { return {X > O.X ? X : O.X, Y > O.Y ? Y : O.Y}; }
    constexpr int32_t GetMax() const { return X > Y ? X : Y; }
    constexpr int32_t GetMin() const { return X < Y ? X : Y; }
    // Widening comes before the multiplication, since 50000 squared is 2500000000, already beyond
    // int32.
    constexpr int64_t SizeSquared() const { return int64_t{X} * X + int64_t{Y} * Y; }
    double Size() const { return std::sqrt(static_cast<double>(SizeSquared())); }

    std::string ToString() const { return Printf("X=%d Y=%d", X, Y); }
};

inline constexpr FIntPoint FIntPoint::ZeroValue{0, 0};
// An ordinary value, not a separate state: it equals any point that happens to be at (-1, -1).
inline constexpr FIntPoint FIntPoint::NoneValue{-1, -1};

inline uint32_t GetTypeHash(const FIntPoint& P)
{
    return HashCombine(GetTypeHash(P.X), GetTypeHash(P.Y));
}

struct FIntVector
{
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;

    constexpr FIntVector() = default;
    constexpr FIntVector(int32_t InX, int32_t InY, int32_t InZ) : X(InX), Y(InY), Z(InZ) {}
    constexpr explicit FIntVector(int32_t InXYZ) : X(InXYZ), Y(InXYZ), Z(InXYZ) {}

    static const FIntVector ZeroValue;

    constexpr FIntVector operator+(const FIntVector& O) const { return {X + O.X, Y + O.Y, Z + O.Z}; }
    constexpr FIntVector operator-(const FIntVector& O) const { return {X - O.X, Y - O.Y, Z - O.Z}; }
    constexpr FIntVector operator*(int32_t Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
    // Truncates toward zero on each axis, as FIntPoint does, and needs a non-zero divisor.
    constexpr FIntVector operator/(int32_t Divisor) const { return {X / Divisor, Y / Divisor, Z / Divisor}; }
    FIntVector& operator+=(const FIntVector& O) { return *this = *this + O; }
    FIntVector& operator-=(const FIntVector& O) { return *this = *this - O; }
    constexpr bool operator==(const FIntVector&) const = default;

    // Index 0 is X, 1 is Y, anything else Z.
    int32_t& operator[](int Index) { return Index == 0 ? X : (Index == 1 ? Y : Z); }
    int32_t operator[](int Index) const { return Index == 0 ? X : (Index == 1 ? Y : Z); }

    constexpr int32_t GetMax() const { return X > Y ? (X > Z ? X : Z) : (Y > Z ? Y : Z); }
    constexpr int32_t GetMin() const { return X < Y ? (X < Z ? X : Z) : (Y < Z ? Y : Z); }

    std::string ToString() const { return Printf("X=%d Y=%d Z=%d", X, Y, Z); }
};

inline constexpr FIntVector FIntVector::ZeroValue{0, 0, 0};

inline uint32_t GetTypeHash(const FIntVector& V)
{
    // The defaulted equality would pick up a new member by itself, but this hash would not;
    // leaving one out keeps lookups correct and only adds collisions.
    return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z));
}
