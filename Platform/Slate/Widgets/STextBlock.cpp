/*
 * Lays out a text and draws it line by line. Measuring and painting both fetch their lines from
 * Layout, which keeps one result and rebuilds it only when the text, font, wrap width or line
 * height percentage differs from the last call. Font, colour and shadow come from the widget's own
 * attribute when it is set and from the copied style otherwise. Automatic wrapping depends on the
 * geometry stored by the last Paint, so a new width affects painting at once but the desired size
 * only at the next prepass.
 */
#include "Slate/Widgets/STextBlock.h"

#include "Core/Utf8.h"

#include <algorithm>

void STextBlock::Construct(const FArguments& InArgs)
{
    // The style is copied, so later changes to the caller's object do not reach this widget.
    Style = InArgs._TextStyle ? *InArgs._TextStyle : FTextBlockStyle::GetDefault();
    Text = InArgs._Text;
    Font = InArgs._Font;
    ColorAndOpacity = InArgs._ColorAndOpacity;
    ShadowOffset = InArgs._ShadowOffset;
    ShadowColorAndOpacity = InArgs._ShadowColorAndOpacity;
    WrapTextAt = InArgs._WrapTextAt;
    AutoWrapText = InArgs._AutoWrapText;
    Justification = InArgs._Justification;
    Margin = InArgs._Margin;
    LineHeightPercentage = InArgs._LineHeightPercentage;
    MinDesiredWidth = InArgs._MinDesiredWidth;
}

void STextBlock::SetTextStyle(const FTextBlockStyle* InStyle)
{
    Style = InStyle ? *InStyle : FTextBlockStyle::GetDefault();
}

FSlateFontInfo STextBlock::GetFont() const
{
    return Font.IsSet() ? Font.Get() : Style.Font;
}

FSlateColor STextBlock::GetColorAndOpacity() const
{
    return ColorAndOpacity.IsSet() ? ColorAndOpacity.Get() : Style.ColorAndOpacity;
}

float STextBlock::CurrentWrapWidth() const
{
    float Wrap = WrapTextAt.Get();
    if (AutoWrapText.Get())
    {
        const FMargin M = Margin.Get();
        const float Given = static_cast<float>(GetCachedGeometry().GetLocalSize().X) - M.Left - M.Right;
        // Before the first paint the cached size is zero, so Given is not positive and WrapTextAt
        // alone decides. With WrapTextAt 300, a width of 250 and side margins of 10, Given is 230
        // and so is the result; with WrapTextAt 0, Given is used as it is.
        if (Given > 0.0f) Wrap = Wrap > 0.0f ? std::min(Wrap, Given) : Given;
    }
    return Wrap;
}

const FTextLayoutResult& STextBlock::Layout(const std::string& CurrentText, float WrapWidth) const
{
    const FSlateFontInfo CurrentFont = GetFont();
    const float LineHeight = LineHeightPercentage.Get();
    // Each input of LayoutText has to be compared here and stored below; one left out would keep
    // old lines on screen after it changed.
    if (!Cache.bValid || Cache.Text != CurrentText || !(Cache.Font == CurrentFont) || Cache.WrapWidth != WrapWidth ||
        Cache.LineHeightPercentage != LineHeight)
    {
        Cache.Text = CurrentText;
        Cache.Font = CurrentFont;
        Cache.WrapWidth = WrapWidth;
        Cache.LineHeightPercentage = LineHeight;
        Cache.Result = LayoutText(CurrentText, CurrentFont, WrapWidth, LineHeight);
        Cache.bValid = true;
    }
    return Cache.Result;
}

FVector2D STextBlock::ComputeDesiredSize(float) const
{
    const FTextLayoutResult& Result = Layout(Text.Get(), CurrentWrapWidth());
    const FMargin M = Margin.Get();
    const FVector2D Size = Result.Size + M.GetDesiredSize();
    // The minimum applies to the width with the margin included: text 40 wide with 10 of margin
    // and a minimum of 80 gives 80, not 90.
    return FVector2D(std::max<double>(Size.X, MinDesiredWidth.Get()), Size.Y);
}

int32_t STextBlock::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements,
                            int32_t LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
    const FTextLayoutResult& Result = Layout(Text.Get(), CurrentWrapWidth());
    if (Result.Lines.empty()) return LayerId;
    const FMargin M = Margin.Get();
    const FSlateFontInfo CurrentFont = GetFont();
    const double Inner = AllottedGeometry.GetLocalSize().X - M.Left - M.Right;
    const ESlateDrawEffect::Type Effects = ShouldBeEnabled(bParentEnabled) ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
    const FLinearColor Color = GetColorAndOpacity().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
    const FVector2D Shadow = ShadowOffset.IsSet() ? ShadowOffset.Get() : Style.ShadowOffset;
    const FLinearColor ShadowColor =
        (ShadowColorAndOpacity.IsSet() ? ShadowColorAndOpacity.Get() : Style.ShadowColorAndOpacity) * InWidgetStyle.GetColorAndOpacityTint();
    // A zero offset or a fully transparent colour skips the shadow and the extra layer it would
    // take.
    const bool bShadow = !Shadow.IsZero() && ShadowColor.A > 0.0f;
    FSlateFontInfo ShadowFont = CurrentFont;
    if (!ShadowFont.OutlineSettings.bApplyOutlineToDropShadows) ShadowFont.OutlineSettings.OutlineSize = 0;

    double Y = M.Top;
    for (const FTextLine& Line : Result.Lines)
    {
        double X = M.Left;
        switch (Justification.Get())
        {
        case ETextJustify::Center: X += (Inner - Line.Width) * 0.5; break;
        case ETextJustify::Right: X += Inner - Line.Width; break;
        default: break;
        }
        const std::string Encoded = Utf8::Encode(Line.Text);
        const FVector2D LineSize(Line.Width, Result.LineHeight);
        if (bShadow)
        {
            FSlateDrawElement::MakeText(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(LineSize, FVector2D(X, Y) + Shadow), Encoded,
                                        ShadowFont, Effects, ShadowColor);
        }
        // With a shadow, the text goes one layer above it, so the shadow of one line cannot cover
        // the glyphs of another.
        FSlateDrawElement::MakeText(OutDrawElements, LayerId + (bShadow ? 1 : 0), AllottedGeometry.ToPaintGeometry(LineSize, FVector2D(X, Y)),
                                    Encoded, CurrentFont, Effects, Color);
        Y += Result.LineHeight;
    }
    return LayerId + (bShadow ? 1 : 0);
}
