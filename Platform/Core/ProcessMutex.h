#pragma once
// FProcessMutex: a lock that lives in memory shared between processes and
// survives a holder that dies: the next locker is told, repairs what the
// lock guards, and goes on.
//
//   FProcessMutex& Mutex = Header->Lock;      // inside a mapped segment
//   Mutex.Init();                             // once, by the segment's maker
//   FProcessMutex::FScope Lock(Mutex, 0.5);
//   if (!Lock.IsHeld()) ... fail
//   if (Lock.OwnerDied()) ... check and repair the guarded data
//
// Locking waits at most the timeout given, so a peer that keeps the lock
// cannot hang us.

#include <pthread.h>

class FProcessMutex
{
public:
    enum class EResult
    {
        Acquired,
        // Acquired from a holder that died; the data it guards may be half-written.
        AcquiredOwnerDied,
        Failed,
    };

    bool Init();
    EResult Lock(double TimeoutSeconds);
    void Unlock();

    class FScope
    {
    public:
        FScope(FProcessMutex& InMutex, double TimeoutSeconds) : Mutex(InMutex), Result(InMutex.Lock(TimeoutSeconds)) {}
        ~FScope()
        {
            if (IsHeld()) Mutex.Unlock();
        }
        FScope(const FScope&) = delete;
        FScope& operator=(const FScope&) = delete;
        bool IsHeld() const { return Result != EResult::Failed; }
        bool OwnerDied() const { return Result == EResult::AcquiredOwnerDied; }

    private:
        FProcessMutex& Mutex;
        EResult Result;
    };

private:
    pthread_mutex_t Mutex;
};
