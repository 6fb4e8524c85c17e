#pragma once
// FCurlHttpTransport: transfers over libcurl's multi interface, moved on by
// Poll without blocking (names are looked up on curl's own resolver thread).
//
// Every transfer verifies the server's TLS certificate and host name against
// the system's authorities, speaks only http and https (redirects too, at
// most five), accepts compressed answers, writes a streamed body to its file
// as it arrives, and stops as soon as the answer passes its size cap. Curl's "Expect: 100-continue" pause before large
// bodies is turned off.

#include "Http/HttpTransport.h"

#include <memory>
#include <unordered_map>
#include <vector>

class FCurlHttpTransport : public IHttpTransport
{
public:
    FCurlHttpTransport();
    ~FCurlHttpTransport() override;
    FCurlHttpTransport(const FCurlHttpTransport&) = delete;
    FCurlHttpTransport& operator=(const FCurlHttpTransport&) = delete;

    void Start(FHttpTransfer Transfer) override;
    void Cancel(uint64_t Id) override;
    std::vector<FHttpTransferResult> Poll() override;

    // One easy handle with its buffers.
    struct FTransfer;

private:
    void Remove(FTransfer& Transfer);

    void* Multi = nullptr;
    std::unordered_map<uint64_t, std::unique_ptr<FTransfer>> Transfers;
    // Transfers that curl would not even take; reported at the next Poll.
    std::vector<FHttpTransferResult> Refused;
};
