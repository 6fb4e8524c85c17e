#pragma once
// Time as the engine asks for it.
//
// FPlatformTime is the machine's monotonic clock: Seconds() and the
// performance counter Cycles64() (GetSecondsPerCycle64() seconds per cycle).
// FEngineClock can replace it with a manual clock that only moves when told:
//
//   FEngineClock::UseManual(100.0);   // FPlatformTime::Seconds() == 100
//   FEngineClock::Advance(0.5);       // == 100.5; Cycles64 follows
//   FEngineClock::UseReal();
//
// so that everything the engine loop derives from it (FApp's frame times,
// frame limiting) is deterministic in tests. Reading is thread-safe.

#include <cstdint>

struct FPlatformTime
{
    static double Seconds();
    static uint64_t Cycles64();
    static double GetSecondsPerCycle64();
    static double ToSeconds64(uint64_t Cycles) { return static_cast<double>(Cycles) * GetSecondsPerCycle64(); }
};

class FEngineClock
{
public:
    // Also sets FApp's current and last frame time to StartSeconds and its delta to 0.
    static void UseManual(double StartSeconds);
    // Moves the manual clock forward; negative or non-finite amounts are ignored.
    static void Advance(double Seconds);
    static void UseReal();
    static bool IsManual();
};
