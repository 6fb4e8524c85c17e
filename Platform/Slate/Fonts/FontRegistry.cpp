/*
 * Maps a font description to a font file path through a chain of fallbacks. ResolveFontFile tries
 * the asset's typeface, then the default family's typeface, then "Regular", passing each name to
 * FindFile. The mutex guards the typeface map and the folder list, which can change while fonts
 * are being resolved.
 */
#include "Slate/Fonts/FontRegistry.h"

#include "Slate/Fonts/Font.h"

#include <filesystem>

FSlateFontRegistry& FSlateFontRegistry::Get()
{
    static FSlateFontRegistry Registry;
    return Registry;
}

FSlateFontRegistry::FSlateFontRegistry()
{
    SearchDirectories = {"/usr/share/fonts/truetype/dejavu"};
    DefaultTypefaces = {
        {"Regular", "DejaVuSans.ttf"},          {"Bold", "DejaVuSans-Bold.ttf"},
        {"Italic", "DejaVuSans-Oblique.ttf"},   {"BoldItalic", "DejaVuSans-BoldOblique.ttf"},
        {"Light", "DejaVuSans-ExtraLight.ttf"}, {"Mono", "DejaVuSansMono.ttf"},
    };
}

void FSlateFontRegistry::SetDefaultTypeface(FName Typeface, const std::string& FileName)
{
    std::lock_guard Lock(Mutex);
    // Adds the typeface or replaces its file, so the "Regular" fallback can be changed here as
    // well.
    DefaultTypefaces[Typeface] = FileName;
}

void FSlateFontRegistry::AddSearchDirectory(const std::string& Directory)
{
    std::lock_guard Lock(Mutex);
    // Appended folders are searched last; a file of the same name in an earlier folder wins.
    SearchDirectories.push_back(Directory);
}

std::string FSlateFontRegistry::FindFile(const std::string& FileName) const
{
    if (FileName.empty()) return {};
    std::error_code Error;
    const std::filesystem::path Path(FileName);
    // The error_code overload reports file system errors as "not found" instead of throwing.
    if (Path.is_absolute()) return std::filesystem::is_regular_file(Path, Error) ? FileName : std::string();
    std::lock_guard Lock(Mutex);
    for (const std::string& Directory : SearchDirectories)
    {
        const std::filesystem::path Candidate = std::filesystem::path(Directory) / Path;
        if (std::filesystem::is_regular_file(Candidate, Error)) return Candidate.string();
    }
    return {};
}

std::string FSlateFontRegistry::ResolveFontFile(const FSlateFontInfo& Font) const
{
    if (const UFont* Asset = Cast<UFont>(Font.FontObject))
    {
        if (const FTypefaceEntry* Entry = Asset->FindTypeface(Font.TypefaceFontName))
        {
            if (std::string File = FindFile(Entry->FontFilename); !File.empty()) return File;
        }
    }
    std::string Wanted;
    std::string Regular;
    {
        // The names are copied out in this scope because FindFile locks the same non-recursive
        // mutex; calling it with the lock held would deadlock.
        std::lock_guard Lock(Mutex);
        const FName Typeface = Font.TypefaceFontName.IsNone() ? FName("Regular") : Font.TypefaceFontName;
        if (const auto It = DefaultTypefaces.find(Typeface); It != DefaultTypefaces.end()) Wanted = It->second;
        if (const auto It = DefaultTypefaces.find("Regular"); It != DefaultTypefaces.end()) Regular = It->second;
    }
    if (std::string File = FindFile(Wanted); !File.empty()) return File;
    // An unknown typeface leaves Wanted empty and arrives here. The result is empty when the
    // regular file is not found either.
    return FindFile(Regular);
}
