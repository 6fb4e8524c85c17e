// The child-process helper: environment set and removed, lines waited for
// in order on either output, exit codes and signals, a chatty child, its
// resident memory, and the process group.

#include "ChildProcess/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace
{
    // The child Pid is gone or a zombie of someone else's (its /proc state).
    bool HasEnded(pid_t Pid)
    {
        // Reads the kernel's one-line summary of the process; when it cannot be read, the process
        // counts as gone.
        std::ifstream Stat("/proc/" + std::to_string(Pid) + "/stat");
        std::string Line;
        if (!std::getline(Stat, Line)) return true;
        // The name stands in parentheses and may itself hold spaces or parentheses, so the last
        // one is looked for. In "4711 (sleep) Z 1" it is at index 11 and the state at 13.
        const size_t Close = Line.rfind(')');
        return Close != std::string::npos && Close + 2 < Line.size() && Line[Close + 2] == 'Z';
    }

    bool EndsWithin(pid_t Pid, double Seconds)
    {
        const auto Until = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
        // The state is looked at before the deadline, so even zero seconds gives one check.
        while (!HasEnded(Pid))
        {
            if (std::chrono::steady_clock::now() > Until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
}

TEST(ChildProcessTest, LinesComeInOrderWithTheGivenEnvironmentAndASignalEndsIt)
{
    FChildProcess Child;
    // The bare echo puts an empty line in the output, and exec replaces the shell with sleep, so
    // the signal sent later ends the very process that was started.
    ASSERT_TRUE(Child.Start("sh", {"-c", "echo \"ready $STRAVIK_SALUDO\"; echo ready again; echo; echo tail; exec sleep 30"},
                            {"STRAVIK_SALUDO=hola"}))
        << Child.GetError();
    EXPECT_GT(Child.GetPid(), 0);
    EXPECT_EQ(Child.WaitForLine("ready", 10.0), "ready hola");
    EXPECT_EQ(Child.WaitForLine("ready", 10.0), "ready again") << "a line is returned once";
    // The wait passes over the empty line that comes before this one.
    EXPECT_EQ(Child.WaitForLine("tail", 10.0), "tail");
    EXPECT_EQ(Child.WaitForLine("ready", 0.05), std::nullopt) << "nothing more comes";
    EXPECT_TRUE(Child.IsRunning());
    // Zero seconds asks without waiting; nullopt stands for no exit code yet.
    EXPECT_EQ(Child.Wait(0.0), std::nullopt) << "still running";
    Child.Kill(SIGTERM);
    // A signal's end is reported as shells do it, 128 plus its number: 143 for SIGTERM.
    EXPECT_EQ(Child.Wait(10.0), 128 + SIGTERM);
    EXPECT_FALSE(Child.IsRunning());
    // The full output keeps lines already handed out as well as the empty one passed over.
    EXPECT_EQ(Child.GetOutput(), "ready hola\nready again\n\ntail\n");
    EXPECT_FALSE(Child.Start("sh")) << "one child per helper";
}

TEST(ChildProcessTest, EntriesSetOrRemoveVariablesOverTheInheritedOnes)
{
    // Fixes the starting point in the test's own environment: one variable is there to inherit,
    // the other is absent.
    ASSERT_EQ(setenv("STRAVIK_HEREDADA", "de-afuera", 1), 0);
    unsetenv("STRAVIK_OTRA");
    struct FCase
    {
        std::vector<std::string> Environment;
        const char* Seen;
    };
    // "NAME=value" sets, "NAME" alone removes and "NAME=" sets to empty. The shell's ${NAME--}
    // prints a dash only for an unset variable, so "[]" and "[-]" tell empty from removed.
    const FCase Cases[] = {
        {{}, "[de-afuera] [-]"},
        {{"STRAVIK_HEREDADA=nueva"}, "[nueva] [-]"},
        {{"STRAVIK_HEREDADA"}, "[-] [-]"},
        {{"STRAVIK_HEREDADA="}, "[] [-]"},
        {{"STRAVIK_OTRA"}, "[de-afuera] [-]"},
        {{"STRAVIK_OTRA=2", "STRAVIK_HEREDADA"}, "[-] [2]"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Seen);
        FChildProcess Child;
        ASSERT_TRUE(Child.Start("sh", {"-c", "echo \"[${STRAVIK_HEREDADA--}] [${STRAVIK_OTRA--}]\""}, Case.Environment)) << Child.GetError();
        // Empty text matches whatever line comes next.
        EXPECT_EQ(Child.WaitForLine("", 10.0), Case.Seen);
        EXPECT_EQ(Child.Wait(10.0), 0);
    }
    unsetenv("STRAVIK_HEREDADA");
}

TEST(ChildProcessTest, EachOutputIsWaitedOnInItsOwnPlace)
{
    enum class EFrom
    {
        Output,
        Error,
    };
    struct FCase
    {
        EFrom From;
        const char* Text;
        double TimeoutSeconds;
        std::optional<std::string> Line;
    };
    // The order of the rows matters, since each continues where earlier ones left that output.
    // Error is read first although "uno" was written before "dos", and the last row shows that
    // "dos" never turns up on the other output.
    const FCase Cases[] = {
        {EFrom::Error, "", 10.0, "dos"},
        {EFrom::Output, "", 10.0, "uno"},
        {EFrom::Error, "cuatro", 10.0, "cuatro"},
        {EFrom::Error, "", 0.05, std::nullopt},
        {EFrom::Output, "tres", 10.0, "tres"},
        {EFrom::Output, "cinco", 10.0, "cinco y fin"},
        {EFrom::Output, "dos", 0.05, std::nullopt},
    };
    FChildProcess Child;
    // The closing sleep keeps the child running, so the rows expecting nothing end by their
    // timeout and not by the child's exit.
    ASSERT_TRUE(Child.Start("sh", {"-c", "echo uno; echo dos >&2; echo tres; echo cuatro >&2; echo cinco y fin; exec sleep 30"}))
        << Child.GetError();
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.From == EFrom::Output ? "output: " : "error: ") + Case.Text);
        EXPECT_EQ(Case.From == EFrom::Output ? Child.WaitForLine(Case.Text, Case.TimeoutSeconds)
                                             : Child.WaitForErrorLine(Case.Text, Case.TimeoutSeconds),
                  Case.Line);
    }
}

