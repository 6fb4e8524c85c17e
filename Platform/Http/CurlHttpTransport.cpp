/*
 * Runs HTTP transfers on one curl multi handle, without a thread of its own: data moves only while
 * Poll is called. Start turns a request into an FTransfer with a configured easy handle and puts
 * it in Transfers, or queues a failed result in Refused. During Poll curl calls OnHeader and
 * OnBody, which collect the response in the FTransfer, and finished transfers become results and
 * are taken down. Remove is the shared teardown for finished, cancelled and left-over transfers.
 */
#include "Http/CurlHttpTransport.h"

#include "Core/App.h"
#include "Core/CaseBlind.h"
#include "Core/FileManager.h"
#include "Core/StringUtil.h"
#include "Http/HttpModule.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

// Everything one transfer needs while curl works on it. Curl holds raw pointers to this object and
// to its Content, so it must stay at one address until its easy handle is gone; the map therefore
// owns it through a unique_ptr.
struct FCurlHttpTransport::FTransfer
{
    uint64_t Id = 0;
    CURL* Easy = nullptr;
    curl_slist* HeaderList = nullptr;
    std::vector<uint8_t> Content;
    int64_t MaxResponseBytes = 0;
    int64_t ReceivedBytes = 0;
    bool bTooLarge = false;
    std::vector<std::string> ResponseHeaders;
    std::vector<uint8_t> ResponseContent;
    // The body's file while it streams to disk; null keeps it in memory.
    std::unique_ptr<FArchive> BodyFile;

    // Counts received bytes against the cap.
    bool Accept(size_t Bytes)
    {
        // Compares with the room left instead of adding, which can't overflow. With a cap of 100
        // and 90 received, 10 more bytes pass and 11 are refused. Headers and bodies share the
        // count, and it isn't reset by a redirect.
        if (static_cast<uint64_t>(Bytes) > static_cast<uint64_t>(MaxResponseBytes - ReceivedBytes))
        {
            bTooLarge = true;
            return false;
        }
        ReceivedBytes += static_cast<int64_t>(Bytes);
        return true;
    }
};

namespace
{
    using FTransfer = FCurlHttpTransport::FTransfer;

    size_t OnBody(char* Data, size_t Size, size_t Count, void* User)
    {
        auto& Transfer = *static_cast<FTransfer*>(User);
        const size_t Bytes = Size * Count;
        // Returning fewer bytes than were offered makes curl abort the transfer; bTooLarge tells
        // FailureOf the real reason.
        if (!Transfer.Accept(Bytes)) return 0;
        if (!Transfer.BodyFile)
        {
            Transfer.ResponseContent.insert(Transfer.ResponseContent.end(), Data, Data + Bytes);
            return Bytes;
        }
        Transfer.BodyFile->Serialize(Data, static_cast<int64_t>(Bytes));
        // A failed disk write aborts the transfer in the same way, but ends as Other.
        return Transfer.BodyFile->IsError() ? 0 : Bytes;
    }

    size_t OnHeader(char* Data, size_t Size, size_t Count, void* User)
    {
        auto& Transfer = *static_cast<FTransfer*>(User);
        const size_t Bytes = Size * Count;
        if (!Transfer.Accept(Bytes)) return 0;
        // Trimming takes off the line end, so the blank line that closes the headers becomes empty
        // and isn't stored.
        const std::string_view Line = StringUtil::Trim(std::string_view(Data, Bytes));
        // A status line starts another response (after a redirect or "100 Continue").
        if (Line.starts_with("HTTP/"))
        {
            Transfer.ResponseHeaders.clear();
        }
        else if (!Line.empty())
        {
            Transfer.ResponseHeaders.emplace_back(Line);
        }
        return Bytes;
    }

    EHttpFailureReason FailureOf(CURLcode Code, const FTransfer& Transfer)
    {
        // Comes before the code, because an abort from our callbacks reaches us as a write error,
        // which would otherwise map to Other.
        if (Transfer.bTooLarge) return EHttpFailureReason::ResponseTooLarge;
        switch (Code)
        {
        case CURLE_OK: return EHttpFailureReason::None;
        case CURLE_OPERATION_TIMEDOUT: return EHttpFailureReason::TimedOut;
        case CURLE_FILESIZE_EXCEEDED: return EHttpFailureReason::ResponseTooLarge;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING: return EHttpFailureReason::ConnectionError;
        default: return EHttpFailureReason::Other;
        }
    }

    // Drops a body file that did not complete: its temporary file goes.
    void Discard(std::unique_ptr<FArchive>& BodyFile)
    {
        if (!BodyFile) return;
        BodyFile->SetError();
        BodyFile->Close();
        BodyFile.reset();
    }

    long Milliseconds(double Seconds)
    {
        // Curl takes a timeout of 0 as no limit, so very small values are raised to 1 ms: 0.0004 s
        // is 0.4 ms and becomes 1. The upper bound fits a 32-bit long.
        return static_cast<long>(std::clamp(Seconds * 1000.0, 1.0, 1.0e9));
    }

