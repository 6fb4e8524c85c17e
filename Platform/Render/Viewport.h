#pragma once
// FViewport: the pictures of the game view in a window or headless.
//
// Each frame the 3D view is drawn into the scene target, which is copied into
// the frame target; the UI is painted over the frame target, which is then
// presented in the window (if any). Both are 8-bit sRGB targets of the
// viewport's size. Screenshots read either (with or without the UI).
//
//   FViewport Viewport({1280, 720});
//   // rendering thread, once per frame:
//   Viewport.BeginFrame(); draw into Viewport.GetSceneTarget(); Viewport.ComposeFrame(); paint UI; Viewport.Present(Context);
//   // game thread:
//   Viewport.SaveScreenshot("shot.png", true);
//
// Size and Resize belong to the game thread; the targets to the rendering
// thread, which makes them at the size last asked for at BeginFrame.
// GetRenderTargetTexture is the frame target's texture (the picture with its
// UI) as the last frame made it, for any thread.

#include "Math/IntPoint.h"
#include "Render/RHI/GLContext.h"
#include "Render/RHI/RHIResources.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class FViewport
{
public:
    explicit FViewport(FIntPoint InSize);

    // Clamped to 1..16384 per side.
    void Resize(FIntPoint NewSize);
    FIntPoint GetSizeXY() const;
    FRHITextureRef GetRenderTargetTexture() const;

    // Rendering thread.
    void BeginFrame();
    const FRHIRenderTargetRef& GetSceneTarget() const { return SceneTarget; }
    const FRHIRenderTargetRef& GetFrameTarget() const { return FrameTarget; }
    // The 3D picture becomes the base of the frame.
    void ComposeFrame();
    // Shows the frame in the context's window (scaled to its drawable size) and swaps.
    void Present(IGLContext& Context);
    bool ReadPixels(std::vector<FColor>& Out, bool bWithUI) const;

    // Game thread: waits for the frames queued so far, then writes the PNG.
    bool SaveScreenshot(const std::string& Path, bool bWithUI);

private:
    std::atomic<int32_t> Width;
    std::atomic<int32_t> Height;
    FRHIRenderTargetRef SceneTarget;
    FRHIRenderTargetRef FrameTarget;
    mutable std::mutex FrameTextureMutex;
    FRHITextureRef FrameTexture;
};
