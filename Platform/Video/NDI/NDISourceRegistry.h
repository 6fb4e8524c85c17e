#pragma once
// FNDISourceRegistry: the NDI sources of this machine, in one shared segment
// ("ndi-sources") that every process of the user maps: the source names
// "HOST (NAME)" and the loopback port each one listens on.
//
//   const int32_t Slot = FNDISourceRegistry::Get().Claim("BOX (STRV OUT 1)", Port, Token);   // -1: refused
//   std::optional<FNDISource> Found = FNDISourceRegistry::Get().Find("STRV OUT 1");
//   FNDISourceRegistry::Get().Release(Slot, Token);
//
// Every access takes the segment's robust lock (giving up after a short
// wait) and purges sources whose process has died. The segment is outside
// input: an entry that is not in use, has an empty or unterminated name or
// port 0 is skipped, and a segment of another layout is made anew. Names are
// 1..255 bytes without NUL; a name a live source holds (ASCII letters in any
// case) is refused, as is a source when all 64 places are taken.

#include "Core/SharedSlotRegistry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FNDISource
{
    std::string Name;
    uint16_t Port = 0;
};

class FNDISourceRegistry
{
public:
    static constexpr int32_t Capacity = 64;
    static constexpr size_t MaxNameBytes = 255;

    static FNDISourceRegistry& Get();

    int32_t Claim(const std::string& Name, uint16_t Port, uint64_t Token);
    void Release(int32_t Slot, uint64_t Token);
    // The live sources in the order they were claimed.
    std::vector<FNDISource> GetSources();
    // By the full name, else by the NAME inside "HOST (NAME)" (the first such source).
    std::optional<FNDISource> Find(const std::string& Name);
    // Claims so far (it rises with every new source; releases leave it).
    uint64_t GetGeneration();

    static bool IsValidName(const std::string& Name);
    // "HOST (NAME)" for this machine; empty when it would not be a valid name.
    static std::string SourceNameFor(const std::string& Name);

    struct FEntry
    {
        uint32_t InUse;
        uint32_t Port;
        int32_t OwnerPid;
        uint32_t Reserved;
        uint64_t OwnerStart;
        uint64_t OwnerToken;
        uint64_t Order;
        char Name[MaxNameBytes + 1];
    };
    using FSlots = TSharedSlotRegistry<FEntry, Capacity>;
    using FHeader = FSlots::FHeader;
    static constexpr const char* SegmentName = "ndi-sources";
    static constexpr uint32_t Magic = 0x5352444e; // "NDRS"

private:
    FNDISourceRegistry();

    FSlots Slots;
};
