/*
 * Routes work either to a mutex-guarded queue for the game thread or to the global thread pool.
 * AsyncTask and Dispatch make that choice; queued functions wait until ProcessGameThreadTasks runs
 * them on the thread whose id is recorded here. FlushAsyncTasks alternates between the two sides
 * until both are settled.
 */
#include "Core/Async.h"

#include "Core/ThreadPool.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
    std::atomic<std::thread::id>& GameThreadId()
    {
        // Takes the id of whichever thread calls first, which is why GGameThreadRecorded forces a
        // call during static initialisation.
        static std::atomic<std::thread::id> Id{std::this_thread::get_id()};
        return Id;
    }

    // Static initialisation runs on main's thread: that is the game thread.
    [[maybe_unused]] const bool GGameThreadRecorded = (GameThreadId(), true);

    struct FGameThreadQueue
    {
        std::mutex Mutex;
        std::vector<std::function<void()>> Tasks;
    };

    FGameThreadQueue& GameThreadQueue()
    {
        static FGameThreadQueue Queue;
        return Queue;
    }
}

bool IsInGameThread()
{
    return GameThreadId().load() == std::this_thread::get_id();
}

void FTaskGraph::AttachGameThread()
{
    GameThreadId() = std::this_thread::get_id();
}

void FTaskGraph::QueueGameThreadTask(std::function<void()> Task)
{
    // An empty std::function would throw when called, so it is dropped here.
    if (!Task) return;
    FGameThreadQueue& Queue = GameThreadQueue();
    std::lock_guard Lock(Queue.Mutex);
    Queue.Tasks.push_back(std::move(Task));
}

int FTaskGraph::ProcessGameThreadTasks()
{
    if (!IsInGameThread())
    {
        UE_LOG(LogCore, Error, "Game-thread tasks can only be processed on the game thread");
        return 0;
    }
    std::vector<std::function<void()>> Tasks;
    {
        // The queue is swapped out under the lock and run without it, so a task can queue another
        // without deadlocking on the mutex.
        FGameThreadQueue& Queue = GameThreadQueue();
        std::lock_guard Lock(Queue.Mutex);
        Tasks.swap(Queue.Tasks);
    }
    for (std::function<void()>& Task : Tasks) Task();
    return static_cast<int>(Tasks.size());
}

void AsyncTask(ENamedThreads::Type Thread, std::function<void()> Task)
{
    if (Thread == ENamedThreads::GameThread) FTaskGraph::QueueGameThreadTask(std::move(Task));
    else GetGlobalThreadPool().AddQueuedWork(std::move(Task));
}

void FlushAsyncTasks()
{
    if (!IsInGameThread())
    {
        UE_LOG(LogCore, Error, "FlushAsyncTasks can only run on the game thread");
        return;
    }
    FQueuedThreadPool& Pool = GetGlobalThreadPool();
    for (;;)
    {
        Pool.WaitUntilIdle();
        // Game-thread tasks may start pool work, and pool work may queue game-thread tasks, so one
        // quiet side is not enough to stop.
        if (FTaskGraph::ProcessGameThreadTasks() == 0 && Pool.IsIdle()) return;
    }
}

namespace AsyncPrivate
{
    void Dispatch(EAsyncExecution Execution, std::function<void()> Work)
    {
        if (Execution == EAsyncExecution::TaskGraphMainThread) FTaskGraph::QueueGameThreadTask(std::move(Work));
        else GetGlobalThreadPool().AddQueuedWork(std::move(Work));
    }
}
