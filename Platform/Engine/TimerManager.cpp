/*
 * Keeps timers in a map from handle to timer, with expiries measured on the manager's own clock,
 * InternalTime, which Tick advances. The setters go through Add, which stores an absolute expiry;
 * Tick moves the clock, turns Pending timers Active and calls the due ones, earliest first, until
 * none is left. Status tells Tick what a callback did to its own timer: it carries on with the
 * timer while the entry exists and is still Executing.
 */
#include "Engine/TimerManager.h"

#include <atomic>
#include <cmath>
#include <vector>

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& Delegate, float Rate, const FTimerManagerTimerParameters& Params)
{
    if (InOutHandle.IsValid()) ClearTimer(InOutHandle);
    // Checked after the clearing, so a bad rate or an unbound delegate still removes the old timer
    // and leaves the handle invalid.
    if (!std::isfinite(Rate) || Rate <= 0.0f || !Delegate.IsBound()) return;
    InOutHandle = Add(Delegate, Rate, Params);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& Delegate, float Rate, bool bLoop, float FirstDelay)
{
    SetTimer(InOutHandle, Delegate, Rate, FTimerManagerTimerParameters{bLoop, false, FirstDelay});
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, std::function<void()> Callback, float Rate, bool bLoop, float FirstDelay)
{
    SetTimer(InOutHandle, FTimerDelegate::CreateLambda(std::move(Callback)), Rate, bLoop, FirstDelay);
}

// Goes straight to Add because SetTimer refuses a rate of 0; that rate is harmless here, as Tick
// divides by it just for looping timers.
FTimerHandle FTimerManager::SetTimerForNextTick(const FTimerDelegate& Delegate)
{
    if (!Delegate.IsBound()) return {};
    // Pending timers wait for the next Tick even when due at once.
    FTimerHandle Handle = Add(Delegate, 0.0, FTimerManagerTimerParameters{false, false, 0.0f});
    Find(Handle)->Status = EStatus::Pending;
    return Handle;
}

FTimerHandle FTimerManager::SetTimerForNextTick(std::function<void()> Callback)
{
    return SetTimerForNextTick(FTimerDelegate::CreateLambda(std::move(Callback)));
}

FTimerHandle FTimerManager::Add(const FTimerDelegate& Delegate, double Rate, const FTimerManagerTimerParameters& Params)
{
    FTimer Timer;
    Timer.Delegate = Delegate;
    Timer.Rate = Rate;
    Timer.bLoop = Params.bLoop;
    Timer.bMaxOncePerFrame = Params.bMaxOncePerFrame;
    // A FirstDelay of 0 is kept; negative, infinite or NaN falls back to Rate. With Rate 2, a
    // FirstDelay of 0.5 expires in 0.5 seconds and -1 in 2.
    const double FirstDelay = std::isfinite(Params.FirstDelay) && Params.FirstDelay >= 0.0f ? Params.FirstDelay : Rate;
    Timer.ExpireTime = InternalTime + FirstDelay;
    Timer.Status = bTicking ? EStatus::Pending : EStatus::Active;
    // Handles are unique across managers, so one never names another manager's timer.
    static std::atomic<uint64_t> LastHandle{0};
    // Counting starts at 1, as 0 means no timer. Within a manager, ids rise in the order timers
    // are set, which Tick uses to settle ties.
    const FTimerHandle Handle(++LastHandle);
    Timers.emplace(Handle.Handle, std::move(Timer));
    return Handle;
}

const FTimerManager::FTimer* FTimerManager::Find(FTimerHandle Handle) const
{
    auto Found = Timers.find(Handle.Handle);
    return Found == Timers.end() ? nullptr : &Found->second;
}

FTimerManager::FTimer* FTimerManager::Find(FTimerHandle Handle)
{
    auto Found = Timers.find(Handle.Handle);
    return Found == Timers.end() ? nullptr : &Found->second;
}

void FTimerManager::ClearTimer(FTimerHandle& InOutHandle)
{
    Timers.erase(InOutHandle.Handle);
    InOutHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
    if (!Object) return;
    std::erase_if(Timers, [Object](const auto& Entry) { return Entry.second.Delegate.GetOwner() == Object; });
}

void FTimerManager::ClearAllTimers()
{
    Timers.clear();
}

void FTimerManager::PauseTimer(FTimerHandle Handle)
{
    FTimer* Timer = Find(Handle);
    if (!Timer || Timer->Status == EStatus::Paused) return;
    if (Timer->Status == EStatus::Executing)
    {
        // Paused from its own callback: what is left is the wait for its next call.
        const double Next = Timer->ExpireTime + Timer->Rate - InternalTime;
        // ExpireTime is not moved on until the callbacks are done, hence the added Rate: expiry
        // 10, rate 2 and time 10.5 leave 1.5 seconds.
        Timer->PausedRemaining = Timer->bLoop && Next > 0.0 ? Next : 0.0;
    }
    else
    {
        Timer->PausedRemaining = Timer->ExpireTime - InternalTime;
    }
    Timer->Status = EStatus::Paused;
}

