/*
 * Turns requests into transfers and hands their results back as completions. Start gives a request
 * a fresh id, enters it in InFlight and passes a copy of its data to the transport. Tick, run by
 * the core ticker, gathers results from the transport and from EndedLocally, which holds the
 * refusals and cancellations the module decided itself. It matches them to InFlight by id and
 * completes the requests last. A request stays in InFlight until that tick, even when its end is
 * already settled.
 */
#include "Http/HttpModule.h"

#include "Core/ConfigCache.h"
#include "Http/CurlHttpTransport.h"
#include "Http/Url.h"

#include <algorithm>

DEFINE_LOG_CATEGORY(LogHttp);

namespace
{
    constexpr double DefaultTimeoutSeconds = 180.0;
    // 256 shifted left by 20 bits is 268,435,456 bytes.
    constexpr int64_t DefaultMaxResponseBytes = int64_t(256) << 20;

    // An address that does not parse is replaced by fixed text, since its private parts cannot be
    // told apart and must not reach the log.
    std::string LogAddress(const std::string& URL)
    {
        const std::optional<FHttpUrl> Parsed = FHttpUrl::Parse(URL);
        return Parsed ? Parsed->ToLogString() : std::string("(malformed address)");
    }
}

FHttpModule& FHttpModule::Get()
{
    static FHttpModule Module;
    return Module;
}

FHttpModule::FHttpModule() : Transport(std::make_shared<FCurlHttpTransport>())
{
    TickerHandle = FTSTicker::GetCoreTicker().AddTicker("HttpModule", 0.0f, [this](float) {
        Tick();
        return true;
    });
}

FHttpModule::~FHttpModule()
{
    // The ticker's lambda captures this, so it must not outlive the module.
    FTSTicker::RemoveTicker(TickerHandle);
}

FHttpRequestPtr FHttpModule::CreateRequest()
{
    return FHttpRequestPtr(new IHttpRequest());
}

void FHttpModule::SetTransport(std::shared_ptr<IHttpTransport> InTransport)
{
    for (const auto& [Id, Request] : InFlight)
    {
        // An id already ending has its result queued; cancelling it again would queue a second
        // one. EndLocally leaves InFlight alone, so the loop may go on walking it.
        if (IsEndingLocally(Id)) continue;
        Transport->Cancel(Id);
        EndLocally(Id, EHttpFailureReason::Cancelled);
    }
    Transport = InTransport ? std::move(InTransport) : std::make_shared<FCurlHttpTransport>();
}

double FHttpModule::GetDefaultTimeout()
{
    double Seconds = 0.0;
    if (GConfig && GConfig->GetDouble("HTTP", "HttpTimeout", Seconds, GEngineIni) && Seconds > 0.0) return Seconds;
    return DefaultTimeoutSeconds;
}

int64_t FHttpModule::GetDefaultMaxResponseBytes()
{
    double Bytes = 0.0;
    if (GConfig && GConfig->GetDouble("HTTP", "MaxResponseBytes", Bytes, GEngineIni) && Bytes >= 1.0)
    {
        // Converting a double beyond the int64_t range is undefined, so 9.0e18 and above become
        // INT64_MAX. A setting of 0.5 fails the test before this and gives the default.
        return Bytes < 9.0e18 ? static_cast<int64_t>(Bytes) : INT64_MAX;
    }
    return DefaultMaxResponseBytes;
}

bool FHttpModule::Start(const FHttpRequestPtr& Request)
{
    const uint64_t Id = ++LastId;
    Request->TransferId = Id;
    Request->Status = EHttpRequestStatus::Processing;
    Request->FailureReason = EHttpFailureReason::None;
    Request->Response.reset();
    // Entered before the address is checked, because Tick finds a refused request through this
    // table too; without the entry its completion would not run.
    InFlight[Id] = Request;

    const std::optional<FHttpUrl> Url = FHttpUrl::Parse(Request->URL);
    if (!Url || !Url->IsWeb())
    {
        UE_LOG(LogHttp, Warning, "Refused %s to %s: only http and https addresses are sent", Request->Verb.c_str(),
               Url ? (Url->Scheme + ":").c_str() : "a malformed address");
        EndLocally(Id, EHttpFailureReason::Other);
        return false;
    }

    FHttpTransfer Transfer;
    Transfer.Id = Id;
    Transfer.Verb = Request->Verb;
    Transfer.URL = Request->URL;
    Transfer.Headers = Request->Headers;
    Transfer.Content = Request->Content;
    Transfer.TimeoutSeconds = Request->Timeout > 0.0f ? Request->Timeout : GetDefaultTimeout();
    Transfer.MaxResponseBytes = Request->MaxResponseSize > 0 ? Request->MaxResponseSize : GetDefaultMaxResponseBytes();
    Transfer.BodyFile = Request->ResponseBodyFile;
    Transport->Start(std::move(Transfer));
    return true;
}

void FHttpModule::Cancel(IHttpRequest& Request)
{
    const uint64_t Id = Request.TransferId;
    // Status stays Processing until the next tick, so a second cancel can get this far; the queued
    // result stops it here.
    if (!InFlight.contains(Id) || IsEndingLocally(Id)) return;
    Transport->Cancel(Id);
    EndLocally(Id, EHttpFailureReason::Cancelled);
}

bool FHttpModule::IsEndingLocally(uint64_t Id) const
{
    return std::any_of(EndedLocally.begin(), EndedLocally.end(), [Id](const FHttpTransferResult& Result) { return Result.Id == Id; });
}

void FHttpModule::EndLocally(uint64_t Id, EHttpFailureReason Reason)
{
    FHttpTransferResult Result;
    Result.Id = Id;
    Result.Failure = Reason;
    EndedLocally.push_back(std::move(Result));
}

void FHttpModule::Tick()
{
    if (InFlight.empty()) return;
    // Taken out of the table first: handlers may start new requests.
    std::vector<std::pair<FHttpRequestPtr, FHttpTransferResult>> Ended;
    const auto TakeOut = [this, &Ended](FHttpTransferResult& Result, bool bLogFailure) {
        const auto It = InFlight.find(Result.Id);
        // A result whose id has left the table is dropped, which keeps a request from completing
        // twice.
        if (It == InFlight.end()) return;
        const IHttpRequest& Request = *It->second;
        if (bLogFailure && Result.Failure != EHttpFailureReason::None)
        {
            UE_LOG(LogHttp, Warning, "%s %s failed: %s", Request.Verb.c_str(), LogAddress(Request.URL).c_str(),
                   LexToString(Result.Failure));
        }
        Ended.emplace_back(std::move(It->second), std::move(Result));
        InFlight.erase(It);
    };
    // Refusals were logged and cancellations asked for: neither is logged again.
    std::vector<FHttpTransferResult> Local = std::move(EndedLocally);
    EndedLocally.clear();
    // Local results go first: should the transport also report the same id, the local outcome
    // stands and the other finds no entry.
    for (FHttpTransferResult& Result : Local) TakeOut(Result, false);
    for (FHttpTransferResult& Result : Transport->Poll()) TakeOut(Result, true);

    // Ended now owns the requests, so each one lives through its handler. One started again there
    // gets a new id and waits for a later tick.
    for (auto& [Request, Result] : Ended) Request->Complete(std::move(Result));
}
