/*
 * Runs queued functions on a fixed set of threads that all loop in Run. One mutex guards the
 * queue, the running count and the stop flag; WorkReady wakes workers and Idle wakes waiters. Work
 * leaves the queue and is counted as running under one lock, so the pool never looks idle between
 * the two.
 */
#include "Core/ThreadPool.h"

#include "Core/Logging.h"

#include <algorithm>

namespace
{
    // Set by each worker as Run starts. On a worker of another pool it holds that pool's address,
    // so IsWorkerThread is false there too.
    thread_local const FQueuedThreadPool* GWorkerOf = nullptr;
}

FQueuedThreadPool::FQueuedThreadPool(int NumThreads)
{
    // Zero or a negative number still gives one worker, so queued work can run.
    const int Count = std::max(1, NumThreads);
    Workers.reserve(static_cast<size_t>(Count));
    for (int Index = 0; Index < Count; ++Index) Workers.emplace_back([this] { Run(); });
}

FQueuedThreadPool::~FQueuedThreadPool()
{
    {
        std::lock_guard Lock(Mutex);
        bStopping = true;
        Queue.clear();
    }
    WorkReady.notify_all();
    Idle.notify_all();
    for (std::thread& Worker : Workers) Worker.join();
}

void FQueuedThreadPool::AddQueuedWork(std::function<void()> Work)
{
    if (!Work) return;
    {
        std::lock_guard Lock(Mutex);
        if (bStopping) return;
        Queue.push_back(std::move(Work));
    }
    WorkReady.notify_one();
}

bool FQueuedThreadPool::IsIdle() const
{
    std::lock_guard Lock(Mutex);
    return Queue.empty() && Running == 0;
}

bool FQueuedThreadPool::WaitUntilIdle()
{
    if (IsWorkerThread())
    {
        UE_LOG(LogCore, Error, "A thread-pool worker cannot wait for its own pool to be idle");
        return false;
    }
    std::unique_lock Lock(Mutex);
    Idle.wait(Lock, [this] { return (Queue.empty() || bStopping) && Running == 0; });
    return true;
}

bool FQueuedThreadPool::IsWorkerThread() const
{
    return GWorkerOf == this;
}

void FQueuedThreadPool::Run()
{
    GWorkerOf = this;
    std::unique_lock Lock(Mutex);
    for (;;)
    {
        WorkReady.wait(Lock, [this] { return bStopping || !Queue.empty(); });
        if (bStopping) return;
        std::function<void()> Work = std::move(Queue.front());
        Queue.pop_front();
        ++Running;
        Lock.unlock();
        // The lock is free here, so work may queue more work on this pool without deadlock.
        Work();
        // Released before counting down, so that idle means its captures are gone too.
        Work = nullptr;
        Lock.lock();
        if (--Running == 0 && Queue.empty()) Idle.notify_all();
    }
}

FQueuedThreadPool& GetGlobalThreadPool()
{
    static FQueuedThreadPool Pool(std::max(2, static_cast<int>(std::thread::hardware_concurrency()) - 1));
    return Pool;
}
