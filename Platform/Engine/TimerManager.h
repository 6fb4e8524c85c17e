#pragma once
// FTimerManager: delegates called after a delay, once or looping, on the
// game thread. Each world has one (ticked by the world), and so has the game
// instance (ticked by the engine).
//
//   FTimerHandle Handle;
//   World->GetTimerManager().SetTimer(Handle, [this] { OcultarToast(); }, 3.0f, false);
//
// Rules:
//   - the first call comes FirstDelay seconds after SetTimer (a negative
//     FirstDelay means Rate); a looping timer then fires every Rate seconds;
//   - a timer fires in the first Tick whose time reaches its expiry;
//   - a looping timer that falls behind (a long frame) is called once for
//     every period that passed, unless bMaxOncePerFrame;
//   - a timer set while the manager ticks (from a timer callback) is not
//     considered until the next Tick, so FirstDelay 0 or SetTimerForNextTick
//     means "on the next tick";
//   - a rate of 0 or less (or not finite) clears the timer;
//   - SetTimer on a valid handle replaces that timer; ClearTimer invalidates
//     the handle; a timer cleared or replaced in its own callback stops there;
//   - a timer whose delegate lost its object is removed without a call.
// Queries on a missing timer answer false or -1.

#include "Core/Delegate.h"

#include <cstdint>
#include <functional>
#include <map>

class FTimerHandle
{
public:
    FTimerHandle() = default;
    bool IsValid() const { return Handle != 0; }
    void Invalidate() { Handle = 0; }
    friend bool operator==(const FTimerHandle&, const FTimerHandle&) = default;

private:
    friend class FTimerManager;
    explicit FTimerHandle(uint64_t InHandle) : Handle(InHandle) {}
    uint64_t Handle = 0;
};

using FTimerDelegate = TDelegate<void()>;

struct FTimerManagerTimerParameters
{
    bool bLoop = false;
    bool bMaxOncePerFrame = false;
    float FirstDelay = -1.0f;
};

class FTimerManager
{
public:
    FTimerManager() = default;
    FTimerManager(const FTimerManager&) = delete;
    FTimerManager& operator=(const FTimerManager&) = delete;

    void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& Delegate, float Rate, const FTimerManagerTimerParameters& Params);
    void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& Delegate, float Rate, bool bLoop, float FirstDelay = -1.0f);
    void SetTimer(FTimerHandle& InOutHandle, std::function<void()> Callback, float Rate, bool bLoop, float FirstDelay = -1.0f);
    // Bound to an object weakly (CreateUObject).
    template <class T, class M>
    void SetTimer(FTimerHandle& InOutHandle, T* Object, M Method, float Rate, bool bLoop = false, float FirstDelay = -1.0f)
    {
        SetTimer(InOutHandle, FTimerDelegate::CreateUObject(Object, Method), Rate, bLoop, FirstDelay);
    }
    FTimerHandle SetTimerForNextTick(const FTimerDelegate& Delegate);
    FTimerHandle SetTimerForNextTick(std::function<void()> Callback);

    void ClearTimer(FTimerHandle& InOutHandle);
    // Clears every timer whose delegate is bound to Object.
    void ClearAllTimersForObject(const void* Object);
    void ClearAllTimers();
    void PauseTimer(FTimerHandle Handle);
    void UnPauseTimer(FTimerHandle Handle);

    bool TimerExists(FTimerHandle Handle) const;
    // Exists and is not paused.
    bool IsTimerActive(FTimerHandle Handle) const;
    bool IsTimerPaused(FTimerHandle Handle) const;
    // Set during this manager's tick and waiting for the next.
    bool IsTimerPending(FTimerHandle Handle) const;
    float GetTimerRate(FTimerHandle Handle) const;
    float GetTimerElapsed(FTimerHandle Handle) const;
    float GetTimerRemaining(FTimerHandle Handle) const;

    // Advances the manager's time and calls the timers that came due.
    void Tick(double DeltaTime);
    double GetTime() const { return InternalTime; }
    int32_t NumTimers() const { return static_cast<int32_t>(Timers.size()); }

private:
    enum class EStatus : uint8_t
    {
        Pending,
        Active,
        Paused,
        Executing,
    };
    struct FTimer
    {
        FTimerDelegate Delegate;
        double Rate = 0.0;
        double ExpireTime = 0.0;
        double PausedRemaining = 0.0;
        bool bLoop = false;
        bool bMaxOncePerFrame = false;
        EStatus Status = EStatus::Active;
    };

    FTimerHandle Add(const FTimerDelegate& Delegate, double Rate, const FTimerManagerTimerParameters& Params);
    const FTimer* Find(FTimerHandle Handle) const;
    FTimer* Find(FTimerHandle Handle);

    std::map<uint64_t, FTimer> Timers;
    double InternalTime = 0.0;
    bool bTicking = false;
};
