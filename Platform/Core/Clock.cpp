/*
 * Serves time from the steady clock or, while GManual is set, from a stored number of seconds.
 * Both readings, Seconds and Cycles64, check the same flag, with one cycle being a nanosecond in
 * either mode.
 */
#include "Core/Clock.h"

#include "Core/App.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace
{
    std::atomic<bool> GManual{false};
    std::atomic<double> GManualSeconds{0.0};

    double RealSeconds()
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
}

double FPlatformTime::Seconds()
{
    return GManual ? GManualSeconds.load() : RealSeconds();
}

uint64_t FPlatformTime::Cycles64()
{
    if (!GManual)
    {
        using namespace std::chrono;
        return static_cast<uint64_t>(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
    }
    const double Cycles = GManualSeconds.load() / GetSecondsPerCycle64();
    if (!(Cycles > 0.0)) return 0;
    // Converting a double beyond the range of uint64_t is undefined, so large values are clamped;
    // zero and negative ones returned 0 above.
    return Cycles >= 18446744073709551615.0 ? UINT64_MAX : static_cast<uint64_t>(Cycles);
}

double FPlatformTime::GetSecondsPerCycle64()
{
    return 1e-9;
}

void FEngineClock::UseManual(double StartSeconds)
{
    if (!std::isfinite(StartSeconds)) StartSeconds = 0.0;
    // The start time is stored before the flag, so a reader that sees manual mode never gets an
    // older manual time.
    GManualSeconds = StartSeconds;
    GManual = true;
    FApp::SetCurrentTime(StartSeconds);
    FApp::SetLastTime(StartSeconds);
    FApp::SetDeltaTime(0.0);
}

void FEngineClock::Advance(double Seconds)
{
    if (!std::isfinite(Seconds) || Seconds <= 0.0) return;
    double Current = GManualSeconds.load();
    // A failed exchange reloads Current, so advances made by several threads at once all add up.
    while (!GManualSeconds.compare_exchange_weak(Current, Current + Seconds))
    {
    }
}

void FEngineClock::UseReal()
{
    GManual = false;
}

bool FEngineClock::IsManual()
{
    return GManual;
}
