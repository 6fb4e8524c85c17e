#pragma once
// SProgressBar: a bar filled to Percent (0..1); no Percent draws the marquee image.

#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SLeafWidget.h"

#include <optional>

class SProgressBar : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SProgressBar)
        : _Style(&FCoreStyle::Get().GetWidgetStyle<FProgressBarStyle>("ProgressBar")), _BarFillType(EProgressBarFillType::LeftToRight),
          _FillColorAndOpacity(FLinearColor::White)
    {
    }
    SLATE_STYLE_ARGUMENT(FProgressBarStyle, Style)
    SLATE_ARGUMENT(EProgressBarFillType::Type, BarFillType)
    SLATE_ATTRIBUTE(std::optional<float>, Percent)
    SLATE_ATTRIBUTE(FSlateColor, FillColorAndOpacity)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);
    void SetPercent(const TAttribute<std::optional<float>>& InPercent) { Percent = InPercent; }
    std::optional<float> GetPercent() const { return Percent.Get(); }
    void SetFillColorAndOpacity(const TAttribute<FSlateColor>& InColor) { FillColorAndOpacity = InColor; }

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;

private:
    FProgressBarStyle Style;
    EProgressBarFillType::Type BarFillType = EProgressBarFillType::LeftToRight;
    TAttribute<std::optional<float>> Percent;
    TAttribute<FSlateColor> FillColorAndOpacity;
};
