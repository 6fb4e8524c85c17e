/*
 * Sets up a single-child widget that paints a brush under its content and can hand mouse presses
 * to a delegate. Construct copies the arguments into the child slot and the attributes; painting
 * reads those attributes afresh on each call, so a bound value can change between frames.
 */
#include "Slate/Widgets/SBorder.h"

void SBorder::Construct(const FArguments& InArgs)
{
    ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign).Padding(InArgs._Padding);
    ChildSlot.AttachWidget(InArgs._Content.Widget);
    BorderImage = InArgs._BorderImage;
    BorderBackgroundColor = InArgs._BorderBackgroundColor;
    ColorAndOpacity = InArgs._ColorAndOpacity;
    ForegroundColor = InArgs._ForegroundColor;
    bShowDisabledEffect = InArgs._ShowEffectWhenDisabled;
    MouseButtonDownHandler = InArgs._OnMouseButtonDown;
}

FReply SBorder::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
    // The handler's reply is returned unchanged, so the handler decides whether the press counts
    // as handled.
    if (MouseButtonDownHandler.IsBound()) return MouseButtonDownHandler.Execute(MyGeometry, MouseEvent);
    return FReply::Unhandled();
}

FLinearColor SBorder::GetBrushTint(const FSlateBrush& Brush, const FWidgetStyle& InWidgetStyle) const
{
    // The factors multiply: alphas of 0.5 in BorderBackgroundColor and ColorAndOpacity give 0.25
    // when the other two are 1.
    return Brush.GetTint(InWidgetStyle) * BorderBackgroundColor.Get().GetColor(InWidgetStyle) * ColorAndOpacity.Get() *
           InWidgetStyle.GetColorAndOpacityTint();
}

int32_t SBorder::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                         FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                         bool bParentEnabled) const
{
    const bool bEnabled = ShouldBeEnabled(bParentEnabled);
    // A null brush skips only the box; the content is still painted.
    if (const FSlateBrush* Brush = BorderImage.Get())
    {
        const ESlateDrawEffect::Type Effects = (bEnabled || !bShowDisabledEffect) ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
        FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Brush, Effects,
                                   GetBrushTint(*Brush, InWidgetStyle));
    }
    // One layer up keeps the content above the brush.
    return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId + 1, InWidgetStyle, bParentEnabled);
}
