#pragma once
// FGeometry: where a widget was arranged.
//
// A widget works in its local space: (0, 0) is its top-left corner and
// GetLocalSize() its size in Slate units. Scale turns local units into
// absolute ones (window pixels, the DPI scale and any scaler included), and
// AbsolutePosition is the top-left corner in absolute space (the render
// translation included). Children are made with MakeChild.

#include "Math/Vector2D.h"
#include "Slate/Types/SlateRect.h"

struct FPaintGeometry
{
    FVector2D AbsolutePosition;
    FVector2D AbsoluteSize;
    float Scale = 1.0f;
};

class FGeometry
{
public:
    FGeometry() = default;
    // A root geometry: LocalSize units at AbsolutePosition, Scale pixels per unit.
    static FGeometry MakeRoot(const FVector2D& LocalSize, float Scale, const FVector2D& AbsolutePosition = FVector2D::ZeroVector)
    {
        FGeometry G;
        G.Size = LocalSize;
        G.Scale = Scale;
        G.AbsolutePosition = AbsolutePosition;
        return G;
    }

    // A child at LocalOffset (in this widget's units) of ChildSize (in the child's units),
    // whose units are ChildScale of this widget's.
    FGeometry MakeChild(const FVector2D& LocalOffset, const FVector2D& ChildSize, float ChildScale = 1.0f) const
    {
        FGeometry G;
        G.Size = ChildSize;
        G.Scale = Scale * ChildScale;
        G.Position = LocalOffset;
        G.AbsolutePosition = AbsolutePosition + LocalOffset * Scale;
        return G;
    }
    // The same widget moved by a render translation (in its own units).
    FGeometry Translated(const FVector2D& LocalTranslation) const
    {
        FGeometry G = *this;
        G.AbsolutePosition += LocalTranslation * Scale;
        return G;
    }

    const FVector2D& GetLocalSize() const { return Size; }
    FVector2D GetAbsoluteSize() const { return Size * Scale; }
    const FVector2D& GetAbsolutePosition() const { return AbsolutePosition; }
    // Offset from the parent's top-left corner, in the parent's units.
    const FVector2D& GetLocalPositionInParent() const { return Position; }
    float GetAccumulatedLayoutScale() const { return Scale; }

    FVector2D LocalToAbsolute(const FVector2D& Local) const { return AbsolutePosition + Local * Scale; }
    FVector2D AbsoluteToLocal(const FVector2D& Absolute) const { return (Absolute - AbsolutePosition) / (Scale != 0.0f ? Scale : 1.0f); }
    bool IsUnderLocation(const FVector2D& Absolute) const { return GetLayoutBoundingRect().ContainsPoint(Absolute); }
    FSlateRect GetLayoutBoundingRect() const { return FSlateRect::FromPointAndExtent(AbsolutePosition, GetAbsoluteSize()); }

    FPaintGeometry ToPaintGeometry() const { return {AbsolutePosition, GetAbsoluteSize(), Scale}; }
    // A part of this widget: LocalOffset and LocalSize in its units.
    FPaintGeometry ToPaintGeometry(const FVector2D& LocalSize, const FVector2D& LocalOffset) const
    {
        return {LocalToAbsolute(LocalOffset), LocalSize * Scale, Scale};
    }

    bool operator==(const FGeometry&) const = default;

    FVector2D Size;
    FVector2D Position;
    FVector2D AbsolutePosition;
    float Scale = 1.0f;
};

// A render transform: widgets are moved when drawn and hit, not when laid out.
struct FSlateRenderTransform
{
    FSlateRenderTransform() = default;
    explicit FSlateRenderTransform(const FVector2D& InTranslation) : Translation(InTranslation) {}
    const FVector2D& GetTranslation() const { return Translation; }
    bool operator==(const FSlateRenderTransform&) const = default;

    FVector2D Translation;
};
