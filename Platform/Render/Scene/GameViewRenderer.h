#pragma once
// One frame of the game's picture: the world's automatic scene captures, the
// first local player's view of the world into the viewport's scene target,
// the UI painted over the frame target, and the frame presented in the
// window. Game thread; the drawing itself is queued to the rendering thread.
//
//   FSlateApplication::Get().Tick();
//   FGameViewRenderer::DrawFrame(World, Viewport, FGameViewRenderer::PaintWindow(*Window));
//
// The view follows the player's camera manager (location, rotation, field
// of view) and leaves out the player controller's hidden actors and hidden
// primitive components. Without a world the frame is black. The frame's GPU
// time is measured (RHIGetGPUFrameCycles, RHI/RHIGPUFrameTime.h). A frame
// takes the screenshot request waiting (ScreenshotRequest.h) and writes it.

#include "Render/RHI/RHICommandList.h"

#include <functional>

class FViewport;
class SWindow;
class UWorld;
struct FMinimalViewInfo;

// Paints the UI over the frame target (rendering thread), made on the game thread.
using FUIPaintFunction = std::function<void(FRHICommandListImmediate&, const FRHIRenderTarget& FrameTarget)>;

struct FGameViewRenderer
{
    static void DrawFrame(UWorld* World, FViewport& Viewport, FUIPaintFunction PaintUI = nullptr);
    // The player's view this frame would use (false without a player).
    static bool GetPlayerView(UWorld* World, FMinimalViewInfo& OutView);
    // The painting of a Slate window's last paint (taken now); null when the window has not been painted.
    static FUIPaintFunction PaintWindow(const SWindow& Window);
};
