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

#include <memory>

class FSharedMemory;

class FD3DSharedTexture
{
public:
    static constexpr UINT MaxSide = 16384;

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
    struct FHeader;
    FHeader* Header() const;
    const uint8_t* Picture(UINT Index) const;

    std::unique_ptr<FSharedMemory> Memory;
    uint32_t Handle = 0;
    D3D_PIXEL_DESC Desc;
    size_t PictureBytes = 0;
    size_t PicturesOffset = 0;
    bool bWriter = false;
};
