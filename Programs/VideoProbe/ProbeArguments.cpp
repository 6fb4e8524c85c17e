/*
 * Turns the command line into one FProbeArguments, or into nothing at the first option it cannot
 * accept, and holds the stop flag, timer and usage text that the commands share. Options are read
 * in a single pass and may come in any order, so the rule that ties the format to NDI is tested
 * after the loop. The command word is stored unchecked; main compares it.
 */
#include "ProbeArguments.h"

#include "Core/Lex.h"

#include <cstdio>
#include <cstring>

std::atomic<bool> GProbeStop{false};

namespace
{
    // Missing text, text that is no number and a number outside the limits all give the same empty
    // result. Both limits are allowed values.
    std::optional<int64_t> Whole(const char* Text, int64_t Min, int64_t Max)
    {
        int64_t Value = 0;
        if (!Text || !LexTryParseString(Value, Text) || Value < Min || Value > Max) return std::nullopt;
        return Value;
    }
}

// Returns the exit code for wrong use, so a caller can print and leave with "return ProbeUsage()".
int ProbeUsage()
{
    std::fprintf(stderr, "usage: VideoProbe list [--ndi]\n"
                         "       VideoProbe send --spout NAME|--ndi NAME [--size WxH] [--fps N] [--format bgra8|rgba16f] [--frames N]\n"
                         "       VideoProbe receive --spout NAME|--ndi NAME|--active [--png FILE] [--frames N] [--timeout S] [--check]\n");
    return 2;
}

double ProbeSecondsSince(FProbeClock::time_point Start)
{
    return std::chrono::duration<double>(FProbeClock::now() - Start).count();
}

std::optional<FProbeArguments> ParseProbeArguments(int Argc, char** Argv)
{
    if (Argc < 2) return std::nullopt;
    FProbeArguments A;
    A.Command = Argv[1];
    for (int I = 2; I < Argc; ++I)
    {
        const std::string Option = Argv[I];
        // The value is only looked at here. Options without one are handled first, so --active may
        // stand last, while a closing --png finds null and is refused.
        const char* Value = I + 1 < Argc ? Argv[I + 1] : nullptr;
        if (Option == "--active") A.bActive = true;
        else if (Option == "--check") A.bCheck = true;
        else if (Option == "--ndi" && A.Command == "list") A.bNDI = true;
        else if (!Value) return std::nullopt;
        else
        {
            // Steps over the value so the loop does not read it as an option. Whatever follows is
            // taken, even a word that starts with dashes.
            ++I;
            if (Option == "--spout") A.Name = Value;
            else if (Option == "--ndi")
            {
                A.Name = Value;
                A.bNDI = true;
            }
            else if (Option == "--png") A.Png = Value;
            else if (Option == "--format")
            {
                if (std::strcmp(Value, "bgra8") == 0) A.Format = 87;
                else if (std::strcmp(Value, "rgba16f") == 0) A.Format = 10;
                else return std::nullopt;
            }
            else if (Option == "--size")
            {
                // "640x360" splits into "640" and "360". Without an x the width text is empty and
                // the height missing, so the size is refused. The lower limits, 32 and 4, are the
                // smallest picture whose number can be read back.
                const char* X = std::strchr(Value, 'x');
                const std::string W(Value, X ? static_cast<size_t>(X - Value) : 0);
                const std::optional<int64_t> Width = Whole(W.c_str(), 32, 16384);
                const std::optional<int64_t> Height = X ? Whole(X + 1, 4, 16384) : std::nullopt;
                if (!Width || !Height) return std::nullopt;
                A.Width = static_cast<uint32_t>(*Width);
                A.Height = static_cast<uint32_t>(*Height);
            }
            else if (Option == "--fps")
            {
                const std::optional<int64_t> Fps = Whole(Value, 1, 1000);
                if (!Fps) return std::nullopt;
                A.Fps = *Fps;
            }
            else if (Option == "--frames")
            {
                // The lowest count is 1, so the default of -1 can only mean that --frames was not
                // given.
                const std::optional<int64_t> Frames = Whole(Value, 1, INT64_MAX);
                if (!Frames) return std::nullopt;
                A.Frames = *Frames;
            }
            else if (Option == "--timeout")
            {
                const std::optional<int64_t> Seconds = Whole(Value, 0, 3600);
                if (!Seconds) return std::nullopt;
                A.Timeout = static_cast<double>(*Seconds);
            }
            else return std::nullopt;
        }
    }
    // NDI carries 8-bit pictures only.
    if (A.bNDI && A.Format != 87) return std::nullopt;
    return A;
}
