/*
 * Declares a leaf widget whose settings are mostly attributes, so most setters just store a value
 * and the next measure or paint reads it. The private layout helper serves both passes and shares
 * one cache between them. The style is the exception: it is held as a plain copy and fills in
 * whatever font, colour or shadow was not set.
 */
#pragma once
// STextBlock: a text, measured with its font.
//
// Its desired size is the measured text (every line, after wrapping) plus
// its margin, at least MinDesiredWidth wide; the empty text wants no space
// but its margin. Wrapping happens at WrapTextAt when above 0, and with
// AutoWrapText at the width the block was given in the last layout. The
// text is an attribute: bind it and it follows its source every frame.

#include "Slate/Styling/CoreStyle.h"
#include "Slate/Fonts/TextLayout.h"
#include "Slate/Widgets/SLeafWidget.h"

class STextBlock : public SLeafWidget
{
public:
    // A declaration that names no style gets NormalText. Font, colour and shadow are given no
    // default here, which leaves them to the style.
    SLATE_BEGIN_ARGS(STextBlock)
        : _TextStyle(&FCoreStyle::Get().GetWidgetStyle<FTextBlockStyle>("NormalText")), _WrapTextAt(0.0f), _AutoWrapText(false),
          _Justification(ETextJustify::Left), _Margin(FMargin(0.0f)), _LineHeightPercentage(1.0f), _MinDesiredWidth(0.0f)
    {
    }
    SLATE_TEXT_ATTRIBUTE(Text)
    SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
    SLATE_ATTRIBUTE(FSlateFontInfo, Font)
    SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
    SLATE_ATTRIBUTE(FVector2D, ShadowOffset)
    SLATE_ATTRIBUTE(FLinearColor, ShadowColorAndOpacity)
    SLATE_ATTRIBUTE(float, WrapTextAt)
    SLATE_ATTRIBUTE(bool, AutoWrapText)
    SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
    SLATE_ATTRIBUTE(FMargin, Margin)
    SLATE_ATTRIBUTE(float, LineHeightPercentage)
    SLATE_ATTRIBUTE(float, MinDesiredWidth)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    // The text now.
    std::string GetText() const { return Text.Get(); }
    void SetText(const TAttribute<std::string>& InText) { Text = InText; }
    // The FText is captured by value and converted at each read, not once when it is set.
    void SetText(const FText& InText) { SetText(TAttribute<std::string>::CreateLambda([InText] { return InText.ToString(); })); }
    // Null is taken as the empty text. The characters are copied, so the caller's buffer need not
    // outlive the call.
    void SetText(const char* InText) { SetText(TAttribute<std::string>(std::string(InText ? InText : ""))); }
    FSlateFontInfo GetFont() const;
    // A font set here wins over the style's font, even after a later SetTextStyle.
    void SetFont(const TAttribute<FSlateFontInfo>& InFont) { Font = InFont; }
    FSlateColor GetColorAndOpacity() const;
    void SetColorAndOpacity(const TAttribute<FSlateColor>& InColor) { ColorAndOpacity = InColor; }
    void SetShadowOffset(const TAttribute<FVector2D>& InOffset) { ShadowOffset = InOffset; }
    void SetShadowColorAndOpacity(const TAttribute<FLinearColor>& InColor) { ShadowColorAndOpacity = InColor; }
    void SetWrapTextAt(const TAttribute<float>& InWrap) { WrapTextAt = InWrap; }
    void SetAutoWrapText(const TAttribute<bool>& InAuto) { AutoWrapText = InAuto; }
    void SetJustification(const TAttribute<ETextJustify::Type>& InJustify) { Justification = InJustify; }
    void SetMargin(const TAttribute<FMargin>& InMargin) { Margin = InMargin; }
    void SetMinDesiredWidth(const TAttribute<float>& InWidth) { MinDesiredWidth = InWidth; }
    // Null selects the default style. Attributes already set keep their precedence over the new
    // style.
    void SetTextStyle(const FTextBlockStyle* InStyle);

protected:
    // The scale is not used by the definition; the size comes from the layout result, the margin
    // and the minimum width.
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;

private:
    float CurrentWrapWidth() const;
    // The reference points into Cache, so its contents change when a later call has to lay out
    // again.
    const FTextLayoutResult& Layout(const std::string& CurrentText, float WrapWidth) const;

    FTextBlockStyle Style;
    TAttribute<std::string> Text;
    TAttribute<FSlateFontInfo> Font;
    TAttribute<FSlateColor> ColorAndOpacity;
    TAttribute<FVector2D> ShadowOffset;
    TAttribute<FLinearColor> ShadowColorAndOpacity;
    TAttribute<float> WrapTextAt;
    TAttribute<bool> AutoWrapText;
    TAttribute<ETextJustify::Type> Justification;
    TAttribute<FMargin> Margin;
    TAttribute<float> LineHeightPercentage;
    TAttribute<float> MinDesiredWidth;

    // The inputs of the last LayoutText call, kept beside its result. There is a single entry, so
    // a prepass and a paint with different wrap widths each rebuild it.
    struct FLayoutCache
    {
        std::string Text;
        FSlateFontInfo Font;
        float WrapWidth = -1.0f;
        float LineHeightPercentage = 1.0f;
        // This flag, not the starting values above, tells whether Result may be used.
        bool bValid = false;
        FTextLayoutResult Result;
    };
    // Mutable because measuring and painting are const and still have to refresh it.
    mutable FLayoutCache Cache;
};
