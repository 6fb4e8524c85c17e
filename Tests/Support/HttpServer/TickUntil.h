#pragma once
// Drives the core ticker as the engine loop would, until Done answers true
// or WallSeconds of real time have passed (a bound against hangs, never a
// measure). Whether Done answered true.

#include <functional>

bool TickUntil(const std::function<bool()>& Done, double WallSeconds = 10.0);
