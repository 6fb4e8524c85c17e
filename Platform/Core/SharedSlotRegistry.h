#pragma once
// TSharedSlotRegistry: a table of named places in one shared segment that
// every process of the user maps (the senders of a machine, say). A process
// claims a free place under a name that no live place holds (ASCII letters in
// any case), keeps it with its token and releases it; everyone reads the
// places in the order they were claimed.
//
//   TSharedSlotRegistry<FEntry> Slots({.SegmentName = "senders", .Magic = 0x444e4553, .IsWhole = HasPort});
//   const int32_t Slot = Slots.Claim("Show", Token, [&](FEntry& Entry) { Entry.Port = Port; });   // -1: refused
//   Slots.ForEach([&](const FEntry& Entry) { ... });   Slots.Release(Slot, Token);
//
// FEntry is the segment's entry: fields of its own beside InUse (1 in use, 0
// free), OwnerPid, OwnerStart, OwnerToken, Order and a char array Name. Every
// access takes the segment's robust lock, giving up after a short wait (the
// call then fails and changes nothing), and first purges each place whose
// owner process has died or that is not whole: in use other than 1, an empty
// or unterminated name, or refused by IsWhole. Purged sees every purged place
// that was marked 1 before it is wiped. The segment is outside input: one of
// another layout is made anew. Names are 1..sizeof(Name)-1 bytes without NUL;
// a name a live place holds is refused, as is a claim when every place is
// taken. Calls may come from any thread.

#include "Core/CaseBlind.h"
#include "Core/ProcessIdentity.h"
#include "Core/ProcessMutex.h"
#include "Core/SharedMemory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

template <class TEntry, int32_t InCapacity = 64>
class TSharedSlotRegistry
{
public:
    static constexpr int32_t Capacity = InCapacity;
    static constexpr size_t MaxNameBytes = sizeof(TEntry::Name) - 1;

    // The segment's layout.
    struct FHeader
    {
        uint32_t Magic;
        uint32_t Version;
        uint32_t EntryCount;
        uint32_t EntryBytes;
        uint64_t NextOrder;
        FProcessMutex Lock;
        TEntry Entries[Capacity];
    };

    struct FSettings
    {
        const char* SegmentName = "";
        uint32_t Magic = 0;
        uint32_t Version = 1;
        // Whether the entry's own fields can be read (in use, name and owner are checked here).
        bool (*IsWhole)(const TEntry& Entry) = nullptr;
        // What goes with a place that is purged.
        void (*Purged)(const TEntry& Entry) = nullptr;
    };

    explicit TSharedSlotRegistry(const FSettings& InSettings) : Settings(InSettings) {}

    static bool IsValidName(std::string_view Name)
    {
        return !Name.empty() && Name.size() <= MaxNameBytes && Name.find('\0') == std::string_view::npos;
    }

    // A free place for this process and Token; Fill writes the entry's own
    // fields (zero until then) before the place is marked in use.
    template <class F>
    int32_t Claim(std::string_view Name, uint64_t Token, F&& Fill)
    {
        if (!IsValidName(Name)) return -1;
        int32_t Slot = -1;
        WithHeader([&](FHeader& Header) {
            int32_t Free = -1;
            for (int32_t I = 0; I < Capacity; ++I)
            {
                const TEntry& Entry = Header.Entries[I];
                if (Entry.InUse == 0)
                {
                    if (Free < 0) Free = I;
                }
                else if (CaseBlind::Ascii::Equals(Entry.Name, Name)) return;
            }
            if (Free < 0) return;
            TEntry& Entry = Header.Entries[Free];
            Wipe(Entry);
            const FProcessIdentity Me = FProcessIdentity::Current();
            std::memcpy(Entry.Name, Name.data(), Name.size());
            Entry.OwnerPid = Me.Pid;
            Entry.OwnerStart = Me.StartTime;
            Entry.OwnerToken = Token;
            Entry.Order = Header.NextOrder++;
            Fill(Entry);
            // In use last: a holder that dies before this leaves a free place.
            Entry.InUse = 1;
            Slot = Free;
        });
        return Slot;
    }

