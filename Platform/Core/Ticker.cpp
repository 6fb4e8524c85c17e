/*
 * Calls registered delegates once the ticker's own clock reaches their fire time. New elements
 * wait in Added under the mutex until Tick moves them into Elements, which it walks without the
 * lock, so callbacks may add tickers or read the time. Removal only sets an atomic flag, which
 * Tick checks before firing and sweeps at the end. Handles hold weak pointers and do not keep an
 * element alive.
 */
#include "Core/Ticker.h"

#include <cmath>

namespace
{
    double SaneSeconds(float Seconds)
    {
        // A negative, NaN or infinite value counts as 0, so the clock never runs backwards and a
        // delay never puts a fire time in the past.
        return std::isfinite(Seconds) && Seconds > 0.0f ? Seconds : 0.0;
    }
}

bool FTSTicker::FDelegateHandle::IsValid() const
{
    const std::shared_ptr<FElement> Locked = Element.lock();
    return Locked && !Locked->bRemoved && Locked->Delegate.IsBound();
}

FTSTicker& FTSTicker::GetCoreTicker()
{
    static FTSTicker Core;
    return Core;
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(const FTickerDelegate& Delegate, float DelaySeconds)
{
    return Add(Delegate, "", DelaySeconds);
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(const char* Name, float DelaySeconds, std::function<bool(float)> Function)
{
    if (!Function) return {};
    return Add(FTickerDelegate::CreateLambda(std::move(Function)), Name, DelaySeconds);
}

FTSTicker::FDelegateHandle FTSTicker::Add(FTickerDelegate Delegate, const char* Name, float DelaySeconds)
{
    if (!Delegate.IsBound()) return {};
    auto Element = std::make_shared<FElement>();
    Element->Delegate = std::move(Delegate);
    Element->Name = Name ? Name : "";
    Element->Delay = SaneSeconds(DelaySeconds);
    std::lock_guard Lock(Mutex);
    Element->LastFireTime = CurrentTime;
    Element->FireTime = CurrentTime + Element->Delay;
    Added.push_back(Element);
    return FDelegateHandle(Element);
}

void FTSTicker::RemoveTicker(FDelegateHandle Handle)
{
    // Only marked: the callback may be running; Tick drops it.
    if (const std::shared_ptr<FElement> Element = Handle.Element.lock()) Element->bRemoved = true;
}

double FTSTicker::GetCurrentTime() const
{
    std::lock_guard Lock(Mutex);
    return CurrentTime;
}

void FTSTicker::Tick(float DeltaTime)
{
    if (bTicking)
    {
        UE_LOG(LogCore, Error, "FTSTicker::Tick called from inside a ticker callback; ignored");
        return;
    }
    bTicking = true;
    double Now;
    {
        std::lock_guard Lock(Mutex);
        CurrentTime += SaneSeconds(DeltaTime);
        Now = CurrentTime;
        Elements.insert(Elements.end(), Added.begin(), Added.end());
        Added.clear();
    }
    // Tickers added by the callbacks wait in Added, so Elements stays put.
    for (const std::shared_ptr<FElement>& Element : Elements)
    {
        if (Element->bRemoved || Element->FireTime > Now) continue;
        if (!Element->Delegate.IsBound() ||
            !Element->Delegate.Execute(static_cast<float>(Now - Element->LastFireTime)))
        {
            Element->bRemoved = true;
            continue;
        }
        Element->LastFireTime = Now;
        // Counted from now, not from the missed fire time, so a long frame fires once: with delay
        // 0.5, added at 0 and ticked straight to 1.3, the callback gets 1.3 and is next due at
        // 1.8.
        Element->FireTime = Now + Element->Delay;
    }
    std::erase_if(Elements, [](const std::shared_ptr<FElement>& Element) { return Element->bRemoved.load(); });
    bTicking = false;
}
