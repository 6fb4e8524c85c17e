#pragma once
// IHttpTransport: what carries requests over the wire for FHttpModule.
//
// The module hands a transport one FHttpTransfer per started request and
// polls it once per engine tick; Poll moves every transfer forward without
// blocking and returns those that ended since the last call. Start never
// finishes a transfer itself, so completions always come from Poll. The
// module calls a transport from one thread at a time.
//
// FCurlHttpTransport is the real one; FFakeHttpTransport lets tests answer
// by hand.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class EHttpFailureReason
{
    None,
    ConnectionError,    // no answer: refused, unreachable, name not found, TLS refused
    Cancelled,
    TimedOut,
    ResponseTooLarge,   // the answer went over the request's size cap
    Other,
};

const char* LexToString(EHttpFailureReason Reason);

struct FHttpTransfer
{
    uint64_t Id = 0;
    std::string Verb;
    std::string URL;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::vector<uint8_t> Content;
    double TimeoutSeconds = 0.0;     // the whole exchange
    int64_t MaxResponseBytes = 0;    // headers and body together
    // Where the body goes instead of Content: written through a temporary
    // file beside it that is renamed over it only when the answer is whole
    // (IHttpRequest::SetResponseBodyFile); empty keeps it in memory.
    std::string BodyFile;
};

struct FHttpTransferResult
{
    uint64_t Id = 0;
    EHttpFailureReason Failure = EHttpFailureReason::None;
    // With no failure: the answer.
    int32_t ResponseCode = 0;
    std::vector<std::string> Headers;    // "Name: Value", as received
    std::vector<uint8_t> Content;
};

class IHttpTransport
{
public:
    virtual ~IHttpTransport() = default;
    virtual void Start(FHttpTransfer Transfer) = 0;
    // Drops a transfer; it is never reported.
    virtual void Cancel(uint64_t Id) = 0;
    virtual std::vector<FHttpTransferResult> Poll() = 0;
};
