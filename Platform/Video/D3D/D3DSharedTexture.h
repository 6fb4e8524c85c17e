#pragma once
// FD3DSharedTexture: a texture in shared memory that another process opens
// by its handle: three pictures, each under a sequence lock, and the index
// of the newest whole one.
//
//   auto Texture = FD3DSharedTexture::Create(1920, 1080, DXGI_FORMAT_B8G8R8A8_UNORM);   // the writer
//   Texture->Write(Pixels);                    // never waits for readers
//   auto Seen = FD3DSharedTexture::Open(Texture->GetHandle());   // a reader
//   if (Seen && Seen->Read(Out)) ...           // a whole picture, never a torn one
//
// The segment of another process is outside input: Open checks every field
// of its header against the mapping and keeps its own copy of them; Read
// skips a picture being written (an odd sequence, as a writer killed in mid-
// picture leaves it) and fails rather than read outside the mapping.
// Handles are 32-bit, never 0; a handle no segment has opens nothing. The
// writer removes the segment's name when it goes (readers keep their map).

#include "Video/D3D/D3DCommon.h"

#include <atomic>
#include <memory>
#include <string>

class FSharedMemory;

class FD3DSharedTexture
{
public:
    static constexpr UINT MaxSide = 16384;

    // The segment's layout: this header, then the three pictures from PicturesOffset.
    struct FHeader
    {
        static constexpr uint32_t ExpectedMagic = 0x58455453; // "STEX"
        static constexpr uint32_t ExpectedVersion = 1;
        static constexpr uint32_t NoPicture = 3;

        uint32_t Magic;
        uint32_t Version;
        uint32_t Width;
        uint32_t Height;
        uint32_t Format;
        uint32_t RowBytes;
        uint64_t PictureBytes;
        uint64_t PicturesOffset;
        // The newest whole picture, NoPicture before the first.
        std::atomic<uint32_t> Latest;
        uint32_t Reserved;
        std::atomic<uint64_t> Count;
        // Odd while its picture is being written.
        std::atomic<uint64_t> Sequence[3];
    };
    // The name of a handle's segment.
    static std::string SegmentName(uint32_t Handle);

    // Null for a size outside 1..MaxSide, an unknown format, or no memory.
    static std::unique_ptr<FD3DSharedTexture> Create(UINT Width, UINT Height, DXGI_FORMAT Format);
    static std::unique_ptr<FD3DSharedTexture> Open(uint32_t Handle);
    // Removes a segment whose writer is gone.
    static void Unlink(uint32_t Handle);
    ~FD3DSharedTexture();

    uint32_t GetHandle() const { return Handle; }
    D3D_PIXEL_DESC GetDesc() const { return Desc; }
    size_t GetPictureBytes() const { return PictureBytes; }
    // Pictures written so far (as the segment says).
    uint64_t GetPictureCount() const;

    bool Write(const void* Pixels);
    bool Read(void* Pixels) const;

private:
    FD3DSharedTexture() = default;
    FHeader* Header() const;
    const uint8_t* Picture(UINT Index) const;

    std::unique_ptr<FSharedMemory> Memory;
    uint32_t Handle = 0;
    D3D_PIXEL_DESC Desc;
    size_t PictureBytes = 0;
    size_t PicturesOffset = 0;
    bool bWriter = false;
};
