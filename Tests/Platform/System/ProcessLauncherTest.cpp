/*
 * Starts small real programs through FProcessLauncher to check arguments, exit codes, captured
 * output, program lookup and detached launches, so it needs the usual Unix tools on the PATH. Run
 * waits and returns the exit code, while Launch returns without waiting. The last test replaces
 * launching with a hook.
 */
#include "System/ProcessLauncher.h"

#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

TEST(ProcessLauncher, RunPassesEachArgumentAsItIs)
{
    std::string Output;
    // printf repeats its format for each argument left, so each pair of brackets shows one
    // argument exactly as the program received it.
    const std::optional<int> Exit = FProcessLauncher::Run({"printf", "[%s]", "a b", "$(echo no)", "; rm -rf x", "*", "-n"}, Output);
    ASSERT_EQ(Exit, 0);
    EXPECT_EQ(Output, "[a b][$(echo no)][; rm -rf x][*][-n]");

    // A failing program still gives its exit code; there is no result only when nothing could be
    // started.
    EXPECT_EQ(FProcessLauncher::Run({"false"}, Output), 1);
    EXPECT_EQ(FProcessLauncher::Run({"sh", "-c", "exit 3"}, Output), 3);
    EXPECT_FALSE(FProcessLauncher::Run({"stravik-no-such-program"}, Output));
    EXPECT_FALSE(FProcessLauncher::Run({}, Output));
}

TEST(ProcessLauncher, RunKeepsOnlyTheOutputLimitButLetsTheProgramFinish)
{
    std::string Output;
    // Far more than a pipe holds: the program would block if it were not read.
    EXPECT_EQ(FProcessLauncher::Run({"head", "-c", "1000000", "/dev/zero"}, Output, 10), 0);
    EXPECT_EQ(Output, std::string(10, '\0'));
}

TEST(ProcessLauncher, FindsProgramsOnlyThroughAbsolutePathEntries)
{
    EXPECT_EQ(FProcessLauncher::FindProgram("sh").front(), '/');
    EXPECT_EQ(FProcessLauncher::FindProgram("/bin/sh"), "/bin/sh");
    EXPECT_EQ(FProcessLauncher::FindProgram("stravik-no-such-program"), "");
    EXPECT_EQ(FProcessLauncher::FindProgram(""), "");
    // A folder is not a program.
    EXPECT_EQ(FProcessLauncher::FindProgram("/bin"), "");
}

TEST(ProcessLauncher, LaunchStartsADetachedProgram)
{
    FTempDir Temp;
    const std::string Target = Temp / "written";
    // The program writes its first argument, untouched, to the file named by the second.
    ASSERT_TRUE(FProcessLauncher::Launch({"sh", "-c", "printf %s \"$1\" > \"$2.tmp\" && mv \"$2.tmp\" \"$2\"", "sh", "a b; $(x)", Target}));
    // Launch does not wait, so the file is polled for up to ten seconds. The script renames it
    // into place when finished, so once it has content, the content is complete.
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (FTempDir::Read(Target).empty() && std::chrono::steady_clock::now() < Deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(FTempDir::Read(Target), "a b; $(x)");
    EXPECT_FALSE(FProcessLauncher::Launch({"stravik-no-such-program"}));
}

TEST(ProcessLauncher, HookReceivesLaunchesInsteadOfStartingThem)
{
    std::vector<std::vector<std::string>> Seen;
    FProcessLauncher::SetLaunchHook([&Seen](const std::vector<std::string>& Arguments) {
        Seen.push_back(Arguments);
        return true;
    });
    EXPECT_TRUE(FProcessLauncher::Launch({"stravik-no-such-program", "x"}));
    // The hook refers to the local Seen and must not outlive it. The same launch now fails, which
    // shows that the earlier success came from the hook.
    FProcessLauncher::SetLaunchHook({});
    EXPECT_FALSE(FProcessLauncher::Launch({"stravik-no-such-program", "x"}));
    EXPECT_EQ(Seen, (std::vector<std::vector<std::string>>{{"stravik-no-such-program", "x"}}));
}
