/*
 * Percent-encodes text for queries and splits an absolute address into its parts without decoding
 * them. Parse takes off the scheme, then the fragment, the query and the authority, and what is
 * left is the path; ParseAuthority in turn separates user info, host and port. A failed check
 * makes the whole parse return nothing, so a caller never sees a half-filled FHttpUrl. The
 * character tests are plain ASCII comparisons, so the locale has no influence on the result.
 */
#include "Http/Url.h"

namespace
{
    bool IsAsciiLetter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
    bool IsDigit(char C) { return C >= '0' && C <= '9'; }
    bool IsUnreserved(char C) { return IsAsciiLetter(C) || IsDigit(C) || C == '-' || C == '_' || C == '.' || C == '~'; }
    char ToLower(char C) { return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C; }

    std::string Lower(std::string_view Text)
    {
        std::string Result(Text);
        for (char& C : Result) C = ToLower(C);
        return Result;
    }

    // Characters no reader agrees on.
    bool HasAmbiguousCharacter(std::string_view Text)
    {
        for (const char C : Text)
        {
            // char may be signed: without the cast, UTF-8 bytes from 0x80 up would be negative,
            // count as below 0x20 and be refused.
            const unsigned char Byte = static_cast<unsigned char>(C);
            if (Byte <= 0x20 || Byte == 0x7F || C == '\\') return true;
        }
        return false;
    }

    // Empty is allowed ("file:///etc"); IsWeb asks for a host.
    bool IsValidRegName(std::string_view Host)
    {
        for (const char C : Host)
        {
            if (!IsAsciiLetter(C) && !IsDigit(C) && C != '-' && C != '.' && C != '_') return false;
        }
        return true;
    }

    // The shortest text accepted is "[::]", four characters. What stands between the brackets is
    // checked character by character, not as groups.
    bool IsValidIpv6Literal(std::string_view Host)
    {
        if (Host.size() < 4 || Host.front() != '[' || Host.back() != ']') return false;
        for (const char C : Host.substr(1, Host.size() - 2))
        {
            const bool bHex = IsDigit(C) || (ToLower(C) >= 'a' && ToLower(C) <= 'f');
            if (!bHex && C != ':' && C != '.') return false;
        }
        return true;
    }

    // Five digits at most keep Value at 99999 or below, so it cannot overflow before the range
    // test. "65536" and "0" give nothing, "00080" gives 80.
    std::optional<uint16_t> ParsePort(std::string_view Text)
    {
        if (Text.empty() || Text.size() > 5) return std::nullopt;
        uint32_t Value = 0;
        for (const char C : Text)
        {
            if (!IsDigit(C)) return std::nullopt;
            Value = Value * 10 + uint32_t(C - '0');
        }
        if (Value == 0 || Value > 65535) return std::nullopt;
        return static_cast<uint16_t>(Value);
    }

    bool ParseAuthority(std::string_view Authority, FHttpUrl& Url)
    {
        const size_t At = Authority.find('@');
        if (At != std::string_view::npos)
        {
            if (Authority.find('@', At + 1) != std::string_view::npos) return false;
            Url.UserInfo = std::string(Authority.substr(0, At));
            Authority.remove_prefix(At + 1);
        }
        std::string_view HostPart = Authority;
        std::string_view PortPart;
        bool bHasPort = false;
        // An IPv6 address has colons of its own, so the host is cut at the closing bracket before
        // a colon can be taken for the port's.
        if (!Authority.empty() && Authority.front() == '[')
        {
            const size_t Close = Authority.find(']');
            if (Close == std::string_view::npos) return false;
            HostPart = Authority.substr(0, Close + 1);
            const std::string_view Rest = Authority.substr(Close + 1);
            if (!Rest.empty())
            {
                if (Rest.front() != ':') return false;
                PortPart = Rest.substr(1);
                bHasPort = true;
            }
            if (!IsValidIpv6Literal(HostPart)) return false;
        }
        else
        {
            // The first colon ends the host; a second one lands in PortPart, where ParsePort
            // refuses it, so "a:1:2" fails.
            const size_t Colon = Authority.find(':');
            if (Colon != std::string_view::npos)
            {
                HostPart = Authority.substr(0, Colon);
                PortPart = Authority.substr(Colon + 1);
                bHasPort = true;
            }
            if (!IsValidRegName(HostPart)) return false;
        }
        // A colon promises a port: "host:" is refused for its empty one, while "host" simply
        // leaves Port unset.
        if (bHasPort)
        {
            Url.Port = ParsePort(PortPart);
            if (!Url.Port) return false;
        }
        Url.Host = Lower(HostPart);
        return true;
    }
}

