#include "SpoutSenderRegistry.h"

#include "Core/SharedMemory.h"
#include "Video/D3D/D3DSharedTexture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace
{
    constexpr double LockTimeoutSeconds = 0.25;
    // Guards this process's mapping (several components may call at once).
    std::mutex GProcessMutex;

    // ASCII letters only: published names are single bytes.
    bool SameNameIgnoringCase(const char* A, const std::string& B)
    {
        const size_t Length = std::strlen(A);
        if (Length != B.size()) return false;
        for (size_t I = 0; I < Length; ++I)
        {
            auto Lower = [](unsigned char C) { return C >= 'A' && C <= 'Z' ? static_cast<unsigned char>(C + 32) : C; };
            if (Lower(static_cast<unsigned char>(A[I])) != Lower(static_cast<unsigned char>(B[I]))) return false;
        }
        return true;
    }

    template <class E>
    bool IsLive(const E& Entry)
    {
        if (Entry.InUse != 1) return false;
        if (std::memchr(Entry.Name, '\0', sizeof(Entry.Name)) == nullptr || Entry.Name[0] == '\0') return false;
        return true;
    }
}

FSpoutSenderRegistry& FSpoutSenderRegistry::Get()
{
    static FSpoutSenderRegistry Registry;
    return Registry;
}

bool FSpoutSenderRegistry::IsValidName(const std::string& Name)
{
    return !Name.empty() && Name.size() <= MaxNameBytes && Name.find('\0') == std::string::npos;
}

namespace
{
    bool IsValidRegistry(const void* Data)
    {
        const auto* Header = static_cast<const FSpoutSenderRegistry::FHeader*>(Data);
        return Header->Magic == FSpoutSenderRegistry::FHeader::ExpectedMagic && Header->Version == FSpoutSenderRegistry::FHeader::ExpectedVersion &&
               Header->EntryCount == FSpoutSenderRegistry::Capacity && Header->EntryBytes == sizeof(FSpoutSenderRegistry::FEntry);
    }
}

FSpoutSenderRegistry::FHeader* FSpoutSenderRegistry::Open()
{
    const std::string Name = SharedObjectName(SegmentName);
    // Another process may have changed the header since: it is checked on every access.
    if (Memory && OpenName == Name && IsValidRegistry(Memory->GetData())) return static_cast<FHeader*>(Memory->GetData());
    Memory.reset();
    OpenName = Name;
    Memory = FSharedMemory::OpenOrCreate(SegmentName, sizeof(FHeader), IsValidRegistry, [](void* Data) {
        std::memset(Data, 0, sizeof(FHeader));
        auto* Header = static_cast<FHeader*>(Data);
        Header->Lock.Init();
        Header->Magic = FHeader::ExpectedMagic;
        Header->Version = FHeader::ExpectedVersion;
        Header->EntryCount = Capacity;
        Header->EntryBytes = sizeof(FEntry);
        Header->NextOrder = 1;
    });
    return Memory ? static_cast<FHeader*>(Memory->GetData()) : nullptr;
}

namespace
{
    // Runs Body under both locks after purging the dead; false when the registry cannot be reached.
    template <class H, class F>
    bool WithRegistry(H* Header, F&& Body)
    {
        if (!Header) return false;
        FProcessMutex::FScope Lock(Header->Lock, LockTimeoutSeconds);
        if (!Lock.IsHeld()) return false;
        for (auto& Entry : Header->Entries)
        {
            if (Entry.InUse == 0) continue;
            const FProcessIdentity Owner{Entry.OwnerPid, Entry.OwnerStart};
            // A holder that died inside the lock may have left an entry half-written.
            if (!IsLive(Entry) || !Owner.IsAlive())
            {
                if (Entry.InUse == 1) FD3DSharedTexture::Unlink(Entry.Handle);
                std::memset(static_cast<void*>(&Entry), 0, sizeof(Entry));
            }
        }
        Body(*Header);
        return true;
    }

    template <class E>
    bool Owns(const E& Entry, uint64_t Token)
    {
        const FProcessIdentity Me = FProcessIdentity::Current();
        return Entry.InUse == 1 && Entry.OwnerPid == Me.Pid && Entry.OwnerStart == Me.StartTime && Entry.OwnerToken == Token;
    }
}

