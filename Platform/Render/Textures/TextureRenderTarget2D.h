#pragma once
// UTextureRenderTarget2D: a texture the renderer draws into (scene captures,
// video outputs, the program picture).
//
//   UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(Owner);
//   Target->RenderTargetFormat = RTF_RGBA8;
//   Target->InitAutoFormat(1920, 1080);     // or InitCustomFormat(W, H, PF_B8G8R8A8, bForceLinearGamma)
//   Target->UpdateResourceImmediate(true);  // cleared to ClearColor
//   std::vector<FColor> Pixels; Target->GameThread_GetRenderTargetResource()->ReadPixels(Pixels);
//
// 8-bit targets are sRGB (they store encoded values) unless bForceLinearGamma
// or RTF_RGBA8 without sRGB; float targets are linear.

#include "Math/Color.h"
#include "Object/MathStructs.h"
#include "Render/Textures/Texture.h"

enum ETextureRenderTargetFormat : uint8_t
{
    RTF_RGBA8,
    RTF_RGBA8_SRGB,
    RTF_RGBA16f,
};

class UTextureRenderTarget2D : public UTexture
{
    DECLARE_CLASS(UTextureRenderTarget2D, UTexture)

public:
    static void BindMembers(TClassBuilder<UTextureRenderTarget2D>& B);
    UTextureRenderTarget2D();

    int32_t SizeX = 1;
    int32_t SizeY = 1;
    FLinearColor ClearColor = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);
    TextureAddress AddressX = TA_Wrap;
    TextureAddress AddressY = TA_Wrap;
    ETextureRenderTargetFormat RenderTargetFormat = RTF_RGBA16f;
    bool bForceLinearGamma = true;
    bool bAutoGenerateMips = false;
    // PF_Unknown: the format comes from RenderTargetFormat.
    EPixelFormat OverrideFormat = PF_Unknown;

    // Size (1..16384 per side) and RenderTargetFormat's pixel format; makes the resource.
    void InitAutoFormat(int32_t InSizeX, int32_t InSizeY);
    void InitCustomFormat(int32_t InSizeX, int32_t InSizeY, EPixelFormat InFormat, bool bInForceLinearGamma);
    void ResizeTarget(int32_t InSizeX, int32_t InSizeY);
    // Makes the resource anew at once (the rendering thread is waited for), cleared when asked.
    void UpdateResourceImmediate(bool bClearRenderTarget = true);
    void UpdateResource() override;

    EPixelFormat GetFormat() const;
    bool IsSRGB() const;
    float GetSurfaceWidth() const override { return static_cast<float>(SizeX); }
    float GetSurfaceHeight() const override { return static_cast<float>(SizeY); }
    int64_t GetResourceSizeBytes(EResourceSizeMode Mode) const override;

    // Rises with every UpdateResource (each makes a new RHI texture): game thread.
    uint64_t GetResourceVersion() const { return ResourceVersion; }

    FTextureRenderTargetResource* GameThread_GetRenderTargetResource() const;
    std::shared_ptr<FTextureRenderTargetResource> GetRenderTargetResourceShared() const;

private:
    uint64_t ResourceVersion = 0;
};

// The RHI render target of a render target asset for the rendering thread (null when it has none).
FRHIRenderTargetRef GetRenderTargetRHI(const UTextureRenderTarget2D* Target);
