/*
 * Copies a texture into a pixel buffer on the GPU and maps that buffer once a sync shows the copy
 * is finished. EnqueueCopy starts the copy and records its size, format and serial; IsReady tests
 * generation, queue hold and sync; Lock maps only when IsReady agrees, and Unlock must follow
 * before another copy can start.
 */
#include "Render/RHI/GLFormats.h"
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHIGPUQueue.h"
#include "Render/RHI/RHIResources.h"

#include <epoxy/gl.h>

FRHIGPUTextureReadback::~FRHIGPUTextureReadback()
{
    FRHI::ReleaseGLObject(EGLObjectKind::Sync, reinterpret_cast<uintptr_t>(Sync), Generation);
    FRHI::ReleaseGLObject(EGLObjectKind::Buffer, Buffer, Generation);
}

void FRHIGPUTextureReadback::EnqueueCopy(FRHITexture& Texture)
{
    // A mapped buffer must not be written by the GPU, so a copy asked for while locked is ignored
    // and the earlier one stays.
    if (!Texture.IsUsable() || bLocked) return;
    const uint32_t Framebuffer = Texture.GetFramebuffer();
    if (!Framebuffer) return;
    if (Generation != FRHI::GetGeneration())
    {
        // The old device took its objects with it.
        Buffer = 0;
        BufferBytes = 0;
        Sync = nullptr;
        Generation = FRHI::GetGeneration();
    }
    const FRHITextureDesc& Desc = Texture.GetDesc();
    const size_t Bytes = static_cast<size_t>(Desc.Width) * static_cast<size_t>(Desc.Height) * static_cast<size_t>(FPixelFormatInfo::BytesPerPixel(Desc.Format));
    if (!Buffer) glGenBuffers(1, &Buffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, Buffer);
    // Storage is allocated again only when the byte count changes: 64 x 64 at 4 bytes needs
    // 16,384, and a second copy of that size reuses it.
    if (Bytes != BufferBytes)
    {
        glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(Bytes), nullptr, GL_STREAM_READ);
        BufferBytes = Bytes;
    }
    const FGLFormat Layout = GLFormatOf(Desc.Format, Desc.bSRGB);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // With a pack buffer bound the last argument is an offset into it, so null means its start and
    // the call need not wait for the pixels.
    glReadPixels(0, 0, Desc.Width, Desc.Height, Layout.Layout, Layout.Type, nullptr);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    if (Sync) glDeleteSync(static_cast<GLsync>(Sync));
    // Created after the read, so its signal covers the copy; the flush sends both to the GPU,
    // since IsReady only polls and never flushes.
    Sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    Serial = FRHIGPUQueue::Submit();
    Width = Desc.Width;
    Height = Desc.Height;
    Format = Desc.Format;
    CheckGLError(Name.c_str());
}

bool FRHIGPUTextureReadback::IsReady() const
{
    if (!Sync || Generation != FRHI::GetGeneration() || !FRHI::CanCallGL() || !FRHIGPUQueue::IsReleased(Serial)) return false;
    GLint Status = GL_UNSIGNALED;
    glGetSynciv(static_cast<GLsync>(Sync), GL_SYNC_STATUS, 1, nullptr, &Status);
    return Status == GL_SIGNALED;
}

const void* FRHIGPUTextureReadback::Lock(int32_t& OutRowBytes)
{
    OutRowBytes = 0;
    if (bLocked || !IsReady()) return nullptr;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, Buffer);
    const void* Data = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(BufferBytes), GL_MAP_READ_BIT);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    // A failed mapping leaves bLocked false, so Unlock does nothing and Lock may be tried again.
    if (!Data) return nullptr;
    bLocked = true;
    OutRowBytes = Width * FPixelFormatInfo::BytesPerPixel(Format);
    return Data;
}

void FRHIGPUTextureReadback::Unlock()
{
    if (!bLocked) return;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, Buffer);
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    bLocked = false;
}
