#pragma once
// SCompoundWidget: the base of widgets made of one child (ChildSlot) they fill
// themselves in Construct. The child is placed with the slot's padding and
// alignment; ColorAndOpacity tints everything the widget draws, and a
// ForegroundColor other than "use foreground" is handed down to the content.

#include "Slate/Widgets/DeclarativeSyntax.h"

class SCompoundWidget : public SWidget
{
public:
    FChildren* GetChildren() const override { return &Children; }

    void SetColorAndOpacity(const TAttribute<FLinearColor>& InColor) { ColorAndOpacity = InColor; }
    FLinearColor GetColorAndOpacity() const { return ColorAndOpacity.Get(); }
    void SetForegroundColor(const TAttribute<FSlateColor>& InColor) { ForegroundColor = InColor; }
    FSlateColor GetForegroundColor() const { return ForegroundColor.Get(); }

protected:
    SCompoundWidget();

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;
    // The style the content is painted with: tint and foreground applied.
    FWidgetStyle MakeContentStyle(const FWidgetStyle& InWidgetStyle) const;

    FSimpleSlot ChildSlot;
    TAttribute<FLinearColor> ColorAndOpacity = FLinearColor::White;
    TAttribute<FSlateColor> ForegroundColor = FSlateColor::UseForeground();

private:
    mutable FSimpleSlotChildren Children{ChildSlot};
};

// Desired size of a slot's content with its padding; zero when collapsed.
FVector2D DesiredSizeWithPadding(const std::shared_ptr<SWidget>& Content, const FMargin& Padding);
