/*
 * Declares a panel with one slot whose scale is an attribute, read again at each measure and
 * arrange rather than stored as a number.
 */
#pragma once
// SDPIScaler: its content laid out and drawn DPIScale times bigger.

#include "Slate/Widgets/SPanel.h"

class SDPIScaler : public SPanel
{
public:
    SLATE_BEGIN_ARGS(SDPIScaler) : _DPIScale(1.0f) {}
    SLATE_ATTRIBUTE(float, DPIScale)
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_END_ARGS()

    SDPIScaler();
    void Construct(const FArguments& InArgs);
    FChildren* GetChildren() const override { return &Children; }
    void SetContent(std::shared_ptr<SWidget> InContent) { ChildSlot.AttachWidget(std::move(InContent)); }
    void SetDPIScale(const TAttribute<float>& InScale) { DPIScale = InScale; }
    // The scale now: positive and finite, else 1.
    float GetDPIScale() const;
    float GetRelativeLayoutScale(int32_t ChildIndex, float LayoutScaleMultiplier) const override;

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
    FSimpleSlot ChildSlot;
    // Built from ChildSlot, which is declared first and so is constructed first. It is mutable
    // because the const GetChildren hands out a non-const pointer to it.
    mutable FSimpleSlotChildren Children{ChildSlot};
    TAttribute<float> DPIScale;
};
