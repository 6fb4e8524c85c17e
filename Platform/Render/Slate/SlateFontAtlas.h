#pragma once
// FSlateFontAtlas: glyph coverage bitmaps packed into one texture, made on
// first use of each glyph at each font, size and pixel scale. Rendering
// thread only. When the atlas is full it is emptied and packing starts over;
// glyphs placed earlier in the same paint may then show wrong for one frame.

#include "Render/RHI/RHIResources.h"
#include "Slate/Styling/SlateFontInfo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

struct FAtlasedGlyph
{
    // Bitmap size and offset from the pen position on the baseline (Y down), in pixels.
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    float U0 = 0, V0 = 0, U1 = 0, V1 = 0;
};

class FSlateFontAtlas
{
public:
    explicit FSlateFontAtlas(int32_t InSize = 1024) : Size(InSize) {}

    // Null glyph (nothing to draw) for a space or a character the font cannot draw.
    std::optional<FAtlasedGlyph> FindOrAdd(const FSlateFontInfo& Font, char32_t Character, float Scale);
    // Made on first use (and again for a new device). White, coverage in alpha.
    const FRHITexture* GetTexture();
    const FRHITextureRef& GetTextureRef()
    {
        GetTexture();
        return Texture;
    }
    // Times the atlas filled up and started again.
    int32_t GetFlushCount() const { return Flushes; }

private:
    using FKey = std::tuple<const void*, std::string, int32_t, int32_t, char32_t>;
    bool Reserve(int32_t Width, int32_t Height, int32_t& OutX, int32_t& OutY);
    void Flush();

    int32_t Size;
    FRHITextureRef Texture;
    uint32_t Generation = 0;
    std::map<FKey, std::optional<FAtlasedGlyph>> Glyphs;
    int32_t ShelfX = 0;
    int32_t ShelfY = 0;
    int32_t ShelfHeight = 0;
    int32_t Flushes = 0;
};
