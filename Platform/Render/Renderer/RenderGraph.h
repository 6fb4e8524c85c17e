#pragma once
// A minimal render graph: passes recorded on the rendering thread against
// graph textures, then run in order by Execute.
//
//   FRDGBuilder GraphBuilder;
//   FRDGTextureRef Target = GraphBuilder.FindExternalTexture(RT.get());
//   if (!Target) Target = GraphBuilder.RegisterExternalTexture(RT, "STRVPrograma");
//   AddClearRenderTargetPass(GraphBuilder, Target, FLinearColor(0, 0, 0, 1));
//   AddCopyTexturePass(GraphBuilder, {SceneColor, SceneColorRect, Target, FIntRect(0, 0, W, H), CW_RGB, TF_Bilinear, TA_Clamp});
//   GraphBuilder.Execute();
//
// Graph textures are external (a render target or texture from outside the
// graph) or made by the graph for its own use. Only render targets can be
// drawn into. A pass runs once, in the order it was added.

#include "Render/RHI/RHICommandList.h"
#include "Render/RHI/RHIResources.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FRDGTexture
{
public:
    const std::string& GetName() const { return Name; }
    FIntPoint GetSizeXY() const { return Texture ? Texture->GetSizeXY() : FIntPoint(0, 0); }
    // What the graph texture stands for.
    const FRHITextureRef& GetRHI() const { return Texture; }
    const FRHIRenderTargetRef& GetRenderTarget() const { return RenderTarget; }
    bool IsExternal() const { return bExternal; }

private:
    friend class FRDGBuilder;
    std::string Name;
    FRHITextureRef Texture;
    FRHIRenderTargetRef RenderTarget;
    bool bExternal = false;
};
using FRDGTextureRef = FRDGTexture*;

// A graph texture and the rectangle of it that holds the picture.
struct FScreenPassTexture
{
    FRDGTextureRef Texture = nullptr;
    FIntRect ViewRect;

    bool IsValid() const { return Texture && ViewRect.Width() > 0 && ViewRect.Height() > 0; }
};

class FRDGBuilder
{
public:
    using FPassFunction = std::function<void(FRHICommandListImmediate&)>;

    FRDGBuilder() = default;
    FRDGBuilder(const FRDGBuilder&) = delete;
    FRDGBuilder& operator=(const FRDGBuilder&) = delete;

    FRDGTextureRef RegisterExternalTexture(const FRHIRenderTargetRef& RenderTarget, const char* Name);
    // A texture that can only be read.
    FRDGTextureRef RegisterExternalTexture(const FRHITextureRef& Texture, const char* Name);
    // The graph texture already registered for it, or null.
    FRDGTextureRef FindExternalTexture(const FRHIRenderTarget* RenderTarget) const;
    FRDGTextureRef FindExternalTexture(const FRHITexture* Texture) const;
    // A render target of the graph's own (null when it cannot be made).
    FRDGTextureRef CreateTexture(const FRHITextureDesc& Desc, bool bDepth, const char* Name);

    // Output is the texture the pass draws into (a render target; null for a pass that draws nothing).
    void AddPass(std::string Name, FRDGTextureRef Output, FPassFunction Function);
    void Execute();
    // The names of the passes added, in order (also after Execute).
    std::vector<std::string> GetPassNames() const;

private:
    struct FPass
    {
        std::string Name;
        FRDGTextureRef Output;
        FPassFunction Function;
    };
    std::vector<std::unique_ptr<FRDGTexture>> Textures;
    std::vector<FPass> Passes;
    size_t NextPass = 0;
};

void AddClearRenderTargetPass(FRDGBuilder& GraphBuilder, FRDGTextureRef Texture, const FLinearColor& Color);

struct FCopyTexturePassParams
{
    FRDGTextureRef Source = nullptr;
    FIntRect SourceRect;
    FRDGTextureRef Dest = nullptr;
    FIntRect DestRect;
    uint8_t ColorWriteMask = CW_RGBA;
    TextureFilter Filter = TF_Bilinear;
    TextureAddress Address = TA_Clamp;
};
// Draws SourceRect of Source over DestRect of Dest (loading what Dest holds),
// without depth, writing only the channels of the mask. False (nothing added)
// when a texture is missing, Dest cannot be drawn into or a rectangle is empty.
bool AddCopyTexturePass(FRDGBuilder& GraphBuilder, const FCopyTexturePassParams& Params, const char* Name = "CopyTexture");
