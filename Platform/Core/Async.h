#pragma once
// Asynchronous work and the game thread's task queue.
//
//   TFuture<int> Count = Async(EAsyncExecution::ThreadPool, [] { return CountFiles(); });
//   AsyncTask(ENamedThreads::GameThread, [] { ShowResult(); });
//
// The game thread is the thread that initialised the core (the one that ran
// static initialisation, main's thread) unless FTaskGraph::AttachGameThread
// names another. Work queued for it never runs inside AsyncTask or Async,
// only when the engine loop (or a test) calls
// FTaskGraph::ProcessGameThreadTasks(). FlushAsyncTasks() lets a test wait
// until the thread pool and the game thread's queue are both settled.
// Other named threads and executions run on the global thread pool.
// Functions must not throw.

#include "Core/Logging.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

enum class EAsyncExecution
{
    TaskGraph,
    TaskGraphMainThread,
    ThreadPool,
};

namespace ENamedThreads
{
    enum Type
    {
        AnyThread,
        GameThread,
        AnyBackgroundThreadNormalTask,
        AnyHiPriThreadNormalTask,
        AnyNormalThreadNormalTask,
    };
}

bool IsInGameThread();

class FTaskGraph
{
public:
    // The calling thread becomes the game thread.
    static void AttachGameThread();
    static void QueueGameThreadTask(std::function<void()> Task);
    // Runs, in order, the game-thread tasks queued before the call (tasks they
    // queue wait for the next call); returns how many ran. Game thread only.
    static int ProcessGameThreadTasks();
};

void AsyncTask(ENamedThreads::Type Thread, std::function<void()> Task);

// Waits for the thread pool to be idle and runs the queued game-thread tasks,
// again and again until neither has anything left. Game thread only.
void FlushAsyncTasks();

// The result of asynchronous work; copies share it.
template <class T>
class TFuture
{
public:
    TFuture() = default;
    explicit TFuture(std::shared_future<T> InFuture) : Future(std::move(InFuture)) {}

    bool IsValid() const { return Future.valid(); }
    bool IsReady() const { return IsValid() && Future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void Wait() const
    {
        if (IsValid()) Future.wait();
    }
    // Whether the result arrived within the timeout (capped at a day).
    bool WaitFor(double Seconds) const
    {
        const double Capped = Seconds > 0.0 ? (Seconds < 86400.0 ? Seconds : 86400.0) : 0.0;
        const auto Timeout = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(Capped));
        return IsValid() && Future.wait_for(Timeout) == std::future_status::ready;
    }
    // Waits for the result; the future must be valid.
    decltype(auto) Get() const
    {
        if (!IsValid()) UE_LOG(LogCore, Fatal, "TFuture::Get on a future without a result");
        return Future.get();
    }
    void Reset() { Future = {}; }

private:
    std::shared_future<T> Future;
};

namespace AsyncPrivate
{
    void Dispatch(EAsyncExecution Execution, std::function<void()> Work);
}

template <class F>
auto Async(EAsyncExecution Execution, F&& Function) -> TFuture<std::invoke_result_t<std::decay_t<F>&>>
{
    using R = std::invoke_result_t<std::decay_t<F>&>;
    auto Task = std::make_shared<std::packaged_task<R()>>(std::forward<F>(Function));
    TFuture<R> Future(Task->get_future().share());
    AsyncPrivate::Dispatch(Execution, [Task] { (*Task)(); });
    return Future;
}