int32_t FSpoutSenderRegistry::Claim(const std::string& Name, uint64_t Token)
{
    if (!IsValidName(Name)) return -1;
    std::lock_guard Guard(GProcessMutex);
    int32_t Slot = -1;
    WithRegistry(Open(), [&](FHeader& Header) {
        int32_t Free = -1;
        for (int32_t I = 0; I < Capacity; ++I)
        {
            const FEntry& Entry = Header.Entries[I];
            if (Entry.InUse == 0)
            {
                if (Free < 0) Free = I;
                continue;
            }
            if (SameNameIgnoringCase(Entry.Name, Name)) return;
        }
        if (Free < 0) return;
        FEntry& Entry = Header.Entries[Free];
        const FProcessIdentity Me = FProcessIdentity::Current();
        std::memcpy(Entry.Name, Name.data(), Name.size());
        Entry.Name[Name.size()] = '\0';
        Entry.Width = Entry.Height = Entry.Format = Entry.Handle = 0;
        Entry.Frames = 0;
        Entry.OwnerPid = Me.Pid;
        Entry.OwnerStart = Me.StartTime;
        Entry.OwnerToken = Token;
        Entry.Order = Header.NextOrder++;
        // In use last: a holder that dies before this leaves a free place.
        Entry.InUse = 1;
        Slot = Free;
    });
    return Slot;
}

template <class F>
bool FSpoutSenderRegistry::WithOwnEntry(int32_t Slot, uint64_t Token, F&& Change)
{
    if (Slot < 0 || Slot >= Capacity) return false;
    std::lock_guard Guard(GProcessMutex);
    bool bDone = false;
    WithRegistry(Open(), [&](FHeader& Header) {
        FEntry& Entry = Header.Entries[Slot];
        if (!Owns(Entry, Token)) return;
        Change(Entry);
        bDone = true;
    });
    return bDone;
}

bool FSpoutSenderRegistry::Publish(int32_t Slot, uint64_t Token, const FSpoutSenderInfo& Info)
{
    return WithOwnEntry(Slot, Token, [&Info](FEntry& Entry) {
        Entry.Width = Info.Width;
        Entry.Height = Info.Height;
        Entry.Format = Info.Format;
        Entry.Handle = Info.Handle;
    });
}

bool FSpoutSenderRegistry::CountFrame(int32_t Slot, uint64_t Token)
{
    return WithOwnEntry(Slot, Token, [](FEntry& Entry) { Entry.Frames.fetch_add(1, std::memory_order_acq_rel); });
}

void FSpoutSenderRegistry::Release(int32_t Slot, uint64_t Token)
{
    WithOwnEntry(Slot, Token, [](FEntry& Entry) { std::memset(static_cast<void*>(&Entry), 0, sizeof(Entry)); });
}

std::vector<std::string> FSpoutSenderRegistry::GetNames()
{
    std::lock_guard Guard(GProcessMutex);
    std::vector<std::pair<uint64_t, std::string>> Found;
    WithRegistry(Open(), [&](FHeader& Header) {
        for (const FEntry& Entry : Header.Entries)
        {
            if (IsLive(Entry)) Found.emplace_back(Entry.Order, Entry.Name);
        }
    });
    std::sort(Found.begin(), Found.end());
    std::vector<std::string> Names;
    for (auto& [Order, Name] : Found) Names.push_back(std::move(Name));
    return Names;
}

std::optional<std::string> FSpoutSenderRegistry::GetActive()
{
    std::vector<std::string> Names = GetNames();
    if (Names.empty()) return std::nullopt;
    return Names.back();
}

std::optional<FSpoutSenderInfo> FSpoutSenderRegistry::Find(const std::string& Name)
{
    if (!IsValidName(Name)) return std::nullopt;
    std::lock_guard Guard(GProcessMutex);
    std::optional<FSpoutSenderInfo> Info;
    WithRegistry(Open(), [&](FHeader& Header) {
        for (const FEntry& Entry : Header.Entries)
        {
            if (!IsLive(Entry) || !SameNameIgnoringCase(Entry.Name, Name)) continue;
            Info = FSpoutSenderInfo{Entry.Width, Entry.Height, Entry.Format, Entry.Handle, Entry.Frames.load(std::memory_order_acquire)};
            return;
        }
    });
    return Info;
}
