#pragma once
// FSharedMemory: named shared memory that processes of one user map to meet
// (POSIX segments, readable and writable by the owner only).
//
//   auto Region = FSharedMemory::Create("frames-1a2b", Bytes);     // a new segment, memory reserved
//   auto Seen = FSharedMemory::Open("frames-1a2b", false);          // another process, read-only
//   if (Seen && Seen->GetSize() >= sizeof(FHeader)) ... check every field before use
//
// Every name gets the process's namespace (SharedObjectName): the variable
// STRAVIK_SHARED_NAMESPACE, so that parallel test runs never meet. A segment
// made by another process is outside input: Open maps its real size, refuses
// one owned by another user, and the caller checks what it reads.
// Create fails when the name is taken or the memory cannot be reserved;
// OpenOrCreate makes or repairs a segment under a lock that a dead process
// leaves free. Destroying an FSharedMemory unmaps it; Unlink removes the name.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// "/stravik.NAMESPACE.Name" ("/stravik.Name" without a namespace); characters
// other than letters, digits, ".", "_" and "-" become "_".
std::string SharedObjectName(std::string_view Name);
// What every name of this process starts with (for clean-up of a namespace).
std::string SharedObjectPrefix();

class FSharedMemory
{
public:
    static std::unique_ptr<FSharedMemory> Create(std::string_view Name, size_t Size);
    static std::unique_ptr<FSharedMemory> Open(std::string_view Name, bool bWritable);
    // Opens the segment of exactly Size bytes that IsValid accepts; otherwise
    // (none yet, another size, or rejected) gives it that size and Init fills
    // it, while every other opener waits.
    static std::unique_ptr<FSharedMemory> OpenOrCreate(std::string_view Name, size_t Size, const std::function<bool(const void*)>& IsValid,
                                                       const std::function<void(void*)>& Init);
    static bool Unlink(std::string_view Name);

    ~FSharedMemory();
    FSharedMemory(const FSharedMemory&) = delete;
    FSharedMemory& operator=(const FSharedMemory&) = delete;

    void* GetData() const { return Data; }
    // The mapped size.
    size_t GetSize() const { return Size; }
    // The segment's size now: another process may have shrunk it since it was mapped.
    size_t GetCurrentSize() const;

private:
    FSharedMemory(int InFd, void* InData, size_t InSize) : Fd(InFd), Data(InData), Size(InSize) {}
    static std::unique_ptr<FSharedMemory> Map(int Fd, size_t Size, bool bWritable);

    int Fd = -1;
    void* Data = nullptr;
    size_t Size = 0;
};
