/*
 * Holds transfers in memory and lets the calling code decide how each one ends. Start records a
 * transfer and, if a responder is set, may answer it on the spot; Respond and Fail answer it later
 * by id. These routes meet in Answer, which moves the transfer out of Pending and its result into
 * Answered, where the next Poll collects it.
 */
#include "Http/FakeHttpTransport.h"

#include "Core/FileManager.h"

#include <algorithm>

void FFakeHttpTransport::Start(FHttpTransfer Transfer)
{
    Started.push_back(Transfer);
    Pending.push_back(std::move(Transfer));
    if (!Responder) return;
    if (std::optional<FHttpTransferResult> Result = Responder(Pending.back()))
    {
        Answer(Pending.back().Id, std::move(*Result));
    }
}

void FFakeHttpTransport::Cancel(uint64_t Id)
{
    std::erase_if(Pending, [Id](const FHttpTransfer& Transfer) { return Transfer.Id == Id; });
    // An answer given but not yet polled is dropped too, so a later Poll does not report it.
    std::erase_if(Answered, [Id](const FHttpTransferResult& Result) { return Result.Id == Id; });
    Cancelled.push_back(Id);
}

std::vector<FHttpTransferResult> FFakeHttpTransport::Poll()
{
    std::vector<FHttpTransferResult> Results = std::move(Answered);
    Answered.clear();
    return Results;
}

FHttpTransferResult FFakeHttpTransport::MakeResponse(int32_t Code, std::string_view Body, std::vector<std::string> Headers)
{
    FHttpTransferResult Result;
    Result.ResponseCode = Code;
    Result.Headers = std::move(Headers);
    Result.Content.assign(Body.begin(), Body.end());
    return Result;
}

bool FFakeHttpTransport::Respond(uint64_t Id, int32_t Code, std::string_view Body, std::vector<std::string> Headers)
{
    return Answer(Id, MakeResponse(Code, Body, std::move(Headers)));
}

bool FFakeHttpTransport::Fail(uint64_t Id, EHttpFailureReason Reason)
{
    FHttpTransferResult Result;
    // None would read as success in Answer, so a failure given without a reason becomes Other.
    Result.Failure = Reason == EHttpFailureReason::None ? EHttpFailureReason::Other : Reason;
    return Answer(Id, std::move(Result));
}

bool FFakeHttpTransport::Answer(uint64_t Id, FHttpTransferResult Result)
{
    const auto It = std::find_if(Pending.begin(), Pending.end(), [Id](const FHttpTransfer& Transfer) { return Transfer.Id == Id; });
    if (It == Pending.end()) return false;
    // A failed answer leaves the target file untouched.
    if (!It->BodyFile.empty() && Result.Failure == EHttpFailureReason::None)
    {
        // Written the way a streamed body is: whole or not at all.
        const std::unique_ptr<FArchive> File = IFileManager::Get().CreateFileWriter(It->BodyFile);
        if (File) File->Serialize(Result.Content.data(), static_cast<int64_t>(Result.Content.size()));
        if (!File || !File->Close()) Result.Failure = EHttpFailureReason::Other;
        Result.Content.clear();
    }
    // It points into Pending, so the body path had to be used before this erase.
    Pending.erase(It);
    Result.Id = Id;
    Answered.push_back(std::move(Result));
    return true;
}
