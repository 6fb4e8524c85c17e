/*
 * Hands closures from other threads to the one thread that holds the GL context, through a queue
 * guarded by one mutex. Queueing raises GEnqueued and finishing raises GCompleted, so a fence only
 * has to remember the first counter and wait for the second to reach it. One condition variable
 * announces new work, finished work and the stop request. While no thread runs, commands bypass
 * both the queue and the counters.
 */
#include "Render/RenderingThread.h"

#include "Core/Logging.h"
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHICommandList.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

DEFINE_LOG_CATEGORY_STATIC(LogRenderingThread, Log, All);

namespace
{
    struct FQueuedCommand
    {
        const char* Name;
        FRenderCommandFunction Function;
    };

    std::mutex GQueueMutex;
    std::condition_variable GQueueChanged;
    std::deque<FQueuedCommand> GQueue;
    uint64_t GEnqueued = 0;
    uint64_t GCompleted = 0;
    bool GStopRequested = false;
    std::thread GThread;
    bool GThreadRunning = false;
    // Read without the lock by every GL call's thread check.
    std::atomic<std::thread::id> GRenderThreadId;
    thread_local const char* GCurrentCommand = "";

    void RunCommand(const char* Name, const FRenderCommandFunction& Function)
    {
        // A command may enqueue another, which then runs nested inside it; the outer name has to
        // return afterwards.
        const char* Previous = GCurrentCommand;
        GCurrentCommand = Name;
        Function(FRHICommandListImmediate::Get());
        GCurrentCommand = Previous;
    }

    void ThreadMain()
    {
        if (IGLContext* Context = FRHI::GetContext()) Context->MakeCurrent();
        std::unique_lock Lock(GQueueMutex);
        for (;;)
        {
            GQueueChanged.wait(Lock, [] { return !GQueue.empty() || GStopRequested; });
            // Empty here means a stop was requested. Since the queue is tested rather than the
            // flag, commands queued before the stop still run.
            if (GQueue.empty()) break;
            FQueuedCommand Command = std::move(GQueue.front());
            GQueue.pop_front();
            // The mutex is not recursive, and the command may itself enqueue or ask for a fence.
            Lock.unlock();
            RunCommand(Command.Name, Command.Function);
            Lock.lock();
            // Counted after the function has returned, so a fence with Target 3 completes only
            // when the third command is done.
            ++GCompleted;
            GQueueChanged.notify_all();
        }
        if (IGLContext* Context = FRHI::GetContext()) Context->ReleaseCurrent();
    }
}

void RenderingThreadPrivate::AdoptCurrentThread()
{
    GRenderThreadId = std::this_thread::get_id();
}

void EnqueueRenderCommand(const char* Name, FRenderCommandFunction Command)
{
    if (!Command) return;
    {
        std::lock_guard Lock(GQueueMutex);
        if (GThreadRunning && std::this_thread::get_id() != GRenderThreadId)
        {
            GQueue.push_back({Name, std::move(Command)});
            ++GEnqueued;
            GQueueChanged.notify_all();
            return;
        }
    }
    // Runs outside the lock for the same reason as in ThreadMain.
    RunCommand(Name, Command);
}

void FlushRenderingCommands()
{
    FRenderCommandFence Fence;
    Fence.BeginFence();
    Fence.Wait();
}

void FRenderCommandFence::BeginFence()
{
    std::lock_guard Lock(GQueueMutex);
    Target = GEnqueued;
}

bool FRenderCommandFence::IsFenceComplete() const
{
    std::lock_guard Lock(GQueueMutex);
    return GCompleted >= Target;
}

void FRenderCommandFence::Wait() const
{
    std::unique_lock Lock(GQueueMutex);
    if (!GThreadRunning || std::this_thread::get_id() == GRenderThreadId) return;
    GQueueChanged.wait(Lock, [this] { return GCompleted >= Target; });
}

bool StartRenderingThread()
{
    std::lock_guard Lock(GQueueMutex);
    if (GThreadRunning || !FRHI::IsInitialized()) return false;
    // A GL context is current on one thread at a time, so the caller must let go before ThreadMain
    // takes it.
    FRHI::GetContext()->ReleaseCurrent();
    GStopRequested = false;
    GThreadRunning = true;
    GThread = std::thread(ThreadMain);
    // ThreadMain needs the mutex held here before its first command, so the id is set before any
    // queued command runs.
    GRenderThreadId = GThread.get_id();
    UE_LOG(LogRenderingThread, Log, "Rendering thread started");
    return true;
}

void StopRenderingThread()
{
    {
        std::lock_guard Lock(GQueueMutex);
        if (!GThreadRunning) return;
        if (std::this_thread::get_id() == GRenderThreadId)
        {
            UE_LOG(LogRenderingThread, Error, "The rendering thread cannot stop itself");
            return;
        }
        GStopRequested = true;
        GQueueChanged.notify_all();
    }
    // Joined without the lock, which the thread needs to drain the queue and leave its loop.
    GThread.join();
    {
        std::lock_guard Lock(GQueueMutex);
        GThreadRunning = false;
        GStopRequested = false;
        GRenderThreadId = std::this_thread::get_id();
    }
    if (IGLContext* Context = FRHI::GetContext()) Context->MakeCurrent();
}

bool IsRenderingThreadRunning()
{
    std::lock_guard Lock(GQueueMutex);
    return GThreadRunning;
}

bool IsInRenderingThread()
{
    return std::this_thread::get_id() == GRenderThreadId.load();
}

const char* GetCurrentRenderCommandName()
{
    return GCurrentCommand;
}
