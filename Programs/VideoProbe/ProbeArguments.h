#pragma once
// The probe's command line, read strictly, and what its commands share.
//
//   const std::optional<FProbeArguments> A = ParseProbeArguments(Argc, Argv);   // empty: wrong use
//   while (!GProbeStop && ProbeSecondsSince(Start) < A->Timeout) ...
//
// --spout NAME and --ndi NAME choose the mechanism (list takes --ndi alone);
// numbers outside their ranges, unknown options and missing values are
// wrong use. GProbeStop is set by SIGINT and SIGTERM.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

struct FProbeArguments
{
    std::string Command;
    std::optional<std::string> Name;
    bool bNDI = false;
    bool bActive = false;
    uint32_t Width = 320;
    uint32_t Height = 180;
    int64_t Fps = 60;
    uint32_t Format = 87;
    int64_t Frames = -1;
    double Timeout = 5.0;
    std::string Png;
    bool bCheck = false;
};

using FProbeClock = std::chrono::steady_clock;
extern std::atomic<bool> GProbeStop;

std::optional<FProbeArguments> ParseProbeArguments(int Argc, char** Argv);
double ProbeSecondsSince(FProbeClock::time_point Start);
int ProbeUsage();
