/*
 * Looks up typefaces in declaration order, so of two entries with one name the first wins;
 * unmatched names give null.
 */
#include "Slate/Fonts/Font.h"

IMPLEMENT_CLASS(UFont, "/Script/Engine", CLASS_None)

const FTypefaceEntry* UFont::FindTypeface(FName TypefaceName) const
{
    for (const FTypefaceEntry& Entry : Typefaces)
    {
        if (Entry.Name == TypefaceName) return &Entry;
    }
    if (TypefaceName.IsNone() || TypefaceName == FName("Default")) return Typefaces.empty() ? nullptr : &Typefaces.front();
    return nullptr;
}
