/*
 * Loads shared libraries through the system's dynamic loader, turning ".dll" names into Linux ones
 * first. Pushed folders form a stack shared by all threads under one mutex, and GetDllHandle looks
 * only at its top, for names without a folder.
 */
#include "Core/PlatformProcess.h"

#include <dlfcn.h>

#include <mutex>

namespace
{
    std::mutex GDllDirectoriesMutex;
    std::vector<std::string> GDllDirectories;

    bool EndsWith(std::string_view Text, std::string_view Suffix)
    {
        return Text.size() >= Suffix.size() && Text.substr(Text.size() - Suffix.size()) == Suffix;
    }
}

const char* FPlatformProcess::GetBinariesSubdirectory()
{
    return "Linux";
}

std::string FPlatformProcess::GetDllFilename(std::string_view Filename)
{
    if (!EndsWith(Filename, ".dll")) return std::string(Filename);
    const size_t Slash = Filename.rfind('/');
    const std::string_view Folder = Slash == std::string_view::npos ? std::string_view() : Filename.substr(0, Slash + 1);
    // The 4 is the length of ".dll". For "plugins/X.dll" the folder takes 8 of 13 characters,
    // leaving "X" and the result "plugins/libX.so".
    const std::string_view Base = Filename.substr(Folder.size(), Filename.size() - Folder.size() - 4);
    return std::string(Folder) + "lib" + std::string(Base) + ".so";
}

void* FPlatformProcess::GetDllHandle(std::string_view Filename)
{
    if (Filename.empty()) return nullptr;
    std::string Path = GetDllFilename(Filename);
    if (Path.find('/') == std::string::npos)
    {
        std::lock_guard Lock(GDllDirectoriesMutex);
        if (!GDllDirectories.empty())
        {
            const std::string& Top = GDllDirectories.back();
            Path = Top + (EndsWith(Top, "/") ? "" : "/") + Path;
        }
    }
    // The mutex is already released, so start-up code in the library may push or pop folders.
    // RTLD_NOW makes unresolved functions fail here, not at their first call.
    return dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* FPlatformProcess::GetDllExport(void* DllHandle, const char* ProcName)
{
    return DllHandle && ProcName ? dlsym(DllHandle, ProcName) : nullptr;
}

void FPlatformProcess::FreeDllHandle(void* DllHandle)
{
    if (DllHandle) dlclose(DllHandle);
}

void FPlatformProcess::PushDllDirectory(std::string_view Directory)
{
    std::lock_guard Lock(GDllDirectoriesMutex);
    GDllDirectories.emplace_back(Directory);
}

void FPlatformProcess::PopDllDirectory(std::string_view Directory)
{
    std::lock_guard Lock(GDllDirectoriesMutex);
    if (!GDllDirectories.empty() && GDllDirectories.back() == Directory) GDllDirectories.pop_back();
}
