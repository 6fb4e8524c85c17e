#pragma once
// FZenityDialogBackend: file dialogs shown by zenity, run as a child process
// with an argument vector and waited for.
//
// Zenity does not say which filter was in use, so the answer names the first
// filter that matches the first chosen name (0 when none does). Patterns
// such as ".strv" are shown as "*.strv". Names are read one per line, so a
// file name holding a line break cannot be chosen.

#include "System/DesktopPlatform.h"

class FZenityDialogBackend : public IFileDialogBackend
{
public:
    // A display to show on and zenity in PATH.
    static bool IsAvailable();

    std::optional<FFileDialogAnswer> Show(const FFileDialogRequest& Request) override;

    // The command for a request ("zenity" first).
    static std::vector<std::string> BuildArguments(const FFileDialogRequest& Request);
    // The answer to a request from what zenity printed when confirmed.
    static std::optional<FFileDialogAnswer> ParseOutput(std::string_view Output, const FFileDialogRequest& Request);
};
