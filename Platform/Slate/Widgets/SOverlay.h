#pragma once
// SOverlay: children stacked on top of each other, each over the whole overlay.
//
// Later slots (or higher ZOrder, when slots are added with one) are drawn
// above earlier ones and hit first. The overlay wants the largest of its
// children's sizes with padding; Hidden children count, Collapsed do not.

#include "Slate/Widgets/SPanel.h"

class SOverlay : public SPanel
{
public:
    class FOverlaySlot : public TSlotBase<FOverlaySlot>, public TPaddingSlotMixin<FOverlaySlot>, public TAlignmentSlotMixin<FOverlaySlot>
    {
    public:
        using TSlotBase<FOverlaySlot>::operator[];
        explicit FOverlaySlot(int32_t InZOrder = 0) : ZOrder(InZOrder) {}
        int32_t GetZOrder() const { return ZOrder; }

    private:
        friend class SOverlay;
        int32_t ZOrder;
    };

    SLATE_BEGIN_ARGS(SOverlay) {}
    SLATE_SLOT_ARGUMENT(FOverlaySlot, Slots)
    SLATE_END_ARGS()

    static FOverlaySlot Slot() { return FOverlaySlot(); }

    SOverlay();
    void Construct(const FArguments& InArgs);
    FChildren* GetChildren() const override { return &Children; }

    // ZOrder -1: above every slot so far; otherwise among them by ZOrder (equal ones in adding order).
    FOverlaySlot& AddSlot(int32_t ZOrder = -1);
    // False when the widget is not a child.
    bool RemoveSlot(const std::shared_ptr<SWidget>& Widget);
    void RemoveSlotAtZOrder(int32_t ZOrder);
    void ClearChildren() { Children.Empty(); }
    int32_t GetNumWidgets() const { return Children.Num(); }

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;

private:
    mutable TPanelChildren<FOverlaySlot> Children;
};
