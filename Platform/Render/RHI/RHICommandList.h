#pragma once
// FRHICommandListImmediate: the drawing state and draw calls render commands
// use. One per process, handed to every render command; rendering thread only.
//
//   RHICmdList.SetRenderTarget(Target.get());
//   RHICmdList.Clear(FLinearColor::Black, 1.0f);
//   RHICmdList.SetPipelineState({ERHIBlend::AlphaBlend, true, false});
//   RHICmdList.DrawIndexed(*Buffers, 0, Buffers->GetNumIndices());
//
// Pixel rectangles count from the top-left corner of the target. Drawing into
// an sRGB target encodes the shader's linear output.
//
// Textures carry access states (RHIResources.h): Transition moves them, and
// a transition from a state the texture is not in, or a copy whose source is
// not in CopySrc or whose destination is not in CopyDest, is logged and
// counted (GetAccessErrorCount); the work is still done, as a driver would.
// A copy or pass into a shared texture captures it into its CPU mirror.

#include "Math/Color.h"
#include "Math/IntRect.h"
#include "Render/RHI/RHIResources.h"

#include <initializer_list>
#include <memory>
#include <optional>

enum class ERHIBlend : uint8_t
{
    Opaque,
    // Colour by its alpha over what is there; alpha kept as coverage.
    AlphaBlend,
    // The colour is already multiplied by its alpha.
    PremultipliedAlpha,
    Additive,
};

enum EColorWriteMask : uint8_t
{
    CW_RED = 1,
    CW_GREEN = 2,
    CW_BLUE = 4,
    CW_ALPHA = 8,
    CW_RGB = CW_RED | CW_GREEN | CW_BLUE,
    CW_RGBA = CW_RGB | CW_ALPHA,
};

struct FRHITransitionInfo
{
    FRHITexture* Texture = nullptr;
    // Unknown: whatever state the texture is in.
    ERHIAccess From = ERHIAccess::Unknown;
    ERHIAccess To = ERHIAccess::Unknown;
};

struct FRHIPipelineState
{
    ERHIBlend Blend = ERHIBlend::Opaque;
    bool bDepthTest = false;
    bool bDepthWrite = false;
    uint8_t ColorWriteMask = CW_RGBA;

    bool operator==(const FRHIPipelineState&) const = default;
};

class FRHICommandListImmediate
{
public:
    static FRHICommandListImmediate& Get();

    // Draws into Target (its whole area as viewport); null draws into the default framebuffer of Size.
    void SetRenderTarget(const FRHIRenderTarget* Target, FIntPoint DefaultSize = FIntPoint(0, 0));
    void Clear(std::optional<FLinearColor> Color, std::optional<float> Depth = std::nullopt);
    void SetViewport(const FIntRect& Rect);
    // Later draws only touch pixels inside Rect (none: no limit).
    void SetScissor(std::optional<FIntRect> Rect);
    void SetPipelineState(const FRHIPipelineState& State);

    // NumInstances copies of the triangles (gl_InstanceID counts them from 0).
    void DrawIndexed(const FRHIMeshBuffers& Buffers, int32_t FirstIndex, int32_t NumIndices, int32_t NumInstances = 1);

    // Draws the UV rectangle (U0, V0)-(U1, V1) of Source over the pixel
    // rectangle Dest of the current target, sampled with Filter and Address
    // (the texture's own sampler is left alone), multiplied by Tint.
    void DrawTexturedRect(const FRHITexture& Source, float U0, float V0, float U1, float V1, const FIntRect& Dest, TextureFilter Filter,
                          TextureAddress Address, const FLinearColor& Tint = FLinearColor::White);
    // Copies the whole of Source into Dest (sizes may differ: scaled bilinearly).
    void CopyRenderTarget(const FRHIRenderTarget& Source, const FRHIRenderTarget& Dest);

    void Transition(std::initializer_list<FRHITransitionInfo> Transitions);
    // An exact copy of the whole texture; refused (logged, false) when the sizes
    // or the bytes per pixel differ.
    bool CopyTexture(FRHITexture& Source, FRHITexture& Dest);
    // Draws into a texture (its whole area), cleared first when a colour is given; EndRenderPass finishes it.
    void BeginRenderPass(FRHITexture& Target, std::optional<FLinearColor> ClearColor, const char* Name);
    void EndRenderPass();
    // Marks the end of the work submitted so far.
    void WriteGPUFence(FRHIGPUFence& Fence) { Fence.Write(); }
    // Transitions from a wrong state and copies in wrong states, since start-up.
    static uint64_t GetAccessErrorCount();
    // Presents Source in the default framebuffer of Size (flipped to the display's bottom-up rows).
    void BlitToDefaultFramebuffer(const FRHIRenderTarget& Source, FIntPoint Size);

    // The target size set last.
    FIntPoint GetTargetSize() const { return TargetSize; }
    // A sampler object for the filter and address mode (made once per device).
    uint32_t GetSampler(TextureFilter Filter, TextureAddress Address);

private:
    FIntPoint TargetSize{0, 0};
    std::weak_ptr<FRHITexture> PassTarget;
    uint32_t EmptyVertexArray = 0;
    uint32_t Generation = 0;
    uint32_t Samplers[4][3] = {};
    void EnsureDeviceObjects();
};
