#pragma once
// The engine's core style set and its default fonts.
//
// Named entries: brushes "WhiteBrush" (solid white), "NoBorder" (draws
// nothing), "Border" (a dark rounded box), "GenericWhiteBox", "Default"; widget styles "Button" and
// "NoBorder" (FButtonStyle), "NormalText" (FTextBlockStyle),
// "NormalEditableTextBox" (FEditableTextBoxStyle), "SpinBox"
// (FSpinBoxStyle), "Checkbox" (FCheckBoxStyle), "Slider" (FSliderStyle),
// "ProgressBar" (FProgressBarStyle), "ScrollBar" (FScrollBarStyle),
// "ComboBox" (FComboBoxStyle); font "NormalFont". FAppStyle is the
// application's style set, the same set here.

#include "Slate/Styling/SlateStyle.h"
#include "Slate/Styling/SlateTypes.h"

class FCoreStyle
{
public:
    static const FSlateStyleSet& Get();
    // The default font family in one of its typefaces ("Regular", "Bold", "Italic", "BoldItalic", "Light", "Mono").
    static FSlateFontInfo GetDefaultFontStyle(FName TypefaceName, float Size, const FFontOutlineSettings& OutlineSettings = {});
};

class FAppStyle
{
public:
    static const FSlateStyleSet& Get() { return FCoreStyle::Get(); }
    static const FSlateBrush* GetBrush(FName Name) { return Get().GetBrush(Name); }
    template <class T>
    static const T& GetWidgetStyle(FName Name)
    {
        return Get().GetWidgetStyle<T>(Name);
    }
};
