/*
 * Numbers GPU submissions and keeps deferred work back while a pause is on. Submit and SubmitWork
 * draw from one counter, IsReleased compares a serial with the newest released one, and
 * RunReleased drains the work from the front. Step and Resume only move the limit, then have the
 * rendering thread drain.
 */
#include "Render/RHI/RHIGPUQueue.h"

#include "Render/RenderingThread.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace
{
    struct FHeldWork
    {
        uint64_t Serial;
        std::function<void()> Work;
    };

    // Submit increments before returning, so the first serial is 1.
    std::atomic<uint64_t> GLastSerial{0};
    std::atomic<bool> GPaused{false};
    // While paused: the newest released serial.
    std::atomic<uint64_t> GReleased{0};
    std::mutex GHeldMutex;
    std::deque<FHeldWork> GHeld;

    // Runs held work that has been released, oldest first.
    void RunReleased()
    {
        for (;;)
        {
            std::function<void()> Work;
            {
                // The lock ends before Work is called, so that work can submit more work without
                // deadlocking on this non-recursive mutex.
                std::lock_guard Lock(GHeldMutex);
                if (GHeld.empty() || !FRHIGPUQueue::IsReleased(GHeld.front().Serial)) return;
                Work = std::move(GHeld.front().Work);
                GHeld.pop_front();
            }
            Work();
        }
    }

    void RunReleasedOnRenderingThread()
    {
        ENQUEUE_RENDER_COMMAND(RunReleasedGPUWork)([](FRHICommandListImmediate&) { RunReleased(); });
    }
}

uint64_t FRHIGPUQueue::Submit()
{
    return ++GLastSerial;
}

bool FRHIGPUQueue::IsReleased(uint64_t Serial)
{
    return !GPaused || Serial <= GReleased;
}

void FRHIGPUQueue::SubmitWork(std::function<void()> Work)
{
    if (!Work) return;
    {
        // The serial is taken under the lock so the deque stays in serial order; RunReleased tests
        // only the front.
        std::lock_guard Lock(GHeldMutex);
        GHeld.push_back({Submit(), std::move(Work)});
    }
    RunReleased();
}

void FRHIGPUQueue::Pause()
{
    // Set before the flag, so a thread that sees the pause also sees its limit.
    GReleased = GLastSerial.load();
    GPaused = true;
}

void FRHIGPUQueue::Step(int32_t Count)
{
    if (!GPaused || Count <= 0) return;
    const uint64_t Last = GLastSerial;
    uint64_t Released = GReleased;
    // Capped at the last serial, so later submissions stay held: with 5 released and 7 submitted,
    // Step(1) gives 6 and Step(4) gives 7.
    Released = Released + static_cast<uint64_t>(Count) < Last ? Released + static_cast<uint64_t>(Count) : Last;
    GReleased = Released;
    RunReleasedOnRenderingThread();
}

void FRHIGPUQueue::Resume()
{
    GPaused = false;
    RunReleasedOnRenderingThread();
}

bool FRHIGPUQueue::IsPaused()
{
    return GPaused;
}

void FRHIGPUQueue::Reset()
{
    // Held work is discarded without being run, while the serial counter carries on.
    GPaused = false;
    std::lock_guard Lock(GHeldMutex);
    GHeld.clear();
}
