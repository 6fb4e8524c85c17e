#pragma once
// FChildProcess: a program a test starts, whose output it reads as it
// comes, whose memory it measures and which it signals or waits for.
//
//   FChildProcess Child({STRAVIK_PROGRAM, "--seconds", "2"}, {"DISPLAY=:5"});
//   ASSERT_TRUE(Child.WaitForOutput("Window", 30.0)) << Child.Err();
//   Child.Signal(SIGTERM);
//   EXPECT_EQ(Child.WaitForExit(10.0), 0);
//
// The environment is the test's with the given NAME=VALUE entries set over
// it; an entry NAME alone removes the variable. The program is looked up on PATH when it names no folder. A child
// still running at destruction is killed. An exit status is the exit code,
// or 128 + the signal that ended it; nothing when the wait timed out.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FChildProcess
{
public:
    FChildProcess(const std::vector<std::string>& Arguments, const std::vector<std::string>& Environment = {});
    ~FChildProcess();
    FChildProcess(const FChildProcess&) = delete;
    FChildProcess& operator=(const FChildProcess&) = delete;

    bool Started() const { return Pid > 0; }
    // Reads until Done() holds (or Text has appeared on standard output or
    // error); false when the time ran out or the child's output ended first.
    bool WaitUntil(const std::function<bool()>& Done, double TimeoutSeconds);
    bool WaitForOutput(std::string_view Text, double TimeoutSeconds);
    // Reads until the child ends.
    std::optional<int> WaitForExit(double TimeoutSeconds);
    void Signal(int Signal) const;
    pid_t GetPid() const { return Pid; }
    // Resident memory in KiB (VmRSS); 0 once the child has ended.
    int64_t ResidentKiB() const;

    const std::string& Out() const { return OutText; }
    const std::string& Err() const { return ErrText; }

private:
    enum class ERead
    {
        Data,
        Nothing,
        Closed,
    };
    // Reads what is there, waiting up to Seconds for something.
    ERead Read(double Seconds);
    bool Reap(bool bBlock);

    pid_t Pid = -1;
    int OutPipe = -1;
    int ErrPipe = -1;
    std::optional<int> Status;
    std::string OutText;
    std::string ErrText;
};
