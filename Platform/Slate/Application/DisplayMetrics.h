#pragma once
// The monitors of the desktop, in screen pixels.

#include <cstdint>
#include <string>
#include <vector>

struct FPlatformRect
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const FPlatformRect&) const = default;
};

struct FMonitorInfo
{
    std::string Name;
    std::string ID;
    int32_t NativeWidth = 0;
    int32_t NativeHeight = 0;
    FPlatformRect DisplayRect;
    FPlatformRect WorkArea;
    bool bIsPrimary = false;
    int32_t DPI = 96;
};

struct FDisplayMetrics
{
    int32_t PrimaryDisplayWidth = 0;
    int32_t PrimaryDisplayHeight = 0;
    FPlatformRect PrimaryDisplayWorkAreaRect;
    FPlatformRect VirtualDisplayRect;
    std::vector<FMonitorInfo> MonitorInfo;

    // One monitor of Width by Height with a taskbar of TaskbarHeight at the bottom.
    static FDisplayMetrics MakeSingleMonitor(int32_t Width, int32_t Height, int32_t TaskbarHeight = 40);
};
