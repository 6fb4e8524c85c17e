#include "Core/ProcessIdentity.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
    // Field 22 of /proc/PID/stat; the command name in field 2 may hold spaces
    // and parentheses, so counting starts after its last ")". A process that
    // has ended but was not yet reaped (state Z or X) gives 0.
    uint64_t ReadStartTime(int32_t Pid)
    {
        char Path[64];
        std::snprintf(Path, sizeof(Path), "/proc/%d/stat", Pid);
        FILE* File = std::fopen(Path, "re");
        if (!File) return 0;
        char Buffer[1024];
        const size_t Read = std::fread(Buffer, 1, sizeof(Buffer) - 1, File);
        std::fclose(File);
        Buffer[Read] = '\0';
        const char* Cursor = std::strrchr(Buffer, ')');
        if (!Cursor) return 0;
        ++Cursor;
        while (*Cursor == ' ') ++Cursor;
        if (*Cursor == 'Z' || *Cursor == 'X' || *Cursor == '\0') return 0;
        // Fields 3 .. 21 come before the start time.
        for (int Field = 3; Field <= 22; ++Field)
        {
            while (*Cursor == ' ') ++Cursor;
            if (Field == 22) break;
            while (*Cursor && *Cursor != ' ') ++Cursor;
            if (!*Cursor) return 0;
        }
        uint64_t Value = 0;
        bool bAny = false;
        for (; *Cursor >= '0' && *Cursor <= '9'; ++Cursor)
        {
            const uint64_t Digit = static_cast<uint64_t>(*Cursor - '0');
            if (Value > (UINT64_MAX - Digit) / 10) return 0;
            Value = Value * 10 + Digit;
            bAny = true;
        }
        return bAny ? Value : 0;
    }
}

FProcessIdentity FProcessIdentity::Current()
{
    static const FProcessIdentity Self = Of(static_cast<int32_t>(getpid()));
    // A forked child has a new id: read it again.
    if (Self.Pid == static_cast<int32_t>(getpid())) return Self;
    return Of(static_cast<int32_t>(getpid()));
}

FProcessIdentity FProcessIdentity::Of(int32_t Pid)
{
    if (Pid <= 0) return {};
    const uint64_t Start = ReadStartTime(Pid);
    if (Start == 0) return {};
    return {Pid, Start};
}

bool FProcessIdentity::IsAlive() const
{
    if (Pid <= 0 || StartTime == 0) return false;
    return ReadStartTime(Pid) == StartTime;
}
