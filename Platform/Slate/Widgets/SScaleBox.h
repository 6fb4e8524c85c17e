#pragma once
// SScaleBox: one child drawn at its desired size, scaled uniformly to the
// space: to fit (ScaleToFit, X or Y), to fill (ScaleToFill), by a given
// factor (UserSpecified) or not at all (None; Fill scales to fit as well,
// since scaling here keeps the aspect). StretchDirection limits it to
// shrinking or growing. The scaled child is placed by the alignment.

#include "Slate/Widgets/SPanel.h"

class SScaleBox : public SPanel
{
public:
    SLATE_BEGIN_ARGS(SScaleBox)
        : _HAlign(HAlign_Center), _VAlign(VAlign_Center), _Stretch(EStretch::None), _StretchDirection(EStretchDirection::Both),
          _UserSpecifiedScale(1.0f)
    {
    }
    SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
    SLATE_ARGUMENT(EVerticalAlignment, VAlign)
    SLATE_ATTRIBUTE(EStretch::Type, Stretch)
    SLATE_ATTRIBUTE(EStretchDirection::Type, StretchDirection)
    SLATE_ATTRIBUTE(float, UserSpecifiedScale)
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_END_ARGS()

    SScaleBox();
    void Construct(const FArguments& InArgs);
    FChildren* GetChildren() const override { return &Children; }
    void SetContent(std::shared_ptr<SWidget> InContent) { ChildSlot.AttachWidget(std::move(InContent)); }
    void SetStretch(const TAttribute<EStretch::Type>& InStretch) { Stretch = InStretch; }
    void SetStretchDirection(const TAttribute<EStretchDirection::Type>& InDirection) { StretchDirection = InDirection; }
    void SetUserSpecifiedScale(const TAttribute<float>& InScale) { UserSpecifiedScale = InScale; }
    // The scale used in the last layout.
    float GetLastScale() const { return LastScale; }

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
    float ComputeScale(const FVector2D& Allotted, const FVector2D& Desired) const;

    FSimpleSlot ChildSlot;
    mutable FSimpleSlotChildren Children{ChildSlot};
    TAttribute<EStretch::Type> Stretch;
    TAttribute<EStretchDirection::Type> StretchDirection;
    TAttribute<float> UserSpecifiedScale;
    mutable float LastScale = 1.0f;
};
