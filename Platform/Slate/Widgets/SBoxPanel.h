#pragma once
// SHorizontalBox and SVerticalBox: children in a row or a column.
//
// A slot is Auto (its child's desired size along the box) or Fill (a share
// of what the Auto slots and every padding leave, in proportion to its
// coefficient). The box wants the sum of its children's sizes with padding
// along it and the largest across; Hidden children count, Collapsed do not.
// Across the box each child is aligned in the slot's padding.

#include "Slate/Widgets/SPanel.h"

#include <optional>

class SBoxPanel : public SPanel
{
public:
    class FSlot : public TSlotBase<FSlot>, public TPaddingSlotMixin<FSlot>, public TAlignmentSlotMixin<FSlot>
    {
    public:
        using TSlotBase<FSlot>::operator[];

        FSlot& AutoWidth() { return Auto(); }
        FSlot& AutoHeight() { return Auto(); }
        FSlot& FillWidth(const TAttribute<float>& Coefficient) { return Fill(Coefficient); }
        FSlot& FillHeight(const TAttribute<float>& Coefficient) { return Fill(Coefficient); }
        FSlot& MaxWidth(const TAttribute<float>& InMax) { return Max(InMax); }
        FSlot& MaxHeight(const TAttribute<float>& InMax) { return Max(InMax); }
        void SetAutoWidth() { Auto(); }
        void SetAutoHeight() { Auto(); }
        void SetFillWidth(const TAttribute<float>& Coefficient) { Fill(Coefficient); }
        void SetFillHeight(const TAttribute<float>& Coefficient) { Fill(Coefficient); }

        bool IsAutoSize() const { return bAuto; }
        float GetFillCoefficient() const { return FillCoefficient.Get(); }
        // 0: no limit.
        float GetMaxSize() const { return MaxSize.Get(); }

    private:
        FSlot& Auto()
        {
            bAuto = true;
            return *this;
        }
        FSlot& Fill(const TAttribute<float>& Coefficient)
        {
            bAuto = false;
            FillCoefficient = Coefficient;
            return *this;
        }
        FSlot& Max(const TAttribute<float>& InMax)
        {
            MaxSize = InMax;
            return *this;
        }

        bool bAuto = false;
        TAttribute<float> FillCoefficient = 1.0f;
        TAttribute<float> MaxSize = 0.0f;
    };

    static FSlot Slot() { return FSlot(); }

    FChildren* GetChildren() const override { return &Children; }
    FSlot& AddSlot() { return Children.Add(std::make_unique<FSlot>()); }
    // Index is clamped to the number of slots.
    FSlot& InsertSlot(int32_t Index) { return Children.Insert(std::make_unique<FSlot>(), Index); }
    // The index the widget had, or -1.
    int32_t RemoveSlot(const std::shared_ptr<SWidget>& Widget) { return Children.Remove(Widget); }
    void ClearChildren() { Children.Empty(); }
    int32_t NumSlots() const { return Children.Num(); }
    FSlot& GetSlot(int32_t Index) { return Children[Index]; }

protected:
    explicit SBoxPanel(EOrientation InOrientation);
    void AddSlots(std::vector<std::unique_ptr<FSlot>>& Slots);

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
    EOrientation Orientation;
    mutable TPanelChildren<FSlot> Children;
};

class SHorizontalBox : public SBoxPanel
{
public:
    SLATE_BEGIN_ARGS(SHorizontalBox) {}
    SLATE_SLOT_ARGUMENT(SBoxPanel::FSlot, Slots)
    SLATE_END_ARGS()

    SHorizontalBox() : SBoxPanel(Orient_Horizontal) {}
    void Construct(const FArguments& InArgs) { AddSlots(InArgs._Slots); }
};

class SVerticalBox : public SBoxPanel
{
public:
    SLATE_BEGIN_ARGS(SVerticalBox) {}
    SLATE_SLOT_ARGUMENT(SBoxPanel::FSlot, Slots)
    SLATE_END_ARGS()

    SVerticalBox() : SBoxPanel(Orient_Vertical) {}
    void Construct(const FArguments& InArgs) { AddSlots(InArgs._Slots); }
};
