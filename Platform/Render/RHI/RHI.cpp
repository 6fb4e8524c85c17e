/*
 * Owns the process's single GL context and the flags that say whether GL may be used. Init takes
 * over the context, makes the calling thread the rendering thread and creates GDynamicRHI;
 * Shutdown drains the render commands before dropping them. Each successful Init raises the
 * generation, and a release request carrying an older one is ignored, because the same GL name may
 * by then belong to a new object.
 */
#include "Render/RHI/RHI.h"

#include "Core/Logging.h"
#include "Render/RHI/DynamicRHI.h"
#include "Render/RHI/RHIGPUQueue.h"
#include "Render/RenderingThread.h"

#include <epoxy/gl.h>

#include <atomic>

DEFINE_LOG_CATEGORY_STATIC(LogRHI, Log, All);

namespace
{
    std::unique_ptr<IGLContext> GContext;
    std::atomic<uint32_t> GGeneration{0};
    std::atomic<bool> GInitialized{false};
    std::string GRendererName;
}

bool FRHI::Init(std::unique_ptr<IGLContext> Context)
{
    // A live device is shut down first, even if the new context then proves unusable.
    if (GInitialized) Shutdown();
    if (!Context || !Context->MakeCurrent())
    {
        UE_LOG(LogRHI, Warning, "No OpenGL context to render with");
        return false;
    }
    // epoxy_gl_version gives major * 10 + minor: 3.3 is 33, and 21 is logged as 2.1.
    if (epoxy_gl_version() < 33)
    {
        UE_LOG(LogRHI, Warning, "OpenGL %d.%d is too old: 3.3 core is needed", epoxy_gl_version() / 10, epoxy_gl_version() % 10);
        Context->ReleaseCurrent();
        return false;
    }
    GContext = std::move(Context);
    const char* Renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* Version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    GRendererName = std::string(Renderer ? Renderer : "?") + " | " + (Version ? Version : "?");
    UE_LOG(LogRHI, Log, "OpenGL: %s", GRendererName.c_str());

    // Row 0 of every image is its top row: uploads and read-backs are tightly packed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    ++GGeneration;
    GInitialized = true;
    RenderingThreadPrivate::AdoptCurrentThread();
    GDynamicRHI = new FDynamicRHI();
    return true;
}

void FRHI::Shutdown()
{
    if (!GInitialized) return;
    StopRenderingThread();
    // Queued deletions test GInitialized when they run, so the flush has to come before the flag
    // is cleared and the context released.
    FlushRenderingCommands();
    FRHIGPUQueue::Reset();
    delete GDynamicRHI;
    GDynamicRHI = nullptr;
    GInitialized = false;
    GContext->ReleaseCurrent();
    GContext.reset();
    GRendererName.clear();
}

bool FRHI::IsInitialized()
{
    return GInitialized;
}

bool FRHI::CanCallGL()
{
    return GInitialized && IsInRenderingThread();
}

IGLContext* FRHI::GetContext()
{
    return GContext.get();
}

uint32_t FRHI::GetGeneration()
{
    return GGeneration;
}

const std::string& FRHI::GetRendererName()
{
    return GRendererName;
}

void FRHI::ReleaseGLObject(EGLObjectKind Kind, uintptr_t Handle, uint32_t Generation)
{
    if (Handle == 0 || !GInitialized || Generation != GGeneration) return;
    if (IsInRenderingThread())
    {
        DeleteGLObjectNow(Kind, Handle);
        return;
    }
    ENQUEUE_RENDER_COMMAND(ReleaseGLObject)([Kind, Handle, Generation](FRHICommandListImmediate&) {
        // Both tests are repeated because the device may have been shut down or replaced between
        // queueing and running.
        if (GInitialized && Generation == GGeneration) DeleteGLObjectNow(Kind, Handle);
    });
}

void FRHI::DeleteGLObjectNow(EGLObjectKind Kind, uintptr_t Handle)
{
    // Name serves the kinds that GL identifies by integer. A sync object is a pointer, so its case
    // casts the full Handle instead.
    const GLuint Name = static_cast<GLuint>(Handle);
    switch (Kind)
    {
    case EGLObjectKind::Texture: glDeleteTextures(1, &Name); break;
    case EGLObjectKind::Buffer: glDeleteBuffers(1, &Name); break;
    case EGLObjectKind::Framebuffer: glDeleteFramebuffers(1, &Name); break;
    case EGLObjectKind::Renderbuffer: glDeleteRenderbuffers(1, &Name); break;
    case EGLObjectKind::VertexArray: glDeleteVertexArrays(1, &Name); break;
    case EGLObjectKind::Program: glDeleteProgram(Name); break;
    case EGLObjectKind::Sync: glDeleteSync(reinterpret_cast<GLsync>(Handle)); break;
    }
}

bool CheckGLError(const char* What)
{
    bool bAny = false;
    // glGetError can have several flags to report, one per call; reading until GL_NO_ERROR keeps
    // old errors from being blamed on a later check.
    for (GLenum Error = glGetError(); Error != GL_NO_ERROR; Error = glGetError())
    {
        UE_LOG(LogRHI, Warning, "GL error 0x%x in %s", Error, What);
        bAny = true;
    }
    return bAny;
}
