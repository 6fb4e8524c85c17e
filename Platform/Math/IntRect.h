#pragma once
// FIntRect: an integer rectangle from Min (inclusive) to Max (exclusive), as
// pixel regions are. Width, Height and Area are computed wide and saturate,
// so rectangles built from outside coordinates never overflow.

#include "Core/StringUtil.h"
#include "Math/IntPoint.h"
#include "Math/Saturate.h"

#include <cstdint>
#include <string>

struct FIntRect
{
    FIntPoint Min;
    FIntPoint Max;

    constexpr FIntRect() = default;
    constexpr FIntRect(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) : Min(X0, Y0), Max(X1, Y1) {}
    constexpr FIntRect(const FIntPoint& InMin, const FIntPoint& InMax) : Min(InMin), Max(InMax) {}

    constexpr bool operator==(const FIntRect&) const = default;

    constexpr int32_t Width() const { return Saturate::Narrow<int32_t>(int64_t{Max.X} - Min.X); }
    constexpr int32_t Height() const { return Saturate::Narrow<int32_t>(int64_t{Max.Y} - Min.Y); }
    constexpr FIntPoint Size() const { return {Width(), Height()}; }
    constexpr int64_t Area() const
    {
        const int64_t W = int64_t{Max.X} - Min.X;
        const int64_t H = int64_t{Max.Y} - Min.Y;
        int64_t Result = 0;
        if (__builtin_mul_overflow(W, H, &Result)) return (W < 0) == (H < 0) ? INT64_MAX : INT64_MIN;
        return Result;
    }
    // Min <= P < Max on both axes.
    constexpr bool Contains(const FIntPoint& P) const { return P.X >= Min.X && P.X < Max.X && P.Y >= Min.Y && P.Y < Max.Y; }

    // The smallest rectangle holding both.
    constexpr void Union(const FIntRect& R)
    {
        Min = Min.ComponentMin(R.Min);
        Max = Max.ComponentMax(R.Max);
    }
    // Cut down to the part inside R (an empty result has Max == Min).
    constexpr void Clip(const FIntRect& R)
    {
        Min = Min.ComponentMax(R.Min);
        Max = Max.ComponentMin(R.Max);
        Max = Max.ComponentMax(Min);
    }
    // Whether the two share any pixel.
    static constexpr bool Intersect(const FIntRect& A, const FIntRect& B)
    {
        return A.Min.X < B.Max.X && B.Min.X < A.Max.X && A.Min.Y < B.Max.Y && B.Min.Y < A.Max.Y;
    }

    std::string ToString() const { return Printf("Min=(%s) Max=(%s)", Min.ToString().c_str(), Max.ToString().c_str()); }
};