TEST(ChildProcessTest, ExitCodesAndBothOutputsAreKept)
{
    FChildProcess Child;
    ASSERT_TRUE(Child.Start("sh", {"-c", "echo out; echo oops >&2; printf 'last words'; exit 3"})) << Child.GetError();
    EXPECT_EQ(Child.Wait(10.0), 3);
    EXPECT_EQ(Child.GetErrorOutput(), "oops\n");
    // Finding this line passes over "out", which is why the next wait for "out" comes back empty.
    EXPECT_EQ(Child.WaitForLine("last", 10.0), "last words") << "the unfinished last line counts";
    EXPECT_EQ(Child.WaitForLine("out", 10.0), std::nullopt) << "ended: no waiting for what cannot come";
    EXPECT_EQ(Child.WaitForErrorLine("oops", 10.0), "oops");
    EXPECT_EQ(Child.WaitForErrorLine("", 10.0), std::nullopt);

    FChildProcess Missing;
    EXPECT_FALSE(Missing.Start("/no/such/program"));
    EXPECT_NE(Missing.GetError().find("/no/such/program"), std::string::npos) << Missing.GetError();
    // A helper whose start failed still answers each question with nullopt.
    EXPECT_EQ(Missing.WaitForLine("x", 0.0), std::nullopt);
    EXPECT_EQ(Missing.WaitForErrorLine("x", 0.0), std::nullopt);
    EXPECT_EQ(Missing.Wait(0.0), std::nullopt);
}

TEST(ChildProcessTest, AChattyChildIsReadWhileNobodyWaits)
{
    // Far more than a pipe holds, written while the test sleeps.
    FChildProcess Child;
    ASSERT_TRUE(Child.Start("sh", {"-c", "yes line | head -n 50000; echo done"})) << Child.GetError();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // If nobody read the pipe meanwhile, the child would block on writing and this wait would run
    // out.
    EXPECT_EQ(Child.Wait(30.0), 0);
    // 50000 lines of "line" plus newline are 250000 bytes, and "done" with its newline adds 5.
    EXPECT_EQ(Child.GetOutput().size(), 50000u * 5u + 5u);
    EXPECT_EQ(Child.WaitForLine("done", 1.0), "done");
}

TEST(ChildProcessTest, ResidentMemoryIsTheChildsWhileItRuns)
{
    FChildProcess Unstarted;
    EXPECT_EQ(Unstarted.GetResidentKiB(), 0);

    // The same shell, once with 32 MiB more held in a variable.
    FChildProcess Small;
    FChildProcess Large;
    ASSERT_TRUE(Small.Start("sh", {"-c", "echo ready; sleep 30"})) << Small.GetError();
    // 33554432 bytes are 32 MiB. The zeros are turned into letters because a shell variable cannot
    // hold zero bytes. "ready" is printed after the assignment, so the memory is already held when
    // it is measured.
    ASSERT_TRUE(Large.Start("sh", {"-c", "Held=$(head -c 33554432 /dev/zero | tr '\\0' a); echo ready; sleep 30"})) << Large.GetError();
    ASSERT_TRUE(Small.WaitForLine("ready", 10.0));
    ASSERT_TRUE(Large.WaitForLine("ready", 30.0)) << Large.GetErrorOutput();
    EXPECT_GT(Small.GetResidentKiB(), 0);
    // Asks for 30 MiB of the 32, leaving room for differences between the two shells.
    EXPECT_GT(Large.GetResidentKiB(), Small.GetResidentKiB() + 30 * 1024);

    Large.Kill();
    ASSERT_EQ(Large.Wait(10.0), 128 + SIGKILL);
    EXPECT_EQ(Large.GetResidentKiB(), 0) << "ended";
}

TEST(ChildProcessTest, KillReachesWhatTheChildStartedAndTheHelperEndsItsChild)
{
    pid_t Grandchild = -1;
    pid_t Left = -1;
    {
        FChildProcess Child;
        // The shell prints the process id of its background sleep and then waits, so both are
        // alive when the kill comes.
        ASSERT_TRUE(Child.Start("sh", {"-c", "sleep 30 & echo $!; wait"})) << Child.GetError();
        const std::optional<std::string> Line = Child.WaitForLine("", 10.0);
        ASSERT_TRUE(Line);
        Grandchild = static_cast<pid_t>(std::stoi(*Line));
        Child.Kill();
        EXPECT_EQ(Child.Wait(10.0), 128 + SIGKILL);

        FChildProcess Forgotten;
        ASSERT_TRUE(Forgotten.Start("sleep", {"30"})) << Forgotten.GetError();
        Left = Forgotten.GetPid();
    }
    // The grandchild is not the helper's to collect, so its end is polled for. The forgotten child
    // is checked once, without waiting: the destructor must have ended it before returning.
    EXPECT_TRUE(EndsWithin(Grandchild, 10.0)) << "the child's own child ends with it";
    EXPECT_TRUE(HasEnded(Left)) << "a helper going away ends its child";
}
