#pragma once
// FMemoryReader: an FArchive that reads bytes held in memory, as the engine's
// reader over an array.
//
//   FMemoryReader Reader(Bytes);                 // std::span of the bytes
//   Reader.Seek(4); Reader.Serialize(&Value, 4); // like any file reader
//
// The reader does not own the bytes: they must outlive it. It follows the
// rules of FArchive: reading past the end or seeking outside [0, size] sets
// the error flag and fills with zeros; later reads do nothing.

#include "Core/Archive.h"

#include <cstdint>
#include <span>

class FMemoryReader final : public FArchive
{
public:
    explicit FMemoryReader(std::span<const uint8_t> InBytes) : FArchive(true), Bytes(InBytes) {}

    void Serialize(void* Data, int64_t Length) override;
    int64_t Tell() override { return Position; }
    int64_t TotalSize() override { return static_cast<int64_t>(Bytes.size()); }
    void Seek(int64_t NewPosition) override;
    bool Close() override { return !IsError(); }

private:
    std::span<const uint8_t> Bytes;
    int64_t Position = 0;
};
