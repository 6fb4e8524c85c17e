#pragma once
// FSlateFontMeasure: the size of a text in a font, in Slate units.
//
// Width is the sum of the character advances with kerning, plus the letter
// spacing between characters; height is one line (ascender to descender) per
// line of the text ('\n' breaks lines). The empty text measures (0, 0).
// FontScale multiplies the result (pixels at a DPI scale).

#include "Math/Vector2D.h"
#include "Slate/Styling/SlateFontInfo.h"

#include <string_view>

class FSlateFontMeasure
{
public:
    static FSlateFontMeasure& Get();

    FVector2D Measure(std::string_view Text, const FSlateFontInfo& Font, float FontScale = 1.0f) const;
    FVector2D Measure(std::u32string_view Text, const FSlateFontInfo& Font, float FontScale = 1.0f) const;
    // One line's height.
    float GetMaxCharacterHeight(const FSlateFontInfo& Font, float FontScale = 1.0f) const;
    // The descender below the baseline (zero or negative).
    float GetBaseline(const FSlateFontInfo& Font, float FontScale = 1.0f) const;
    // The caret position (0..length, in characters) nearest to HorizontalOffset along one line.
    int32_t FindCaretIndexAtOffset(std::u32string_view Line, const FSlateFontInfo& Font, float HorizontalOffset) const;
    // The width of the first Count characters of one line.
    float MeasurePrefix(std::u32string_view Line, const FSlateFontInfo& Font, size_t Count) const;
};