void FTimerManager::UnPauseTimer(FTimerHandle Handle)
{
    FTimer* Timer = Find(Handle);
    if (!Timer || Timer->Status != EStatus::Paused) return;
    Timer->ExpireTime = InternalTime + Timer->PausedRemaining;
    // Unpaused from a callback, the timer waits for the next Tick; as it is no longer Executing,
    // the running Tick leaves its expiry alone.
    Timer->Status = bTicking ? EStatus::Pending : EStatus::Active;
}

bool FTimerManager::TimerExists(FTimerHandle Handle) const
{
    return Find(Handle) != nullptr;
}

bool FTimerManager::IsTimerActive(FTimerHandle Handle) const
{
    const FTimer* Timer = Find(Handle);
    return Timer && Timer->Status != EStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle Handle) const
{
    const FTimer* Timer = Find(Handle);
    return Timer && Timer->Status == EStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle Handle) const
{
    const FTimer* Timer = Find(Handle);
    return Timer && Timer->Status == EStatus::Pending;
}

float FTimerManager::GetTimerRate(FTimerHandle Handle) const
{
    const FTimer* Timer = Find(Handle);
    return Timer ? static_cast<float>(Timer->Rate) : -1.0f;
}

float FTimerManager::GetTimerRemaining(FTimerHandle Handle) const
{
    const FTimer* Timer = Find(Handle);
    if (!Timer) return -1.0f;
    const double Remaining = Timer->Status == EStatus::Paused ? Timer->PausedRemaining : Timer->ExpireTime - InternalTime;
    return static_cast<float>(Remaining > 0.0 ? Remaining : 0.0);
}

float FTimerManager::GetTimerElapsed(FTimerHandle Handle) const
{
    const FTimer* Timer = Find(Handle);
    if (!Timer) return -1.0f;
    return static_cast<float>(Timer->Rate) - GetTimerRemaining(Handle);
}

void FTimerManager::Tick(double DeltaTime)
{
    // A callback that calls Tick again gets no effect, and the clock does not move.
    if (bTicking) return;
    if (std::isfinite(DeltaTime) && DeltaTime > 0.0) InternalTime += DeltaTime;
    bTicking = true;
    // Done once, before any callback: timers set by callbacks stay Pending, so a zero-delay timer
    // that keeps setting itself again cannot hold the loop below forever.
    for (auto& [Id, Timer] : Timers)
    {
        if (Timer.Status == EStatus::Pending) Timer.Status = EStatus::Active;
    }

    // Searches the whole map again after each timer, since a callback may have added, cleared or
    // paused others.
    for (;;)
    {
        // The earliest due timer; ties go to the one set first.
        uint64_t NextId = 0;
        for (const auto& [Id, Timer] : Timers)
        {
            if (Timer.Status != EStatus::Active || Timer.ExpireTime > InternalTime) continue;
            if (NextId == 0 || Timer.ExpireTime < Timers.at(NextId).ExpireTime) NextId = Id;
        }
        if (NextId == 0) break;

        FTimer& Due = Timers.at(NextId);
        if (!Due.Delegate.IsBound())
        {
            Timers.erase(NextId);
            continue;
        }
        int64_t Calls = 1;
        if (Due.bLoop && !Due.bMaxOncePerFrame)
        {
            // One call for each expiry reached: expiry 10, rate 0.5 and time 11.2 give floor(2.4)
            // + 1 = 3 calls, for 10, 10.5 and 11.
            Calls = static_cast<int64_t>(std::floor((InternalTime - Due.ExpireTime) / Due.Rate)) + 1;
        }
        Due.Status = EStatus::Executing;
        // Copied: the callback may clear or replace this timer, erasing its entry.
        const FTimerDelegate Delegate = Due.Delegate;
        for (int64_t Call = 0; Call < Calls; ++Call)
        {
            Delegate.Execute();
            // Looked up afresh after each call, because the entry may be gone; clearing, replacing
            // or pausing the timer drops the remaining calls.
            const FTimer* Still = Find(FTimerHandle{NextId});
            if (!Still || Still->Status != EStatus::Executing) break;
        }
        FTimer* After = Find(FTimerHandle{NextId});
        if (!After || After->Status != EStatus::Executing) continue;
        if (After->bLoop)
        {
            // Counted from the old expiry to keep the rhythm: the 3 calls above lead to 11.5. With
            // bMaxOncePerFrame, expiry 10, rate 1 and time 13.5 give 11, still past, so 14.5 is
            // used instead.
            After->ExpireTime += static_cast<double>(Calls) * After->Rate;
            // Pushed past now, so a timer that dropped calls does not fire again at once.
            if (After->ExpireTime <= InternalTime) After->ExpireTime = InternalTime + After->Rate;
            After->Status = EStatus::Active;
        }
        else
        {
            Timers.erase(NextId);
        }
    }
    bTicking = false;
}
