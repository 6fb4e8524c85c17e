#pragma once
// IHttpRequest: one HTTP exchange, made by FHttpModule::Get().CreateRequest().
//
//   const FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
//   Request->SetVerb("POST");
//   Request->SetURL(Address);
//   Request->SetHeader("Content-Type", "application/json");
//   Request->SetContentAsString(Json);
//   Request->SetTimeout(30.0f);
//   Request->OnProcessRequestComplete().BindLambda(
//       [](FHttpRequestPtr Request, FHttpResponsePtr Response, bool bConnectedSuccessfully) { ... });
//   Request->ProcessRequest();
//
// The completion runs on the game thread, inside the core ticker's Tick,
// once for every ProcessRequest that was accepted or refused for its address;
// never inside ProcessRequest itself. bConnectedSuccessfully is true exactly
// when a response came back, whatever its status code. The module keeps the
// request alive until then, so the caller need not hold it.
//
// SetResponseBodyFile streams the answer's body to disk instead of memory:
// the bytes go to a temporary file beside the target, which is renamed over
// it once the whole answer has arrived within the size cap (whatever its
// status code) and removed on any failure (no answer, time-out, over the
// cap, cancelled, a write error: the completion then reports Other for a
// write error). So the target is either as it was or the whole body, and
// two requests never write into one temporary file. The response's content
// is then empty. A target whose folder cannot be written fails the request.
//
// Only http and https addresses with a host are sent (FHttpUrl's rules); any
// other address makes ProcessRequest return false and the completion report
// a failure. Setters are ignored while the request is in flight; a header
// name or value that could break the message (line breaks, a ":" in the
// name) is refused. Requests belong to the game thread.

#include "Core/Delegate.h"
#include "Http/HttpResponse.h"
#include "Http/HttpTransport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IHttpRequest;
using FHttpRequestPtr = std::shared_ptr<IHttpRequest>;
using FHttpResponsePtr = std::shared_ptr<IHttpResponse>;
using FHttpRequestCompleteDelegate = TDelegate<void(FHttpRequestPtr, FHttpResponsePtr, bool)>;

enum class EHttpRequestStatus
{
    NotStarted,
    Processing,
    Failed,
    Succeeded,    // a response arrived (any status code)
};

const char* LexToString(EHttpRequestStatus Status);

class IHttpRequest : public std::enable_shared_from_this<IHttpRequest>
{
public:
    const std::string& GetVerb() const { return Verb; }
    // A token such as "GET" or "POST" (upper case is kept as given); "GET" by default.
    void SetVerb(std::string_view InVerb);
    const std::string& GetURL() const { return URL; }
    void SetURL(std::string_view InURL);

    // Replaces every value of the header (names ignore case).
    void SetHeader(std::string_view Name, std::string_view Value);
    // Adds ", Value" to the header, or sets it when absent.
    void AppendToHeader(std::string_view Name, std::string_view Value);
    // The header's value; empty when absent.
    std::string GetHeader(std::string_view Name) const;

    void SetContent(std::vector<uint8_t> Bytes);
    void SetContentAsString(std::string_view Text);
    const std::vector<uint8_t>& GetContent() const { return Content; }

    // Seconds for the whole exchange; 0 (or a value that is not a positive
    // number) means the module's default.
    void SetTimeout(float Seconds);
    float GetTimeout() const { return Timeout; }
    // Largest answer accepted, headers included; 0 means the module's setting.
    void SetMaxResponseSize(int64_t Bytes);
    // The file the body streams into (above); empty keeps it in memory.
    void SetResponseBodyFile(std::string_view Path);
    const std::string& GetResponseBodyFile() const { return ResponseBodyFile; }

    FHttpRequestCompleteDelegate& OnProcessRequestComplete() { return CompleteDelegate; }

    // False when the request is already in flight, or its address is refused
    // (the completion then still reports the failure).
    bool ProcessRequest();
    // Ends a request in flight; its completion reports Cancelled.
    void CancelRequest();

    EHttpRequestStatus GetStatus() const { return Status; }
    EHttpFailureReason GetFailureReason() const { return FailureReason; }
    // The answer of the last exchange; null until one arrived.
    FHttpResponsePtr GetResponse() const { return Response; }

private:
    friend class FHttpModule;
    IHttpRequest() = default;

    // Whether the request may still be changed; warns when not.
    bool CheckEditable(const char* What) const;
    void Complete(FHttpTransferResult Result);

    std::string Verb = "GET";
    std::string URL;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::vector<uint8_t> Content;
    float Timeout = 0.0f;
    int64_t MaxResponseSize = 0;
    std::string ResponseBodyFile;
    FHttpRequestCompleteDelegate CompleteDelegate;

    EHttpRequestStatus Status = EHttpRequestStatus::NotStarted;
    EHttpFailureReason FailureReason = EHttpFailureReason::None;
    FHttpResponsePtr Response;
    uint64_t TransferId = 0;
};
