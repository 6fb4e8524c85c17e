/*
 * Plays back prepared answers in order and logs the requests, so dialog code runs without a
 * person.
 */
#include "System/ScriptedDialogBackend.h"

void FScriptedDialogBackend::Enqueue(std::vector<std::string> Paths, int32_t FilterIndex)
{
    Answers.push_back({std::move(Paths), FilterIndex});
}

std::optional<FFileDialogAnswer> FScriptedDialogBackend::Show(const FFileDialogRequest& Request)
{
    Requests.push_back(Request);
    if (Answers.empty()) return std::nullopt;
    FFileDialogAnswer Answer = std::move(Answers.front());
    Answers.pop_front();
    // A queued cancel still uses up its place in the queue.
    if (Answer.Paths.empty()) return std::nullopt;
    return Answer;
}
