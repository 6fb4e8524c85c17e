#pragma once
// Web addresses: percent-encoding, query strings and a strict parser.
//
//   FPlatformHttp::UrlEncode("a b&ñ~")                     // "a%20b%26%C3%B1~"
//   FPlatformHttp::BuildQuery({{"accion", "listar"}, {"q", "Teatro Colón"}})
//   if (auto Url = FHttpUrl::Parse(Text); Url && Url->IsWeb() && Url->Host == "example.com") ...
//
// The parser is meant for allow-list checks, so it refuses what other readers
// of the same text could take differently rather than guess: white space,
// control characters, backslashes, more than one "@" before the host, and
// host names other than ASCII letters, digits, "-", "." and "_" (or a
// bracketed IPv6 address). Scheme and host come out in lower case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct FPlatformHttp
{
    // UTF-8 bytes other than A-Z a-z 0-9 - _ . ~ become "%" and two upper-case hex digits.
    static std::string UrlEncode(std::string_view Text);
    // "key=value&key=value" with keys and values encoded, in the given order.
    static std::string BuildQuery(const std::vector<std::pair<std::string, std::string>>& Pairs);
};

struct FHttpUrl
{
    std::string Scheme;                // "https"
    std::string UserInfo;              // "user:secret" before "@"; never log it
    std::string Host;                  // "example.com", "127.0.0.1", "[::1]"
    std::optional<uint16_t> Port;      // as written; none when absent
    std::string Path;                  // "/a/b", may be empty
    std::string Query;                 // after "?", without it
    std::string Fragment;              // after "#", without it
    bool bHasAuthority = false;        // "//" followed the scheme

    // Nothing when the text is not an absolute address by the rules above.
    static std::optional<FHttpUrl> Parse(std::string_view Text);

    // An http or https address with a host.
    bool IsWeb() const;
    // The port written, else the scheme's default (80, 443), else 0.
    uint16_t GetEffectivePort() const;
    // Scheme, host, port and path: what may be logged (no user info, query or fragment).
    std::string ToLogString() const;
};
