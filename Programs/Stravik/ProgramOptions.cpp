#include "ProgramOptions.h"

#include "Core/CommandLine.h"
#include "Core/Lex.h"

#include <cmath>

std::optional<FIntPoint> FProgramOptions::ParseSize(const std::string& Text)
{
    const size_t Cross = Text.find_first_of("xX");
    if (Cross == std::string::npos) return std::nullopt;
    int32_t Width = 0;
    int32_t Height = 0;
    if (!LexTryParseString(Width, std::string_view(Text).substr(0, Cross)) ||
        !LexTryParseString(Height, std::string_view(Text).substr(Cross + 1)))
    {
        return std::nullopt;
    }
    if (Width < 1 || Height < 1 || Width > 16384 || Height > 16384) return std::nullopt;
    return FIntPoint(Width, Height);
}

std::optional<FProgramOptions> FProgramOptions::FromCommandLine(std::string& OutError)
{
    FProgramOptions Options;
    Options.bHeadless = FCommandLine::HasFlag("--headless");
    if (FCommandLine::HasFlag("--frames"))
    {
        const std::optional<std::string> Value = FCommandLine::GetValue("--frames");
        int64_t Frames = 0;
        if (!Value || !LexTryParseString(Frames, *Value) || Frames < 1)
        {
            OutError = "--frames needs a whole number of frames, 1 or more";
            return std::nullopt;
        }
        Options.Frames = Frames;
    }
    if (FCommandLine::HasFlag("--seconds"))
    {
        const std::optional<std::string> Value = FCommandLine::GetValue("--seconds");
        double Seconds = 0.0;
        if (!Value || !LexTryParseString(Seconds, *Value) || !std::isfinite(Seconds) || Seconds <= 0.0)
        {
            OutError = "--seconds needs a number of seconds above 0";
            return std::nullopt;
        }
        Options.Seconds = Seconds;
    }
    if (FCommandLine::HasFlag("--screenshot"))
    {
        const std::optional<std::string> Value = FCommandLine::GetValue("--screenshot");
        if (!Value || Value->empty())
        {
            OutError = "--screenshot needs a file name";
            return std::nullopt;
        }
        Options.ScreenshotPath = *Value;
    }
    if (FCommandLine::HasFlag("--window"))
    {
        const std::optional<std::string> Value = FCommandLine::GetValue("--window");
        Options.WindowSize = Value ? ParseSize(*Value) : std::nullopt;
        if (!Options.WindowSize)
        {
            OutError = "--window needs a size such as 1280x720";
            return std::nullopt;
        }
    }
    Options.ExecCommands = FCommandLine::GetValues("--exec");
    return Options;
}
