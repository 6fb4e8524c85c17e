#include "Render/RHI/RHI.h"
#include "Render/RHI/RHIResources.h"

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
}

void FRHIGPUFence::Write()
{
    Clear();
    if (!FRHI::CanCallGL()) return;
    Sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    Generation = FRHI::GetGeneration();
    // Without a flush a client wait could wait on work never submitted.
    glFlush();
}

bool FRHIGPUFence::Poll() const
{
    if (!Sync || Generation != FRHI::GetGeneration() || !FRHI::CanCallGL()) return false;
    GLint Status = GL_UNSIGNALED;
    glGetSynciv(static_cast<GLsync>(Sync), GL_SYNC_STATUS, 1, nullptr, &Status);
    return Status == GL_SIGNALED;
}

bool FRHIGPUFence::Wait(double TimeoutSeconds) const
{
    if (!Sync || Generation != FRHI::GetGeneration() || !FRHI::CanCallGL()) return false;
    const double Nanos = std::isfinite(TimeoutSeconds) && TimeoutSeconds > 0.0 ? TimeoutSeconds * 1e9 : 0.0;
    const GLuint64 Timeout = Nanos >= 1.8e19 ? GL_TIMEOUT_IGNORED : static_cast<GLuint64>(Nanos);
    const GLenum Result = glClientWaitSync(static_cast<GLsync>(Sync), GL_SYNC_FLUSH_COMMANDS_BIT, Timeout);
    return Result == GL_ALREADY_SIGNALED || Result == GL_CONDITION_SATISFIED;
}
