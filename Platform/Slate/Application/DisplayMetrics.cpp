/*
 * Describes a desktop with a single primary monitor at the origin, its work area being the screen
 * less a strip at the bottom for the taskbar.
 */
#include "Slate/Application/DisplayMetrics.h"

#include <algorithm>

FDisplayMetrics FDisplayMetrics::MakeSingleMonitor(int32_t Width, int32_t Height, int32_t TaskbarHeight)
{
    Width = std::max(Width, 1);
    Height = std::max(Height, 1);
    // Height is raised to 1 first, so the upper bound cannot fall below 0. A 1920 x 1080 screen
    // with a taskbar of 40 has a work area 1040 high.
    TaskbarHeight = std::clamp(TaskbarHeight, 0, Height - 1);
    FDisplayMetrics Metrics;
    Metrics.PrimaryDisplayWidth = Width;
    Metrics.PrimaryDisplayHeight = Height;
    Metrics.PrimaryDisplayWorkAreaRect = {0, 0, Width, Height - TaskbarHeight};
    Metrics.VirtualDisplayRect = {0, 0, Width, Height};
    FMonitorInfo Monitor;
    Monitor.Name = "Primary";
    Monitor.ID = "0";
    Monitor.NativeWidth = Width;
    Monitor.NativeHeight = Height;
    Monitor.DisplayRect = {0, 0, Width, Height};
    Monitor.WorkArea = Metrics.PrimaryDisplayWorkAreaRect;
    Monitor.bIsPrimary = true;
    Metrics.MonitorInfo.push_back(Monitor);
    return Metrics;
}
