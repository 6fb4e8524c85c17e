/*
 * Holds two pictures of equal size, one for the scene and one for the finished frame. Resize only
 * stores numbers; BeginFrame notices the difference on the rendering thread and makes new targets,
 * then ComposeFrame copies scene to frame and Present shows it. The frame's texture is also
 * published under a mutex for other threads.
 */
#include "Render/Viewport.h"

#include "Core/Logging.h"
#include "Render/ImageWriter.h"
#include "Render/RHI/RHICommandList.h"
#include "Render/RenderingThread.h"

DEFINE_LOG_CATEGORY_STATIC(LogViewport, Log, All);

namespace
{
    int32_t ClampSide(int32_t Side)
    {
        return Side < 1 ? 1 : (Side > 16384 ? 16384 : Side);
    }
}

FViewport::FViewport(FIntPoint InSize) : Width(ClampSide(InSize.X)), Height(ClampSide(InSize.Y)) {}

void FViewport::Resize(FIntPoint NewSize)
{
    Width = ClampSide(NewSize.X);
    Height = ClampSide(NewSize.Y);
}

FIntPoint FViewport::GetSizeXY() const
{
    return FIntPoint(Width, Height);
}

FRHITextureRef FViewport::GetRenderTargetTexture() const
{
    std::lock_guard Lock(FrameTextureMutex);
    return FrameTexture;
}

void FViewport::BeginFrame()
{
    // Read once, so both targets get one size even if Resize runs meanwhile.
    const FIntPoint Size = GetSizeXY();
    // Nothing is made while the size holds; a target that could not be created is tried again on
    // the next frame.
    if (SceneTarget && SceneTarget->GetSizeXY() == Size && FrameTarget) return;
    FRHITextureDesc Desc;
    Desc.Width = Size.X;
    Desc.Height = Size.Y;
    Desc.AddressX = Desc.AddressY = TA_Clamp;
    Desc.Flags = TexCreate_RenderTargetable | TexCreate_ShaderResource;
    Desc.DebugName = "ViewportScene";
    SceneTarget = FRHIRenderTarget::Create(Desc, false);
    Desc.DebugName = "ViewportFrame";
    FrameTarget = FRHIRenderTarget::Create(Desc, false);
    {
        std::lock_guard Lock(FrameTextureMutex);
        FrameTexture = FrameTarget ? FrameTarget->GetTexture() : nullptr;
    }
    FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
    for (const FRHIRenderTargetRef& Target : {SceneTarget, FrameTarget})
    {
        if (!Target) continue;
        RHICmdList.SetRenderTarget(Target.get());
        RHICmdList.Clear(FLinearColor::Black);
    }
}

void FViewport::ComposeFrame()
{
    // The copy replaces the whole frame, the previous UI included, so the UI has to be painted
    // after it.
    if (SceneTarget && FrameTarget) FRHICommandListImmediate::Get().CopyRenderTarget(*SceneTarget, *FrameTarget);
}

void FViewport::Present(IGLContext& Context)
{
    if (Context.IsHeadless() || !FrameTarget) return;
    const FIntPoint Drawable = Context.GetDrawableSize();
    // A window with no drawable area, such as 0 x 0, gets no blit, but its buffers are still
    // swapped.
    if (Drawable.X > 0 && Drawable.Y > 0) FRHICommandListImmediate::Get().BlitToDefaultFramebuffer(*FrameTarget, Drawable);
    Context.SwapBuffers();
}

bool FViewport::ReadPixels(std::vector<FColor>& Out, bool bWithUI) const
{
    const FRHIRenderTargetRef& Target = bWithUI ? FrameTarget : SceneTarget;
    return Target && Target->ReadPixels(Out);
}

bool FViewport::SaveScreenshot(const std::string& Path, bool bWithUI)
{
    bool bSaved = false;
    // Path is copied, while bSaved is a local taken by reference; the flush below holds this
    // method until the PNG has been tried and the result set.
    ENQUEUE_RENDER_COMMAND(SaveScreenshot)([this, Path, bWithUI, &bSaved](FRHICommandListImmediate&) {
        std::vector<FColor> Pixels;
        const FRHIRenderTargetRef& Target = bWithUI ? FrameTarget : SceneTarget;
        if (!Target || !Target->ReadPixels(Pixels)) return;
        bSaved = FImageWriter::SavePNG(Path, Target->GetWidth(), Target->GetHeight(), Pixels, true);
    });
    FlushRenderingCommands();
    if (bSaved) UE_LOG(LogViewport, Log, "Screenshot written to %s", Path.c_str());
    else UE_LOG(LogViewport, Warning, "No screenshot written to %s", Path.c_str());
    return bSaved;
}
