#pragma once
// FMargin (Left, Top, Right, Bottom in Slate units): padding around a widget.
// FMargin(u) is u on every side, FMargin(h, v) is h left and right and v top
// and bottom, FMargin(l, t, r, b) each side as given.

#include "Core/StringUtil.h"
#include "Math/Vector2D.h"

#include <string>

enum EOrientation
{
    Orient_Horizontal,
    Orient_Vertical,
};

struct FMargin
{
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;

    constexpr FMargin() = default;
    constexpr FMargin(float Uniform) : Left(Uniform), Top(Uniform), Right(Uniform), Bottom(Uniform) {}
    constexpr FMargin(float Horizontal, float Vertical) : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical) {}
    constexpr FMargin(float InLeft, float InTop, float InRight, float InBottom)
        : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
    {
    }

    constexpr FMargin operator+(const FMargin& M) const { return {Left + M.Left, Top + M.Top, Right + M.Right, Bottom + M.Bottom}; }
    constexpr FMargin operator-(const FMargin& M) const { return {Left - M.Left, Top - M.Top, Right - M.Right, Bottom - M.Bottom}; }
    constexpr FMargin operator*(float Scale) const { return {Left * Scale, Top * Scale, Right * Scale, Bottom * Scale}; }
    constexpr FMargin operator*(const FMargin& M) const { return {Left * M.Left, Top * M.Top, Right * M.Right, Bottom * M.Bottom}; }
    constexpr bool operator==(const FMargin&) const = default;

    // Left + Right along the horizontal, Top + Bottom along the vertical.
    template <EOrientation Orientation>
    constexpr float GetTotalSpaceAlong() const
    {
        return Orientation == Orient_Horizontal ? Left + Right : Top + Bottom;
    }
    constexpr FVector2D GetDesiredSize() const { return {Left + Right, Top + Bottom}; }
    constexpr FVector2D GetTopLeft() const { return {Left, Top}; }

    std::string ToString() const { return Printf("Left=%3.3f Top=%3.3f Right=%3.3f Bottom=%3.3f", Left, Top, Right, Bottom); }
};
