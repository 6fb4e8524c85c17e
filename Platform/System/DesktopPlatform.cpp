/*
 * Turns dialog calls into an FFileDialogRequest, has a backend show it, and converts the answer
 * into absolute paths. Open and save share MakeFileRequest and TakeFiles and differ only in the
 * mode; the folder dialog builds its request and reads its answer itself, since it yields one
 * string instead of a list. All three go through Show, which picks the backend anew on each call.
 */
#include "System/DesktopPlatform.h"

#include "Core/Logging.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"
#include "System/ZenityDialogBackend.h"

#include <algorithm>

namespace
{
    std::string Absolute(const std::string& Path)
    {
        return FPaths::IsRelative(Path) ? FPaths::ConvertRelativePathToFull(Path) : Path;
    }

    // Returns before touching either output when there is no answer or no path, which is what
    // keeps them unchanged on cancel. New names are appended, so whatever the caller already had
    // in the list stays.
    bool TakeFiles(const std::optional<FFileDialogAnswer>& Answer, const FFileDialogRequest& Request,
                   std::vector<std::string>& OutFilenames, int32_t* OutFilterIndex)
    {
        if (!Answer || Answer->Paths.empty()) return false;
        // The Multiple flag counts only when opening; a save request may carry it, but still
        // yields just the first path.
        const bool bSeveral = Request.Mode == EFileDialogMode::Open && Request.bMultiple;
        const size_t Count = bSeveral ? Answer->Paths.size() : 1;
        for (size_t Index = 0; Index < Count; ++Index) OutFilenames.push_back(Absolute(Answer->Paths[Index]));
        if (OutFilterIndex)
        {
            // With no filters Last is 0 rather than -1, because std::clamp needs its lower bound
            // not to exceed the upper. With two filters, an answer of 5 becomes 1.
            const int32_t Last = Request.Filters.empty() ? 0 : static_cast<int32_t>(Request.Filters.size()) - 1;
            *OutFilterIndex = std::clamp(Answer->FilterIndex, 0, Last);
        }
        return true;
    }

    FFileDialogRequest MakeFileRequest(EFileDialogMode Mode, const std::string& Title, const std::string& DefaultPath,
                                       const std::string& DefaultFile, const std::vector<FFileDialogFilter>& Filters,
                                       EFileDialogFlags Flags)
    {
        FFileDialogRequest Request;
        Request.Mode = Mode;
        Request.Title = Title;
        Request.DefaultPath = DefaultPath;
        Request.DefaultFile = DefaultFile;
        Request.Filters = Filters;
        // Flags is a scoped enum, so its bits can be tested only after a cast.
        Request.bMultiple = (static_cast<uint32_t>(Flags) & static_cast<uint32_t>(EFileDialogFlags::Multiple)) != 0;
        return Request;
    }
}

FDesktopPlatform& FDesktopPlatform::Get()
{
    // Built on first use and shared by all callers, so a backend set once serves every later
    // dialog.
    static FDesktopPlatform Platform;
    return Platform;
}

void FDesktopPlatform::SetBackend(std::shared_ptr<IFileDialogBackend> InBackend)
{
    Backend = std::move(InBackend);
}

std::optional<FFileDialogAnswer> FDesktopPlatform::Show(const FFileDialogRequest& Request)
{
    // A backend that was set wins outright, so the display and zenity are not even checked.
    if (Backend) return Backend->Show(Request);
    if (!FZenityDialogBackend::IsAvailable())
    {
        UE_LOG(LogCore, Warning, "No file dialog can be shown: there is no display or zenity is not installed");
        // Callers cannot tell this from a cancelled dialog; the warning above is the only
        // difference.
        return std::nullopt;
    }
    return FZenityDialogBackend().Show(Request);
}

bool FDesktopPlatform::OpenFileDialog(const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile,
                                      const std::vector<FFileDialogFilter>& Filters, EFileDialogFlags Flags,
                                      std::vector<std::string>& OutFilenames, int32_t* OutFilterIndex)
{
    const FFileDialogRequest Request = MakeFileRequest(EFileDialogMode::Open, DialogTitle, DefaultPath, DefaultFile, Filters, Flags);
    return TakeFiles(Show(Request), Request, OutFilenames, OutFilterIndex);
}

bool FDesktopPlatform::SaveFileDialog(const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile,
                                      const std::vector<FFileDialogFilter>& Filters, EFileDialogFlags Flags,
                                      std::vector<std::string>& OutFilenames, int32_t* OutFilterIndex)
{
    const FFileDialogRequest Request = MakeFileRequest(EFileDialogMode::Save, DialogTitle, DefaultPath, DefaultFile, Filters, Flags);
    return TakeFiles(Show(Request), Request, OutFilenames, OutFilterIndex);
}

bool FDesktopPlatform::OpenDirectoryDialog(const std::string& DialogTitle, const std::string& DefaultPath, std::string& OutFolderName)
{
    FFileDialogRequest Request;
    Request.Mode = EFileDialogMode::Folder;
    Request.Title = DialogTitle;
    Request.DefaultPath = DefaultPath;
    const std::optional<FFileDialogAnswer> Answer = Show(Request);
    if (!Answer || Answer->Paths.empty()) return false;
    // Worked on in a local copy, so OutFolderName is replaced only once the path is final.
    std::string Folder = Absolute(Answer->Paths.front());
    FPaths::NormalizeDirectoryName(Folder);
    OutFolderName = std::move(Folder);
    return true;
}

std::vector<FFileDialogFilter> FDesktopPlatform::ParseFileTypes(std::string_view FileTypes)
{
    const std::vector<std::string> Parts = StringUtil::Split(FileTypes, "|", true);
    std::vector<FFileDialogFilter> Filters;
    // Written as Index + 1 < size because size - 1 would wrap around for an empty list. "A|*.a|B"
    // gives three parts: the pair at 0 is taken, and at 2 the test 3 < 3 ends the loop.
    for (size_t Index = 0; Index + 1 < Parts.size(); Index += 2) Filters.push_back({Parts[Index], Parts[Index + 1]});
    return Filters;
}
