/*
 * Turns a dialog request into a zenity command line, waits for the program and reads the chosen
 * paths from its standard output. Show runs BuildArguments, FProcessLauncher::Run and ParseOutput
 * in that order. Building and parsing start no process, so they can be called on their own. Both
 * use SplitPatterns, so the filters shown and the filter matched afterwards come from the same
 * patterns.
 */
#include "System/ZenityDialogBackend.h"

#include "Core/Paths.h"
#include "Core/StringUtil.h"
#include "System/ProcessLauncher.h"

#include <cstdlib>
#include <fnmatch.h>

namespace
{
    // "*.glb;*.gltf" -> {"*.glb", "*.gltf"}; a bare ".strv" matches files ending so.
    std::vector<std::string> SplitPatterns(std::string_view Pattern)
    {
        std::vector<std::string> Patterns;
        for (const std::string& Piece : StringUtil::Split(Pattern, ";", true))
        {
            std::string One(StringUtil::Trim(Piece));
            // Blank pieces must go before front() is called: "*.glb; ;.strv" gives "*.glb" and
            // "*.strv".
            if (One.empty()) continue;
            if (One.front() == '.') One.insert(One.begin(), '*');
            Patterns.push_back(std::move(One));
        }
        return Patterns;
    }

    bool IsSet(const char* Name)
    {
        // A variable set to an empty string counts as not set.
        const char* Value = std::getenv(Name);
        return Value && *Value;
    }
}

bool FZenityDialogBackend::IsAvailable()
{
    return (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) && !FProcessLauncher::FindProgram("zenity").empty();
}

std::vector<std::string> FZenityDialogBackend::BuildArguments(const FFileDialogRequest& Request)
{
    std::vector<std::string> Arguments = {"zenity", "--file-selection"};
    if (!Request.Title.empty()) Arguments.push_back("--title=" + Request.Title);

    // A folder given with a trailing "/" makes zenity start inside it.
    std::string Start;
    if (!Request.DefaultPath.empty())
    {
        Start = Request.DefaultPath;
        FPaths::NormalizeDirectoryName(Start);
        if (!Start.ends_with("/")) Start += "/";
    }
    // DefaultPath "/tmp" with DefaultFile "a.json" gives "/tmp/a.json"; a folder dialog leaves the
    // file name out.
    if (Request.Mode != EFileDialogMode::Folder)
    {
        std::string File = Request.DefaultFile;
        FPaths::NormalizeFilename(File);
        Start += File;
    }
    if (!Start.empty()) Arguments.push_back("--filename=" + Start);

    switch (Request.Mode)
    {
    case EFileDialogMode::Open:
        // Zenity joins several paths with "|" by default; the line break matches how ParseOutput
        // splits them.
        if (Request.bMultiple) Arguments.insert(Arguments.end(), {"--multiple", "--separator=\n"});
        break;
    case EFileDialogMode::Save:
        Arguments.insert(Arguments.end(), {"--save", "--confirm-overwrite"});
        break;
    case EFileDialogMode::Folder:
        Arguments.push_back("--directory");
        break;
    }
    if (Request.Mode == EFileDialogMode::Folder) return Arguments;

    for (const FFileDialogFilter& Filter : Request.Filters)
    {
        const std::vector<std::string> Patterns = SplitPatterns(Filter.Pattern);
        if (Patterns.empty()) continue;
        // Zenity splits the filter at "|".
        const std::string Name = StringUtil::ReplaceAll(Filter.Description, "|", " ");
        Arguments.push_back("--file-filter=" + Name + " | " + StringUtil::Join(Patterns, " "));
    }
    return Arguments;
}

std::optional<FFileDialogAnswer> FZenityDialogBackend::ParseOutput(std::string_view Output, const FFileDialogRequest& Request)
{
    FFileDialogAnswer Answer;
    for (const std::string& Line : StringUtil::Split(Output, "\n", true))
    {
        // Only absolute paths count, so other text on standard output is passed over.
        if (Line.front() != '/') continue;
        Answer.Paths.push_back(Line);
        if (Request.Mode != EFileDialogMode::Open || !Request.bMultiple) break;
    }
    if (Answer.Paths.empty()) return std::nullopt;

    const std::string Name = FPaths::GetCleanFilename(Answer.Paths.front());
    // Index counts in Request.Filters, including filters BuildArguments skipped for having no
    // pattern. Case is ignored, so "VENUE.GLB" matches "*.glb".
    for (size_t Index = 0; Index < Request.Filters.size(); ++Index)
    {
        for (const std::string& Pattern : SplitPatterns(Request.Filters[Index].Pattern))
        {
            if (fnmatch(Pattern.c_str(), Name.c_str(), FNM_CASEFOLD) == 0)
            {
                Answer.FilterIndex = static_cast<int32_t>(Index);
                return Answer;
            }
        }
    }
    return Answer;
}

std::optional<FFileDialogAnswer> FZenityDialogBackend::Show(const FFileDialogRequest& Request)
{
    std::string Output;
    const std::optional<int> Exit = FProcessLauncher::Run(BuildArguments(Request), Output);
    // An empty Exit also differs from 0, so a failed start, an end by signal and a cancelled
    // dialog all give no answer.
    if (Exit != 0) return std::nullopt;
    return ParseOutput(Output, Request);
}
