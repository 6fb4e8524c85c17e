#pragma once
// Process-wide counters of the engine.
//
//   const uint64_t ThisFrame = GFrameCounter;   // game thread
//   if (GFrameCounter != SeenFrame) ...         // once per frame
//
// GFrameCounter counts the engine's ticks since the process started: the
// engine loop adds one per tick, at the end of the frame, and nothing ever
// resets it (a restarted engine goes on counting). Game thread only.

#include <cstdint>

extern uint64_t GFrameCounter;
