#pragma once
// The core ticker: callbacks that run on the game thread as time advances.
//
//   FTSTicker::GetCoreTicker().AddTicker("Watch", 0.5f, [](float Elapsed) { ...; return true; });
//
// Tick(DeltaTime) advances the ticker's own time. A ticker fires once that
// time reaches its fire time and receives the seconds since it last fired (or
// was added); returning true reschedules it DelaySeconds later, false removes
// it. Delay 0 fires on every tick. A ticker added while Tick runs never fires
// in that same Tick, so a one-shot with delay 0 runs on the next tick. A
// ticker whose delegate has lost its weak owner is removed without firing.
//
// Adding and removing are thread-safe; Tick runs on one thread (the engine
// loop's game thread). RemoveTicker is safe inside a callback, on itself too.

#include "Core/Delegate.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using FTickerDelegate = TDelegate<bool(float)>;

class FTSTicker
{
    struct FElement;

public:
    // Names a registered ticker; invalid once it has been removed.
    class FDelegateHandle
    {
    public:
        FDelegateHandle() = default;
        bool IsValid() const;
        void Reset() { Element.reset(); }

    private:
        friend class FTSTicker;
        explicit FDelegateHandle(std::weak_ptr<FElement> InElement) : Element(std::move(InElement)) {}
        std::weak_ptr<FElement> Element;
    };

    FTSTicker() = default;
    FTSTicker(const FTSTicker&) = delete;
    FTSTicker& operator=(const FTSTicker&) = delete;

    // The engine's ticker, ticked once per frame by the engine loop.
    static FTSTicker& GetCoreTicker();

    // An unbound delegate is not added (the handle is invalid).
    FDelegateHandle AddTicker(const FTickerDelegate& Delegate, float DelaySeconds = 0.0f);
    FDelegateHandle AddTicker(const char* Name, float DelaySeconds, std::function<bool(float)> Function);

    // Works on any ticker's handle; removing twice or an invalid handle does nothing.
    static void RemoveTicker(FDelegateHandle Handle);

    void Tick(float DeltaTime);

    // Seconds advanced by Tick since the ticker was made.
    double GetCurrentTime() const;

private:
    struct FElement
    {
        FTickerDelegate Delegate;
        std::string Name;
        double Delay = 0.0;
        double LastFireTime = 0.0;
        double FireTime = 0.0;
        std::atomic<bool> bRemoved{false};
    };

    FDelegateHandle Add(FTickerDelegate Delegate, const char* Name, float DelaySeconds);

    mutable std::mutex Mutex;
    double CurrentTime = 0.0;
    // Guarded by Mutex: added since the last Tick began.
    std::vector<std::shared_ptr<FElement>> Added;
    // Touched only by Tick.
    std::vector<std::shared_ptr<FElement>> Elements;
    bool bTicking = false;
};
