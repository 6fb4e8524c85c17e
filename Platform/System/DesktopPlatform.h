#pragma once
// FDesktopPlatform: the desktop's open-file, save-file and pick-folder dialogs.
//
//   std::vector<std::string> Files;
//   const std::vector<FFileDialogFilter> Filters = {{"XML Files (*.xml)", "*.xml"}};
//   if (FDesktopPlatform::Get().OpenFileDialog("Select Resolume XML", StartFolder, "", Filters,
//                                              EFileDialogFlags::None, Files)) ...
//
// Dialogs are modal: they block the calling (game) thread until answered. A
// backend shows them: zenity when there is a display (DISPLAY or
// WAYLAND_DISPLAY) and zenity is installed, else none, and every dialog then
// answers as cancelled. Tests set FScriptedDialogBackend.
//
// A dialog returns true when the user chose something, and then appends to
// the output absolute paths with "/" separators (one unless Multiple;
// folders without a trailing "/"). Cancelled or failed, it returns false and
// leaves the outputs as they were. The save dialog asks before replacing an
// existing file.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FFileDialogFilter
{
    std::string Description;   // "XML Files (*.xml)"
    std::string Pattern;       // "*.xml", "*.glb;*.gltf", or a bare ".strv"
};

enum class EFileDialogFlags : uint32_t
{
    None = 0,
    Multiple = 1,   // open several files at once
};

enum class EFileDialogMode
{
    Open,
    Save,
    Folder,
};

struct FFileDialogRequest
{
    EFileDialogMode Mode = EFileDialogMode::Open;
    std::string Title;
    std::string DefaultPath;   // the folder it starts in
    std::string DefaultFile;   // the name it proposes
    std::vector<FFileDialogFilter> Filters;
    bool bMultiple = false;
};

struct FFileDialogAnswer
{
    std::vector<std::string> Paths;   // none: cancelled
    int32_t FilterIndex = 0;          // the filter in use when the user confirmed
};

class IFileDialogBackend
{
public:
    virtual ~IFileDialogBackend() = default;
    // Nothing when cancelled or when the dialog could not be shown.
    virtual std::optional<FFileDialogAnswer> Show(const FFileDialogRequest& Request) = 0;
};

class FDesktopPlatform
{
public:
    static FDesktopPlatform& Get();

    // OutFilterIndex, when given, receives the index in Filters of the filter
    // in use (0 when the backend cannot tell).
    bool OpenFileDialog(const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile,
                        const std::vector<FFileDialogFilter>& Filters, EFileDialogFlags Flags,
                        std::vector<std::string>& OutFilenames, int32_t* OutFilterIndex = nullptr);
    bool SaveFileDialog(const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile,
                        const std::vector<FFileDialogFilter>& Filters, EFileDialogFlags Flags,
                        std::vector<std::string>& OutFilenames, int32_t* OutFilterIndex = nullptr);
    bool OpenDirectoryDialog(const std::string& DialogTitle, const std::string& DefaultPath, std::string& OutFolderName);

    // Null restores the desktop's backend.
    void SetBackend(std::shared_ptr<IFileDialogBackend> InBackend);

    // "Description|Pattern|Description|Pattern" with empty parts dropped; an
    // odd last part is a description without a pattern and is dropped too.
    static std::vector<FFileDialogFilter> ParseFileTypes(std::string_view FileTypes);

private:
    FDesktopPlatform() = default;
    std::optional<FFileDialogAnswer> Show(const FFileDialogRequest& Request);

    std::shared_ptr<IFileDialogBackend> Backend;
};
