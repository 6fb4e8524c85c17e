/*
 * Keeps the list of senders in a named shared segment, on top of a general slot registry. A sender
 * claims a slot, publishes its picture's size, format and handle, then counts frames, proving
 * ownership with its token at each step. Readers walk the entries and take copies, so their
 * results can be out of date as soon as they return.
 */
#include "SpoutSenderRegistry.h"

#include "Core/CaseBlind.h"
#include "Video/D3D/D3DSharedTexture.h"

namespace
{
    void RemoveTexture(const FSpoutSenderRegistry::FEntry& Entry) { FD3DSharedTexture::Unlink(Entry.Handle); }
}

FSpoutSenderRegistry::FSpoutSenderRegistry() : Slots({.SegmentName = SegmentName, .Magic = Magic, .Purged = RemoveTexture}) {}

FSpoutSenderRegistry& FSpoutSenderRegistry::Get()
{
    static FSpoutSenderRegistry Registry;
    return Registry;
}

bool FSpoutSenderRegistry::IsValidName(const std::string& Name)
{
    return FSlots::IsValidName(Name);
}

int32_t FSpoutSenderRegistry::Claim(const std::string& Name, uint64_t Token)
{
    // The picture's size, format and texture come with Publish.
    return Slots.Claim(Name, Token, [](FEntry&) {});
}

bool FSpoutSenderRegistry::Publish(int32_t Slot, uint64_t Token, const FSpoutSenderInfo& Info)
{
    return Slots.ChangeOwn(Slot, Token, [&Info](FEntry& Entry) {
        Entry.Width = Info.Width;
        Entry.Height = Info.Height;
        Entry.Format = Info.Format;
        Entry.Handle = Info.Handle;
    });
}

bool FSpoutSenderRegistry::CountFrame(int32_t Slot, uint64_t Token)
{
    // The release half of this add pairs with the acquire load in Find.
    return Slots.ChangeOwn(Slot, Token, [](FEntry& Entry) { Entry.Frames.fetch_add(1, std::memory_order_acq_rel); });
}

void FSpoutSenderRegistry::Release(int32_t Slot, uint64_t Token)
{
    Slots.Release(Slot, Token);
}

std::vector<std::string> FSpoutSenderRegistry::GetNames()
{
    std::vector<std::string> Names;
    Slots.ForEach([&](const FEntry& Entry) { Names.emplace_back(Entry.Name); });
    return Names;
}

std::optional<std::string> FSpoutSenderRegistry::GetActive()
{
    std::vector<std::string> Names = GetNames();
    if (Names.empty()) return std::nullopt;
    // Taking the last name as the active one relies on ForEach visiting entries in registration
    // order.
    return Names.back();
}

std::optional<FSpoutSenderInfo> FSpoutSenderRegistry::Find(const std::string& Name)
{
    if (!IsValidName(Name)) return std::nullopt;
    std::optional<FSpoutSenderInfo> Info;
    Slots.ForEach([&](const FEntry& Entry) {
        // The first match wins and ASCII case is ignored, so "show" finds "Show".
        if (Info || !CaseBlind::Ascii::Equals(Entry.Name, Name)) return;
        Info = FSpoutSenderInfo{Entry.Width, Entry.Height, Entry.Format, Entry.Handle, Entry.Frames.load(std::memory_order_acquire)};
    });
    return Info;
}