std::string FPlatformHttp::UrlEncode(std::string_view Text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string Result;
    Result.reserve(Text.size());
    for (const char C : Text)
    {
        if (IsUnreserved(C))
        {
            Result += C;
            continue;
        }
        // Unsigned, so that the shift gives 0 to 15 and stays inside Hex. Byte 0xC3 gives 12 and
        // 3, hence "%C3".
        const unsigned char Byte = static_cast<unsigned char>(C);
        Result += '%';
        Result += Hex[Byte >> 4];
        Result += Hex[Byte & 0x0F];
    }
    return Result;
}

std::string FPlatformHttp::BuildQuery(const std::vector<std::pair<std::string, std::string>>& Pairs)
{
    std::string Result;
    for (const auto& [Key, Value] : Pairs)
    {
        // Even an empty pair adds "=", so Result is empty only before the first pair.
        if (!Result.empty()) Result += '&';
        Result += UrlEncode(Key);
        Result += '=';
        Result += UrlEncode(Value);
    }
    return Result;
}

std::optional<FHttpUrl> FHttpUrl::Parse(std::string_view Text)
{
    if (Text.empty() || HasAmbiguousCharacter(Text)) return std::nullopt;

    const size_t Colon = Text.find(':');
    if (Colon == std::string_view::npos || Colon == 0 || !IsAsciiLetter(Text.front())) return std::nullopt;
    for (const char C : Text.substr(0, Colon))
    {
        if (!IsAsciiLetter(C) && !IsDigit(C) && C != '+' && C != '-' && C != '.') return std::nullopt;
    }
    FHttpUrl Url;
    Url.Scheme = Lower(Text.substr(0, Colon));
    std::string_view Rest = Text.substr(Colon + 1);

    // The fragment must go before the query, since a "?" after "#" belongs to it: "x:a#b?c" has
    // the fragment "b?c" and no query.
    if (const size_t Hash = Rest.find('#'); Hash != std::string_view::npos)
    {
        Url.Fragment = std::string(Rest.substr(Hash + 1));
        Rest = Rest.substr(0, Hash);
    }
    if (const size_t Question = Rest.find('?'); Question != std::string_view::npos)
    {
        Url.Query = std::string(Rest.substr(Question + 1));
        Rest = Rest.substr(0, Question);
    }
    if (Rest.starts_with("//"))
    {
        Rest.remove_prefix(2);
        const size_t Slash = Rest.find('/');
        const std::string_view Authority = Rest.substr(0, Slash);
        if (!ParseAuthority(Authority, Url)) return std::nullopt;
        Url.bHasAuthority = true;
        Rest = Slash == std::string_view::npos ? std::string_view() : Rest.substr(Slash);
    }
    Url.Path = std::string(Rest);
    return Url;
}

bool FHttpUrl::IsWeb() const
{
    return (Scheme == "http" || Scheme == "https") && bHasAuthority && !Host.empty();
}

uint16_t FHttpUrl::GetEffectivePort() const
{
    if (Port) return *Port;
    if (Scheme == "http") return 80;
    if (Scheme == "https") return 443;
    return 0;
}

std::string FHttpUrl::ToLogString() const
{
    std::string Result = Scheme + ":";
    if (bHasAuthority)
    {
        Result += "//" + Host;
        if (Port) Result += ":" + std::to_string(*Port);
    }
    return Result + Path;
}
