#pragma once
// UFont: a font asset, naming the TrueType file of each of its typefaces.
//
// The content makes its font assets as UFont objects whose typefaces point
// at TTF files (absolute, or found in the font registry's folders).

#include "Core/Name.h"
#include "Object/Object.h"
#include "Object/Reflection.h"

#include <string>
#include <vector>

struct FTypefaceEntry
{
    FName Name;
    std::string FontFilename;
};

class UFont : public UObject
{
    DECLARE_CLASS(UFont, UObject)
public:
    std::vector<FTypefaceEntry> Typefaces;

    // The file of the typeface of that name; none or "Default" gives the first typeface.
    const FTypefaceEntry* FindTypeface(FName TypefaceName) const;
};