    // Builds the transfer's easy handle; false when curl refuses an option.
    bool Configure(FTransfer& Transfer, const FHttpTransfer& Request)
    {
        CURL* Easy = Transfer.Easy;
        bool bOk = true;
        // Remembers the first failure. Later options are still set, but can't turn the result back
        // to true.
        const auto Set = [&bOk](CURLcode Code) { bOk = bOk && Code == CURLE_OK; };
        Set(curl_easy_setopt(Easy, CURLOPT_URL, Request.URL.c_str()));
        Set(curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https"));
        // Redirects are held to the same two schemes as the first URL.
        Set(curl_easy_setopt(Easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
        Set(curl_easy_setopt(Easy, CURLOPT_FOLLOWLOCATION, 1L));
        Set(curl_easy_setopt(Easy, CURLOPT_MAXREDIRS, 5L));
        Set(curl_easy_setopt(Easy, CURLOPT_SSL_VERIFYPEER, 1L));
        Set(curl_easy_setopt(Easy, CURLOPT_SSL_VERIFYHOST, 2L));
        // Keeps curl from using signals, which would affect the whole process.
        Set(curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L));
        Set(curl_easy_setopt(Easy, CURLOPT_ACCEPT_ENCODING, ""));
        Set(curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS, Milliseconds(Request.TimeoutSeconds)));
        // Lets curl refuse a body by its announced length; Accept counts the bytes that really
        // come.
        Set(curl_easy_setopt(Easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Request.MaxResponseBytes)));
        Set(curl_easy_setopt(Easy, CURLOPT_USERAGENT, FApp::GetProjectName().c_str()));
        Set(curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, OnBody));
        Set(curl_easy_setopt(Easy, CURLOPT_WRITEDATA, &Transfer));
        Set(curl_easy_setopt(Easy, CURLOPT_HEADERFUNCTION, OnHeader));
        Set(curl_easy_setopt(Easy, CURLOPT_HEADERDATA, &Transfer));
        // Poll gets from a finished easy handle back to its transfer through this pointer.
        Set(curl_easy_setopt(Easy, CURLOPT_PRIVATE, &Transfer));

        // A GET with content goes to the last branch, where it is sent like a POST with its verb
        // replaced.
        if (Request.Verb == "GET" && Transfer.Content.empty())
        {
            Set(curl_easy_setopt(Easy, CURLOPT_HTTPGET, 1L));
        }
        else if (Request.Verb == "HEAD")
        {
            Set(curl_easy_setopt(Easy, CURLOPT_NOBODY, 1L));
        }
        else
        {
            // Curl reads the body from our copy, which lives as long as the handle.
            Set(curl_easy_setopt(Easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Transfer.Content.size())));
            // Curl doesn't copy this data, so it must point into the transfer and not into the
            // request, which ends with Start.
            Set(curl_easy_setopt(Easy, CURLOPT_POSTFIELDS, Transfer.Content.data()));
            if (Request.Verb != "POST") Set(curl_easy_setopt(Easy, CURLOPT_CUSTOMREQUEST, Request.Verb.c_str()));
        }

        bool bHasExpect = false;
        for (const auto& [Name, Value] : Request.Headers)
        {
            bHasExpect = bHasExpect || CaseBlind::Equals(Name, "Expect");
            // "Name;" is curl's way to send a header with an empty value.
            const std::string Line = Value.empty() ? Name + ";" : Name + ": " + Value;
            // The list copies the text, so Line may go at the end of the loop step.
            Transfer.HeaderList = curl_slist_append(Transfer.HeaderList, Line.c_str());
        }
        // A name with nothing after the colon removes a header curl would add itself. Without it
        // curl may hold back a larger body while it waits for "100 Continue". A caller's own
        // Expect header is left alone.
        if (!bHasExpect) Transfer.HeaderList = curl_slist_append(Transfer.HeaderList, "Expect:");
        Set(curl_easy_setopt(Easy, CURLOPT_HTTPHEADER, Transfer.HeaderList));
        return bOk && Transfer.HeaderList;
    }
}

