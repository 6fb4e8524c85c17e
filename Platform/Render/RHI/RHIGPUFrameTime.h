#pragma once
// The GPU time of a frame, as the engine reports it: timer queries around
// each frame's drawing, read back a frame or more later without waiting.
//
//   ENQUEUE_RENDER_COMMAND(Frame)([](FRHICommandListImmediate&) { RHIBeginGPUFrame(); ...; RHIEndGPUFrame(); });
//   const double Ms = RHIGetGPUFrameCycles() * FPlatformTime::GetSecondsPerCycle64() * 1000.0;
//
// RHIGetGPUFrameCycles answers the newest frame whose time has come back,
// in performance-counter cycles (0 before the first, and after the device
// is made again until a frame of the new one is back); any thread. Begin
// and end run on the rendering thread; without a device they do nothing.
// A begin without its end is dropped by the next begin.

#include <cstdint>

uint32_t RHIGetGPUFrameCycles();
void RHIBeginGPUFrame();
void RHIEndGPUFrame();
