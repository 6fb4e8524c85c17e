#pragma once
// IHttpResponse: what a server answered to a request.
//
// Headers keep the order and spelling they arrived in; GetHeader finds a
// name whatever its case. The content is the body's bytes as received
// (after any transfer compression is undone); GetContentAsString gives the
// same bytes as text, taken as UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IHttpResponse
{
public:
    IHttpResponse(std::string InURL, int32_t InCode, std::vector<std::string> InHeaders, std::vector<uint8_t> InContent);

    // The address that was requested.
    const std::string& GetURL() const { return URL; }
    int32_t GetResponseCode() const { return Code; }
    // The first value of the header, trimmed; empty when absent.
    std::string GetHeader(std::string_view Name) const;
    // "Name: Value" lines.
    const std::vector<std::string>& GetAllHeaders() const { return Headers; }
    std::string GetContentType() const { return GetHeader("Content-Type"); }
    const std::vector<uint8_t>& GetContent() const { return Content; }
    std::string GetContentAsString() const { return std::string(Content.begin(), Content.end()); }

private:
    std::string URL;
    int32_t Code;
    std::vector<std::string> Headers;
    std::vector<uint8_t> Content;
};
