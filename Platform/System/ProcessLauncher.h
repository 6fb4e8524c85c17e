#pragma once
// FProcessLauncher: starts other programs from an argument vector, never
// through a shell, so a path or an address always stays one argument.
//
//   FProcessLauncher::Launch({"xdg-open", Folder});            // not waited for
//   std::string Output;
//   const std::optional<int> Exit = FProcessLauncher::Run({"zenity", "--file-selection"}, Output);
//
// The first argument names the program, looked up in PATH when it holds no
// "/" (empty PATH entries, the current folder, are not searched). Tests can
// set a launch hook that receives Launch's vectors instead of starting
// anything.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FProcessLauncher
{
    // The program's path; empty when there is no such executable.
    static std::string FindProgram(std::string_view Name);

    // Starts the program detached (its own session, input from /dev/null) and
    // returns whether it started; it never becomes a zombie of ours.
    static bool Launch(const std::vector<std::string>& Arguments);

    // Runs the program to its end with input from /dev/null, keeping at most
    // MaxOutput bytes of its standard output. Its exit code; nothing when it
    // could not start or was ended by a signal.
    static std::optional<int> Run(const std::vector<std::string>& Arguments, std::string& Output, size_t MaxOutput = size_t(1) << 20);

    using FLaunchHook = std::function<bool(const std::vector<std::string>& Arguments)>;
    // Launch goes to Hook instead while one is set; an empty hook restores it.
    static void SetLaunchHook(FLaunchHook Hook);
};
