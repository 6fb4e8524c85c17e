/*
 * Builds an OpenGL 3.3 core context that needs no window or surface and wraps it in an IGLContext.
 * The factory picks a display, initialises it, checks for surfaceless support and then creates the
 * context; a failure on the way logs a warning and returns null. The context is handed back
 * without being made current, so MakeCurrent has to succeed before the first GL call.
 */
#include "Core/Logging.h"
#include "Render/RHI/GLContext.h"

#include <epoxy/egl.h>

DEFINE_LOG_CATEGORY_STATIC(LogEGL, Log, All);

namespace
{
    class FEGLHeadlessContext final : public IGLContext
    {
    public:
        FEGLHeadlessContext(EGLDisplay InDisplay, EGLContext InContext) : Display(InDisplay), Context(InContext) {}
        ~FEGLHeadlessContext() override
        {
            // Unbinds only when this context is the one current on the destroying thread, so a
            // different context bound there stays bound.
            if (eglGetCurrentContext() == Context) eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(Display, Context);
            eglReleaseThread();
            // The display stays initialised: EGL displays are process-wide and
            // another context may share it.
        }

        bool MakeCurrent() override { return eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, Context) == EGL_TRUE; }
        void ReleaseCurrent() override
        {
            eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglReleaseThread();
        }
        void SwapBuffers() override {}
        FIntPoint GetDrawableSize() const override { return FIntPoint(0, 0); }
        bool SetSwapInterval(int) override { return false; }
        bool IsHeadless() const override { return true; }

    private:
        EGLDisplay Display;
        EGLContext Context;
    };

    EGLDisplay OpenSurfacelessDisplay()
    {
        // With EGL_NO_DISPLAY this queries the client extensions, which EGL can report before a
        // display has been opened.
        if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        {
            EGLDisplay Display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (Display != EGL_NO_DISPLAY) return Display;
        }
        return eglGetDisplay(EGL_DEFAULT_DISPLAY);
    }
}

std::unique_ptr<IGLContext> CreateHeadlessGLContext()
{
    EGLDisplay Display = OpenSurfacelessDisplay();
    EGLint Major = 0;
    EGLint Minor = 0;
    if (Display == EGL_NO_DISPLAY || !eglInitialize(Display, &Major, &Minor))
    {
        UE_LOG(LogEGL, Warning, "No EGL display (error 0x%x)", eglGetError());
        return nullptr;
    }
    // eglBindAPI must come before eglCreateContext: EGL's default API is OpenGL ES, and the core
    // profile attributes below are meant for desktop OpenGL.
    if (!epoxy_has_egl_extension(Display, "EGL_KHR_surfaceless_context") || !eglBindAPI(EGL_OPENGL_API))
    {
        UE_LOG(LogEGL, Warning, "EGL %d.%d cannot make surfaceless OpenGL contexts", Major, Minor);
        return nullptr;
    }
    const EGLint Attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext Context = eglCreateContext(Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes);
    if (Context == EGL_NO_CONTEXT)
    {
        UE_LOG(LogEGL, Warning, "No OpenGL 3.3 core context through EGL (error 0x%x)", eglGetError());
        return nullptr;
    }
    return std::make_unique<FEGLHeadlessContext>(Display, Context);
}
