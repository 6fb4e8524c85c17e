#pragma once
// FSlateFontRegistry: which TrueType file draws a font.
//
// A font info with a UFont asset takes the file of its typeface; one without
// (the engine's default font) takes the default family's file of the
// typeface: "Regular", "Bold", "Italic", "BoldItalic", "Light" and "Mono",
// bundled as DejaVu Sans from fonts-dejavu-core. Unknown typefaces and
// files that cannot be found fall back to the default "Regular". Relative
// file names are looked up in the registry's folders, in order.

#include "Core/Name.h"
#include "Slate/Styling/SlateFontInfo.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class FSlateFontRegistry
{
public:
    static FSlateFontRegistry& Get();

    // The file to draw Font with; always a file of the default family at worst.
    std::string ResolveFontFile(const FSlateFontInfo& Font) const;

    void SetDefaultTypeface(FName Typeface, const std::string& FileName);
    void AddSearchDirectory(const std::string& Directory);
    // FileName as it is when it names a file, else the first folder's file of that name; empty when none has it.
    std::string FindFile(const std::string& FileName) const;

private:
    FSlateFontRegistry();

    mutable std::mutex Mutex;
    std::map<FName, std::string> DefaultTypefaces;
    std::vector<std::string> SearchDirectories;
};
