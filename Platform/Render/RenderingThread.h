#pragma once
// The rendering thread and its command queue.
//
//   ENQUEUE_RENDER_COMMAND(SpoutSendFrame)([Texture](FRHICommandListImmediate& RHICmdList) { ... });
//   FlushRenderingCommands();   // every command queued so far has run
//   FRenderCommandFence Fence; Fence.BeginFence(); ... if (Fence.IsFenceComplete()) ...; Fence.Wait();
//
// Commands run one at a time in the order they were queued, on the thread
// that holds the GL context. StartRenderingThread moves the context to a
// thread of its own; until then (and after StopRenderingThread), commands run
// inline, at once, on the thread that queued them: the mode tests use.
// A command queued from the rendering thread itself runs at once too.
// FlushRenderingCommands from the rendering thread returns at once.
// A fence marks the commands queued before BeginFence: it is complete once
// they have all run (at once in inline mode; a fence never begun is
// complete). Wait from the rendering thread returns at once.

#include <cstdint>
#include <functional>

class FRHICommandListImmediate;

using FRenderCommandFunction = std::function<void(FRHICommandListImmediate&)>;

void EnqueueRenderCommand(const char* Name, FRenderCommandFunction Command);
void FlushRenderingCommands();

class FRenderCommandFence
{
public:
    // Game thread (any thread but the rendering thread).
    void BeginFence();
    bool IsFenceComplete() const;
    void Wait() const;

private:
    uint64_t Target = 0;
};

// Starts the thread and hands it the RHI's context; false when there is no
// RHI or the thread already runs.
bool StartRenderingThread();
// Runs what is queued, stops the thread and gives the context back to the caller.
void StopRenderingThread();
bool IsRenderingThreadRunning();
// The thread that runs render commands now (the caller's thread in inline mode
// when it is the thread that holds the context).
bool IsInRenderingThread();
// The name of the command the calling thread is running ("" outside commands).
const char* GetCurrentRenderCommandName();

struct FRenderCommandEnqueuer
{
    const char* Name;
    template <class F>
    void operator()(F&& Command) const
    {
        EnqueueRenderCommand(Name, FRenderCommandFunction(std::forward<F>(Command)));
    }
};

#define ENQUEUE_RENDER_COMMAND(Name) FRenderCommandEnqueuer{#Name}

namespace RenderingThreadPrivate
{
    // The calling thread holds the context (RHI start-up).
    void AdoptCurrentThread();
}
