#pragma once
// FPlatformProcess: services of the operating system's process and threads.

struct FPlatformProcess
{
    // Sleeps the calling thread for real time (the manual clock does not move);
    // 0, negative or non-finite seconds just yield.
    static void Sleep(float Seconds);
};
