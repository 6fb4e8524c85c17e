#pragma once
// FRHIGPUQueue: the order in which GPU work completes, and a hold that lets
// tests keep it from completing (a slow GPU on demand).
//
//   FRHIGPUQueue::Pause();      // work submitted from now on stays incomplete
//   ... copies, fences, read-backs, uploads ...
//   FRHIGPUQueue::Step();       // the oldest held submission completes
//   FRHIGPUQueue::Resume();     // everything completes
//
// Every submission (a fence written, a read-back or a piece of deferred work
// started) takes a serial in submission order. Without a hold each one is
// released at once; fences and read-backs still wait for the GPU itself.
// Deferred work runs on the rendering thread in submission order once
// released. Pause, Step and Resume may be called from any thread.

#include <cstdint>
#include <functional>

class FRHIGPUQueue
{
public:
    // The serial of GPU work submitted now.
    static uint64_t Submit();
    static bool IsReleased(uint64_t Serial);
    // Submits Work and runs it on the rendering thread once released (at once when nothing holds it).
    static void SubmitWork(std::function<void()> Work);

    static void Pause();
    static void Step(int32_t Count = 1);
    static void Resume();
    static bool IsPaused();
    // Drops held work and the hold (the device is going).
    static void Reset();
};
