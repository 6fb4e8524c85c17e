/*
 * Resolves a font description to a file, opens that file once as a FreeType face and answers
 * metric, advance, kerning and bitmap queries from it. Each public query takes the one mutex, then
 * goes through FindFace, which relies on that lock. Measuring works in unscaled font units,
 * converted by em size over units per em, so one face serves every size.
 */
#include "Slate/Fonts/FontCache.h"

#include "Core/Logging.h"
#include "Slate/Fonts/FontRegistry.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <unordered_map>

DEFINE_LOG_CATEGORY_STATIC(LogSlateFont, Log, All);

// One entry per file path; a null Face records a file that failed to load.
struct FSlateFontCache::FFace
{
    FT_Face Face = nullptr;
    double UnitsPerEm = 2048.0;
    // Advances in font units, per character.
    std::unordered_map<char32_t, double> Advances;
};

FSlateFontCache& FSlateFontCache::Get()
{
    static FSlateFontCache Cache;
    return Cache;
}

FSlateFontCache::FSlateFontCache()
{
    FT_Library Lib = nullptr;
    if (FT_Init_FreeType(&Lib) != 0)
    {
        UE_LOG(LogSlateFont, Error, "FreeType could not start: no text will be measured");
        return;
    }
    Library = Lib;
}

// Faces must be released before the library, because FT_Done_FreeType destroys whatever faces it
// still owns.
FSlateFontCache::~FSlateFontCache()
{
    for (auto& [Path, Face] : Faces)
    {
        if (Face->Face) FT_Done_Face(Face->Face);
    }
    Faces.clear();
    if (Library) FT_Done_FreeType(static_cast<FT_Library>(Library));
}

// The caller must hold Mutex. The path is resolved on each call, so a changed registry default
// takes effect at the next query.
FSlateFontCache::FFace* FSlateFontCache::FindFace(const FSlateFontInfo& Font)
{
    if (!Library) return nullptr;
    const std::string Path = FSlateFontRegistry::Get().ResolveFontFile(Font);
    if (const auto It = Faces.find(Path); It != Faces.end()) return It->second->Face ? It->second.get() : nullptr;

    auto Face = std::make_unique<FFace>();
    if (Path.empty() || FT_New_Face(static_cast<FT_Library>(Library), Path.c_str(), 0, &Face->Face) != 0)
    {
        UE_LOG(LogSlateFont, Error, "Font file '%s' could not be loaded", Path.c_str());
        // The failed entry is still stored below, so later calls return null without reopening the
        // file or logging again.
        Face->Face = nullptr;
    }
    else if (Face->Face->units_per_EM > 0)
    {
        // Faces that are not scalable can report 0 here; keeping 2048 avoids a division by zero.
        Face->UnitsPerEm = Face->Face->units_per_EM;
    }
    // Taken before the move below empties Face; the heap object itself stays put.
    FFace* Result = Face->Face ? Face.get() : nullptr;
    Faces.emplace(Path, std::move(Face));
    return Result;
}

FFontFaceMetrics FSlateFontCache::GetMetrics(const FSlateFontInfo& Font)
{
    std::lock_guard Lock(Mutex);
    FFace* Face = FindFace(Font);
    const double Em = Font.GetEmSize();
    // Without a face the line is one em high: em 10 gives 8 and -2.
    if (!Face) return {static_cast<float>(Em * 0.8), static_cast<float>(-Em * 0.2)};
    return {static_cast<float>(Face->Face->ascender * Em / Face->UnitsPerEm),
            static_cast<float>(Face->Face->descender * Em / Face->UnitsPerEm)};
}

float FSlateFontCache::GetAdvance(const FSlateFontInfo& Font, char32_t Character)
{
    std::lock_guard Lock(Mutex);
    FFace* Face = FindFace(Font);
    const double Em = Font.GetEmSize();
    if (!Face) return static_cast<float>(Em * 0.5);
    auto It = Face->Advances.find(Character);
    if (It == Face->Advances.end())
    {
        // A failed load is cached as 0 too. Otherwise 1024 units of 2048 at em 16 give 8.
        double Units = 0.0;
        if (FT_Load_Char(Face->Face, Character, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) Units = Face->Face->glyph->advance.x;
        It = Face->Advances.emplace(Character, Units).first;
    }
    return static_cast<float>(It->second * Em / Face->UnitsPerEm);
}

float FSlateFontCache::GetKerning(const FSlateFontInfo& Font, char32_t Left, char32_t Right)
{
    std::lock_guard Lock(Mutex);
    FFace* Face = FindFace(Font);
    if (!Face || !FT_HAS_KERNING(Face->Face)) return 0.0f;
    FT_Vector Kerning{};
    const FT_UInt A = FT_Get_Char_Index(Face->Face, Left);
    const FT_UInt B = FT_Get_Char_Index(Face->Face, Right);
    if (FT_Get_Kerning(Face->Face, A, B, FT_KERNING_UNSCALED, &Kerning) != 0) return 0.0f;
    return static_cast<float>(Kerning.x * Font.GetEmSize() / Face->UnitsPerEm);
}

std::optional<FGlyphBitmap> FSlateFontCache::RasterizeGlyph(const FSlateFontInfo& Font, char32_t Character, float Scale)
{
    std::lock_guard Lock(Mutex);
    FFace* Face = FindFace(Font);
    const double Pixels = Font.GetEmSize() * Scale;
    // The finite test is needed because NaN would pass both comparisons.
    if (!Face || !std::isfinite(Pixels) || Pixels <= 0.0 || Pixels > 4096.0) return std::nullopt;
    // FreeType takes 1/64 points, and at 72 dpi a point is a pixel: 12.5 pixels become 800. The
    // size stays set on the shared face, which the unscaled queries ignore.
    if (FT_Set_Char_Size(Face->Face, 0, static_cast<FT_F26Dot6>(std::lround(Pixels * 64.0)), 72, 72) != 0) return std::nullopt;
    if (FT_Load_Char(Face->Face, Character, FT_LOAD_RENDER) != 0) return std::nullopt;
    const FT_GlyphSlot Slot = Face->Face->glyph;
    FGlyphBitmap Glyph;
    Glyph.Width = static_cast<int32_t>(Slot->bitmap.width);
    Glyph.Height = static_cast<int32_t>(Slot->bitmap.rows);
    Glyph.BearingX = Slot->bitmap_left;
    Glyph.BearingY = Slot->bitmap_top;
    Glyph.Advance = static_cast<float>(Slot->advance.x / 64.0);
    Glyph.Coverage.resize(static_cast<size_t>(Glyph.Width) * static_cast<size_t>(Glyph.Height));
    for (int32_t Row = 0; Row < Glyph.Height; ++Row)
    {
        // Rows are pitch bytes apart, which may include padding, while Coverage is packed.
        const unsigned char* Source = Slot->bitmap.buffer + static_cast<ptrdiff_t>(Row) * Slot->bitmap.pitch;
        std::copy(Source, Source + Glyph.Width, Glyph.Coverage.begin() + static_cast<ptrdiff_t>(Row) * Glyph.Width);
    }
    return Glyph;
}
