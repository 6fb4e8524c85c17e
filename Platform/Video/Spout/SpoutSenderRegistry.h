#pragma once
// FSpoutSenderRegistry: the shared list of senders (inside the Spout library).
//
//   FSpoutSenderRegistry& Registry = FSpoutSenderRegistry::Get();
//   const int32_t Slot = Registry.Claim("Show", Token);       // -1: taken or full
//   Registry.Publish(Slot, Token, {1920, 1080, 87, Handle});  Registry.CountFrame(Slot, Token);
//
// Every access takes the robust lock (giving up after a short wait), purges
// senders whose process has died (removing their textures) and reads the
// segment's entries as outside input: an entry whose name is not terminated,
// empty or not in use is skipped. A segment of another layout is made anew.

#include "Core/SharedSlotRegistry.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FSpoutSenderInfo
{
    uint32_t Width = 0;
    uint32_t Height = 0;
    uint32_t Format = 0;
    uint32_t Handle = 0;
    uint64_t Frames = 0;
};

class FSpoutSenderRegistry
{
public:
    static constexpr int32_t Capacity = 64;
    static constexpr size_t MaxNameBytes = 255;

    // The registry of the current namespace.
    static FSpoutSenderRegistry& Get();

    // The slot of a new sender of that name for the owner Token of this process.
    int32_t Claim(const std::string& Name, uint64_t Token);
    bool Publish(int32_t Slot, uint64_t Token, const FSpoutSenderInfo& Info);
    bool CountFrame(int32_t Slot, uint64_t Token);
    void Release(int32_t Slot, uint64_t Token);

    std::vector<std::string> GetNames();
    std::optional<std::string> GetActive();
    std::optional<FSpoutSenderInfo> Find(const std::string& Name);

    // Whether a name may be published: 1..255 bytes, no NUL.
    static bool IsValidName(const std::string& Name);

    // The segment's layout ("spout-senders").
    struct FEntry
    {
        uint32_t InUse;
        uint32_t Width;
        uint32_t Height;
        uint32_t Format;
        uint32_t Handle;
        uint32_t Reserved;
        int32_t OwnerPid;
        uint32_t Reserved2;
        uint64_t OwnerStart;
        uint64_t OwnerToken;
        // Registration order: the active sender is the live one with the highest.
        uint64_t Order;
        std::atomic<uint64_t> Frames;
        char Name[MaxNameBytes + 1];
    };
    using FSlots = TSharedSlotRegistry<FEntry, Capacity>;
    using FHeader = FSlots::FHeader;
    static constexpr const char* SegmentName = "spout-senders";
    static constexpr uint32_t Magic = 0x54554f50; // "POUT"

private:
    FSpoutSenderRegistry();

    FSlots Slots;
};
