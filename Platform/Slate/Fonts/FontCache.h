#pragma once
// FSlateFontCache: TrueType faces loaded with FreeType, their metrics and glyphs.
//
// Metrics and advances are exact outline values (no hinting), in Slate
// units at layout scale 1, so that a text measures the same whatever the
// DPI scale. RasterizeGlyph makes the coverage bitmap of a glyph at a pixel
// scale, for the painter. Thread-safe.

#include "Slate/Styling/SlateFontInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct FFontFaceMetrics
{
    // Above the baseline (positive) and below it (negative), in Slate units.
    float Ascender = 0.0f;
    float Descender = 0.0f;
    float GetLineHeight() const { return Ascender - Descender; }
};

struct FGlyphBitmap
{
    int32_t Width = 0;
    int32_t Height = 0;
    // From the pen position on the baseline to the bitmap's top-left corner, in pixels (Y up).
    int32_t BearingX = 0;
    int32_t BearingY = 0;
    float Advance = 0.0f;
    // Width * Height coverage values, row by row from the top.
    std::vector<uint8_t> Coverage;
};

class FSlateFontCache
{
public:
    static FSlateFontCache& Get();
    ~FSlateFontCache();

    FFontFaceMetrics GetMetrics(const FSlateFontInfo& Font);
    // Advance of one character in Slate units (letter spacing not included).
    float GetAdvance(const FSlateFontInfo& Font, char32_t Character);
    // Kerning between two characters in Slate units (usually negative or zero).
    float GetKerning(const FSlateFontInfo& Font, char32_t Left, char32_t Right);
    // Coverage of a glyph drawn at Font's size times Scale pixels per unit; none without a usable font.
    std::optional<FGlyphBitmap> RasterizeGlyph(const FSlateFontInfo& Font, char32_t Character, float Scale);

private:
    FSlateFontCache();
    struct FFace;
    FFace* FindFace(const FSlateFontInfo& Font);

    std::mutex Mutex;
    void* Library = nullptr;
    std::map<std::string, std::unique_ptr<FFace>> Faces;
};
