/*
 * Records passes against textures the builder owns, then runs them in the order they were added.
 * The register and create functions hand out raw pointers into the builder's list, and passes
 * carry these until Execute binds the output and calls the pass function. The clear and copy
 * helpers check their textures when called, but the drawing waits for Execute.
 */
#include "Render/Renderer/RenderGraph.h"

FRDGTextureRef FRDGBuilder::RegisterExternalTexture(const FRHIRenderTargetRef& RenderTarget, const char* Name)
{
    if (!RenderTarget) return nullptr;
    // Registering a target again gives back its first entry under its first name, so callers can
    // compare graph textures by pointer.
    if (FRDGTextureRef Existing = FindExternalTexture(RenderTarget.get())) return Existing;
    auto Texture = std::make_unique<FRDGTexture>();
    Texture->Name = Name ? Name : "";
    Texture->RenderTarget = RenderTarget;
    Texture->Texture = RenderTarget->GetTexture();
    Texture->bExternal = true;
    Textures.push_back(std::move(Texture));
    // The entry lives on the heap, so this pointer stays good while Textures grows, until the
    // builder is destroyed.
    return Textures.back().get();
}

// The new entry has no render target, so Execute binds nothing for it and the copy pass refuses it
// as Dest. A texture whose target was registered earlier yields that drawable entry instead.
FRDGTextureRef FRDGBuilder::RegisterExternalTexture(const FRHITextureRef& Texture, const char* Name)
{
    if (!Texture) return nullptr;
    if (FRDGTextureRef Existing = FindExternalTexture(Texture.get())) return Existing;
    auto Entry = std::make_unique<FRDGTexture>();
    Entry->Name = Name ? Name : "";
    Entry->Texture = Texture;
    Entry->bExternal = true;
    Textures.push_back(std::move(Entry));
    return Textures.back().get();
}

FRDGTextureRef FRDGBuilder::FindExternalTexture(const FRHIRenderTarget* RenderTarget) const
{
    if (!RenderTarget) return nullptr;
    for (const auto& Texture : Textures)
    {
        // Passes over entries from CreateTexture, which are not external, and those registered
        // from a bare texture, whose RenderTarget is null.
        if (Texture->bExternal && Texture->RenderTarget.get() == RenderTarget) return Texture.get();
    }
    return nullptr;
}

FRDGTextureRef FRDGBuilder::FindExternalTexture(const FRHITexture* Texture) const
{
    if (!Texture) return nullptr;
    for (const auto& Entry : Textures)
    {
        if (Entry->bExternal && Entry->Texture.get() == Texture) return Entry.get();
    }
    return nullptr;
}

FRDGTextureRef FRDGBuilder::CreateTexture(const FRHITextureDesc& Desc, bool bDepth, const char* Name)
{
    FRHIRenderTargetRef RenderTarget = FRHIRenderTarget::Create(Desc, bDepth);
    if (!RenderTarget) return nullptr;
    auto Texture = std::make_unique<FRDGTexture>();
    Texture->Name = Name ? Name : "";
    Texture->RenderTarget = RenderTarget;
    Texture->Texture = RenderTarget->GetTexture();
    Textures.push_back(std::move(Texture));
    return Textures.back().get();
}

void FRDGBuilder::AddPass(std::string Name, FRDGTextureRef Output, FPassFunction Function)
{
    Passes.push_back({std::move(Name), Output, std::move(Function)});
}

// NextPass is kept between calls, so a second Execute runs only the passes added since.
void FRDGBuilder::Execute()
{
    FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
    // Passes may add passes while running: index, not iterators.
    for (; NextPass < Passes.size(); ++NextPass)
    {
        const FPass& Pass = Passes[NextPass];
        if (Pass.Output && Pass.Output->GetRenderTarget()) RHICmdList.SetRenderTarget(Pass.Output->GetRenderTarget().get());
        if (Pass.Function) Pass.Function(RHICmdList);
    }
}

std::vector<std::string> FRDGBuilder::GetPassNames() const
{
    std::vector<std::string> Names;
    for (const FPass& Pass : Passes) Names.push_back(Pass.Name);
    return Names;
}

void AddClearRenderTargetPass(FRDGBuilder& GraphBuilder, FRDGTextureRef Texture, const FLinearColor& Color)
{
    if (!Texture || !Texture->GetRenderTarget()) return;
    GraphBuilder.AddPass("ClearRenderTarget", Texture, [Color](FRHICommandListImmediate& RHICmdList) { RHICmdList.Clear(Color); });
}

bool AddCopyTexturePass(FRDGBuilder& GraphBuilder, const FCopyTexturePassParams& Params, const char* Name)
{
    if (!Params.Source || !Params.Source->GetRHI() || !Params.Dest || !Params.Dest->GetRenderTarget()) return false;
    if (Params.SourceRect.Width() <= 0 || Params.SourceRect.Height() <= 0 || Params.DestRect.Width() <= 0 || Params.DestRect.Height() <= 0)
    {
        return false;
    }
    // Params is captured by value because the caller's struct may be gone when Execute runs this.
    GraphBuilder.AddPass(Name, Params.Dest, [Params](FRHICommandListImmediate& RHICmdList) {
        const FIntPoint Extent = Params.Source->GetSizeXY();
        RHICmdList.SetPipelineState({ERHIBlend::Opaque, false, false, Params.ColorWriteMask});
        // Pixels become fractions of the source: x from 480 to 960 in a 1920-wide texture gives
        // 0.25 to 0.5. Without the cast the integer division would give 0.
        RHICmdList.DrawTexturedRect(*Params.Source->GetRHI(), static_cast<float>(Params.SourceRect.Min.X) / Extent.X,
                                    static_cast<float>(Params.SourceRect.Min.Y) / Extent.Y,
                                    static_cast<float>(Params.SourceRect.Max.X) / Extent.X,
                                    static_cast<float>(Params.SourceRect.Max.Y) / Extent.Y, Params.DestRect, Params.Filter, Params.Address);
        // Restores the default state so that the write mask does not carry over into later passes.
        RHICmdList.SetPipelineState({});
    });
    return true;
}
