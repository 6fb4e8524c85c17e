#pragma once
// FHttpModule: makes HTTP requests and delivers their completions.
//
//   const FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
//
// The module pumps its transport from the core ticker
// (FTSTicker::GetCoreTicker()), so completions run on the game thread during
// the Tick of whoever drives the engine loop: the program, the test harness
// or a test calling FTSTicker::GetCoreTicker().Tick(DeltaTime). Nothing
// blocks: a tick only moves the transfers on.
//
// Settings, in section [HTTP] of the engine configuration (GEngineIni), read
// when a request starts:
//   HttpTimeout       seconds for a request without its own time-out (180)
//   MaxResponseBytes  largest answer accepted, headers and body (256 MiB), so
//                     that a hostile server cannot fill memory
//
// Failures are logged with the verb and the address without its user info,
// query or fragment; bodies are never logged. Game thread only.

#include "Core/Ticker.h"
#include "Http/HttpRequest.h"
#include "Http/HttpTransport.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

DECLARE_LOG_CATEGORY_EXTERN(LogHttp, Log, All);

class FHttpModule
{
public:
    static FHttpModule& Get();

    FHttpRequestPtr CreateRequest();

    // Replaces the transport (tests: FFakeHttpTransport); null restores
    // libcurl. Requests in flight end as cancelled.
    void SetTransport(std::shared_ptr<IHttpTransport> InTransport);

    // The settings above, with their defaults when absent or not positive.
    static double GetDefaultTimeout();
    static int64_t GetDefaultMaxResponseBytes();

private:
    friend class IHttpRequest;

    FHttpModule();
    ~FHttpModule();

    bool Start(const FHttpRequestPtr& Request);
    void Cancel(IHttpRequest& Request);
    void Tick();
    // Ends a request in flight without its transport, at the next tick.
    void EndLocally(uint64_t Id, EHttpFailureReason Reason);
    bool IsEndingLocally(uint64_t Id) const;

    std::shared_ptr<IHttpTransport> Transport;
    std::unordered_map<uint64_t, FHttpRequestPtr> InFlight;
    std::vector<FHttpTransferResult> EndedLocally;
    uint64_t LastId = 0;
    FTSTicker::FDelegateHandle TickerHandle;
};
