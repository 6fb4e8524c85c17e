#pragma once
// The rendering side of texture assets. A resource is made by its asset on
// the game thread and filled on the rendering thread; render commands that
// use it hold it by shared reference, so it outlives its asset when needed.

#include "Render/RHI/RHIResources.h"

#include <memory>
#include <vector>

class FTextureResource
{
public:
    virtual ~FTextureResource() = default;
    // Rendering thread.
    const FRHITextureRef& GetTextureRHI() const { return TextureRHI; }
    FIntPoint GetSizeXY() const { return TextureRHI ? TextureRHI->GetSizeXY() : FIntPoint(0, 0); }

protected:
    friend class UTexture2D;
    friend class UTextureRenderTarget2D;
    FRHITextureRef TextureRHI;
};

class FTextureRenderTargetResource : public FTextureResource
{
public:
    // Rendering thread.
    const FRHIRenderTargetRef& GetRenderTargetRHI() const { return RenderTargetRHI; }
    const FRHITextureRef& GetRenderTargetTexture() const { return TextureRHI; }

    // Game thread: waits for the rendering thread and reads the pixels, top row first.
    bool ReadPixels(std::vector<FColor>& OutPixels);
    bool ReadLinearColorPixels(std::vector<FLinearColor>& OutPixels);

private:
    friend class UTextureRenderTarget2D;
    FRHIRenderTargetRef RenderTargetRHI;
};
