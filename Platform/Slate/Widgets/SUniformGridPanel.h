#pragma once
// SUniformGridPanel: a grid of equal cells; each slot names its column and row.
// A cell is as big as the biggest child with SlotPadding (at least the
// minimum cell size); arranged, the space is shared equally among the cells.

#include "Slate/Widgets/SPanel.h"

class SUniformGridPanel : public SPanel
{
public:
    class FSlot : public TSlotBase<FSlot>, public TAlignmentSlotMixin<FSlot>
    {
    public:
        using TSlotBase<FSlot>::operator[];
        FSlot(int32_t InColumn = 0, int32_t InRow = 0) : Column(std::max(0, InColumn)), Row(std::max(0, InRow)) {}
        int32_t GetColumn() const { return Column; }
        int32_t GetRow() const { return Row; }

    private:
        int32_t Column;
        int32_t Row;
    };

    SLATE_BEGIN_ARGS(SUniformGridPanel) : _SlotPadding(FMargin(0.0f)), _MinDesiredSlotWidth(0.0f), _MinDesiredSlotHeight(0.0f) {}
    SLATE_SLOT_ARGUMENT(FSlot, Slots)
    SLATE_ATTRIBUTE(FMargin, SlotPadding)
    SLATE_ATTRIBUTE(float, MinDesiredSlotWidth)
    SLATE_ATTRIBUTE(float, MinDesiredSlotHeight)
    SLATE_END_ARGS()

    static FSlot Slot(int32_t Column, int32_t Row) { return FSlot(Column, Row); }

    SUniformGridPanel();
    void Construct(const FArguments& InArgs);
    FChildren* GetChildren() const override { return &Children; }
    FSlot& AddSlot(int32_t Column, int32_t Row) { return Children.Add(std::make_unique<FSlot>(Column, Row)); }
    bool RemoveSlot(const std::shared_ptr<SWidget>& Widget) { return Children.Remove(Widget) >= 0; }
    void ClearChildren() { Children.Empty(); }
    void SetSlotPadding(const TAttribute<FMargin>& InPadding) { SlotPadding = InPadding; }

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
    void CountCells(int32_t& OutColumns, int32_t& OutRows) const;

    mutable TPanelChildren<FSlot> Children;
    TAttribute<FMargin> SlotPadding;
    TAttribute<float> MinDesiredSlotWidth;
    TAttribute<float> MinDesiredSlotHeight;
};
