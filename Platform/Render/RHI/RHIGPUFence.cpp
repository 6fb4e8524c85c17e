/*
 * Marks a point in the GL command stream with a sync object and tells whether the GPU has passed
 * it. Write ties the sync to the current device generation and a queue serial; Poll and Wait check
 * both before asking GL, and a pass hands the serial on to the texture mirrors.
 */
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHIGPUQueue.h"
#include "Render/RHI/RHIResources.h"
#include "Render/RHI/RHITextureMirror.h"

#include <epoxy/gl.h>

#include <cmath>

FRHIGPUFence::~FRHIGPUFence()
{
    Clear();
}

void FRHIGPUFence::Clear()
{
    FRHI::ReleaseGLObject(EGLObjectKind::Sync, reinterpret_cast<uintptr_t>(Sync), Generation);
    Sync = nullptr;
    Serial = 0;
}

void FRHIGPUFence::Write()
{
    Clear();
    if (!FRHI::CanCallGL()) return;
    Sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    Generation = FRHI::GetGeneration();
    Serial = FRHIGPUQueue::Submit();
    // Without a flush a client wait could wait on work never submitted.
    glFlush();
}

bool FRHIGPUFence::Poll() const
{
    // A sync belongs to the device that made it, so the generation is compared before GL is given
    // the pointer.
    if (!Sync || Generation != FRHI::GetGeneration() || !FRHI::CanCallGL() || !FRHIGPUQueue::IsReleased(Serial)) return false;
    GLint Status = GL_UNSIGNALED;
    glGetSynciv(static_cast<GLsync>(Sync), GL_SYNC_STATUS, 1, nullptr, &Status);
    if (Status != GL_SIGNALED) return false;
    FRHITextureMirror::ResolveCapturesBefore(Serial);
    return true;
}

bool FRHIGPUFence::Wait(double TimeoutSeconds) const
{
    if (!Sync || Generation != FRHI::GetGeneration() || !FRHI::CanCallGL() || !FRHIGPUQueue::IsReleased(Serial)) return false;
    // NaN, infinite, zero and negative timeouts become 0, a check without waiting; 0.5 s becomes
    // 500,000,000 ns.
    const double Nanos = std::isfinite(TimeoutSeconds) && TimeoutSeconds > 0.0 ? TimeoutSeconds * 1e9 : 0.0;
    // Converting a double beyond 64 bits is undefined, so values from 1.8e19, just under 2^64,
    // take the largest timeout instead.
    const GLuint64 Timeout = Nanos >= 1.8e19 ? GL_TIMEOUT_IGNORED : static_cast<GLuint64>(Nanos);
    const GLenum Result = glClientWaitSync(static_cast<GLsync>(Sync), GL_SYNC_FLUSH_COMMANDS_BIT, Timeout);
    const bool bPassed = Result == GL_ALREADY_SIGNALED || Result == GL_CONDITION_SATISFIED;
    if (bPassed) FRHITextureMirror::ResolveCapturesBefore(Serial);
    return bPassed;
}
