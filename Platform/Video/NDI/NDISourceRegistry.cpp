/*
 * Publishes source names with their ports and finds them again, on top of a slot table shared
 * between processes. Senders build a full name with SourceNameFor, claim it and later release it
 * with the same token; receivers go through Find, which searches a copy of the list from
 * GetSources.
 */
#include "Video/NDI/NDISourceRegistry.h"

#include "Core/CaseBlind.h"

#include <unistd.h>

#include <cstring>

namespace
{
    // The upper bound keeps the cast to 16 bits in GetSources from changing the port.
    bool HasPort(const FNDISourceRegistry::FEntry& Entry) { return Entry.Port > 0 && Entry.Port <= 65535; }

    // "(NAME)" at the end of "HOST (NAME)".
    bool HasShortName(const char* Full, const std::string& Name)
    {
        const std::string_view Text(Full);
        if (Name.empty() || Text.size() < Name.size() + 3) return false;
        // For "BOX (CAM)" and "CAM" the tail is the last 6 characters, " (CAM)". "AM" does not
        // match, as its tail starts with "(C".
        const std::string_view Tail = Text.substr(Text.size() - Name.size() - 3);
        return Tail.substr(0, 2) == " (" && Tail.back() == ')' && CaseBlind::Ascii::Equals(Tail.substr(2, Name.size()), Name);
    }
}

FNDISourceRegistry::FNDISourceRegistry() : Slots({.SegmentName = SegmentName, .Magic = Magic, .IsWhole = HasPort}) {}

FNDISourceRegistry& FNDISourceRegistry::Get()
{
    static FNDISourceRegistry Registry;
    return Registry;
}

bool FNDISourceRegistry::IsValidName(const std::string& Name)
{
    return FSlots::IsValidName(Name);
}

std::string FNDISourceRegistry::SourceNameFor(const std::string& Name)
{
    char Host[256] = {};
    // The last byte stays zero, so a cut-off host name is still terminated.
    if (gethostname(Host, sizeof(Host) - 1) != 0 || Host[0] == '\0') std::strcpy(Host, "localhost");
    std::string Upper(Host);
    for (char& C : Upper)
    {
        if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    }
    std::string Full = Upper + " (" + Name + ")";
    // Name is tested by itself because Full is not empty even when Name is.
    return !Name.empty() && IsValidName(Full) ? Full : std::string();
}

int32_t FNDISourceRegistry::Claim(const std::string& Name, uint16_t Port, uint64_t Token)
{
    if (Port == 0) return -1;
    return Slots.Claim(Name, Token, [Port](FEntry& Entry) { Entry.Port = Port; });
}

void FNDISourceRegistry::Release(int32_t Slot, uint64_t Token)
{
    Slots.Release(Slot, Token);
}

std::vector<FNDISource> FNDISourceRegistry::GetSources()
{
    std::vector<FNDISource> Sources;
    Slots.ForEach([&](const FEntry& Entry) { Sources.push_back({Entry.Name, static_cast<uint16_t>(Entry.Port)}); });
    return Sources;
}

std::optional<FNDISource> FNDISourceRegistry::Find(const std::string& Name)
{
    if (!IsValidName(Name)) return std::nullopt;
    const std::vector<FNDISource> Sources = GetSources();
    // Full names are tried over the whole list first, so an exact match wins over an earlier
    // source whose short name fits.
    for (const FNDISource& Source : Sources)
    {
        if (CaseBlind::Ascii::Equals(Source.Name, Name)) return Source;
    }
    for (const FNDISource& Source : Sources)
    {
        if (HasShortName(Source.Name.c_str(), Name)) return Source;
    }
    return std::nullopt;
}

uint64_t FNDISourceRegistry::GetGeneration()
{
    return Slots.GetNextOrder();
}
