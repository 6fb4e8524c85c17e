/*
 * Turns a failure reason into a short fixed phrase; the results are string literals, so a caller
 * may keep the pointer and must not free it.
 */
#include "Http/HttpTransport.h"

const char* LexToString(EHttpFailureReason Reason)
{
    switch (Reason)
    {
    case EHttpFailureReason::None: return "none";
    case EHttpFailureReason::ConnectionError: return "no connection";
    case EHttpFailureReason::Cancelled: return "cancelled";
    case EHttpFailureReason::TimedOut: return "timed out";
    case EHttpFailureReason::ResponseTooLarge: return "response too large";
    case EHttpFailureReason::Other: return "failed";
    }
    return "unknown";
}
