#pragma once
// Locks and signals between threads.
//
//   FCriticalSection Guard;              // recursive mutex
//   { FScopeLock Lock(&Guard); ... }     // held for the scope
//
//   FEvent Done;                         // auto-reset unless FEvent(true)
//   Done.Trigger();  ...  Done.Wait(2.0);
//
// FEvent::Wait returns false when the timeout passed first. An auto-reset
// event releases one waiter per Trigger and resets itself; a manual-reset
// event stays triggered until Reset.

#include <chrono>
#include <condition_variable>
#include <mutex>

class FCriticalSection
{
public:
    void Lock() { Mutex.lock(); }
    bool TryLock() { return Mutex.try_lock(); }
    void Unlock() { Mutex.unlock(); }

private:
    std::recursive_mutex Mutex;
};

class FScopeLock
{
public:
    explicit FScopeLock(FCriticalSection* InSection) : Section(InSection) { Section->Lock(); }
    ~FScopeLock() { Section->Unlock(); }
    FScopeLock(const FScopeLock&) = delete;
    FScopeLock& operator=(const FScopeLock&) = delete;

private:
    FCriticalSection* Section;
};

class FEvent
{
public:
    explicit FEvent(bool bInManualReset = false) : bManualReset(bInManualReset) {}

    void Trigger()
    {
        {
            std::lock_guard Lock(Mutex);
            bTriggered = true;
        }
        if (bManualReset) Condition.notify_all();
        else Condition.notify_one();
    }

    void Reset()
    {
        std::lock_guard Lock(Mutex);
        bTriggered = false;
    }

    // Waits without limit.
    void Wait()
    {
        std::unique_lock Lock(Mutex);
        Condition.wait(Lock, [this] { return bTriggered; });
        if (!bManualReset) bTriggered = false;
    }

    bool Wait(double TimeoutSeconds)
    {
        // Capped at a year: the clock's arithmetic must not overflow.
        constexpr double MaxSeconds = 365.0 * 24.0 * 3600.0;
        const double Seconds = TimeoutSeconds > 0.0 ? (TimeoutSeconds < MaxSeconds ? TimeoutSeconds : MaxSeconds) : 0.0;
        const auto Timeout = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(Seconds));
        std::unique_lock Lock(Mutex);
        if (!Condition.wait_for(Lock, Timeout, [this] { return bTriggered; })) return false;
        if (!bManualReset) bTriggered = false;
        return true;
    }

private:
    std::mutex Mutex;
    std::condition_variable Condition;
    bool bTriggered = false;
    const bool bManualReset;
};
