/*
 * Holds what a request will send and the outcome of its last exchange. Setters go through
 * CheckEditable, which refuses changes while Status is Processing; ProcessRequest and
 * CancelRequest pass the work to the module. The module sets Processing when it starts the request
 * and calls Complete from its tick, which stores the outcome, unlocks the setters and runs the
 * completion delegate.
 */
#include "Http/HttpRequest.h"

#include "Core/CaseBlind.h"
#include "Http/HttpModule.h"

#include <cmath>
#include <cstring>

namespace
{
    // The characters of a method or header name.
    bool IsToken(std::string_view Text)
    {
        if (Text.empty()) return false;
        for (const char C : Text)
        {
            const bool bAlnum = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
            if (!bAlnum && !std::strchr("!#$%&'*+-.^_`|~", C)) return false;
        }
        return true;
    }

    // A value that cannot end its line early.
    bool IsHeaderValue(std::string_view Text)
    {
        // The length 3 is spelled out because a view made from the literal alone would end before
        // the \0 and let that character through.
        return Text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
    }
}

const char* LexToString(EHttpRequestStatus Status)
{
    switch (Status)
    {
    case EHttpRequestStatus::NotStarted: return "NotStarted";
    case EHttpRequestStatus::Processing: return "Processing";
    case EHttpRequestStatus::Failed: return "Failed";
    case EHttpRequestStatus::Succeeded: return "Succeeded";
    }
    return "Unknown";
}

bool IHttpRequest::CheckEditable(const char* What) const
{
    // Cancelling does not unlock the request at once: Status leaves Processing only in Complete.
    if (Status != EHttpRequestStatus::Processing) return true;
    UE_LOG(LogHttp, Warning, "%s ignored: the request is in flight", What);
    return false;
}

void IHttpRequest::SetVerb(std::string_view InVerb)
{
    if (!CheckEditable("SetVerb")) return;
    if (!IsToken(InVerb))
    {
        UE_LOG(LogHttp, Warning, "SetVerb ignored: not a method name");
        return;
    }
    Verb = std::string(InVerb);
}

void IHttpRequest::SetURL(std::string_view InURL)
{
    if (CheckEditable("SetURL")) URL = std::string(InURL);
}

void IHttpRequest::SetHeader(std::string_view Name, std::string_view Value)
{
    if (!CheckEditable("SetHeader")) return;
    if (!IsToken(Name) || !IsHeaderValue(Value))
    {
        UE_LOG(LogHttp, Warning, "SetHeader ignored: the name or the value would break the request");
        return;
    }
    std::erase_if(Headers, [Name](const auto& Header) { return CaseBlind::Equals(Header.first, Name); });
    Headers.emplace_back(std::string(Name), std::string(Value));
}

void IHttpRequest::AppendToHeader(std::string_view Name, std::string_view Value)
{
    // Only the first match is extended: "a" with "b" appended becomes "a, b". An absent header
    // falls through to SetHeader, which makes the checks itself.
    for (auto& Header : Headers)
    {
        if (!CaseBlind::Equals(Header.first, Name)) continue;
        if (!CheckEditable("AppendToHeader")) return;
        if (!IsHeaderValue(Value))
        {
            UE_LOG(LogHttp, Warning, "AppendToHeader ignored: the value would break the request");
            return;
        }
        Header.second += ", ";
        Header.second += Value;
        return;
    }
    SetHeader(Name, Value);
}

std::string IHttpRequest::GetHeader(std::string_view Name) const
{
    for (const auto& [HeaderName, Value] : Headers)
    {
        if (CaseBlind::Equals(HeaderName, Name)) return Value;
    }
    return {};
}

void IHttpRequest::SetContent(std::vector<uint8_t> Bytes)
{
    if (CheckEditable("SetContent")) Content = std::move(Bytes);
}

void IHttpRequest::SetContentAsString(std::string_view Text)
{
    if (CheckEditable("SetContentAsString")) Content.assign(Text.begin(), Text.end());
}

void IHttpRequest::SetTimeout(float Seconds)
{
    // NaN, infinity, zero and negative values are stored as 0, which the module's Start replaces
    // with its default.
    if (CheckEditable("SetTimeout")) Timeout = std::isfinite(Seconds) && Seconds > 0.0f ? Seconds : 0.0f;
}

void IHttpRequest::SetMaxResponseSize(int64_t Bytes)
{
    if (CheckEditable("SetMaxResponseSize")) MaxResponseSize = Bytes > 0 ? Bytes : 0;
}

void IHttpRequest::SetResponseBodyFile(std::string_view Path)
{
    if (CheckEditable("SetResponseBodyFile")) ResponseBodyFile = std::string(Path);
}

bool IHttpRequest::ProcessRequest()
{
    if (Status == EHttpRequestStatus::Processing)
    {
        UE_LOG(LogHttp, Warning, "ProcessRequest ignored: the request is already in flight");
        return false;
    }
    // shared_from_this needs a shared_ptr that already owns the request, as CreateRequest
    // provides. The module's copy keeps it alive until completion.
    return FHttpModule::Get().Start(shared_from_this());
}

void IHttpRequest::CancelRequest()
{
    if (Status == EHttpRequestStatus::Processing) FHttpModule::Get().Cancel(*this);
}

// Status is settled before the delegate runs, so the handler can edit the request or start it
// again. An answer with code 404 and no failure counts as Succeeded and passes true. After a
// failure Response is still null, because Start cleared it.
void IHttpRequest::Complete(FHttpTransferResult Result)
{
    FailureReason = Result.Failure;
    const bool bConnected = Result.Failure == EHttpFailureReason::None;
    Status = bConnected ? EHttpRequestStatus::Succeeded : EHttpRequestStatus::Failed;
    if (bConnected)
    {
        // URL is still the address that was sent, since SetURL is ignored while the request is in
        // flight.
        Response = std::make_shared<IHttpResponse>(URL, Result.ResponseCode, std::move(Result.Headers), std::move(Result.Content));
    }
    // Copied: the handler may rebind or start the request again.
    const FHttpRequestCompleteDelegate Delegate = CompleteDelegate;
    Delegate.ExecuteIfBound(shared_from_this(), Response, bConnected);
}