    // Change runs on Slot when this process holds it with Token; false when it does not.
    template <class F>
    bool ChangeOwn(int32_t Slot, uint64_t Token, F&& Change)
    {
        if (Slot < 0 || Slot >= Capacity) return false;
        bool bDone = false;
        WithHeader([&](FHeader& Header) {
            TEntry& Entry = Header.Entries[Slot];
            const FProcessIdentity Me = FProcessIdentity::Current();
            if (Entry.InUse != 1 || Entry.OwnerPid != Me.Pid || Entry.OwnerStart != Me.StartTime || Entry.OwnerToken != Token) return;
            Change(Entry);
            bDone = true;
        });
        return bDone;
    }

    void Release(int32_t Slot, uint64_t Token) { ChangeOwn(Slot, Token, Wipe); }

    // Visit sees the places in use in the order they were claimed; false when the segment cannot be reached.
    template <class F>
    bool ForEach(F&& Visit)
    {
        return WithHeader([&](FHeader& Header) {
            std::vector<const TEntry*> Live;
            for (const TEntry& Entry : Header.Entries)
            {
                if (Entry.InUse == 1) Live.push_back(&Entry);
            }
            std::sort(Live.begin(), Live.end(), [](const TEntry* A, const TEntry* B) {
                return A->Order != B->Order ? A->Order < B->Order : std::strcmp(A->Name, B->Name) < 0;
            });
            for (const TEntry* Entry : Live) Visit(*Entry);
        });
    }

    // The order the next claim gets (it rises with every claim; releases leave it); 0 when unreachable.
    uint64_t GetNextOrder()
    {
        uint64_t Next = 0;
        WithHeader([&](FHeader& Header) { Next = Header.NextOrder; });
        return Next;
    }

private:
    static constexpr double LockTimeoutSeconds = 0.25;

    static void Wipe(TEntry& Entry) { std::memset(static_cast<void*>(&Entry), 0, sizeof(Entry)); }

    bool IsValidSegment(const void* Data) const
    {
        const auto* Header = static_cast<const FHeader*>(Data);
        return Header->Magic == Settings.Magic && Header->Version == Settings.Version && Header->EntryCount == Capacity &&
               Header->EntryBytes == sizeof(TEntry);
    }

    void InitSegment(void* Data) const
    {
        std::memset(Data, 0, sizeof(FHeader));
        auto* Header = static_cast<FHeader*>(Data);
        Header->Lock.Init();
        Header->Magic = Settings.Magic;
        Header->Version = Settings.Version;
        Header->EntryCount = Capacity;
        Header->EntryBytes = sizeof(TEntry);
        Header->NextOrder = 1;
    }

    bool IsWhole(const TEntry& Entry) const
    {
        return Entry.InUse == 1 && Entry.Name[0] != '\0' && std::memchr(Entry.Name, '\0', sizeof(Entry.Name)) != nullptr &&
               (!Settings.IsWhole || Settings.IsWhole(Entry));
    }

    // Runs Body on the header under both locks after the purge; false when the segment cannot be reached.
    template <class F>
    bool WithHeader(F&& Body)
    {
        std::lock_guard Guard(MappingMutex);
        const std::string Name = SharedObjectName(Settings.SegmentName);
        // Another process may have remade the segment since: its header is checked on every access.
        if (!Memory || OpenName != Name || !IsValidSegment(Memory->GetData()))
        {
            Memory = FSharedMemory::OpenOrCreate(
                Settings.SegmentName, sizeof(FHeader), [this](const void* Data) { return IsValidSegment(Data); },
                [this](void* Data) { InitSegment(Data); });
            OpenName = Name;
        }
        if (!Memory) return false;
        auto* Header = static_cast<FHeader*>(Memory->GetData());
        FProcessMutex::FScope Lock(Header->Lock, LockTimeoutSeconds);
        if (!Lock.IsHeld()) return false;
        for (TEntry& Entry : Header->Entries)
        {
            if (Entry.InUse == 0) continue;
            // A holder that died inside the lock may have left an entry half-written.
            if (IsWhole(Entry) && FProcessIdentity{Entry.OwnerPid, Entry.OwnerStart}.IsAlive()) continue;
            if (Entry.InUse == 1 && Settings.Purged) Settings.Purged(Entry);
            Wipe(Entry);
        }
        Body(*Header);
        return true;
    }

    FSettings Settings;
    // Guards this process's mapping: callers come from their own threads.
    std::mutex MappingMutex;
    std::string OpenName;
    std::unique_ptr<FSharedMemory> Memory;
};
