/*
 * Turns render commands into GL state changes, draws and copies through one shared instance.
 * SetRenderTarget and BeginRenderPass record TargetSize, which DrawTexturedRect needs to map
 * pixels to clip space; copies and the end of a pass zero it, so a target must be set again before
 * the next rectangle. Blend, depth, scissor and viewport settings live in GL and persist until
 * something changes them. Access states are bookkeeping: a mismatch is logged and counted, but the
 * work goes on. The vertex array and samplers belong to one device generation and are renewed when
 * it changes.
 */
#include "Render/RHI/RHICommandList.h"

#include "Core/Logging.h"
#include "Render/RHI/GLFormats.h"
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHITextureMirror.h"
#include "Render/Shaders/GlobalShaders.h"

#include <epoxy/gl.h>

#include <atomic>

DEFINE_LOG_CATEGORY_STATIC(LogRHICommandList, Log, All);

namespace
{
    std::atomic<uint64_t> GAccessErrors{0};

    void AccessError(const FRHITexture& Texture, const char* What, ERHIAccess Expected)
    {
        ++GAccessErrors;
        UE_LOG(LogRHICommandList, Warning, "%s: texture %s is in %s, not %s", What, Texture.GetName().c_str(),
               GetRHIAccessName(Texture.GetTrackedAccess()), GetRHIAccessName(Expected));
    }
}

uint64_t FRHICommandListImmediate::GetAccessErrorCount()
{
    return GAccessErrors;
}

void FRHICommandListImmediate::Transition(std::initializer_list<FRHITransitionInfo> Transitions)
{
    for (const FRHITransitionInfo& Info : Transitions)
    {
        if (!Info.Texture) continue;
        // Even after a mismatch the tracked state becomes Info.To, so a single wrong From does not
        // make the correct transitions after it fail too.
        if (Info.From != ERHIAccess::Unknown && Info.From != Info.Texture->GetTrackedAccess()) AccessError(*Info.Texture, "Transition", Info.From);
        Info.Texture->SetTrackedAccess(Info.To);
    }
}

bool FRHICommandListImmediate::CopyTexture(FRHITexture& Source, FRHITexture& Dest)
{
    if (!Source.IsUsable() || !Dest.IsUsable()) return false;
    const FRHITextureDesc& From = Source.GetDesc();
    const FRHITextureDesc& To = Dest.GetDesc();
    if (From.Width != To.Width || From.Height != To.Height || FPixelFormatInfo::BytesPerPixel(From.Format) != FPixelFormatInfo::BytesPerPixel(To.Format))
    {
        UE_LOG(LogRHICommandList, Warning, "CopyTexture: %s (%d x %d %s) does not fit %s (%d x %d %s)", Source.GetName().c_str(), From.Width, From.Height,
               FPixelFormatInfo::Name(From.Format), Dest.GetName().c_str(), To.Width, To.Height, FPixelFormatInfo::Name(To.Format));
        return false;
    }
    if (Source.GetTrackedAccess() != ERHIAccess::CopySrc) AccessError(Source, "CopyTexture source", ERHIAccess::CopySrc);
    if (Dest.GetTrackedAccess() != ERHIAccess::CopyDest) AccessError(Dest, "CopyTexture destination", ERHIAccess::CopyDest);
    const uint32_t Read = Source.GetFramebuffer();
    const uint32_t Draw = Dest.GetFramebuffer();
    if (!Read || !Draw) return false;
    // A blit obeys the scissor test, so a rectangle left by earlier draws would crop the copy. The
    // test stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    // The bytes travel as they are: no sRGB conversion on the way.
    glDisable(GL_FRAMEBUFFER_SRGB);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Read);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Draw);
    glBlitFramebuffer(0, 0, From.Width, From.Height, 0, 0, To.Width, To.Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    TargetSize = FIntPoint(0, 0);
    // The capture follows the blit so that the mirror receives the new pixels.
    if (Dest.HasFlags(TexCreate_Shared)) Dest.GetMirror()->Capture();
    return !CheckGLError("texture copy");
}

