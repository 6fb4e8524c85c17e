/*
 * Measures, places and paints the single child in ChildSlot. The desired size is the child's plus
 * the slot padding, and arranging aligns the child inside the allotted space with that same
 * padding. Painting arranges again and then hands the child a style that carries this widget's
 * tint and foreground.
 */
#include "Slate/Widgets/SCompoundWidget.h"

#include "Slate/Layout/LayoutUtils.h"

FVector2D DesiredSizeWithPadding(const std::shared_ptr<SWidget>& Content, const FMargin& Padding)
{
    // A collapsed child takes its padding with it. Otherwise 100 by 20 content with a padding of 4
    // on every side asks for 108 by 28.
    if (!Content || Content->GetVisibility() == EVisibility::Collapsed) return FVector2D::ZeroVector;
    return Content->GetDesiredSize() + Padding.GetDesiredSize();
}

SCompoundWidget::SCompoundWidget()
{
    // Done in the constructor, so the slot knows its owner before a derived Construct attaches
    // content.
    ChildSlot.SetOwner(this);
}

FVector2D SCompoundWidget::ComputeDesiredSize(float) const
{
    return DesiredSizeWithPadding(ChildSlot.GetWidget(), ChildSlot.GetPadding());
}

void SCompoundWidget::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    const std::shared_ptr<SWidget>& Child = ChildSlot.GetWidget();
    const EVisibility ChildVisibility = Child->GetVisibility();
    // Only Collapsed is left out; a child with another visibility is still arranged, and its
    // visibility is passed along.
    if (ChildVisibility == EVisibility::Collapsed) return;
    FVector2D Offset, Size;
    AlignChildBoth(ChildSlot.GetHorizontalAlignment(), ChildSlot.GetVerticalAlignment(), AllottedGeometry.GetLocalSize(),
                   Child->GetDesiredSize(), ChildSlot.GetPadding(), Offset, Size);
    ArrangedChildren.AddWidget(ChildVisibility, {Child, AllottedGeometry.MakeChild(Offset, Size)});
}

FWidgetStyle SCompoundWidget::MakeContentStyle(const FWidgetStyle& InWidgetStyle) const
{
    FWidgetStyle Style = InWidgetStyle;
    // Blended with the inherited tint rather than replacing it, so the tints of nested widgets
    // combine.
    Style.BlendColorAndOpacityTint(ColorAndOpacity.Get());
    const FSlateColor Foreground = ForegroundColor.Get();
    // Only a specified colour replaces the inherited foreground; under any other rule the parent's
    // stays in force.
    if (Foreground.GetColorUseRule() == FSlateColor::ERule::Specified) Style.SetForegroundColor(Foreground.GetSpecifiedColor());
    return Style;
}

int32_t SCompoundWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                                 FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                                 bool bParentEnabled) const
{
    FArrangedChildren Arranged;
    ArrangeChildren(AllottedGeometry, Arranged);
    return PaintArrangedChildren(Args, Arranged, MyCullingRect, OutDrawElements, LayerId, MakeContentStyle(InWidgetStyle), bParentEnabled);
}
