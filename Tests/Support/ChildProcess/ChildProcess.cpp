/*
 * Runs a child through posix_spawnp and collects its two outputs on a reader thread. The reader
 * appends to the texts under Mutex and signals Changed; the line waits and Wait sleep on that
 * signal, and bOutputsEnded tells them that no more will come. Pid and ExitCode are outside the
 * lock, so the calls that start, signal and reap belong to one thread. Reap is the one place that
 * sets ExitCode, and IsRunning, Kill, Wait and the destructor all go through it.
 */
#include "ChildProcess/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
    using FClock = std::chrono::steady_clock;

    // Zero, a negative number or NaN means now, so a wait looks once and returns.
    FClock::time_point Deadline(double Seconds)
    {
        return FClock::now() + std::chrono::duration_cast<FClock::duration>(std::chrono::duration<double>(Seconds > 0.0 ? Seconds : 0.0));
    }

    // Leaves -1 behind, so closing twice is harmless and cannot hit a number that was reused
    // since.
    void CloseFd(int& Fd)
    {
        if (Fd >= 0) close(Fd);
        Fd = -1;
    }

    // Without a '=' find gives npos and substr takes it all, so "LANG=C" and "LANG" both give
    // "LANG".
    std::string NameOf(std::string_view Entry)
    {
        return std::string(Entry.substr(0, Entry.find('=')));
    }

    // This process's environment with Overrides laid over it: "NAME=value"
    // sets NAME, "NAME" alone leaves it out.
    std::vector<std::string> MergeEnvironment(const std::vector<std::string>& Overrides)
    {
        std::vector<std::string> Merged;
        for (char** Entry = environ; Entry && *Entry; ++Entry)
        {
            const std::string Name = NameOf(*Entry);
            bool bOverridden = false;
            // Names are compared, not entries, so either form drops the inherited variable. With
            // "LANG" alone the loop below adds nothing back, and the variable is gone.
            for (const std::string& Override : Overrides) bOverridden |= NameOf(Override) == Name;
            if (!bOverridden) Merged.emplace_back(*Entry);
        }
        for (const std::string& Override : Overrides)
        {
            if (Override.find('=') != std::string::npos) Merged.push_back(Override);
        }
        return Merged;
    }

    // The array points into Strings, which must live on unchanged while it is in use; the closing
    // null is how the spawn call finds its end.
    std::vector<char*> PointersTo(std::vector<std::string>& Strings)
    {
        std::vector<char*> Pointers;
        for (std::string& String : Strings) Pointers.push_back(String.data());
        Pointers.push_back(nullptr);
        return Pointers;
    }
}

