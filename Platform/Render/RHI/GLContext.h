#pragma once
// IGLContext: an OpenGL 3.3 core context that can be made current on one
// thread at a time. The RHI owns one; the headless kind is EGL surfaceless
// (Mesa), the windowed kind comes from the program's window.
//
//   std::unique_ptr<IGLContext> Context = CreateHeadlessGLContext();
//   if (!Context) ... no GL on this machine
//
// SwapBuffers presents the default framebuffer (nothing for headless).
// GetDrawableSize is the default framebuffer's size in pixels (0 x 0 for
// headless).

#include "Math/IntPoint.h"

#include <memory>
#include <string>

class IGLContext
{
public:
    virtual ~IGLContext() = default;
    virtual bool MakeCurrent() = 0;
    virtual void ReleaseCurrent() = 0;
    virtual void SwapBuffers() = 0;
    virtual FIntPoint GetDrawableSize() const = 0;
    // Turns presentation sync to the display on or off; false when the context has no display.
    virtual bool SetSwapInterval(int Interval) = 0;
    virtual bool IsHeadless() const = 0;
};

// An EGL surfaceless context on the default device; null with a warning
// logged when EGL or a 3.3 core context is not available.
std::unique_ptr<IGLContext> CreateHeadlessGLContext();
