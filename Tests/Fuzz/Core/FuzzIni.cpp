// The INI reader and writer (the user's saved settings): any file reads, and
// a value holding line breaks, saved and read again, adds no section and no
// line of its own. The input is the file and the value, cut at the first
// zero byte.

#include "Core/CaseBlind.h"
#include "Core/ConfigCache.h"
#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"
#include "Support/FuzzBoot.h"

#include <string>
#include <vector>

namespace
{
    constexpr std::string_view Section = "Fuzz";

    // The names of the lines of Text that look like "[Name]".
    std::vector<std::string> SectionLines(std::string_view Text)
    {
        std::vector<std::string> Names;
        for (const std::string& Line : StringUtil::Split(StringUtil::ReplaceAll(Text, "\r", "\n"), "\n", true))
        {
            const std::string_view Trimmed = StringUtil::Trim(Line);
            const size_t Close = Trimmed.find(']');
            if (Trimmed.starts_with('[') && Close != std::string_view::npos) Names.emplace_back(Trimmed.substr(1, Close - 1));
        }
        return Names;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const auto [File, Value] = FuzzHalves(FuzzText(Data, Size));
    const std::string Path = FPaths::Combine(FuzzRoot(), "Fuzz.ini");
    FUZZ_CHECK(FFileHelper::SaveStringToFile(File, Path), "the file could not be written");

    std::vector<std::pair<std::string, bool>> Named;
    {
        FConfigCacheIni Config;
        for (std::string& Name : SectionLines(Value))
        {
            if (CaseBlind::Equals(StringUtil::Trim(Name), Section)) continue;
            const bool bThere = Config.DoesSectionExist(Name, Path);
            Named.emplace_back(std::move(Name), bThere);
        }
        Config.SetString(Section, "Valor", Value, Path);
        FUZZ_CHECK(Config.Flush(true, Path), "the settings could not be saved");
    }

    FConfigCacheIni Again;
    for (const auto& [Name, bThere] : Named)
    {
        FUZZ_CHECK(Again.DoesSectionExist(Name, Path) == bThere, "a saved value added a section");
    }
    std::string Read;
    if (Again.GetString(Section, "Valor", Read, Path))
    {
        FUZZ_CHECK(Read.find_first_of("\r\n") == std::string::npos, "a saved value kept a line break");
    }
    return 0;
}
