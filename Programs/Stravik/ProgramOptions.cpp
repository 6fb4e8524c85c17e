/*
 * Turns the command line into one FProgramOptions in two passes. The first checks the arguments
 * against a single table, so an unknown name or a missing value ends the run before a window
 * opens; the second fetches the values option by option and tests their ranges. The usage text
 * comes from the same table, so a new row is both accepted and listed. Options such as --xml are
 * checked by name here but not stored in the result. The first failure fills OutError and returns
 * no options at all.
 */
#include "ProgramOptions.h"

#include "Core/CommandLine.h"
#include "Core/ConfigCache.h"
#include "Core/Lex.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr FProgramOption Options[] = {
        {"--headless", nullptr, "no window, even with a display (the same loop, drawn off screen)"},
        {"--window", "WxH", "window (or headless picture) size, e.g. 1280x720"},
        {"--frames", "N", "stop after N frames (N >= 1)"},
        {"--seconds", "S", "stop after S seconds (S > 0)"},
        {"--screenshot", "FILE", "write a PNG of the last frame, with the interface (once the start-up splash has gone)"},
        {"--exec", "COMMAND", "run a console command once the engine is up (repeatable, in order)"},
        {"--xml", "PRESET", "import a Resolume Advanced Output preset as a new venue"},
        {"--venue", "FILE", "open a venue file (.json) or package (.strv)"},
        {"--update-xml", "PRESET", "update the venue that --xml or --venue opened from a Resolume preset, without the dialog, as LIVE does"},
        {"--save", "FILE", "save the venue that --xml or --venue made (missing folders are made)"},
        {"--export", "FILE", "export the saved venue with its 3D models as one .strv package"},
        {"--camera", "N[:V]", "show camera N (0 technician, 1 FOH .. 7 TRAVEL), with view V when given, after the venue job"},
        {"--library", nullptr, "open the online venue library once the world is up"},
        {"--library-venue", "ID", "open the online venue library on the page of venue ID (ID >= 1)"},
        {"--share", nullptr, "open SHARE THIS VENUE on the venue that --venue opened"},
        {"--editor", nullptr, "open the 3D editor after the venue job"},
        // Read by the configuration; listed for the usage.
        {"-ini:Game:[Section]:Key=Value", nullptr, "a game setting for this run only, never saved (also -ini:Engine:..., -ini:GameUserSettings:...)"},
        {"--help", nullptr, "print this help and exit"},
    };

    const FProgramOption* FindOption(std::string_view Name)
    {
        for (const FProgramOption& Option : Options)
        {
            // The whole name must match, letter case included, so "--library" and
            // "--library-venue" stay apart. The pointer returned is into the static table and
            // stays valid.
            if (Name == Option.Name) return &Option;
        }
        return nullptr;
    }

    // Every argument is a known option (with its value, after it or after "=").
    bool CheckArguments(std::string& OutError)
    {
        const std::vector<std::string>& Arguments = FCommandLine::GetArguments();
        for (size_t I = 0; I < Arguments.size(); ++I)
        {
            const std::string& Argument = Arguments[I];
            // Handled before the table lookup, because the text after "-ini:" varies and would
            // never equal the row listed for the usage. The value is part of the argument, so no
            // following argument is skipped.
            if (Argument.starts_with("-ini:"))
            {
                if (FConfigCacheIni::ParseCommandLineValue(Argument)) continue;
                OutError = "a setting for this run is -ini:Game:[Section]:Key=Value (or Engine, GameUserSettings), not " + Argument;
                return false;
            }
            const size_t Equals = Argument.find('=');
            // The cut is at the first "=": "--exec=t.MaxFPS=30" is looked up as "--exec" and the
            // rest belongs to the value. Without the leading "--" the argument is looked up whole.
            const bool bInlineValue = Argument.starts_with("--") && Equals != std::string::npos;
            const FProgramOption* Option = FindOption(bInlineValue ? std::string_view(Argument).substr(0, Equals) : Argument);
            if (!Option)
            {
                OutError = Argument.starts_with("-") ? "unknown option " + Argument : "unexpected argument \"" + Argument + "\"";
                return false;
            }
            if (!Option->Value || bInlineValue) continue;
            // Steps over the value so that it is not looked up as an option itself: for "--frames
            // 10" the index moves to "10" here and past it in the loop. An option that comes last
            // has no value to step to.
            if (++I == Arguments.size())
            {
                OutError = Argument + " needs a value: " + Argument + " " + Option->Value;
                return false;
            }
        }
        return true;
    }
}

std::span<const FProgramOption> FProgramOptions::All()
{
    return Options;
}

std::string FProgramOptions::Usage()
{
    auto Left = [](const FProgramOption& Option) { return std::string(Option.Name) + (Option.Value ? std::string(" ") + Option.Value : ""); };
    size_t Width = 0;
    // The widest left column must be known before a line is written; it also keeps the padding
    // count below from going under zero.
    for (const FProgramOption& Option : Options) Width = std::max(Width, Left(Option).size());
    std::string Text = "Usage: Stravik [options]\n";
    for (const FProgramOption& Option : Options)
    {
        const std::string Start = Left(Option);
        // With a widest entry of 29 characters, "--frames N" (10) gets 21 spaces, so every help
        // text starts two columns after the widest entry.
        Text += "  " + Start + std::string(Width + 2 - Start.size(), ' ') + Option.Help + "\n";
    }
    return Text;
}

