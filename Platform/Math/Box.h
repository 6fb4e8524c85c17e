#pragma once
// Axis-aligned boxes: FBox (3D, FVector corners) and FBox2D (2D, FVector2D
// corners), plus FBoxSphereBounds. A default box is empty (bIsValid false);
// adding a point or a box grows it, and an empty box stays empty under
// ExpandBy, ShiftBy and TransformBy. IsInside is strict (a point on a face is
// not inside); Intersect counts touching faces; Overlap is the common box,
// empty when they do not intersect.

#include "Core/StringUtil.h"
#include "Math/Matrix.h"
#include "Math/Transform.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <concepts>
#include <string>
#include <vector>

template <class TVector>
struct TBox
{
    static constexpr bool bIs3D = std::same_as<TVector, FVector>;

    TVector Min;
    TVector Max;
    bool bIsValid = false;

    constexpr TBox() = default;
    constexpr TBox(const TVector& InMin, const TVector& InMax) : Min(InMin), Max(InMax), bIsValid(true) {}
    explicit TBox(const std::vector<TVector>& Points)
    {
        for (const TVector& P : Points) *this += P;
    }

    static TBox BuildAABB(const TVector& Origin, const TVector& Extent) { return TBox(Origin - Extent, Origin + Extent); }

    TBox& operator+=(const TVector& P)
    {
        if (bIsValid)
        {
            Min = Min.ComponentMin(P);
            Max = Max.ComponentMax(P);
        }
        else
        {
            Min = Max = P;
            bIsValid = true;
        }
        return *this;
    }
    TBox& operator+=(const TBox& Other)
    {
        if (!Other.bIsValid) return *this;
        if (!bIsValid) return *this = Other;
        Min = Min.ComponentMin(Other.Min);
        Max = Max.ComponentMax(Other.Max);
        return *this;
    }
    TBox operator+(const TVector& P) const { return TBox(*this) += P; }
    TBox operator+(const TBox& Other) const { return TBox(*this) += Other; }
    bool operator==(const TBox& Other) const
    {
        return bIsValid == Other.bIsValid && Min == Other.Min && Max == Other.Max;
    }
    bool operator!=(const TBox& Other) const { return !(*this == Other); }

    TBox ExpandBy(double W) const { return ExpandBy(TVector(W), TVector(W)); }
    TBox ExpandBy(const TVector& V) const { return ExpandBy(V, V); }
    TBox ExpandBy(const TVector& Neg, const TVector& Pos) const { return bIsValid ? TBox(Min - Neg, Max + Pos) : TBox(); }
    TBox ShiftBy(const TVector& Offset) const { return bIsValid ? TBox(Min + Offset, Max + Offset) : TBox(); }
    TBox MoveTo(const TVector& Destination) const { return ShiftBy(Destination - GetCenter()); }

    TVector GetCenter() const { return (Min + Max) * 0.5; }
    TVector GetExtent() const { return (Max - Min) * 0.5; }
    TVector GetSize() const { return Max - Min; }
    void GetCenterAndExtents(TVector& Center, TVector& Extents) const
    {
        Extents = GetExtent();
        Center = Min + Extents;
    }
    double GetVolume() const
        requires bIs3D
    {
        const TVector Size = GetSize();
        return Size.X * Size.Y * Size.Z;
    }
    double GetArea() const
        requires(!bIs3D)
    {
        const TVector Size = GetSize();
        return Size.X * Size.Y;
    }

    bool IsInside(const TVector& P) const
    {
        for (int I = 0; I < TVector::NumComponents; ++I)
        {
            if (!(P[I] > Min[I] && P[I] < Max[I])) return false;
        }
        return bIsValid;
    }
    bool IsInsideOrOn(const TVector& P) const
    {
        for (int I = 0; I < TVector::NumComponents; ++I)
        {
            if (!(P[I] >= Min[I] && P[I] <= Max[I])) return false;
        }
        return bIsValid;
    }
    bool IsInside(const TBox& Other) const { return Other.bIsValid && IsInside(Other.Min) && IsInside(Other.Max); }
    bool Intersect(const TBox& Other) const
    {
        if (!bIsValid || !Other.bIsValid) return false;
        for (int I = 0; I < TVector::NumComponents; ++I)
        {
            if (Min[I] > Other.Max[I] || Other.Min[I] > Max[I]) return false;
        }
        return true;
    }
    TBox Overlap(const TBox& Other) const
    {
        return Intersect(Other) ? TBox(Min.ComponentMax(Other.Min), Max.ComponentMin(Other.Max)) : TBox();
    }
    // The point of the box nearest to P (P itself when inside).
    TVector GetClosestPointTo(const TVector& P) const { return P.ComponentMax(Min).ComponentMin(Max); }
    double ComputeSquaredDistanceToPoint(const TVector& P) const { return (GetClosestPointTo(P) - P).SizeSquared(); }

    // The box around the eight transformed corners.
    TBox TransformBy(const FTransform& T) const
        requires bIs3D
    {
        return TransformCorners([&T](const FVector& P) { return T.TransformPosition(P); });
    }
    TBox TransformBy(const FMatrix& M) const
        requires bIs3D
    {
        return TransformCorners([&M](const FVector& P) { return M.TransformPosition(P); });
    }

    bool ContainsNaN() const { return Min.ContainsNaN() || Max.ContainsNaN(); }
    std::string ToString() const
    {
        return Printf("IsValid=%s, Min=(%s), Max=(%s)", bIsValid ? "true" : "false", Min.ToString().c_str(),
                      Max.ToString().c_str());
    }

private:
    template <class TFunc>
    TBox TransformCorners(const TFunc& Transform) const
    {
        TBox Result;
        if (!bIsValid) return Result;
        for (int Corner = 0; Corner < 8; ++Corner)
        {
            const FVector P((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z);
            Result += Transform(P);
        }
        return Result;
    }
};

using FBox = TBox<FVector>;
using FBox2D = TBox<FVector2D>;

// A box and a sphere about one origin, the quick bounds of a primitive.
struct FBoxSphereBounds
{
    FVector Origin;
    FVector BoxExtent;
    double SphereRadius = 0.0;

    FBoxSphereBounds() = default;
    FBoxSphereBounds(const FVector& InOrigin, const FVector& InBoxExtent, double InSphereRadius)
        : Origin(InOrigin), BoxExtent(InBoxExtent), SphereRadius(InSphereRadius)
    {
    }
    // An empty box gives zero bounds.
    explicit FBoxSphereBounds(const FBox& Box);

    bool operator==(const FBoxSphereBounds&) const = default;

    FBox GetBox() const { return FBox(Origin - BoxExtent, Origin + BoxExtent); }
    // Still encloses what it enclosed: the box through the absolute axes, the
    // radius by the largest axis scale, and never wider than the new box.
    FBoxSphereBounds TransformBy(const FTransform& T) const;
    bool ContainsNaN() const { return Origin.ContainsNaN() || BoxExtent.ContainsNaN() || !std::isfinite(SphereRadius); }
    std::string ToString() const;
};
