/*
 * Stores one answer as given and finds a header by scanning the lines on each call, with no index
 * built beforehand.
 */
#include "Http/HttpResponse.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"

IHttpResponse::IHttpResponse(std::string InURL, int32_t InCode, std::vector<std::string> InHeaders, std::vector<uint8_t> InContent)
    : URL(std::move(InURL)), Code(InCode), Headers(std::move(InHeaders)), Content(std::move(InContent))
{
}

std::string IHttpResponse::GetHeader(std::string_view Name) const
{
    for (const std::string& Line : Headers)
    {
        const size_t Colon = Line.find(':');
        // A line without a colon, such as a status line, has no name to compare and is passed
        // over.
        if (Colon == std::string::npos) continue;
        if (CaseBlind::Equals(StringUtil::Trim(std::string_view(Line).substr(0, Colon)), Name))
        {
            return std::string(StringUtil::Trim(std::string_view(Line).substr(Colon + 1)));
        }
    }
    return {};
}