FCurlHttpTransport::FCurlHttpTransport()
{
    static std::once_flag GlobalInit;
    // Curl's global setup is for the whole process, so it runs once however many transports are
    // made.
    std::call_once(GlobalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Multi = curl_multi_init();
}

FCurlHttpTransport::~FCurlHttpTransport()
{
    // The easy handles have to leave the multi handle before it is cleaned up. Remove doesn't
    // touch the map, so the loop stays valid.
    for (auto& [Id, Transfer] : Transfers) Remove(*Transfer);
    Transfers.clear();
    if (Multi) curl_multi_cleanup(static_cast<CURLM*>(Multi));
}

void FCurlHttpTransport::Start(FHttpTransfer Request)
{
    auto Transfer = std::make_unique<FTransfer>();
    Transfer->Id = Request.Id;
    Transfer->Content = std::move(Request.Content);
    Transfer->MaxResponseBytes = Request.MaxResponseBytes;
    if (!Request.BodyFile.empty()) Transfer->BodyFile = IFileManager::Get().CreateFileWriter(Request.BodyFile);
    Transfer->Easy = curl_easy_init();
    // Each condition guards the next, and adding to the multi handle comes last. On failure the
    // easy handle therefore isn't part of it, and the cleanup below needs no removal.
    const bool bReady = Multi && Transfer->Easy && (Request.BodyFile.empty() || Transfer->BodyFile) && Configure(*Transfer, Request) &&
                        curl_multi_add_handle(static_cast<CURLM*>(Multi), Transfer->Easy) == CURLM_OK;
    if (!bReady)
    {
        UE_LOG(LogHttp, Error, "Could not set up an HTTP transfer");
        if (Transfer->Easy) curl_easy_cleanup(Transfer->Easy);
        curl_slist_free_all(Transfer->HeaderList);
        Discard(Transfer->BodyFile);
        FHttpTransferResult Result;
        Result.Id = Request.Id;
        Result.Failure = EHttpFailureReason::Other;
        // The failure is reported by the next Poll, so callers get it the same way as one that
        // happens on the network.
        Refused.push_back(std::move(Result));
        return;
    }
    Transfers[Request.Id] = std::move(Transfer);
}

void FCurlHttpTransport::Cancel(uint64_t Id)
{
    const auto It = Transfers.find(Id);
    if (It != Transfers.end())
    {
        Remove(*It->second);
        Transfers.erase(It);
    }
    // A refused transfer may still wait here for Poll; dropping it means a cancelled id gives no
    // result.
    std::erase_if(Refused, [Id](const FHttpTransferResult& Result) { return Result.Id == Id; });
}

void FCurlHttpTransport::Remove(FTransfer& Transfer)
{
    // Order matters: the handle leaves the multi handle, then is freed, and only then the header
    // list it was using.
    curl_multi_remove_handle(static_cast<CURLM*>(Multi), Transfer.Easy);
    curl_easy_cleanup(Transfer.Easy);
    curl_slist_free_all(Transfer.HeaderList);
    Transfer.Easy = nullptr;
    Transfer.HeaderList = nullptr;
    // Does nothing for a body file that Poll has already closed and reset, so a completed download
    // stays.
    Discard(Transfer.BodyFile);
}

std::vector<FHttpTransferResult> FCurlHttpTransport::Poll()
{
    std::vector<FHttpTransferResult> Results = std::move(Refused);
    Refused.clear();
    // Comes after Refused is taken, so refused transfers are reported even when none are running.
    if (Transfers.empty()) return Results;

    int Running = 0;
    // Does what can be done now without waiting; the body and header callbacks run inside this
    // call.
    curl_multi_perform(static_cast<CURLM*>(Multi), &Running);
    int Queued = 0;
    while (CURLMsg* Message = curl_multi_info_read(static_cast<CURLM*>(Multi), &Queued))
    {
        if (Message->msg != CURLMSG_DONE) continue;
        // Copied out, since the message is no longer valid once its handle is removed below.
        const CURLcode Code = Message->data.result;
        FTransfer* Done = nullptr;
        curl_easy_getinfo(Message->easy_handle, CURLINFO_PRIVATE, &Done);
        if (!Done) continue;

        FHttpTransferResult Result;
        Result.Id = Done->Id;
        Result.Failure = FailureOf(Code, *Done);
        if (Result.Failure == EHttpFailureReason::None && Done->BodyFile)
        {
            // The body counts as received only if the file closes without error. The reset then
            // keeps Remove from discarding it.
            if (!Done->BodyFile->Close()) Result.Failure = EHttpFailureReason::Other;
            Done->BodyFile.reset();
        }
        if (Result.Failure == EHttpFailureReason::None)
        {
            long ResponseCode = 0;
            curl_easy_getinfo(Done->Easy, CURLINFO_RESPONSE_CODE, &ResponseCode);
            Result.ResponseCode = static_cast<int32_t>(std::clamp(ResponseCode, 0L, 999L));
            Result.Headers = std::move(Done->ResponseHeaders);
            // Stays empty when the body went to a file. Headers and content are moved out before
            // the transfer is destroyed.
            Result.Content = std::move(Done->ResponseContent);
        }
        else
        {
            UE_LOG(LogHttp, Log, "Transfer %llu: %s", static_cast<unsigned long long>(Done->Id), curl_easy_strerror(Code));
        }
        Remove(*Done);
        // Destroys the object Done points to. The id is taken from Result, so this must come
        // before Result is moved into the list.
        Transfers.erase(Result.Id);
        Results.push_back(std::move(Result));
    }
    return Results;
}
