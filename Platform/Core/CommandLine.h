#pragma once
// FCommandLine: the program's arguments, read GNU-style.
//
//   FCommandLine::Set(argc, argv);
//   FCommandLine::HasFlag("--headless");
//   FCommandLine::GetValue("--frames");      // "--frames 10" or "--frames=10"
//   FCommandLine::GetValues("--exec");       // every occurrence, in order
//
// An option's value is the argument after it (whatever it looks like) or the
// text after "=". GetValue gives the last occurrence's value, and nothing when
// the option is absent or ends the line without a value. Names compare
// exactly. Unknown options are the program's to report. Set it once at start,
// before other threads read it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FCommandLine
{
public:
    // Skips argv[0], the program.
    static void Set(int Argc, const char* const* Argv);
    static void Set(std::vector<std::string> Arguments);
    // The arguments joined by blanks, quoted where they hold blanks or quotes.
    static std::string Get();
    static const std::vector<std::string>& GetArguments();

    // The option appears, alone or with "=value".
    static bool HasFlag(std::string_view Name);
    static std::optional<std::string> GetValue(std::string_view Name);
    static std::vector<std::string> GetValues(std::string_view Name);
};
