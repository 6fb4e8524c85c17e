#include "HttpServer/TickUntil.h"

#include "Core/PlatformProcess.h"
#include "Core/Ticker.h"

#include <chrono>

bool TickUntil(const std::function<bool()>& Done, double WallSeconds)
{
    // Real time, not FPlatformTime: a test may have stopped the engine clock.
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(WallSeconds);
    while (!Done())
    {
        if (std::chrono::steady_clock::now() > Deadline) return false;
        FTSTicker::GetCoreTicker().Tick(0.005f);
        FPlatformProcess::Sleep(0.002f);
    }
    return true;
}
