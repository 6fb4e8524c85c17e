#pragma once
// The program's command line: every option it knows, the usage text made
// from them, and the values read and checked.
//
//   std::string Error;
//   const std::optional<FProgramOptions> Options = FProgramOptions::FromCommandLine(Error);
//   if (!Options) { fprintf(stderr, "Stravik: %s\n%s", Error.c_str(), FProgramOptions::Usage().c_str()); return 2; }
//   if (Options->bHelp) { fputs(FProgramOptions::Usage().c_str(), stdout); return 0; }
//
// FromCommandLine refuses, naming it in OutError, an option it does not
// know, an argument that is no option, a malformed "-ini:" setting (the
// configuration reads the well-formed ones), and a value out of its range. The
// venue job's options (--xml, --venue, --update-xml, --save, --export) are listed and accepted here
// but read by the job (VenueJob.h); --camera is shown after it.

#include "Math/IntPoint.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

struct FProgramOption
{
    const char* Name;
    // The value's placeholder ("N", "FILE"); null for a flag.
    const char* Value;
    const char* Help;
};

// --camera N or N:V: camera 0 (the technician) to 7, and a view of it.
struct FCameraChoice
{
    int32_t Camera = 0;
    std::optional<int32_t> View;

    bool operator==(const FCameraChoice&) const = default;
};

struct FProgramOptions
{
    bool bHelp = false;
    bool bHeadless = false;
    bool bLibrary = false;
    // The share entry on the open venue, instead of the list.
    bool bShare = false;
    // The 3D editor opened after the venue job (the main menu's "ToggleEditor3D").
    bool bEditor = false;
    // The library opened on this venue's page.
    std::optional<int32_t> LibraryVenue;
    std::optional<int64_t> Frames;
    std::optional<double> Seconds;
    std::string ScreenshotPath;
    std::vector<std::string> ExecCommands;
    std::optional<FIntPoint> WindowSize;
    std::optional<FCameraChoice> Camera;

    // From FCommandLine; nothing (with a message for the user in OutError) when an argument is bad.
    static std::optional<FProgramOptions> FromCommandLine(std::string& OutError);
    // "1280x720" -> (1280, 720); sides 1..16384.
    static std::optional<FIntPoint> ParseSize(const std::string& Text);
    // "6" or "6:2": a camera 0..7 and a view 0 or more (brought into the camera's range when shown).
    static std::optional<FCameraChoice> ParseCamera(const std::string& Text);

    // Every option, in the order the usage lists them.
    static std::span<const FProgramOption> All();
    // "Usage: ..." and one line per option.
    static std::string Usage();
};
