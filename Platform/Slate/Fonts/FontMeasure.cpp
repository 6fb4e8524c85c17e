/*
 * Measures text by summing what the font cache reports for each character and pair. MeasurePrefix
 * does the work for one line; Measure splits text into lines and takes the widest, and the caret
 * search compares successive prefixes. The object holds no state, and scale is applied only to
 * finished results.
 */
#include "Slate/Fonts/FontMeasure.h"

#include "Slate/Fonts/FontCache.h"
#include "Core/Utf8.h"

#include <algorithm>

FSlateFontMeasure& FSlateFontMeasure::Get()
{
    static FSlateFontMeasure Measure;
    return Measure;
}

float FSlateFontMeasure::MeasurePrefix(std::u32string_view Line, const FSlateFontInfo& Font, size_t Count) const
{
    FSlateFontCache& Cache = FSlateFontCache::Get();
    // Letter spacing is in thousandths of an em: 100 at em 20 adds 2 per gap, so three characters
    // gain 4.
    const float Spacing = Font.LetterSpacing / 1000.0f * Font.GetEmSize();
    Count = std::min(Count, Line.size());
    float Width = 0.0f;
    for (size_t I = 0; I < Count; ++I)
    {
        Width += Cache.GetAdvance(Font, Line[I]);
        // Only pairs wholly inside the prefix count; kerning with the character after it is left
        // out.
        if (I + 1 < Count) Width += Cache.GetKerning(Font, Line[I], Line[I + 1]) + Spacing;
    }
    return Width;
}

FVector2D FSlateFontMeasure::Measure(std::u32string_view Text, const FSlateFontInfo& Font, float FontScale) const
{
    if (Text.empty()) return FVector2D::ZeroVector;
    const float LineHeight = GetMaxCharacterHeight(Font);
    double Widest = 0.0;
    int Lines = 0;
    size_t Start = 0;
    while (true)
    {
        const size_t End = Text.find(U'\n', Start);
        const std::u32string_view Line = Text.substr(Start, End == std::u32string_view::npos ? std::u32string_view::npos : End - Start);
        Widest = std::max<double>(Widest, MeasurePrefix(Line, Font, Line.size()));
        // A trailing line break counts an empty last line, so "a\n" is two lines high.
        ++Lines;
        if (End == std::u32string_view::npos) break;
        Start = End + 1;
    }
    return FVector2D(Widest, static_cast<double>(LineHeight) * Lines) * FontScale;
}

FVector2D FSlateFontMeasure::Measure(std::string_view Text, const FSlateFontInfo& Font, float FontScale) const
{
    // The decoded temporary lives until the full expression ends, so the view stays valid
    // throughout the call.
    return Measure(std::u32string_view(Utf8::Decode(Text)), Font, FontScale);
}

float FSlateFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& Font, float FontScale) const
{
    return FSlateFontCache::Get().GetMetrics(Font).GetLineHeight() * FontScale;
}

float FSlateFontMeasure::GetBaseline(const FSlateFontInfo& Font, float FontScale) const
{
    return FSlateFontCache::Get().GetMetrics(Font).Descender * FontScale;
}

int32_t FSlateFontMeasure::FindCaretIndexAtOffset(std::u32string_view Line, const FSlateFontInfo& Font, float HorizontalOffset) const
{
    float Previous = 0.0f;
    for (size_t I = 1; I <= Line.size(); ++I)
    {
        const float Next = MeasurePrefix(Line, Font, I);
        // The midpoint of each character decides: with widths of 10, offset 4 gives 0 and 6 gives
        // 1.
        if (HorizontalOffset < (Previous + Next) * 0.5f) return static_cast<int32_t>(I - 1);
        Previous = Next;
    }
    return static_cast<int32_t>(Line.size());
}
