#include "Core/SharedMemory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace
{
    constexpr size_t MaxNamespaceLength = 64;
    constexpr size_t MaxNameLength = 200;

    std::string Sanitized(std::string_view Text, size_t MaxLength)
    {
        std::string Out;
        for (const char C : Text.substr(0, MaxLength))
        {
            const bool bKept = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '.' || C == '_' || C == '-';
            Out += bKept ? C : '_';
        }
        return Out;
    }

    bool OwnedByUs(int Fd, size_t& OutSize)
    {
        struct stat Info{};
        if (fstat(Fd, &Info) != 0 || Info.st_uid != geteuid() || Info.st_size < 0) return false;
        OutSize = static_cast<size_t>(Info.st_size);
        return true;
    }

    // Reserves the memory now, so that a full memory fails here and not as a fault on first write.
    bool Reserve(int Fd, size_t Size)
    {
        if (ftruncate(Fd, static_cast<off_t>(Size)) != 0) return false;
        const int Result = posix_fallocate(Fd, 0, static_cast<off_t>(Size));
        return Result == 0 || Result == EOPNOTSUPP || Result == EINVAL;
    }
}

std::string SharedObjectPrefix()
{
    const char* Namespace = std::getenv("STRAVIK_SHARED_NAMESPACE");
    std::string Prefix = "/stravik.";
    if (Namespace && *Namespace) Prefix += Sanitized(Namespace, MaxNamespaceLength) + ".";
    return Prefix;
}

std::string SharedObjectName(std::string_view Name)
{
    return SharedObjectPrefix() + Sanitized(Name, MaxNameLength);
}

std::unique_ptr<FSharedMemory> FSharedMemory::Map(int Fd, size_t MapSize, bool bWritable)
{
    if (MapSize == 0)
    {
        close(Fd);
        return nullptr;
    }
    void* Data = mmap(nullptr, MapSize, bWritable ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, Fd, 0);
    if (Data == MAP_FAILED)
    {
        close(Fd);
        return nullptr;
    }
    return std::unique_ptr<FSharedMemory>(new FSharedMemory(Fd, Data, MapSize));
}

std::unique_ptr<FSharedMemory> FSharedMemory::Create(std::string_view Name, size_t Size)
{
    if (Size == 0) return nullptr;
    const std::string Full = SharedObjectName(Name);
    const int Fd = shm_open(Full.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (Fd < 0) return nullptr;
    if (!Reserve(Fd, Size))
    {
        close(Fd);
        shm_unlink(Full.c_str());
        return nullptr;
    }
    return Map(Fd, Size, true);
}

std::unique_ptr<FSharedMemory> FSharedMemory::Open(std::string_view Name, bool bWritable)
{
    const std::string Full = SharedObjectName(Name);
    const int Fd = shm_open(Full.c_str(), (bWritable ? O_RDWR : O_RDONLY) | O_CLOEXEC, 0);
    if (Fd < 0) return nullptr;
    size_t Size = 0;
    if (!OwnedByUs(Fd, Size))
    {
        close(Fd);
        return nullptr;
    }
    return Map(Fd, Size, bWritable);
}

std::unique_ptr<FSharedMemory> FSharedMemory::OpenOrCreate(std::string_view Name, size_t Size, const std::function<bool(const void*)>& IsValid,
                                                           const std::function<void(void*)>& Init)
{
    if (Size == 0) return nullptr;
    const std::string Full = SharedObjectName(Name);
    const int Fd = shm_open(Full.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (Fd < 0) return nullptr;
    // The lock goes with the process: one that dies while making the segment leaves it to the next opener.
    if (flock(Fd, LOCK_EX) != 0)
    {
        close(Fd);
        return nullptr;
    }
    size_t Current = 0;
    if (!OwnedByUs(Fd, Current))
    {
        close(Fd);
        return nullptr;
    }
    const bool bFresh = Current != Size;
    if (bFresh && !Reserve(Fd, Size))
    {
        close(Fd);
        return nullptr;
    }
    std::unique_ptr<FSharedMemory> Region = Map(Fd, Size, true);
    if (!Region) return nullptr;
    if (bFresh || !IsValid(Region->GetData())) Init(Region->GetData());
    flock(Region->Fd, LOCK_UN);
    return Region;
}

bool FSharedMemory::Unlink(std::string_view Name)
{
    return shm_unlink(SharedObjectName(Name).c_str()) == 0;
}

FSharedMemory::~FSharedMemory()
{
    if (Data) munmap(Data, Size);
    if (Fd >= 0) close(Fd);
}

size_t FSharedMemory::GetCurrentSize() const
{
    size_t Current = 0;
    return OwnedByUs(Fd, Current) ? Current : 0;
}
