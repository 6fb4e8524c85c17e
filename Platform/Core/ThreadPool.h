#pragma once
// FQueuedThreadPool: worker threads that run queued work in the order given.
//
//   GetGlobalThreadPool().AddQueuedWork([] { ... });
//
// The global pool starts on first use with one worker per hardware thread
// less one (at least 2). WaitUntilIdle blocks until the queue is empty and no
// work is running; from a worker of the same pool it refuses (it would wait
// for itself). Destroying a pool drops the work not yet started and joins
// the workers after their current work. Work must not throw.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class FQueuedThreadPool
{
public:
    explicit FQueuedThreadPool(int NumThreads);
    ~FQueuedThreadPool();
    FQueuedThreadPool(const FQueuedThreadPool&) = delete;
    FQueuedThreadPool& operator=(const FQueuedThreadPool&) = delete;

    void AddQueuedWork(std::function<void()> Work);
    int GetNumThreads() const { return static_cast<int>(Workers.size()); }

    bool IsIdle() const;
    // False when called from one of this pool's workers.
    bool WaitUntilIdle();
    // Whether the calling thread is one of this pool's workers.
    bool IsWorkerThread() const;

private:
    void Run();

    mutable std::mutex Mutex;
    std::condition_variable WorkReady;
    std::condition_variable Idle;
    std::deque<std::function<void()>> Queue;
    int Running = 0;
    bool bStopping = false;
    std::vector<std::thread> Workers;
};

FQueuedThreadPool& GetGlobalThreadPool();
