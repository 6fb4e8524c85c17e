/*
 * Moves pixels between a texture and its CPU copy. A writer's Unlock(true) sends Upload through a
 * render command and the GPU queue; Capture starts a readback, which ResolveCapturesBefore later
 * lands through Resolve. Writers and both transfers take the same mutex around Pixels. The texture
 * is held weakly, so an upload or capture that finds it gone does nothing.
 */
#include "Render/RHI/RHITextureMirror.h"

#include "Render/RHI/RHIGPUQueue.h"
#include "Render/RenderingThread.h"

#include <algorithm>
#include <cstring>

namespace
{
    // Mirrors with a capture not yet landed (rendering thread only).
    std::vector<std::weak_ptr<FRHITextureMirror>> GCapturing;
}

FRHITextureMirror::FRHITextureMirror(FRHITexture& InTexture)
    : Texture(InTexture.weak_from_this()), Width(InTexture.GetWidth()), Height(InTexture.GetHeight()), Format(InTexture.GetDesc().Format),
      bSRGB(InTexture.GetDesc().bSRGB)
{
    Pixels.assign(static_cast<size_t>(GetRowBytes()) * static_cast<size_t>(Height), 0);
}

uint8_t* FRHITextureMirror::Lock()
{
    Mutex.lock();
    return Pixels.data();
}

void FRHITextureMirror::Unlock(bool bWritten)
{
    // Released before the upload is queued, because Upload takes the same mutex.
    Mutex.unlock();
    if (!bWritten) return;
    ENQUEUE_RENDER_COMMAND(UploadTextureMirror)([Self = shared_from_this()](FRHICommandListImmediate&) {
        FRHIGPUQueue::SubmitWork([Self] { Self->Upload(); });
    });
}

uint64_t FRHITextureMirror::GetVersion() const
{
    std::lock_guard Lock(Mutex);
    return Version;
}

void FRHITextureMirror::Upload()
{
    const std::shared_ptr<FRHITexture> Target = Texture.lock();
    if (!Target) return;
    std::lock_guard Lock(Mutex);
    Target->Update(Pixels.data());
}

void FRHITextureMirror::Capture()
{
    const std::shared_ptr<FRHITexture> Source = Texture.lock();
    if (!Source) return;
    Readback.EnqueueCopy(*Source);
    // A second capture before the first has landed reuses the entry already in the list.
    if (!bCapturePending) GCapturing.push_back(weak_from_this());
    bCapturePending = true;
}

void FRHITextureMirror::Resolve()
{
    int32_t RowBytes = 0;
    const void* Read = Readback.Lock(RowBytes);
    if (!Read) return;
    {
        std::lock_guard Lock(Mutex);
        // A readback of another size or row length is dropped: the capture ends, but Pixels and
        // Version stay as they were.
        if (RowBytes == GetRowBytes() && Readback.GetSize() == FIntPoint(Width, Height))
        {
            std::memcpy(Pixels.data(), Read, Pixels.size());
            ++Version;
        }
    }
    Readback.Unlock();
    bCapturePending = false;
}

void FRHITextureMirror::ResolveCapturesBefore(uint64_t FenceSerial)
{
    std::erase_if(GCapturing, [FenceSerial](const std::weak_ptr<FRHITextureMirror>& Weak) {
        const std::shared_ptr<FRHITextureMirror> Mirror = Weak.lock();
        if (!Mirror || !Mirror->bCapturePending) return true;
        // GL finishes work in submission order: what came before a passed fence is done.
        if (Mirror->Readback.GetSerial() >= FenceSerial || !Mirror->Readback.IsReady()) return false;
        Mirror->Resolve();
        // If Resolve could not lock the readback, the capture is still pending and the entry stays
        // for a later call.
        return !Mirror->bCapturePending;
    });
}