void FRHICommandListImmediate::BeginRenderPass(FRHITexture& Target, std::optional<FLinearColor> ClearColor, const char* Name)
{
    const uint32_t Framebuffer = Target.IsUsable() ? Target.GetFramebuffer() : 0;
    if (!Framebuffer)
    {
        UE_LOG(LogRHICommandList, Warning, "Render pass %s has no target", Name ? Name : "");
        return;
    }
    EnsureDeviceObjects();
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    if (IsSRGBStorage(Target.GetDesc().Format, Target.GetDesc().bSRGB)) glEnable(GL_FRAMEBUFFER_SRGB);
    else glDisable(GL_FRAMEBUFFER_SRGB);
    TargetSize = Target.GetSizeXY();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, TargetSize.X, TargetSize.Y);
    // Held weakly, so an open pass does not keep its target alive; if the texture dies first,
    // EndRenderPass finds null and captures nothing.
    PassTarget = Target.weak_from_this();
    // The state is set without checking the previous one, and it stays RTV after the pass. Copying
    // from the texture next needs a transition to CopySrc.
    Target.SetTrackedAccess(ERHIAccess::RTV);
    // The clear comes after the scissor test is switched off, since glClear would otherwise reach
    // only the scissor rectangle.
    if (ClearColor) Clear(*ClearColor);
}

void FRHICommandListImmediate::EndRenderPass()
{
    const std::shared_ptr<FRHITexture> Target = PassTarget.lock();
    // Reset before the early return, so a second EndRenderPass without a new pass does nothing.
    PassTarget.reset();
    if (!Target || !FRHI::CanCallGL()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    TargetSize = FIntPoint(0, 0);
    if (Target->HasFlags(TexCreate_Shared)) Target->GetMirror()->Capture();
}

FRHICommandListImmediate& FRHICommandListImmediate::Get()
{
    static FRHICommandListImmediate Instance;
    return Instance;
}

void FRHICommandListImmediate::EnsureDeviceObjects()
{
    // Generation starts at 0 and the first Init raises the device's to 1, so first use also gets
    // past this line. Old names are forgotten, not deleted: in the new context they could belong
    // to other objects.
    if (Generation == FRHI::GetGeneration()) return;
    // The old device's objects went with it.
    Generation = FRHI::GetGeneration();
    glGenVertexArrays(1, &EmptyVertexArray);
    for (auto& Row : Samplers)
    {
        for (uint32_t& Sampler : Row) Sampler = 0;
    }
}

void FRHICommandListImmediate::SetRenderTarget(const FRHIRenderTarget* Target, FIntPoint DefaultSize)
{
    // An unusable target is ignored and the previous one stays bound, with its TargetSize.
    if (!FRHI::CanCallGL() || (Target && !Target->IsUsable())) return;
    EnsureDeviceObjects();
    if (Target)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, Target->GetFramebuffer());
        const FRHITextureDesc& Desc = Target->GetTexture()->GetDesc();
        if (IsSRGBStorage(Desc.Format, Desc.bSRGB)) glEnable(GL_FRAMEBUFFER_SRGB);
        else glDisable(GL_FRAMEBUFFER_SRGB);
        TargetSize = Target->GetSizeXY();
    }
    else
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_FRAMEBUFFER_SRGB);
        TargetSize = DefaultSize;
    }
    // Each new target starts with no scissor and a full viewport, so SetScissor and SetViewport
    // must be called after this method.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, TargetSize.X, TargetSize.Y);
}

