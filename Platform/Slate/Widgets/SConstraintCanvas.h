#pragma once
// SConstraintCanvas: children placed by anchors and offsets, as a canvas panel places them.
//
// Anchors are fractions of the canvas (0,0 top-left, 1,1 bottom-right). On
// an axis whose anchors are one point, the child stands Offsets.Left/Top
// from it with the size Offsets.Right/Bottom (its desired size with
// AutoSize), shifted back by Alignment times its size. On an axis whose
// anchors differ, it stretches between them, inset by the four offsets.
// Higher ZOrder is drawn above and hit first; equal ones keep their order.

#include "Slate/Widgets/SPanel.h"

struct FAnchors
{
    FAnchors() = default;
    explicit FAnchors(float Uniform) : Minimum(Uniform, Uniform), Maximum(Uniform, Uniform) {}
    FAnchors(float X, float Y) : Minimum(X, Y), Maximum(X, Y) {}
    FAnchors(float MinX, float MinY, float MaxX, float MaxY) : Minimum(MinX, MinY), Maximum(MaxX, MaxY) {}
    bool IsStretchedHorizontal() const { return Minimum.X != Maximum.X; }
    bool IsStretchedVertical() const { return Minimum.Y != Maximum.Y; }
    bool operator==(const FAnchors&) const = default;

    FVector2D Minimum;
    FVector2D Maximum;
};

class SConstraintCanvas : public SPanel
{
public:
    class FSlot : public TSlotBase<FSlot>
    {
    public:
        using TSlotBase<FSlot>::operator[];
        FSlot& Offset(const TAttribute<FMargin>& In) { OffsetAttr = In; return *this; }
        FSlot& Anchors(const TAttribute<FAnchors>& In) { AnchorsAttr = In; return *this; }
        FSlot& Alignment(const TAttribute<FVector2D>& In) { AlignmentAttr = In; return *this; }
        FSlot& AutoSize(const TAttribute<bool>& In) { AutoSizeAttr = In; return *this; }
        FSlot& ZOrder(float In) { ZOrderValue = In; return *this; }

        FMargin GetOffset() const { return OffsetAttr.Get(); }
        FAnchors GetAnchors() const { return AnchorsAttr.Get(); }
        FVector2D GetAlignment() const { return AlignmentAttr.Get(); }
        bool GetAutoSize() const { return AutoSizeAttr.Get(); }
        float GetZOrder() const { return ZOrderValue; }
        void SetOffset(const TAttribute<FMargin>& In) { OffsetAttr = In; }
        void SetAnchors(const TAttribute<FAnchors>& In) { AnchorsAttr = In; }
        void SetAlignment(const TAttribute<FVector2D>& In) { AlignmentAttr = In; }
        void SetAutoSize(const TAttribute<bool>& In) { AutoSizeAttr = In; }
        void SetZOrder(float In) { ZOrderValue = In; }

    private:
        TAttribute<FMargin> OffsetAttr = FMargin(0.0f, 0.0f, 100.0f, 30.0f);
        TAttribute<FAnchors> AnchorsAttr = FAnchors(0.0f);
        TAttribute<FVector2D> AlignmentAttr = FVector2D::ZeroVector;
        TAttribute<bool> AutoSizeAttr = false;
        float ZOrderValue = 0.0f;
    };

    SLATE_BEGIN_ARGS(SConstraintCanvas) {}
    SLATE_SLOT_ARGUMENT(FSlot, Slots)
    SLATE_END_ARGS()

    static FSlot Slot() { return FSlot(); }

    SConstraintCanvas();
    void Construct(const FArguments& InArgs);
    FChildren* GetChildren() const override { return &Children; }
    FSlot& AddSlot() { return Children.Add(std::make_unique<FSlot>()); }
    int32_t RemoveSlot(const std::shared_ptr<SWidget>& Widget) { return Children.Remove(Widget); }
    void ClearChildren() { Children.Empty(); }
    int32_t NumSlots() const { return Children.Num(); }

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;

private:
    // Slot indices by ZOrder, stable.
    std::vector<int32_t> PaintOrder() const;

    mutable TPanelChildren<FSlot> Children;
};
