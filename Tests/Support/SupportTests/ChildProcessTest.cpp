// The child-process helper: environment, lines waited for in order, both
// outputs, exit codes and signals, a chatty child, and the process group.

#include "ChildProcess/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace
{
    // The child Pid is gone or a zombie of someone else's (its /proc state).
    bool HasEnded(pid_t Pid)
    {
        std::ifstream Stat("/proc/" + std::to_string(Pid) + "/stat");
        std::string Line;
        if (!std::getline(Stat, Line)) return true;
        const size_t Close = Line.rfind(')');
        return Close != std::string::npos && Close + 2 < Line.size() && Line[Close + 2] == 'Z';
    }

    bool EndsWithin(pid_t Pid, double Seconds)
    {
        const auto Until = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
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
    ASSERT_TRUE(Child.Start("sh", {"-c", "echo \"ready $STRAVIK_SALUDO\"; echo ready again; echo; echo tail; exec sleep 30"},
                            {"STRAVIK_SALUDO=hola"}))
        << Child.GetError();
    EXPECT_GT(Child.GetPid(), 0);
    EXPECT_EQ(Child.WaitForLine("ready", 10.0), "ready hola");
    EXPECT_EQ(Child.WaitForLine("ready", 10.0), "ready again") << "a line is returned once";
    EXPECT_EQ(Child.WaitForLine("tail", 10.0), "tail");
    EXPECT_EQ(Child.WaitForLine("ready", 0.05), std::nullopt) << "nothing more comes";
    EXPECT_TRUE(Child.IsRunning());
    EXPECT_EQ(Child.Wait(0.0), std::nullopt) << "still running";
    Child.Kill(SIGTERM);
    EXPECT_EQ(Child.Wait(10.0), 128 + SIGTERM);
    EXPECT_FALSE(Child.IsRunning());
    EXPECT_EQ(Child.GetOutput(), "ready hola\nready again\n\ntail\n");
    EXPECT_FALSE(Child.Start("sh")) << "one child per helper";
}

TEST(ChildProcessTest, ExitCodesAndBothOutputsAreKept)
{
    FChildProcess Child;
    ASSERT_TRUE(Child.Start("sh", {"-c", "echo out; echo oops >&2; printf 'last words'; exit 3"})) << Child.GetError();
    EXPECT_EQ(Child.Wait(10.0), 3);
    EXPECT_EQ(Child.GetErrorOutput(), "oops\n");
    EXPECT_EQ(Child.WaitForLine("last", 10.0), "last words") << "the unfinished last line counts";
    EXPECT_EQ(Child.WaitForLine("out", 10.0), std::nullopt) << "ended: no waiting for what cannot come";

    FChildProcess Missing;
    EXPECT_FALSE(Missing.Start("/no/such/program"));
    EXPECT_NE(Missing.GetError().find("/no/such/program"), std::string::npos) << Missing.GetError();
    EXPECT_EQ(Missing.WaitForLine("x", 0.0), std::nullopt);
    EXPECT_EQ(Missing.Wait(0.0), std::nullopt);
}

TEST(ChildProcessTest, AChattyChildIsReadWhileNobodyWaits)
{
    // Far more than a pipe holds, written while the test sleeps.
    FChildProcess Child;
    ASSERT_TRUE(Child.Start("sh", {"-c", "yes line | head -n 50000; echo done"})) << Child.GetError();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Child.Wait(30.0), 0);
    EXPECT_EQ(Child.GetOutput().size(), 50000u * 5u + 5u);
    EXPECT_EQ(Child.WaitForLine("done", 1.0), "done");
}

TEST(ChildProcessTest, KillReachesWhatTheChildStartedAndTheHelperEndsItsChild)
{
    pid_t Grandchild = -1;
    pid_t Left = -1;
    {
        FChildProcess Child;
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
    EXPECT_TRUE(EndsWithin(Grandchild, 10.0)) << "the child's own child ends with it";
    EXPECT_TRUE(HasEnded(Left)) << "a helper going away ends its child";
}
