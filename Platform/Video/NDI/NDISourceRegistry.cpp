#include "Video/NDI/NDISourceRegistry.h"

#include "Core/CaseBlind.h"
#include "Core/ProcessIdentity.h"
#include "Core/SharedMemory.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace
{
    constexpr double LockTimeoutSeconds = 0.25;
    // Guards this process's mapping: senders, receivers and finders call from their own threads.
    std::mutex GMappingMutex;

    using FEntry = FNDISourceRegistry::FEntry;
    using FHeader = FNDISourceRegistry::FHeader;

    bool IsReadable(const FEntry& Entry)
    {
        return Entry.InUse == 1 && Entry.Port > 0 && Entry.Port <= 65535 && Entry.Name[0] != '\0' &&
               std::memchr(Entry.Name, '\0', sizeof(Entry.Name)) != nullptr;
    }

    bool IsValidSegment(const void* Data)
    {
        const auto* Header = static_cast<const FHeader*>(Data);
        return Header->Magic == FHeader::ExpectedMagic && Header->Version == FHeader::ExpectedVersion &&
               Header->EntryCount == FNDISourceRegistry::Capacity && Header->EntryBytes == sizeof(FEntry);
    }

    void InitSegment(void* Data)
    {
        std::memset(Data, 0, sizeof(FHeader));
        auto* Header = static_cast<FHeader*>(Data);
        Header->Lock.Init();
        Header->Magic = FHeader::ExpectedMagic;
        Header->Version = FHeader::ExpectedVersion;
        Header->EntryCount = FNDISourceRegistry::Capacity;
        Header->EntryBytes = sizeof(FEntry);
        Header->NextOrder = 1;
    }

    // "(NAME)" at the end of "HOST (NAME)".
    bool HasShortName(const char* Full, const std::string& Name)
    {
        const std::string_view Text(Full);
        if (Name.empty() || Text.size() < Name.size() + 3) return false;
        const std::string_view Tail = Text.substr(Text.size() - Name.size() - 3);
        return Tail.substr(0, 2) == " (" && Tail.back() == ')' && CaseBlind::Ascii::Equals(Tail.substr(2, Name.size()), Name);
    }
}

FNDISourceRegistry& FNDISourceRegistry::Get()
{
    static FNDISourceRegistry Registry;
    return Registry;
}

bool FNDISourceRegistry::IsValidName(const std::string& Name)
{
    return !Name.empty() && Name.size() <= MaxNameBytes && Name.find('\0') == std::string::npos;
}

std::string FNDISourceRegistry::SourceNameFor(const std::string& Name)
{
    char Host[256] = {};
    if (gethostname(Host, sizeof(Host) - 1) != 0 || Host[0] == '\0') std::strcpy(Host, "localhost");
    std::string Upper(Host);
    for (char& C : Upper)
    {
        if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    }
    std::string Full = Upper + " (" + Name + ")";
    return !Name.empty() && IsValidName(Full) ? Full : std::string();
}

template <class F>
bool FNDISourceRegistry::WithEntries(F&& Body)
{
    std::lock_guard Guard(GMappingMutex);
    const std::string Name = SharedObjectName(SegmentName);
    // Another process may have remade the segment since: its header is checked on every access.
    if (!Memory || OpenName != Name || !IsValidSegment(Memory->GetData()))
    {
        Memory = FSharedMemory::OpenOrCreate(SegmentName, sizeof(FHeader), IsValidSegment, InitSegment);
        OpenName = Name;
    }
    if (!Memory) return false;
    auto* Header = static_cast<FHeader*>(Memory->GetData());
    FProcessMutex::FScope Lock(Header->Lock, LockTimeoutSeconds);
    if (!Lock.IsHeld()) return false;
    for (FEntry& Entry : Header->Entries)
    {
        if (Entry.InUse == 0) continue;
        // A holder that died inside the lock may have left an entry half-written.
        if (!IsReadable(Entry) || !FProcessIdentity{Entry.OwnerPid, Entry.OwnerStart}.IsAlive()) std::memset(static_cast<void*>(&Entry), 0, sizeof(Entry));
    }
    Body(*Header);
    return true;
}

int32_t FNDISourceRegistry::Claim(const std::string& Name, uint16_t Port, uint64_t Token)
{
    if (!IsValidName(Name) || Port == 0) return -1;
    int32_t Slot = -1;
    WithEntries([&](FHeader& Header) {
        int32_t Free = -1;
        for (int32_t I = 0; I < Capacity; ++I)
        {
            const FEntry& Entry = Header.Entries[I];
            if (Entry.InUse == 0)
            {
                if (Free < 0) Free = I;
            }
            else if (CaseBlind::Ascii::Equals(Entry.Name, Name)) return;
        }
        if (Free < 0) return;
        FEntry& Entry = Header.Entries[Free];
        const FProcessIdentity Me = FProcessIdentity::Current();
        std::memcpy(Entry.Name, Name.c_str(), Name.size() + 1);
        Entry.Port = Port;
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

void FNDISourceRegistry::Release(int32_t Slot, uint64_t Token)
{
    if (Slot < 0 || Slot >= Capacity) return;
    WithEntries([&](FHeader& Header) {
        FEntry& Entry = Header.Entries[Slot];
        const FProcessIdentity Me = FProcessIdentity::Current();
        if (Entry.InUse == 1 && Entry.OwnerPid == Me.Pid && Entry.OwnerStart == Me.StartTime && Entry.OwnerToken == Token)
        {
            std::memset(static_cast<void*>(&Entry), 0, sizeof(Entry));
        }
    });
}

std::vector<FNDISource> FNDISourceRegistry::GetSources()
{
    std::vector<std::pair<uint64_t, FNDISource>> Found;
    WithEntries([&](FHeader& Header) {
        for (const FEntry& Entry : Header.Entries)
        {
            if (Entry.InUse == 1) Found.push_back({Entry.Order, {Entry.Name, static_cast<uint16_t>(Entry.Port)}});
        }
    });
    std::sort(Found.begin(), Found.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    std::vector<FNDISource> Sources;
    for (auto& [Order, Source] : Found) Sources.push_back(std::move(Source));
    return Sources;
}

std::optional<FNDISource> FNDISourceRegistry::Find(const std::string& Name)
{
    if (!IsValidName(Name)) return std::nullopt;
    const std::vector<FNDISource> Sources = GetSources();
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
    uint64_t Generation = 0;
    WithEntries([&](FHeader& Header) { Generation = Header.NextOrder; });
    return Generation;
}
