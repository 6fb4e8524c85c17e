/*
 * Decodes UTF-8 text, cuts it into paragraphs at line ends and wraps each one greedily by measured
 * width. WrapParagraph appends to the shared line list, at least one line per paragraph, so blank
 * lines keep their height. LayoutText then derives the total size from the widest line and the
 * line count.
 */
#include "Slate/Fonts/TextLayout.h"

#include "Slate/Fonts/FontMeasure.h"
#include "Core/Utf8.h"

#include <algorithm>

namespace
{
    bool IsBreakSpace(char32_t C) { return C == U' ' || C == U'\t'; }

    // With characters 10 wide and WrapWidth 50, "aa bb cc" fits "aa bb" at exactly 50, overflows
    // at 80, emits "aa bb" and restarts at "cc".
    void WrapParagraph(std::u32string_view Paragraph, const FSlateFontInfo& Font, float WrapWidth, std::vector<FTextLine>& Out)
    {
        const FSlateFontMeasure& Measure = FSlateFontMeasure::Get();
        auto Emit = [&](std::u32string_view Line) {
            while (!Line.empty() && IsBreakSpace(Line.back())) Line.remove_suffix(1);
            Out.push_back({std::u32string(Line), Measure.MeasurePrefix(Line, Font, Line.size())});
        };
        if (WrapWidth <= 0.0f)
        {
            // Unlike wrapped lines, this one keeps its trailing spaces, in both text and width.
            Out.push_back({std::u32string(Paragraph), Measure.MeasurePrefix(Paragraph, Font, Paragraph.size())});
            return;
        }
        size_t LineStart = 0;
        // End of the last word accepted on the current line; npos means none yet.
        size_t LastGoodEnd = std::u32string_view::npos;
        size_t I = 0;
        while (I <= Paragraph.size())
        {
            const bool bEnd = I == Paragraph.size();
            if (bEnd || IsBreakSpace(Paragraph[I]))
            {
                // A candidate line: LineStart up to the end of this word.
                const std::u32string_view Candidate = Paragraph.substr(LineStart, I - LineStart);
                const float Width = Measure.MeasurePrefix(Candidate, Font, Candidate.size());
                // The first word of a line is accepted whatever its width, so an overlong word
                // cannot stall the loop.
                if (Width > WrapWidth && LastGoodEnd != std::u32string_view::npos)
                {
                    Emit(Paragraph.substr(LineStart, LastGoodEnd - LineStart));
                    LineStart = LastGoodEnd;
                    while (LineStart < Paragraph.size() && IsBreakSpace(Paragraph[LineStart])) ++LineStart;
                    // The old end now lies before LineStart; keeping it would make the next length
                    // underflow.
                    LastGoodEnd = std::u32string_view::npos;
                    I = LineStart;
                    continue;
                }
                LastGoodEnd = I;
                if (bEnd) break;
            }
            ++I;
        }
        Emit(Paragraph.substr(LineStart));
    }
}

FTextLayoutResult LayoutText(std::string_view Text, const FSlateFontInfo& Font, float WrapWidth, float LineHeightPercentage)
{
    FTextLayoutResult Result;
    Result.LineHeight = FSlateFontMeasure::Get().GetMaxCharacterHeight(Font) * LineHeightPercentage;
    // Empty text has no lines, yet LineHeight is already set for the caller.
    if (Text.empty()) return Result;

    const std::u32string Decoded = Utf8::Decode(Text);
    const std::u32string_view All(Decoded);
    size_t Start = 0;
    while (true)
    {
        const size_t End = All.find_first_of(U"\r\n", Start);
        WrapParagraph(All.substr(Start, End == std::u32string_view::npos ? std::u32string_view::npos : End - Start), Font, WrapWidth,
                      Result.Lines);
        if (End == std::u32string_view::npos) break;
        // "\r\n" is skipped as a pair; stepping by one would add a blank line between the two.
        Start = End + (All.substr(End, 2) == U"\r\n" ? 2 : 1);
    }
    float Widest = 0.0f;
    for (const FTextLine& Line : Result.Lines) Widest = std::max(Widest, Line.Width);
    Result.Size = FVector2D(Widest, static_cast<double>(Result.LineHeight) * static_cast<double>(Result.Lines.size()));
    return Result;
}
