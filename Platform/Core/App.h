#pragma once
// FApp: process-wide facts about the running application.
//
// The project name (the engine's default "UnrealGame" until the primary game
// module sets its own at static initialisation) names the project's folders
// and configuration. The frame times are set by the engine loop once per
// frame from FPlatformTime::Seconds(): GetCurrentTime() is the time of the
// frame being ticked, GetDeltaTime() the seconds since the previous frame.
// Thread-safe.

#include <string>

class FApp
{
public:
    static std::string GetProjectName();
    static void SetProjectName(const char* Name);

    static double GetCurrentTime();
    static void SetCurrentTime(double Seconds);
    static double GetLastTime();
    static void SetLastTime(double Seconds);
    static double GetDeltaTime();
    static void SetDeltaTime(double Seconds);
};
