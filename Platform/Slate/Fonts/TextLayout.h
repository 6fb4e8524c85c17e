#pragma once
// Breaking a text into lines: at each line end ("\n", "\r\n" or a lone
// "\r", the three ends texts come with), and between words where a line would
// grow wider than the wrap width. A word wider than the width stands alone
// on its line. Spaces at a wrap point belong to no line.

#include "Math/Vector2D.h"
#include "Slate/Styling/SlateFontInfo.h"

#include <string>
#include <string_view>
#include <vector>

struct FTextLine
{
    std::u32string Text;
    float Width = 0.0f;
};

struct FTextLayoutResult
{
    std::vector<FTextLine> Lines;
    float LineHeight = 0.0f;
    // Widest line by lines times line height; (0, 0) for the empty text.
    FVector2D Size;
};

// WrapWidth 0 or less: no wrapping.
FTextLayoutResult LayoutText(std::string_view Text, const FSlateFontInfo& Font, float WrapWidth, float LineHeightPercentage = 1.0f);
