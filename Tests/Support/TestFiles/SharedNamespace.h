#pragma once
// FSharedNamespace: a namespace of shared-memory names of this test's own
// (STRAVIK_SHARED_NAMESPACE, which child processes inherit), so that tests
// running at once never meet; every segment made under it is removed after.
//
//   FSharedNamespace Namespace;     // a member of the fixture
//   ... senders, receivers, probes ...

#include "Core/SharedMemory.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

class FSharedNamespace
{
public:
    FSharedNamespace()
    {
        static std::atomic<int> Counter{0};
        const char* Previous = std::getenv("STRAVIK_SHARED_NAMESPACE");
        if (Previous) Saved = Previous;
        bHadPrevious = Previous != nullptr;
        Name = "t" + std::to_string(getpid()) + "-" + std::to_string(++Counter);
        setenv("STRAVIK_SHARED_NAMESPACE", Name.c_str(), 1);
    }
    ~FSharedNamespace()
    {
        RemoveSegments();
        if (bHadPrevious) setenv("STRAVIK_SHARED_NAMESPACE", Saved.c_str(), 1);
        else unsetenv("STRAVIK_SHARED_NAMESPACE");
    }
    FSharedNamespace(const FSharedNamespace&) = delete;
    FSharedNamespace& operator=(const FSharedNamespace&) = delete;

    const std::string& GetName() const { return Name; }
    // Segments of this namespace present now.
    int CountSegments() const
    {
        int Count = 0;
        ForEachSegment([&Count](const std::filesystem::path&) { ++Count; });
        return Count;
    }
    void RemoveSegments() const
    {
        ForEachSegment([](const std::filesystem::path& Path) {
            std::error_code Error;
            std::filesystem::remove(Path, Error);
        });
    }

private:
    template <class F>
    void ForEachSegment(F&& Visit) const
    {
        const std::string Prefix = SharedObjectPrefix().substr(1);
        std::error_code Error;
        for (const auto& Entry : std::filesystem::directory_iterator("/dev/shm", Error))
        {
            if (Entry.path().filename().string().rfind(Prefix, 0) == 0) Visit(Entry.path());
        }
    }

    std::string Name;
    std::string Saved;
    bool bHadPrevious = false;
};
