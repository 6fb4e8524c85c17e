#pragma once
// FProcessIdentity: a process named by its id and its start time, so that a
// record left by a process that has ended is never taken for a newer process
// that got the same id.
//
//   const FProcessIdentity Me = FProcessIdentity::Current();
//   ... store Me in shared memory; another process later:
//   if (!Stored.IsAlive()) ... purge the record
//
// A process whose start time cannot be read counts as not alive; an id of 0
// or below is never alive.

#include <cstdint>

struct FProcessIdentity
{
    int32_t Pid = 0;
    // Clock ticks after boot at which the process started (as the kernel reports it).
    uint64_t StartTime = 0;

    static FProcessIdentity Current();
    // The identity of a running process by id; an empty one when there is none.
    static FProcessIdentity Of(int32_t Pid);
    bool IsAlive() const;
    bool operator==(const FProcessIdentity&) const = default;
};
