#pragma once
// The program's command-line options.
//
//   --headless              no window, even with a display (EGL, same loop)
//   --frames N              stop after N frames (N >= 1)
//   --seconds S             stop after S seconds (S > 0)
//   --screenshot FILE       write a PNG of the last frame (with the UI)
//   --exec "command"        run a console command once the engine is up (repeatable, in order)
//   --window WxH            window (or headless viewport) size, e.g. 1280x720
//
// Other options belong to the application and pass through untouched.

#include "Math/IntPoint.h"

#include <optional>
#include <string>
#include <vector>

struct FProgramOptions
{
    bool bHeadless = false;
    std::optional<int64_t> Frames;
    std::optional<double> Seconds;
    std::string ScreenshotPath;
    std::vector<std::string> ExecCommands;
    std::optional<FIntPoint> WindowSize;

    // From FCommandLine; nothing (with a message for the user in OutError) when a value is bad.
    static std::optional<FProgramOptions> FromCommandLine(std::string& OutError);
    // "1280x720" -> (1280, 720); sides 1..16384.
    static std::optional<FIntPoint> ParseSize(const std::string& Text);
};
