/*
 * Builds the core style set once, on the first call to FCoreStyle::Get, and hands out the same
 * const set after that. MakeCoreStyle fills it from literal brushes and from the GetDefault
 * records of the widget styles.
 */
#include "Slate/Styling/CoreStyle.h"

namespace
{
    std::unique_ptr<FSlateStyleSet> MakeCoreStyle()
    {
        auto Style = std::make_unique<FSlateStyleSet>("CoreStyle");
        Style->Set("Default", FSlateBrush());
        Style->Set("WhiteBrush", FSlateColorBrush(FLinearColor::White));
        Style->Set("GenericWhiteBox", FSlateColorBrush(FLinearColor::White));
        Style->Set("NoBorder", FSlateNoResource());
        Style->Set("Border", FSlateRoundedBoxBrush(FLinearColor(0.05f, 0.05f, 0.05f, 1.0f), 4.0f));
        // The non-template Set overload wins for a font, so this lands in Fonts. Size 9 gives an
        // em of 9 * 96 / 72 = 12 units.
        Style->Set("NormalFont", FCoreStyle::GetDefaultFontStyle("Regular", 9.0f));

        Style->Set("Button", FButtonStyle::GetDefault());
        const FSlateNoResource None;
        // Does not replace the brush of this name set above: widget styles have their own map,
        // keyed by type and name.
        Style->Set("NoBorder", FButtonStyle()
                                   .SetNormal(None)
                                   .SetHovered(None)
                                   .SetPressed(None)
                                   .SetDisabled(None)
                                   .SetNormalPadding(FMargin(0.0f))
                                   .SetPressedPadding(FMargin(0.0f)));
        Style->Set("NormalText", FTextBlockStyle::GetDefault());
        Style->Set("NormalEditableTextBox", FEditableTextBoxStyle::GetDefault());
        Style->Set("SpinBox", FSpinBoxStyle::GetDefault());
        Style->Set("Checkbox", FCheckBoxStyle::GetDefault());
        Style->Set("Slider", FSliderStyle::GetDefault());
        Style->Set("ProgressBar", FProgressBarStyle::GetDefault());
        Style->Set("ScrollBar", FScrollBarStyle::GetDefault());
        Style->Set("ComboBox", FComboBoxStyle::GetDefault());
        return Style;
    }
}

const FSlateStyleSet& FCoreStyle::Get()
{
    static const std::unique_ptr<FSlateStyleSet> Style = MakeCoreStyle();
    return *Style;
}

FSlateFontInfo FCoreStyle::GetDefaultFontStyle(FName TypefaceName, float Size, const FFontOutlineSettings& OutlineSettings)
{
    // Must not read from Get(): the text style's constructor calls this while Get() is still
    // initialising its static, and re-entering that is undefined behaviour.
    return FSlateFontInfo(nullptr, Size, TypefaceName, OutlineSettings);
}
