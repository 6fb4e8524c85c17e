/*
 * Starts other programs in two ways: Launch detaches one and returns once it is running, while Run
 * waits for it to end and collects its standard output. Both resolve the name through FindProgram
 * and take the program's name as the first argument. A hook, when set, replaces Launch entirely
 * but has no effect on Run.
 */
#include "System/ProcessLauncher.h"

#include "Core/Logging.h"
#include "Core/StringUtil.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
    std::mutex HookMutex;
    FProcessLauncher::FLaunchHook LaunchHook;

    bool IsExecutableFile(const std::string& Path)
    {
        struct stat Info;
        // Folders usually have the execute bit as well, so access alone would accept them; the
        // regular-file test rules them out.
        return stat(Path.c_str(), &Info) == 0 && S_ISREG(Info.st_mode) && access(Path.c_str(), X_OK) == 0;
    }

    // The argument vector as exec wants it; the strings must outlive it.
    std::vector<char*> MakeArgv(const std::vector<std::string>& Arguments)
    {
        std::vector<char*> Argv;
        for (const std::string& Argument : Arguments) Argv.push_back(const_cast<char*>(Argument.c_str()));
        Argv.push_back(nullptr);
        return Argv;
    }

    // Reaps the child and gives its exit code, or nothing if it was ended by a signal or could not
    // be waited for. A wait interrupted by a signal is retried.
    std::optional<int> WaitFor(pid_t Child)
    {
        int Status = 0;
        while (waitpid(Child, &Status, 0) < 0)
        {
            if (errno != EINTR) return std::nullopt;
        }
        if (!WIFEXITED(Status)) return std::nullopt;
        return WEXITSTATUS(Status);
    }
}

std::string FProcessLauncher::FindProgram(std::string_view Name)
{
    if (Name.empty()) return {};
    // A name with a slash is taken as a path and not looked up in PATH.
    if (Name.find('/') != std::string_view::npos)
    {
        const std::string Path(Name);
        return IsExecutableFile(Path) ? Path : std::string();
    }
    const char* Search = std::getenv("PATH");
    for (const std::string& Folder : StringUtil::Split(Search ? Search : "/usr/local/bin:/usr/bin:/bin", ":", true))
    {
        // Relative entries are skipped, so the result does not depend on the current directory.
        // front() is valid because the split drops empty parts.
        if (Folder.front() != '/') continue;
        const std::string Candidate = Folder + "/" + std::string(Name);
        if (IsExecutableFile(Candidate)) return Candidate;
    }
    return {};
}

void FProcessLauncher::SetLaunchHook(FLaunchHook Hook)
{
    const std::lock_guard Lock(HookMutex);
    LaunchHook = std::move(Hook);
}

bool FProcessLauncher::Launch(const std::vector<std::string>& Arguments)
{
    FLaunchHook Hook;
    {
        const std::lock_guard Lock(HookMutex);
        // Copied so that the hook runs without the lock; one that calls SetLaunchHook itself would
        // otherwise deadlock.
        Hook = LaunchHook;
    }
    if (Hook) return Hook(Arguments);
    if (Arguments.empty()) return false;
    const std::string Program = FindProgram(Arguments[0]);
    if (Program.empty())
    {
        UE_LOG(LogCore, Warning, "Cannot start %s: not installed", Arguments[0].c_str());
        return false;
    }
    // Built before the fork, since allocating memory in the child is not async-signal-safe.
    const std::vector<char*> Argv = MakeArgv(Arguments);
    const int DevNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    // The grandchild reports a failed exec through this pipe; a successful
    // exec closes it empty.
    int Report[2];
    if (DevNull < 0 || pipe2(Report, O_CLOEXEC) != 0)
    {
        if (DevNull >= 0) close(DevNull);
        return false;
    }

    // Only async-signal-safe calls between fork and exec.
    const pid_t Child = fork();
    if (Child == 0)
    {
        close(Report[0]);
        // The second fork lets the middle process exit at once, so the program is adopted by
        // another process and the caller never has to reap it.
        const pid_t Grandchild = fork();
        if (Grandchild == 0)
        {
            // A session of its own detaches the program from the caller's terminal.
            setsid();
            dup2(DevNull, STDIN_FILENO);
            // dup2 clears close-on-exec on the copy, so these descriptors survive the exec while
            // DevNull and the pipe do not. Standard error stays the caller's.
            dup2(DevNull, STDOUT_FILENO);
            execv(Program.c_str(), Argv.data());
            // Saved first, because later calls may overwrite errno.
            const int Error = errno;
            [[maybe_unused]] const ssize_t Written = write(Report[1], &Error, sizeof(Error));
            _exit(127);
        }
        _exit(Grandchild < 0 ? 1 : 0);
    }
    // Must be closed before the read below: while the parent holds a write end, the pipe never
    // reports its end and the read would block.
    close(Report[1]);
    close(DevNull);
    bool bStarted = Child > 0 && WaitFor(Child) == 0;
    if (bStarted)
    {
        int Error = 0;
        ssize_t Read;
        while ((Read = read(Report[0], &Error, sizeof(Error))) < 0 && errno == EINTR) {}
        // 0 bytes mean that exec closed the pipe and the program is running; a failed exec sends
        // an errno value instead.
        bStarted = Read == 0;
    }
    close(Report[0]);
    if (!bStarted) UE_LOG(LogCore, Warning, "Could not start %s", Arguments[0].c_str());
    return bStarted;
}

std::optional<int> FProcessLauncher::Run(const std::vector<std::string>& Arguments, std::string& Output, size_t MaxOutput)
{
    Output.clear();
    if (Arguments.empty()) return std::nullopt;
    const std::string Program = FindProgram(Arguments[0]);
    if (Program.empty()) return std::nullopt;

    int OutPipe[2];
    if (pipe2(OutPipe, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&Actions, OutPipe[1], STDOUT_FILENO);
    const std::vector<char*> Argv = MakeArgv(Arguments);
    pid_t Child = -1;
    const int SpawnError = posix_spawn(&Child, Program.c_str(), &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    // The parent's write end has to go, or the read loop would never see the end of the output.
    close(OutPipe[1]);
    if (SpawnError != 0)
    {
        close(OutPipe[0]);
        return std::nullopt;
    }

    // Read to the end even past the limit, so the child never blocks on a full pipe.
    char Buffer[4096];
    for (;;)
    {
        const ssize_t Read = read(OutPipe[0], Buffer, sizeof(Buffer));
        if (Read < 0 && errno == EINTR) continue;
        if (Read <= 0) break;
        // Output never grows past MaxOutput, so the subtraction cannot wrap. With a limit of 5000,
        // a first read of 4096 is kept whole, the next gives at most 904, and later ones add 0.
        const size_t Keep = std::min(static_cast<size_t>(Read), MaxOutput - Output.size());
        Output.append(Buffer, Keep);
    }
    close(OutPipe[0]);
    // Waits only after the output has ended; waiting first could hang on a child blocked by a full
    // pipe.
    return WaitFor(Child);
}
