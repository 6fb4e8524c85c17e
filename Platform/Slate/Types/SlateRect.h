/*
 * Holds edges instead of a size, so that clipping is a minimum and maximum per edge.
 */
#pragma once
// FSlateRect: an axis-aligned rectangle by its edges (Left, Top, Right, Bottom).

#include "Math/Vector2D.h"

#include <algorithm>

struct FSlateRect
{
    // The defaults make a rectangle of zero size at (-1, -1), for which IsEmpty() is true.
    double Left = -1.0;
    double Top = -1.0;
    double Right = -1.0;
    double Bottom = -1.0;

    constexpr FSlateRect() = default;
    constexpr FSlateRect(double InLeft, double InTop, double InRight, double InBottom)
        : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
    {
    }
    static constexpr FSlateRect FromPointAndExtent(const FVector2D& TopLeft, const FVector2D& Size)
    {
        return {TopLeft.X, TopLeft.Y, TopLeft.X + Size.X, TopLeft.Y + Size.Y};
    }

    constexpr FVector2D GetTopLeft() const { return {Left, Top}; }
    constexpr FVector2D GetBottomRight() const { return {Right, Bottom}; }
    constexpr FVector2D GetSize() const { return {Right - Left, Bottom - Top}; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    // Left and top edges inside, right and bottom outside.
    constexpr bool ContainsPoint(const FVector2D& P) const { return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom; }
    FSlateRect IntersectionWith(const FSlateRect& O) const
    {
        FSlateRect R(std::max(Left, O.Left), std::max(Top, O.Top), std::min(Right, O.Right), std::min(Bottom, O.Bottom));
        // Without an overlap the edges cross, so the result is shrunk to a point and GetSize() is
        // never negative. (0, 0, 10, 10) with (20, 5, 30, 8) gives (20, 5, 10, 8), which becomes
        // (20, 5, 20, 5).
        if (R.IsEmpty()) R = FSlateRect(R.Left, R.Top, R.Left, R.Top);
        return R;
    }
    constexpr bool operator==(const FSlateRect&) const = default;
};
