/*
 * Packs rasterized glyphs into one texture, left to right on shelves stacked downwards. FindOrAdd
 * ensures the texture exists, looks the glyph up, and otherwise rasterizes it, reserves a spot and
 * uploads its texels. The glyph map, shelf position and texture describe the same contents, so
 * Flush resets them together.
 */
#include "Render/Slate/SlateFontAtlas.h"

#include "Render/RHI/RHI.h"
#include "Slate/Fonts/FontCache.h"

#include <cmath>
#include <vector>

namespace
{
    constexpr int32_t Padding = 1;
}

void FSlateFontAtlas::Flush()
{
    Glyphs.clear();
    ShelfX = 0;
    ShelfY = 0;
    ShelfHeight = 0;
    // White with zero alpha, so filtering at a glyph's edge changes coverage but not colour.
    std::vector<FColor> Clear(static_cast<size_t>(Size) * Size, FColor(255, 255, 255, 0));
    if (Texture && Generation == FRHI::GetGeneration()) Texture->Update(Clear.data());
    else Texture = FRHITexture::Create({Size, Size, PF_B8G8R8A8, false, TF_Bilinear, TA_Clamp, TA_Clamp}, Clear.data());
    Generation = FRHI::GetGeneration();
}

// Padding lies right of and below each glyph: a 10x12 glyph at (0,0) puts the next at X 11 and
// makes the shelf at least 13 high.
bool FSlateFontAtlas::Reserve(int32_t Width, int32_t Height, int32_t& OutX, int32_t& OutY)
{
    if (Width + Padding > Size || Height + Padding > Size) return false;
    if (ShelfX + Width + Padding > Size)
    {
        ShelfY += ShelfHeight;
        ShelfX = 0;
        ShelfHeight = 0;
    }
    if (ShelfY + Height + Padding > Size) return false;
    OutX = ShelfX;
    OutY = ShelfY;
    ShelfX += Width + Padding;
    if (Height + Padding > ShelfHeight) ShelfHeight = Height + Padding;
    return true;
}

const FRHITexture* FSlateFontAtlas::GetTexture()
{
    if (!Texture || Generation != FRHI::GetGeneration()) Flush();
    return Texture.get();
}

std::optional<FAtlasedGlyph> FSlateFontAtlas::FindOrAdd(const FSlateFontInfo& Font, char32_t Character, float Scale)
{
    // Must precede the lookup: for a new device it flushes, dropping glyphs whose coordinates
    // belong to the old texture.
    if (!GetTexture()) return std::nullopt;
    // Size is rounded to 1/64 and scale to 1/1024, so 10.5 at 1.25 becomes 672 and 1280, and
    // nearly equal floats share a glyph.
    const FKey Key{Font.FontObject, Font.TypefaceFontName.ToString(), static_cast<int32_t>(std::lround(Font.Size * 64.0f)),
                   static_cast<int32_t>(std::lround(Scale * 1024.0f)), Character};
    if (auto Found = Glyphs.find(Key); Found != Glyphs.end()) return Found->second;

    std::optional<FGlyphBitmap> Bitmap = FSlateFontCache::Get().RasterizeGlyph(Font, Character, Scale);
    if (!Bitmap || Bitmap->Width <= 0 || Bitmap->Height <= 0)
    {
        // Remembers the empty result, so spaces are not rasterized again until the next flush.
        Glyphs.emplace(Key, std::nullopt);
        return std::nullopt;
    }
    int32_t X = 0;
    int32_t Y = 0;
    if (!Reserve(Bitmap->Width, Bitmap->Height, X, Y))
    {
        ++Flushes;
        Flush();
        if (!Reserve(Bitmap->Width, Bitmap->Height, X, Y)) return std::nullopt;
    }
    std::vector<FColor> Texels(Bitmap->Coverage.size());
    for (size_t I = 0; I < Texels.size(); ++I)
    {
        const uint8_t C = Bitmap->Coverage[I];
        Texels[I] = FColor(255, 255, 255, C);
    }
    Texture->UpdateRegion(FIntRect(X, Y, X + Bitmap->Width, Y + Bitmap->Height), Texels.data());
    FAtlasedGlyph Glyph;
    Glyph.Width = Bitmap->Width;
    Glyph.Height = Bitmap->Height;
    Glyph.OffsetX = Bitmap->BearingX;
    // The bearing is negated for Y down: 9 pixels above the baseline becomes -9.
    Glyph.OffsetY = -Bitmap->BearingY;
    Glyph.U0 = static_cast<float>(X) / Size;
    Glyph.V0 = static_cast<float>(Y) / Size;
    Glyph.U1 = static_cast<float>(X + Bitmap->Width) / Size;
    Glyph.V1 = static_cast<float>(Y + Bitmap->Height) / Size;
    Glyphs.emplace(Key, Glyph);
    return Glyph;
}
