#pragma once
// SBox: one child, with size overrides and limits.
//
// Desired size: WidthOverride (or HeightOverride) when set; otherwise the
// content's desired size plus padding, raised to MinDesired and lowered to
// MaxDesired. The content is placed by the box's alignment and padding.
// A box whose content is collapsed wants no space.

#include "Slate/Widgets/SPanel.h"

class SBox : public SPanel
{
public:
    SLATE_BEGIN_ARGS(SBox) : _HAlign(HAlign_Fill), _VAlign(VAlign_Fill), _Padding(FMargin(0.0f)) {}
    SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
    SLATE_ARGUMENT(EVerticalAlignment, VAlign)
    SLATE_ATTRIBUTE(FMargin, Padding)
    SLATE_ATTRIBUTE(FOptionalSize, WidthOverride)
    SLATE_ATTRIBUTE(FOptionalSize, HeightOverride)
    SLATE_ATTRIBUTE(FOptionalSize, MinDesiredWidth)
    SLATE_ATTRIBUTE(FOptionalSize, MinDesiredHeight)
    SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredWidth)
    SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredHeight)
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_END_ARGS()

    SBox();
    void Construct(const FArguments& InArgs);

    FChildren* GetChildren() const override { return &Children; }
    void SetContent(std::shared_ptr<SWidget> InContent) { ChildSlot.AttachWidget(std::move(InContent)); }
    const std::shared_ptr<SWidget>& GetContent() const { return ChildSlot.GetWidget(); }
    void SetHAlign(EHorizontalAlignment H) { ChildSlot.SetHorizontalAlignment(H); }
    void SetVAlign(EVerticalAlignment V) { ChildSlot.SetVerticalAlignment(V); }
    void SetPadding(const TAttribute<FMargin>& InPadding) { ChildSlot.SetPadding(InPadding); }
    void SetWidthOverride(const TAttribute<FOptionalSize>& In) { WidthOverride = In; }
    void SetHeightOverride(const TAttribute<FOptionalSize>& In) { HeightOverride = In; }
    void SetMinDesiredWidth(const TAttribute<FOptionalSize>& In) { MinDesiredWidth = In; }
    void SetMinDesiredHeight(const TAttribute<FOptionalSize>& In) { MinDesiredHeight = In; }
    void SetMaxDesiredWidth(const TAttribute<FOptionalSize>& In) { MaxDesiredWidth = In; }
    void SetMaxDesiredHeight(const TAttribute<FOptionalSize>& In) { MaxDesiredHeight = In; }

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

    FSimpleSlot ChildSlot;
    TAttribute<FOptionalSize> WidthOverride;
    TAttribute<FOptionalSize> HeightOverride;
    TAttribute<FOptionalSize> MinDesiredWidth;
    TAttribute<FOptionalSize> MinDesiredHeight;
    TAttribute<FOptionalSize> MaxDesiredWidth;
    TAttribute<FOptionalSize> MaxDesiredHeight;

private:
    mutable FSimpleSlotChildren Children{ChildSlot};
};
