#pragma once
// FSlateFontInfo: which font to draw a text with, and how big.
//
// Size convention (the engine's, used everywhere in this layer): Size is in
// points at 96 DPI, so a font of size S has an em of S * 96 / 72 Slate units
// (size 9 -> 12 units). LetterSpacing is in thousandths of that em, added
// between characters. FontObject is a font asset (UFont) or none for the
// default font family; TypefaceFontName picks one typeface of it ("Regular",
// "Bold"); none takes the asset's first typeface, or "Regular".

#include "Core/Name.h"
#include "Math/Color.h"

#include <cstdint>

class UObject;

struct FFontOutlineSettings
{
    int32_t OutlineSize = 0;
    FLinearColor OutlineColor = FLinearColor::Black;
    bool bSeparateFillAlpha = false;
    bool bApplyOutlineToDropShadows = false;
    bool operator==(const FFontOutlineSettings&) const = default;
};

struct FSlateFontInfo
{
    FSlateFontInfo() = default;
    FSlateFontInfo(const UObject* InFontObject, float InSize, FName InTypefaceFontName = NAME_None,
                   const FFontOutlineSettings& InOutlineSettings = {})
        : FontObject(InFontObject), OutlineSettings(InOutlineSettings), TypefaceFontName(InTypefaceFontName), Size(InSize)
    {
    }

    bool HasValidFont() const { return true; }
    // Em size in Slate units.
    float GetEmSize() const { return Size * 96.0f / 72.0f; }

    bool operator==(const FSlateFontInfo&) const = default;

    const UObject* FontObject = nullptr;
    const UObject* FontMaterial = nullptr;
    FFontOutlineSettings OutlineSettings;
    FName TypefaceFontName;
    float Size = 24.0f;
    int32_t LetterSpacing = 0;
};
