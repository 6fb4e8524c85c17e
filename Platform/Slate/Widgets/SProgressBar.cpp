#include "Slate/Widgets/SProgressBar.h"

#include <algorithm>
#include <cmath>

void SProgressBar::Construct(const FArguments& InArgs)
{
    Style = InArgs._Style ? *InArgs._Style : FProgressBarStyle::GetDefault();
    BarFillType = InArgs._BarFillType;
    Percent = InArgs._Percent;
    FillColorAndOpacity = InArgs._FillColorAndOpacity;
}

FVector2D SProgressBar::ComputeDesiredSize(float) const
{
    return Style.MarqueeImage.ImageSize.ComponentMax(Style.BackgroundImage.ImageSize);
}

int32_t SProgressBar::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements,
                              int32_t LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
    const ESlateDrawEffect::Type Effects = ShouldBeEnabled(bParentEnabled) ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
    const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
    FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), &Style.BackgroundImage, Effects,
                               Style.BackgroundImage.GetTint(InWidgetStyle) * Tint);
    const std::optional<float> Current = Percent.Get();
    const FLinearColor Fill = FillColorAndOpacity.Get().GetColor(InWidgetStyle) * Tint;
    const FVector2D Size = AllottedGeometry.GetLocalSize();
    if (!Current)
    {
        FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(), &Style.MarqueeImage, Effects, Fill);
        return LayerId + 1;
    }
    const double F = std::isfinite(*Current) ? std::clamp<double>(*Current, 0.0, 1.0) : 0.0;
    FVector2D Offset, FillSize;
    switch (BarFillType)
    {
    case EProgressBarFillType::RightToLeft: FillSize = {Size.X * F, Size.Y}; Offset = {Size.X - FillSize.X, 0.0}; break;
    case EProgressBarFillType::FillFromCenter: FillSize = {Size.X * F, Size.Y}; Offset = {(Size.X - FillSize.X) * 0.5, 0.0}; break;
    case EProgressBarFillType::TopToBottom: FillSize = {Size.X, Size.Y * F}; break;
    case EProgressBarFillType::BottomToTop: FillSize = {Size.X, Size.Y * F}; Offset = {0.0, Size.Y - FillSize.Y}; break;
    default: FillSize = {Size.X * F, Size.Y}; break;
    }
    FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(FillSize, Offset), &Style.FillImage, Effects, Fill);
    return LayerId + 1;
}
