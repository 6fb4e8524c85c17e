/*
 * Holds the project name behind a mutex and the three frame times in separate atomics, so each
 * value is read and written on its own and not as a set.
 */
#include "Core/App.h"

#include <atomic>
#include <mutex>

namespace
{
    // Function-local so that static initialisers in other files may set it first.
    struct FProjectName
    {
        std::mutex Mutex;
        std::string Name = "UnrealGame";
    };

    FProjectName& ProjectName()
    {
        // Constructed on first use, so the mutex exists however early a static initialiser calls
        // in.
        static FProjectName Instance;
        return Instance;
    }

    std::atomic<double> GCurrentTime{0.0};
    std::atomic<double> GLastTime{0.0};
    std::atomic<double> GDeltaTime{1.0 / 30.0};
}

std::string FApp::GetProjectName()
{
    FProjectName& P = ProjectName();
    std::lock_guard Lock(P.Mutex);
    return P.Name;
}

void FApp::SetProjectName(const char* Name)
{
    FProjectName& P = ProjectName();
    std::lock_guard Lock(P.Mutex);
    // Null becomes an empty name, because std::string cannot be assigned a null pointer.
    P.Name = Name ? Name : "";
}

double FApp::GetCurrentTime() { return GCurrentTime; }
void FApp::SetCurrentTime(double Seconds) { GCurrentTime = Seconds; }
double FApp::GetLastTime() { return GLastTime; }
void FApp::SetLastTime(double Seconds) { GLastTime = Seconds; }
double FApp::GetDeltaTime() { return GDeltaTime; }
void FApp::SetDeltaTime(double Seconds) { GDeltaTime = Seconds; }
