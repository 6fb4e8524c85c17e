#pragma once
// FChildProcess: another program that a test runs beside itself (a sender
// in one process, a receiver in the test, the program as a user runs it):
// started with its arguments and environment, its output and error output
// read as they come and waited for line by line, its memory measured,
// signalled, and its exit code read.
//
//   FChildProcess Sender;
//   ASSERT_TRUE(Sender.Start(ProgramPath, {"--headless", "--seconds", "30"}, {"STRAVIK_CANAL=Prueba"})) << Sender.GetError();
//   ASSERT_TRUE(Sender.WaitForLine("Sending", 10.0)) << Sender.GetOutput();
//   Sender.Kill(SIGTERM);
//   EXPECT_EQ(Sender.Wait(5.0), 0);
//
// The child reads /dev/null and runs in a process group of its own, so Kill
// reaches what it started too (xvfb-run and the program under it). A thread
// reads its standard output and error all the time, so a chatty child never
// stops on a full pipe. Every wait has a timeout. The destructor kills
// (SIGKILL) and reaps a child that still runs.

#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>
#include <vector>

class FChildProcess
{
public:
    FChildProcess() = default;
    ~FChildProcess();
    FChildProcess(const FChildProcess&) = delete;
    FChildProcess& operator=(const FChildProcess&) = delete;

    // Program is a path, or a name looked up in PATH. Environment holds
    // entries laid over this process's environment: "NAME=value" sets the
    // variable, "NAME" alone removes it. False (the reason in GetError) when
    // it cannot start, or when this one was started.
    bool Start(const std::string& Program, const std::vector<std::string>& Arguments = {},
               const std::vector<std::string>& Environment = {});
    const std::string& GetError() const { return Error; }
    pid_t GetPid() const { return Pid; }
    bool IsRunning();

    // The next whole line of standard output (after the one last returned)
    // that contains Text, without its newline; nothing when TimeoutSeconds
    // pass or the output ends first.
    std::optional<std::string> WaitForLine(std::string_view Text, double TimeoutSeconds);
    // The same on standard error, which keeps its own place.
    std::optional<std::string> WaitForErrorLine(std::string_view Text, double TimeoutSeconds);
    // Everything read so far.
    std::string GetOutput() const;
    std::string GetErrorOutput() const;
    // Its resident memory in KiB (VmRSS); 0 when it is not running.
    int64_t GetResidentKiB() const;

    // Sends Signal to the child's process group; nothing once it has ended.
    void Kill(int Signal = SIGKILL);
    // Its exit code (128 + N when signal N ended it) once it has ended,
    // waiting up to TimeoutSeconds, and within them for its output to be read
    // to the end; nothing while it still runs.
    std::optional<int> Wait(double TimeoutSeconds);

private:
    // One of the child's outputs: what was read, and where the next wait for
    // a line starts looking.
    struct FOutput
    {
        std::string Text;
        size_t LineCursor = 0;
    };

    void ReadOutputs();
    std::optional<std::string> WaitForLineIn(FOutput& From, std::string_view Text, double TimeoutSeconds);
    // Reaps the child if it has ended; true when it has.
    bool Reap();

    pid_t Pid = -1;
    std::optional<int> ExitCode;
    std::string Error;

    mutable std::mutex Mutex;
    std::condition_variable Changed;
    FOutput Output;
    FOutput ErrorOutput;
    bool bOutputsEnded = false;
    int OutputPipe = -1;
    int ErrorPipe = -1;
    // Written to stop the reader before the outputs end.
    int StopPipe[2] = {-1, -1};
    std::thread Reader;
};
