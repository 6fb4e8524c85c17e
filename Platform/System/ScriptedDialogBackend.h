#pragma once
// FScriptedDialogBackend: file dialogs answered from a queue, for tests.
//
//   const auto Dialogs = std::make_shared<FScriptedDialogBackend>();
//   FDesktopPlatform::Get().SetBackend(Dialogs);
//   Dialogs->Enqueue({"/tmp/venue.json"});     // the next dialog picks this file
//   Dialogs->Enqueue({});                      // the one after is cancelled
//
// Each dialog takes the oldest answer; with none left it is cancelled. Every
// request is recorded, so a test can check title, start folder and filters.

#include "System/DesktopPlatform.h"

#include <deque>

class FScriptedDialogBackend : public IFileDialogBackend
{
public:
    // No paths means cancel.
    void Enqueue(std::vector<std::string> Paths, int32_t FilterIndex = 0);
    std::optional<FFileDialogAnswer> Show(const FFileDialogRequest& Request) override;

    const std::vector<FFileDialogRequest>& GetRequests() const { return Requests; }
    size_t GetQueuedCount() const { return Answers.size(); }

private:
    std::deque<FFileDialogAnswer> Answers;
    std::vector<FFileDialogRequest> Requests;
};