FChildProcess::~FChildProcess()
{
    // A child that still runs is killed with its group and then reaped, or it would stay behind as
    // a zombie.
    if (Pid > 0 && !ExitCode)
    {
        Kill(SIGKILL);
        while (!Reap()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // When the child had ended by itself nothing was killed, and a process it started may still
    // hold the pipes open. The reader would then never see their end, so this byte wakes it.
    if (StopPipe[1] >= 0)
    {
        const char Stop = 0;
        [[maybe_unused]] const ssize_t Written = write(StopPipe[1], &Stop, 1);
    }
    // The reader polls these descriptors until it returns, so the join comes before they are
    // closed.
    if (Reader.joinable()) Reader.join();
    CloseFd(OutputPipe);
    CloseFd(ErrorPipe);
    CloseFd(StopPipe[0]);
    CloseFd(StopPipe[1]);
}

bool FChildProcess::Start(const std::string& Program, const std::vector<std::string>& Arguments, const std::vector<std::string>& Environment)
{
    if (Pid > 0)
    {
        Error = "a child was started already";
        return false;
    }
    int Out[2] = {-1, -1}, Err[2] = {-1, -1};
    // O_CLOEXEC keeps these ends out of other children; one that inherited a write end would hold
    // this output open after its owner ended. The copies made by dup2 for the child do not carry
    // the flag.
    if (pipe2(Out, O_CLOEXEC) != 0 || pipe2(Err, O_CLOEXEC) != 0 || pipe2(StopPipe, O_CLOEXEC) != 0)
    {
        Error = std::string("no pipe for the child: ") + std::strerror(errno);
        for (int* Fd : {&Out[0], &Out[1], &Err[0], &Err[1], &StopPipe[0], &StopPipe[1]}) CloseFd(*Fd);
        return false;
    }

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&Actions, Out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&Actions, Err[1], STDERR_FILENO);
    // Its own process group, with no signal blocked or ignored that the test's process had.
    posix_spawnattr_t Attributes;
    posix_spawnattr_init(&Attributes);
    sigset_t None, All;
    sigemptyset(&None);
    sigfillset(&All);
    posix_spawnattr_setsigmask(&Attributes, &None);
    posix_spawnattr_setsigdefault(&Attributes, &All);
    posix_spawnattr_setpgroup(&Attributes, 0);
    posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> Argv{Program};
    Argv.insert(Argv.end(), Arguments.begin(), Arguments.end());
    std::vector<std::string> Envp = MergeEnvironment(Environment);
    // The pointer arrays are temporaries that live to the end of this statement, which covers the
    // call.
    const int SpawnError = posix_spawnp(&Pid, Program.c_str(), &Actions, &Attributes, PointersTo(Argv).data(), PointersTo(Envp).data());
    posix_spawn_file_actions_destroy(&Actions);
    posix_spawnattr_destroy(&Attributes);
    // While this process held a write end, the reader would never see the end of the output.
    close(Out[1]);
    close(Err[1]);
    OutputPipe = Out[0];
    ErrorPipe = Err[0];
    if (SpawnError != 0)
    {
        // After a failed spawn Pid may hold anything, and the other methods take a negative one to
        // mean that no child exists.
        Pid = -1;
        Error = Program + ": " + std::strerror(SpawnError);
        CloseFd(OutputPipe);
        CloseFd(ErrorPipe);
        return false;
    }
    // Started last, since the reader takes the descriptors without the lock.
    Reader = std::thread([this] { ReadOutputs(); });
    return true;
}

void FChildProcess::ReadOutputs()
{
    pollfd Fds[3] = {{OutputPipe, POLLIN, 0}, {ErrorPipe, POLLIN, 0}, {StopPipe[0], POLLIN, 0}};
    std::string* Into[2] = {&Output.Text, &ErrorOutput.Text};
    int Open = 2;
    char Buffer[4096];
    while (Open > 0)
    {
        // There is no timeout: the outputs or the stop pipe must wake it.
        if (poll(Fds, 3, -1) < 0)
        {
            if (errno == EINTR) continue;
            break;
        }
        if (Fds[2].revents) break;
        for (int I = 0; I < 2; ++I)
        {
            // Any event leads to a read, a hang-up too: what is left in the pipe comes first, and
            // only then the 0 that marks the end.
            if (Fds[I].fd < 0 || !Fds[I].revents) continue;
            const ssize_t Read = read(Fds[I].fd, Buffer, sizeof(Buffer));
            if (Read < 0 && errno == EINTR) continue;
            const std::lock_guard Lock(Mutex);
            if (Read > 0) Into[I]->append(Buffer, static_cast<size_t>(Read));
            else
            {
                // poll skips negative descriptors: this output has ended.
                Fds[I].fd = -1;
                --Open;
            }
            Changed.notify_all();
        }
    }
    // Every way out of the loop passes here, so no wait is left sleeping for a reader that is
    // gone.
    const std::lock_guard Lock(Mutex);
    bOutputsEnded = true;
    Changed.notify_all();
}

std::optional<std::string> FChildProcess::WaitForLine(std::string_view Text, double TimeoutSeconds)
{
    return WaitForLineIn(Output, Text, TimeoutSeconds);
}

std::optional<std::string> FChildProcess::WaitForErrorLine(std::string_view Text, double TimeoutSeconds)
{
    return WaitForLineIn(ErrorOutput, Text, TimeoutSeconds);
}

// Lines that do not match are passed over for good: with "a", "b" and "c" read, a wait for "b"
// leaves the cursor at "c", and a later wait for "a" does not find it.
std::optional<std::string> FChildProcess::WaitForLineIn(FOutput& From, std::string_view Text, double TimeoutSeconds)
{
    const FClock::time_point Until = Deadline(TimeoutSeconds);
    std::unique_lock Lock(Mutex);
    const std::string& Read = From.Text;
    size_t& Cursor = From.LineCursor;
    for (;;)
    {
        // At the end, an unfinished last line is whole too.
        for (size_t End; (End = Read.find('\n', Cursor)) != std::string::npos || (bOutputsEnded && Cursor < Read.size());)
        {
            if (End == std::string::npos) End = Read.size();
            const std::string Line = Read.substr(Cursor, End - Cursor);
            // An unfinished last line has no newline to step over: with 5 characters in all, End
            // is 5 and the cursor stays at 5, not 6.
            Cursor = std::min(End + 1, Read.size());
            if (Line.find(Text) != std::string::npos) return Line;
        }
        // Tested after the scan, so lines that came just before the end are still found. Without a
        // child no reader would ever set the flag.
        if (bOutputsEnded || Pid < 0) return std::nullopt;
        // The wait lets go of Mutex, so the reader can append; each wake-up scans again from the
        // cursor.
        if (Changed.wait_until(Lock, Until) == std::cv_status::timeout && FClock::now() >= Until) return std::nullopt;
    }
}

std::string FChildProcess::GetOutput() const
{
    const std::lock_guard Lock(Mutex);
    return Output.Text;
}

std::string FChildProcess::GetErrorOutput() const
{
    const std::lock_guard Lock(Mutex);
    return ErrorOutput.Text;
}

int64_t FChildProcess::GetResidentKiB() const
{
    if (Pid < 0 || ExitCode) return 0;
    // An ended child that is not reaped yet has no VmRSS line.
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    for (std::string Line; std::getline(Status, Line);)
    {
        // stoll skips the blanks and stops at the unit: "VmRSS:  5120 kB" gives 5120.
        if (Line.rfind("VmRSS:", 0) == 0) return std::stoll(Line.substr(6));
    }
    return 0;
}

bool FChildProcess::Reap()
{
    // waitpid reports an ended child once, so the code is kept and later calls answer from it.
    if (ExitCode) return true;
    if (Pid < 0) return false;
    int Status = 0;
    const pid_t Result = waitpid(Pid, &Status, WNOHANG);
    if (Result != Pid) return false;
    // A child ended by SIGTERM (15) gives 143.
    ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
    return true;
}

bool FChildProcess::IsRunning()
{
    return Pid > 0 && !Reap();
}

void FChildProcess::Kill(int Signal)
{
    // The negative number addresses the group, whose id is the child's Pid. The test comes first
    // because the system may give a reaped Pid to another process.
    if (IsRunning()) kill(-Pid, Signal);
}

std::optional<int> FChildProcess::Wait(double TimeoutSeconds)
{
    const FClock::time_point Until = Deadline(TimeoutSeconds);
    while (!Reap())
    {
        if (Pid < 0 || FClock::now() >= Until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Its last words may still be in the pipes (and what it started may keep them open).
    std::unique_lock Lock(Mutex);
    // Uses what is left of the same timeout. If the outputs are still open by then, the exit code
    // is returned all the same.
    Changed.wait_until(Lock, Until, [this] { return bOutputsEnded; });
    return ExitCode;
}
