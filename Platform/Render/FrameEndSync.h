#pragma once
// FFrameEndSync: paces the game thread to the rendering thread, so that a
// loop that queues frames faster than they are drawn neither runs ahead nor
// piles frames (and their memory) up in the queue.
//
//   FFrameEndSync FrameEndSync;
//   for (;;) { Loop.Tick(); FGameViewRenderer::DrawFrame(World, Viewport); FrameEndSync.Sync(); }
//
// Sync, called once the frame's drawing is queued, marks the frame's end and
// waits until the rendering thread has finished every earlier frame: at most
// MaxFramesInFlight frames are unfinished at any time, the one being drawn
// and the one the game thread builds meanwhile. The first Sync never waits;
// in inline mode (no rendering thread) nothing ever does.

#include "Render/RenderingThread.h"

#include <array>
#include <cstdint>

class FFrameEndSync
{
public:
    static constexpr int32_t MaxFramesInFlight = 2;

    void Sync();

private:
    std::array<FRenderCommandFence, MaxFramesInFlight - 1> Fences;
    size_t Next = 0;
};
