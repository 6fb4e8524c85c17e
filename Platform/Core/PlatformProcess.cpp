/*
 * Pauses the calling thread for a number of seconds, or yields when that number gives no usable
 * wait.
 */
#include "Core/PlatformProcess.h"

#include <chrono>
#include <cmath>
#include <thread>

void FPlatformProcess::Sleep(float Seconds)
{
    if (!std::isfinite(Seconds) || Seconds <= 0.0f)
    {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(Seconds));
}
