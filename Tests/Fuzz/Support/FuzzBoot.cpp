/*
 * Builds one temporary folder per process and the helpers that work inside it. The folder's path
 * is the shared state: the boot step sets it before the first input, the folder helpers read it,
 * and an exit handler deletes what it names.
 */
#include "Support/FuzzBoot.h"

#include "Core/FileManager.h"
#include "Core/Logging.h"
#include "Core/Paths.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
    std::string& Root()
    {
        static std::string Folder;
        return Folder;
    }

    void RemoveRoot()
    {
        if (!Root().empty()) IFileManager::Get().DeleteDirectory(Root(), false, true);
    }
}

void FuzzBoot()
{
    if (!Root().empty()) return;
    // Memory-backed when there is one: saved settings are synced on every write.
    std::string Template = FPaths::DirectoryExists("/dev/shm") ? "/dev/shm/stravik-fuzz-XXXXXX" : "/tmp/stravik-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable buffer that ends in a null.
    std::vector<char> Buffer(Template.begin(), Template.end());
    Buffer.push_back('\0');
    if (!mkdtemp(Buffer.data())) FuzzFail("mkdtemp", "no temporary folder", __FILE__, __LINE__);
    Root() = Buffer.data();
    // Registered after Root() has built its string, so at exit the handler runs before that string
    // is destroyed.
    std::atexit(RemoveRoot);
    // Millions of inputs would otherwise print millions of warnings.
    Log::SetEchoToStderr(false);
    IFileManager::Get().MakeDirectory(FPaths::Combine(Root(), "Project/Config"), true);
    FPaths::SetProjectDir(FPaths::Combine(Root(), "Project"));
    FPaths::SetSavedDir(FPaths::Combine(Root(), "Saved"));
    const std::string Home = FPaths::Combine(Root(), "Home");
    IFileManager::Get().MakeDirectory(Home, true);
    setenv("HOME", Home.c_str(), 1);
    setenv("XDG_DATA_HOME", FPaths::Combine(Home, ".local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", FPaths::Combine(Home, ".config").c_str(), 1);
    // A value inherited from the user's session could name a folder outside the root.
    unsetenv("XDG_DOCUMENTS_DIR");
}

const std::string& FuzzRoot()
{
    return Root();
}

std::pair<std::string_view, std::string_view> FuzzHalves(std::string_view Input)
{
    const size_t Zero = Input.find('\0');
    // The views point into Input and copy nothing. Without a zero the first half is as long as the
    // input, which tells "ab" (2 of 2) from "ab" with a closing zero (2 of 3).
    if (Zero == std::string_view::npos) return {Input, {}};
    return {Input.substr(0, Zero), Input.substr(Zero + 1)};
}

std::string FuzzEmptyFolder(std::string_view Name)
{
    const std::string Folder = FPaths::Combine(Root(), Name);
    IFileManager::Get().DeleteDirectory(Folder, false, true);
    IFileManager::Get().MakeDirectory(Folder, true);
    return Folder;
}

void FuzzFail(const char* Condition, const char* Message, const char* File, int Line)
{
    std::fprintf(stderr, "%s:%d: %s (%s)\n", File, Line, Message, Condition);
    std::abort();
}

// Every target boots the same way, once, before its first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzBoot();
    return 0;
}