std::optional<FIntPoint> FProgramOptions::ParseSize(const std::string& Text)
{
    // "1280x720" splits at index 4 into 1280 and 720; a capital X works too.
    const size_t Cross = Text.find_first_of("xX");
    if (Cross == std::string::npos) return std::nullopt;
    int32_t Width = 0;
    int32_t Height = 0;
    if (!LexTryParseString(Width, std::string_view(Text).substr(0, Cross)) ||
        !LexTryParseString(Height, std::string_view(Text).substr(Cross + 1)))
    {
        return std::nullopt;
    }
    // Both limits are inclusive: 16384x1 is accepted, 16385x1 and 0x720 are not.
    if (Width < 1 || Height < 1 || Width > 16384 || Height > 16384) return std::nullopt;
    return FIntPoint(Width, Height);
}

std::optional<FCameraChoice> FProgramOptions::ParseCamera(const std::string& Text)
{
    const size_t Colon = Text.find(':');
    FCameraChoice Choice;
    // Without a colon the position is npos and substr takes the whole text, so "5" and "5:1" both
    // read camera 5 here.
    if (!LexTryParseString(Choice.Camera, std::string_view(Text).substr(0, Colon)) || Choice.Camera < 0 || Choice.Camera > 7) return std::nullopt;
    // View stays unset, which RunCameraJob takes as a request to keep the stored view; "5:0" is
    // different and stores view 0. A view has no upper limit here.
    if (Colon == std::string::npos) return Choice;
    int32_t View = 0;
    if (!LexTryParseString(View, std::string_view(Text).substr(Colon + 1)) || View < 0) return std::nullopt;
    Choice.View = View;
    return Choice;
}

std::optional<FProgramOptions> FProgramOptions::FromCommandLine(std::string& OutError)
{
    FProgramOptions Result;
    // Comes before the argument check, so help is still given when the rest of the line is wrong.
    if (FCommandLine::HasFlag("--help"))
    {
        Result.bHelp = true;
        return Result;
    }
    if (!CheckArguments(OutError)) return std::nullopt;
    Result.bHeadless = FCommandLine::HasFlag("--headless");
    Result.bLibrary = FCommandLine::HasFlag("--library");
    Result.bShare = FCommandLine::HasFlag("--share");
    Result.bEditor = FCommandLine::HasFlag("--editor");
    // An absent option leaves its optional empty, which lets main choose a default; a present
    // option with a bad value is an error and never falls back to that default.
    if (FCommandLine::HasFlag("--frames"))
    {
        const std::optional<std::string> Value = FCommandLine::GetValue("--frames");
        int64_t Frames = 0;
        if (!Value || !LexTryParseString(Frames, *Value) || Frames < 1)
        {
            OutError = "--frames needs a whole number of frames, 1 or more";
            return std::nullopt;
        }
        Result.Frames = Frames;
    }
    if (FCommandLine::HasFlag("--seconds"))
    {
        const std::optional<std::string> Value = FCommandLine::GetValue("--seconds");
        double Seconds = 0.0;
        // The finite test matters: NaN compares false with "<= 0.0" and would pass, and an
        // infinite time would never be reached by the loop.
        if (!Value || !LexTryParseString(Seconds, *Value) || !std::isfinite(Seconds) || Seconds <= 0.0)
        {
            OutError = "--seconds needs a number of seconds above 0";
            return std::nullopt;
        }
        Result.Seconds = Seconds;
    }
    if (FCommandLine::HasFlag("--library-venue"))
    {
        const std::optional<std::string> Value = FCommandLine::GetValue("--library-venue");
        int32_t Id = 0;
        if (!Value || !LexTryParseString(Id, *Value) || Id < 1)
        {
            OutError = "--library-venue needs a venue number, 1 or more";
            return std::nullopt;
        }
        Result.LibraryVenue = Id;
    }
    if (FCommandLine::HasFlag("--screenshot"))
    {
        const std::optional<std::string> Value = FCommandLine::GetValue("--screenshot");
        // main reads an empty path as no screenshot wanted, so an empty name is refused here
        // instead of being silently ignored.
        if (!Value || Value->empty())
        {
            OutError = "--screenshot needs a file name";
            return std::nullopt;
        }
        Result.ScreenshotPath = *Value;
    }
    if (FCommandLine::HasFlag("--window"))
    {
        const std::optional<std::string> Value = FCommandLine::GetValue("--window");
        // A missing value and an unreadable size both end as an empty optional and share one
        // message. A size that is set also makes main leave the user's saved window settings
        // unapplied.
        Result.WindowSize = Value ? ParseSize(*Value) : std::nullopt;
        if (!Result.WindowSize)
        {
            OutError = "--window needs a size such as 1280x720";
            return std::nullopt;
        }
    }
    if (FCommandLine::HasFlag("--camera"))
    {
        const std::optional<std::string> Value = FCommandLine::GetValue("--camera");
        Result.Camera = Value ? ParseCamera(*Value) : std::nullopt;
        // Tests whether a choice exists, not its number, so camera 0 passes.
        if (!Result.Camera)
        {
            OutError = "--camera needs a camera 0..7, optionally with a view: --camera 1 or --camera 5:1";
            return std::nullopt;
        }
    }
    // Commands are not checked here; main runs them in turn and only logs a warning for an unknown
    // one.
    Result.ExecCommands = FCommandLine::GetValues("--exec");
    return Result;
}
