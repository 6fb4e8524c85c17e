#pragma once
// FRHI: the one OpenGL device of the process.
//
//   if (!FRHI::Init(CreateHeadlessGLContext())) ... no rendering
//   ...
//   FRHI::Shutdown();
//
// Init makes the context current on the calling thread, which becomes the
// rendering thread until StartRenderingThread (RenderingThread.h) moves the
// context to a thread of its own. Every GL call happens on the rendering
// thread. GL objects released elsewhere are deleted there later (ReleaseGLObject).
// Shutdown stops the rendering thread, deletes what is pending and drops the
// context; objects from before it are never deleted by a later device.

#include "Render/RHI/GLContext.h"

#include <cstdint>
#include <memory>
#include <string>

enum class EGLObjectKind : uint8_t
{
    Texture,
    Buffer,
    Framebuffer,
    Renderbuffer,
    VertexArray,
    Program,
    Sync,
};

class FRHI
{
public:
    static bool Init(std::unique_ptr<IGLContext> Context);
    static void Shutdown();
    static bool IsInitialized();
    static IGLContext* GetContext();
    // Changes each Init, so objects can tell whether the device that made them still lives.
    static uint32_t GetGeneration();
    static const std::string& GetRendererName();
    // GL may be called here and now: a device exists and this is its rendering thread.
    static bool CanCallGL();

    // Deletes a GL object of this generation: now on the rendering thread,
    // else by a render command. Nothing when its device has gone.
    static void ReleaseGLObject(EGLObjectKind Kind, uintptr_t Handle, uint32_t Generation);
    // The object's deletion now (rendering thread only).
    static void DeleteGLObjectNow(EGLObjectKind Kind, uintptr_t Handle);
};

// True after a GL error, which is logged with What; clears the error state.
bool CheckGLError(const char* What);
