/*
 * Runs a program in a forked child and collects its standard output and standard error through two
 * pipes. The waiting methods all go through Read, which appends what has arrived to the two texts
 * and closes a pipe at its end, so output gathers only while a caller waits. Reap stores the exit
 * status once, and the destructor and Signal look at that status before they send anything. The
 * object is meant for one thread, as nothing guards the shared texts, pipes and status.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>

extern char** environ;

namespace
{
    double Now()
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    // The test's variables come first, without those an override names, then the overrides that
    // have a value. With PATH=/bin and DISPLAY=:0 inherited, the overrides DISPLAY=:5 and HOME
    // give PATH=/bin, DISPLAY=:5 and no HOME. NameOf works for a bare name too, since substr then
    // returns the whole entry.
    std::vector<std::string> MergedEnvironment(const std::vector<std::string>& Overrides)
    {
        std::vector<std::string> Merged;
        auto NameOf = [](const std::string& Entry) { return Entry.substr(0, Entry.find('=')); };
        for (char** Entry = environ; Entry && *Entry; ++Entry)
        {
            const std::string Existing = *Entry;
            bool bOverridden = false;
            for (const std::string& Override : Overrides) bOverridden = bOverridden || NameOf(Override) == NameOf(Existing);
            if (!bOverridden) Merged.push_back(Existing);
        }
        for (const std::string& Override : Overrides)
        {
            if (Override.find('=') != std::string::npos) Merged.push_back(Override);
        }
        return Merged;
    }

    // The pointers lead into the strings of Texts, which must stay alive and unchanged until exec.
    // The closing null is how exec finds the end of the list.
    std::vector<char*> Pointers(std::vector<std::string>& Texts)
    {
        std::vector<char*> List;
        for (std::string& Text : Texts) List.push_back(Text.data());
        List.push_back(nullptr);
        return List;
    }
}

// When the arguments are empty or a pipe or the fork fails, Pid stays at or below 0 and Started()
// is false. A program that cannot be executed still counts as started and ends with status 127.
FChildProcess::FChildProcess(const std::vector<std::string>& Arguments, const std::vector<std::string>& Environment)
{
    if (Arguments.empty()) return;
    int Out[2], Err[2];
    // Close-on-exec keeps these descriptors out of every program executed later. The copies dup2
    // makes on the child's standard streams do not carry the flag and survive the exec.
    if (pipe2(Out, O_CLOEXEC) != 0) return;
    if (pipe2(Err, O_CLOEXEC) != 0)
    {
        close(Out[0]);
        close(Out[1]);
        return;
    }
    // Made before the fork: the child may only call what is safe between fork and exec.
    std::vector<std::string> ArgumentTexts = Arguments;
    std::vector<std::string> EnvironmentTexts = MergedEnvironment(Environment);
    const std::vector<char*> Argv = Pointers(ArgumentTexts);
    const std::vector<char*> Envp = Pointers(EnvironmentTexts);
    Pid = fork();
    if (Pid == 0)
    {
        dup2(Out[1], STDOUT_FILENO);
        dup2(Err[1], STDERR_FILENO);
        execvpe(Argv[0], Argv.data(), Envp.data());
        // _exit skips the exit handlers and stream buffers the child copied from the test.
        _exit(127);
    }
    // The parent must give up its write ends, or the pipes would never report their end after the
    // child has gone.
    close(Out[1]);
    close(Err[1]);
    OutPipe = Out[0];
    ErrPipe = Err[0];
    if (Pid < 0)
    {
        close(OutPipe);
        close(ErrPipe);
        OutPipe = ErrPipe = -1;
    }
}

FChildProcess::~FChildProcess()
{
    if (Pid > 0 && !Status)
    {
        kill(Pid, SIGKILL);
        Reap(true);
    }
    if (OutPipe >= 0) close(OutPipe);
    if (ErrPipe >= 0) close(ErrPipe);
}

FChildProcess::ERead FChildProcess::Read(double Seconds)
{
    pollfd Fds[2] = {{OutPipe, POLLIN, 0}, {ErrPipe, POLLIN, 0}};
    if (OutPipe < 0 && ErrPipe < 0) return ERead::Closed;
    // poll skips the negative descriptor of a closed pipe. A failed or interrupted poll counts as
    // nothing to read, so callers simply try again until their time is up.
    if (poll(Fds, 2, static_cast<int>(Seconds * 1000.0)) <= 0) return ERead::Nothing;
    int* Pipes[2] = {&OutPipe, &ErrPipe};
    std::string* Texts[2] = {&OutText, &ErrText};
    for (int I = 0; I < 2; ++I)
    {
        if (*Pipes[I] < 0 || !(Fds[I].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char Buffer[4096];
        // At most 4096 bytes are taken from a pipe per call; the rest waits for the next one.
        // After a hang-up, read still delivers what is buffered before it returns 0.
        const ssize_t Got = read(*Pipes[I], Buffer, sizeof(Buffer));
        if (Got > 0)
        {
            Texts[I]->append(Buffer, static_cast<size_t>(Got));
        }
        else
        {
            close(*Pipes[I]);
            *Pipes[I] = -1;
        }
    }
    return OutPipe >= 0 || ErrPipe >= 0 ? ERead::Data : ERead::Closed;
}

// waitpid hands out a child's status only once, so it is kept and later calls answer from it.
bool FChildProcess::Reap(bool bBlock)
{
    if (Status) return true;
    int Raw = 0;
    if (Pid <= 0 || waitpid(Pid, &Raw, bBlock ? 0 : WNOHANG) != Pid) return false;
    // An exit with code 3 gives 3; an end by SIGTERM, signal 15, gives 143.
    Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : 128 + WTERMSIG(Raw);
    return true;
}

bool FChildProcess::WaitUntil(const std::function<bool()>& Done, double TimeoutSeconds)
{
    const double Due = Now() + TimeoutSeconds;
    for (;;)
    {
        // Done is checked before the time, so a timeout of 0 still tests once. Waiting in slices
        // of at most 50 ms lets a condition that does not depend on output be seen too.
        if (Done()) return true;
        const double Left = Due - Now();
        if (Left <= 0.0 || Read(Left < 0.05 ? Left : 0.05) == ERead::Closed) return false;
    }
}

bool FChildProcess::WaitForOutput(std::string_view Text, double TimeoutSeconds)
{
    // The whole text collected so far is searched, so output from before the call also counts.
    return WaitUntil([&] { return OutText.find(Text) != std::string::npos || ErrText.find(Text) != std::string::npos; }, TimeoutSeconds);
}

std::optional<int> FChildProcess::WaitForExit(double TimeoutSeconds)
{
    if (Pid <= 0) return std::nullopt;
    const double Due = Now() + TimeoutSeconds;
    // Output is read while waiting, because a child blocked on a full pipe would never end.
    while (!Reap(false))
    {
        const double Left = Due - Now();
        if (Left <= 0.0) return std::nullopt;
        // With both pipes closed there is nothing to wait on but the child itself.
        if (Read(Left < 0.05 ? Left : 0.05) == ERead::Closed) usleep(10000);
    }
    // The child has ended, but its last output may still lie in the pipes.
    while (Read(0.0) == ERead::Data)
    {
    }
    return Status;
}

void FChildProcess::Signal(int Signal) const
{
    // After the status is collected the system may give the number to another process, so no
    // signal is sent then.
    if (Pid > 0 && !Status) kill(Pid, Signal);
}

int64_t FChildProcess::ResidentKiB() const
{
    std::ifstream StatusFile("/proc/" + std::to_string(Pid) + "/status");
    std::string Line;
    while (std::getline(StatusFile, Line))
    {
        // A line such as "VmRSS:  5120 kB" gives 5120: stoll skips the leading blanks and stops at
        // the unit. An ended child has no such line.
        if (Line.rfind("VmRSS:", 0) == 0) return std::stoll(Line.substr(6));
    }
    return 0;
}