void FRHICommandListImmediate::Clear(std::optional<FLinearColor> Color, std::optional<float> Depth)
{
    if (!FRHI::CanCallGL()) return;
    GLbitfield Mask = 0;
    if (Color)
    {
        // glClear obeys the colour mask, so a pipeline state that had masked out channels would
        // leave them uncleared. The mask stays fully open afterwards; call SetPipelineState after
        // Clear, not before.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(Color->R, Color->G, Color->B, Color->A);
        Mask |= GL_COLOR_BUFFER_BIT;
    }
    if (Depth)
    {
        // The depth mask limits glClear as well, and it too stays on until the next
        // SetPipelineState.
        glDepthMask(GL_TRUE);
        glClearDepth(*Depth);
        Mask |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (Mask) glClear(Mask);
}

void FRHICommandListImmediate::SetViewport(const FIntRect& Rect)
{
    if (!FRHI::CanCallGL()) return;
    // Row 0 is the top row in memory and also GL's y = 0, so no flip is needed: (10, 20)-(110, 70)
    // becomes x 10, y 20, width 100, height 50.
    glViewport(Rect.Min.X, Rect.Min.Y, Rect.Width(), Rect.Height());
}

void FRHICommandListImmediate::SetScissor(std::optional<FIntRect> Rect)
{
    if (!FRHI::CanCallGL()) return;
    if (!Rect)
    {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects negative sizes, so they become 0. An empty rectangle therefore blocks all
    // drawing, whereas no rectangle lifts the limit.
    glScissor(Rect->Min.X, Rect->Min.Y, Rect->Width() > 0 ? Rect->Width() : 0, Rect->Height() > 0 ? Rect->Height() : 0);
}

void FRHICommandListImmediate::SetPipelineState(const FRHIPipelineState& State)
{
    if (!FRHI::CanCallGL()) return;
    switch (State.Blend)
    {
    case ERHIBlend::Opaque: glDisable(GL_BLEND); break;
    case ERHIBlend::AlphaBlend:
        glEnable(GL_BLEND);
        // Colour 1.0 with alpha 0.5 over 0.2 gives 0.5 + 0.1 = 0.6. Alpha has its own factors so
        // that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.25 = 0.75, where the colour factors
        // would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case ERHIBlend::PremultipliedAlpha:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case ERHIBlend::Additive:
        glEnable(GL_BLEND);
        // The alpha factors zero and one leave the target's alpha as it was; only colour is added.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
    if (State.bDepthTest || State.bDepthWrite)
    {
        glEnable(GL_DEPTH_TEST);
        // GL writes depth only while the depth test is enabled. Writing without testing therefore
        // keeps the test on with GL_ALWAYS, which passes every fragment.
        glDepthFunc(State.bDepthTest ? GL_LEQUAL : GL_ALWAYS);
    }
    else
    {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(State.bDepthWrite ? GL_TRUE : GL_FALSE);
    glColorMask((State.ColorWriteMask & CW_RED) != 0, (State.ColorWriteMask & CW_GREEN) != 0, (State.ColorWriteMask & CW_BLUE) != 0,
                (State.ColorWriteMask & CW_ALPHA) != 0);
    // Meshes are drawn two-sided: screens are seen from both sides.
    glDisable(GL_CULL_FACE);
}

void FRHICommandListImmediate::DrawIndexed(const FRHIMeshBuffers& Buffers, int32_t FirstIndex, int32_t NumIndices, int32_t NumInstances)
{
    if (!Buffers.IsUsable() || NumInstances <= 0) return;
    // Subtracting avoids the overflow that FirstIndex + NumIndices could cause. With 36 indices in
    // the buffer, 6 from index 30 pass (30 is not above 30) and 6 from 31 are refused; asking for
    // 40 makes the limit negative, so that is refused too.
    if (NumIndices <= 0 || FirstIndex < 0 || FirstIndex > Buffers.GetNumIndices() - NumIndices) return;
    glBindVertexArray(Buffers.GetVertexArray());
    // With an index buffer bound, the pointer argument is a byte offset into it: index 30 becomes
    // 120.
    glDrawElementsInstanced(GL_TRIANGLES, NumIndices, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<uintptr_t>(FirstIndex) * sizeof(uint32_t)), NumInstances);
    glBindVertexArray(0);
}

uint32_t FRHICommandListImmediate::GetSampler(TextureFilter Filter, TextureAddress Address)
{
    if (!FRHI::CanCallGL()) return 0;
    EnsureDeviceObjects();
    // A reference into the cache, so glGenSamplers below fills the slot itself and later calls
    // return at the next line.
    uint32_t& Sampler = Samplers[Filter][Address];
    if (Sampler) return Sampler;
    glGenSamplers(1, &Sampler);
    // Every filter but TF_Nearest becomes GL_LINEAR. As a minifying filter this has no mipmap
    // mode, so only the base level is sampled.
    const GLint GLFilter = Filter == TF_Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint GLAddress = Address == TA_Clamp ? GL_CLAMP_TO_EDGE : (Address == TA_Mirror ? GL_MIRRORED_REPEAT : GL_REPEAT);
    glSamplerParameteri(Sampler, GL_TEXTURE_MIN_FILTER, GLFilter);
    glSamplerParameteri(Sampler, GL_TEXTURE_MAG_FILTER, GLFilter);
    glSamplerParameteri(Sampler, GL_TEXTURE_WRAP_S, GLAddress);
    glSamplerParameteri(Sampler, GL_TEXTURE_WRAP_T, GLAddress);
    return Sampler;
}

void FRHICommandListImmediate::DrawTexturedRect(const FRHITexture& Source, float U0, float V0, float U1, float V1, const FIntRect& Dest,
                                                TextureFilter Filter, TextureAddress Address, const FLinearColor& Tint)
{
    if (!Source.IsUsable()) return;
    const FRHIShaderProgram* Program = FGlobalShaders::Get(EGlobalShader::Screen);
    if (!Program || TargetSize.X <= 0 || TargetSize.Y <= 0) return;
    EnsureDeviceObjects();
    Program->Bind();
    // Pixel rectangle to NDC: row 0 (the top) is NDC -1, the first row in memory.
    const float X0 = 2.0f * Dest.Min.X / TargetSize.X - 1.0f;
    // The leading 2.0f keeps the division in floating point. On a target 200 wide, Dest from 50 to
    // 150 gives X0 = -0.5 and X1 = 0.5.
    const float X1 = 2.0f * Dest.Max.X / TargetSize.X - 1.0f;
    const float Y0 = 2.0f * Dest.Min.Y / TargetSize.Y - 1.0f;
    const float Y1 = 2.0f * Dest.Max.Y / TargetSize.Y - 1.0f;
    const float Rect[4] = {X0, Y0, X1 - X0, Y1 - Y0};
    // Both uniforms hold an origin and a size, not two corners: U0 = 0.25 and U1 = 0.75 are passed
    // as 0.25 and 0.5.
    const float UV[4] = {U0, V0, U1 - U0, V1 - V0};
    glUniform4fv(Program->GetUniform("DestRect"), 1, Rect);
    glUniform4fv(Program->GetUniform("SourceRect"), 1, UV);
    Program->SetVector4("Tint", Tint);
    Program->SetTexture("Source", 0, &Source);
    // A bound sampler object overrides the texture's own sampling parameters on unit 0. It is
    // unbound after the draw so that later draws there get the texture's settings back.
    glBindSampler(0, GetSampler(Filter, Address));
    // The core profile refuses to draw without a vertex array, even when, as here, the four strip
    // corners come from no vertex buffer.
    glBindVertexArray(EmptyVertexArray);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glBindSampler(0, 0);
}

void FRHICommandListImmediate::CopyRenderTarget(const FRHIRenderTarget& Source, const FRHIRenderTarget& Dest)
{
    if (!Source.IsUsable() || !Dest.IsUsable()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Source.GetFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Dest.GetFramebuffer());
    // Equal sizes map pixel to pixel, so nearest filtering copies without blending neighbours;
    // linear is needed only when scaling.
    const bool bSameSize = Source.GetSizeXY() == Dest.GetSizeXY();
    glBlitFramebuffer(0, 0, Source.GetWidth(), Source.GetHeight(), 0, 0, Dest.GetWidth(), Dest.GetHeight(), GL_COLOR_BUFFER_BIT,
                      bSameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    TargetSize = FIntPoint(0, 0);
}

void FRHICommandListImmediate::BlitToDefaultFramebuffer(const FRHIRenderTarget& Source, FIntPoint Size)
{
    if (!Source.IsUsable()) return;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_FRAMEBUFFER_SRGB);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Source.GetFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The destination runs from Size.Y down to 0, which flips the image: at a height of 720,
    // source row 0 lands at the upper edge, y = 720, of the default framebuffer.
    glBlitFramebuffer(0, 0, Source.GetWidth(), Source.GetHeight(), 0, Size.Y, Size.X, 0, GL_COLOR_BUFFER_BIT,
                      Source.GetSizeXY() == Size ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Unlike the other copies this keeps a valid size, because the default framebuffer stays bound
    // and can be drawn over.
    TargetSize = Size;
}
