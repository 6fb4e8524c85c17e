// The NDI stand-in's source discovery (NDILib.h): the live entries of the
// source registry, and the library's start and end, which have nothing to do.

#include "Video/NDI/NDILib.h"
#include "Video/NDI/NDISourceRegistry.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
    constexpr auto PollStep = std::chrono::milliseconds(20);
}

struct NDIlib_find_instance_type
{
    std::vector<std::string> Names;
    std::vector<NDIlib_source_t> Sources;
    std::vector<std::string> LastSeen;

    // The registry's names now; true when they differ from those seen last.
    bool Look()
    {
        std::vector<std::string> Now;
        for (FNDISource& Source : FNDISourceRegistry::Get().GetSources()) Now.push_back(std::move(Source.Name));
        const bool bChanged = Now != LastSeen;
        LastSeen = std::move(Now);
        return bChanged;
    }
};

bool NDIlib_initialize()
{
    return true;
}

void NDIlib_destroy()
{
}

NDIlib_find_instance_t NDIlib_find_create_v2(const NDIlib_find_create_t* /*Settings*/)
{
    return new NDIlib_find_instance_type();
}

void NDIlib_find_destroy(NDIlib_find_instance_t Finder)
{
    delete Finder;
}

bool NDIlib_find_wait_for_sources(NDIlib_find_instance_t Finder, uint32_t TimeoutMs)
{
    if (!Finder) return false;
    const auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;)
    {
        if (Finder->Look()) return true;
        if (std::chrono::steady_clock::now() >= Until) return false;
        std::this_thread::sleep_for(PollStep);
    }
}

const NDIlib_source_t* NDIlib_find_get_current_sources(NDIlib_find_instance_t Finder, uint32_t* Count)
{
    if (Count) *Count = 0;
    if (!Finder) return nullptr;
    Finder->Look();
    Finder->Names = Finder->LastSeen;
    Finder->Sources.clear();
    for (const std::string& Name : Finder->Names) Finder->Sources.push_back({Name.c_str(), nullptr});
    if (Count) *Count = static_cast<uint32_t>(Finder->Sources.size());
    return Finder->Sources.empty() ? nullptr : Finder->Sources.data();
}
