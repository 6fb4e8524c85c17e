#pragma once
// FRHITextureMirror: a texture's pixels on the CPU, for the native interfaces
// that other devices and processes see (DynamicRHI.h). Both ways:
//   - GPU to CPU: after the GPU wrote a shared texture (a copy or a pass into
//     it) the RHI captures it; the pixels land in the mirror once a GPU fence
//     written after that write is seen passed, so a reader who waited for
//     that fence finds them;
//   - CPU to GPU: a writer locks, writes and unlocks with bWritten; a render
//     command uploads the mirror into the texture, as held GPU work
//     (RHIGPUQueue.h), before any later command uses the texture.
//
//   uint8_t* Pixels = Mirror->Lock(); ... Mirror->Unlock(false);
//
// A mirror starts zeroed (not with the texture's pixels) and an upload sends
// all of it. Rows top first, tightly packed, in the texture's format. Lock and Unlock
// from any thread, in pairs on one thread; Capture and the resolving run on
// the rendering thread.

#include "Render/RHI/RHIResources.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class FRHITextureMirror : public std::enable_shared_from_this<FRHITextureMirror>
{
public:
    explicit FRHITextureMirror(FRHITexture& InTexture);

    int32_t GetWidth() const { return Width; }
    int32_t GetHeight() const { return Height; }
    EPixelFormat GetFormat() const { return Format; }
    bool IsSRGB() const { return bSRGB; }
    int32_t GetRowBytes() const { return Width * FPixelFormatInfo::BytesPerPixel(Format); }
    size_t GetSizeBytes() const { return Pixels.size(); }

    uint8_t* Lock();
    void Unlock(bool bWritten);
    // Rises each time GPU pixels land.
    uint64_t GetVersion() const;

    // Rendering thread.
    void Capture();
    static void ResolveCapturesBefore(uint64_t FenceSerial);

private:
    void Upload();
    void Resolve();

    std::weak_ptr<FRHITexture> Texture;
    int32_t Width;
    int32_t Height;
    EPixelFormat Format;
    bool bSRGB;
    mutable std::mutex Mutex;
    std::vector<uint8_t> Pixels;
    uint64_t Version = 0;
    FRHIGPUTextureReadback Readback{"MirrorCapture"};
    bool bCapturePending = false;
};
