/*
 * Builds a framebuffer over a new colour texture, with depth and stencil if asked for, and reads
 * its pixels back to the CPU. Create returns a target only if GL finds the framebuffer complete.
 * The reads check the device generation first, then wait for the GPU, as they copy straight into
 * the caller's vector.
 */
#include "Core/Logging.h"
#include "Render/RHI/GLFormats.h"
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHIResources.h"

#include <epoxy/gl.h>

DEFINE_LOG_CATEGORY_STATIC(LogRHIRenderTarget, Log, All);

std::shared_ptr<FRHIRenderTarget> FRHIRenderTarget::Create(const FRHITextureDesc& Desc, bool bDepth)
{
    FRHITextureRef Texture = FRHITexture::Create(Desc);
    if (!Texture) return nullptr;
    std::shared_ptr<FRHIRenderTarget> Target(new FRHIRenderTarget());
    Target->Texture = std::move(Texture);
    Target->Generation = FRHI::GetGeneration();
    glGenFramebuffers(1, &Target->Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, Target->Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Target->Texture->GetGLName(), 0);
    if (bDepth)
    {
        glGenRenderbuffers(1, &Target->DepthName);
        glBindRenderbuffer(GL_RENDERBUFFER, Target->DepthName);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Desc.Width, Desc.Height);
        // One renderbuffer serves both depth and stencil, 24 and 8 bits, and has the colour
        // texture's size.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, Target->DepthName);
    }
    const GLenum Status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (Status != GL_FRAMEBUFFER_COMPLETE)
    {
        UE_LOG(LogRHIRenderTarget, Warning, "Render target %d x %d is incomplete (0x%x)", Desc.Width, Desc.Height, Status);
        // Dropping Target runs its destructor, which hands the framebuffer and any renderbuffer
        // back for release.
        return nullptr;
    }
    return Target;
}

FRHIRenderTarget::~FRHIRenderTarget()
{
    FRHI::ReleaseGLObject(EGLObjectKind::Framebuffer, Framebuffer, Generation);
    FRHI::ReleaseGLObject(EGLObjectKind::Renderbuffer, DepthName, Generation);
}

bool FRHIRenderTarget::IsUsable() const
{
    return Generation == FRHI::GetGeneration() && FRHI::CanCallGL();
}

bool FRHIRenderTarget::ReadPixels(std::vector<FColor>& Out) const
{
    return ReadPixels(Out, FIntRect(0, 0, GetWidth(), GetHeight()));
}

bool FRHIRenderTarget::ReadPixels(std::vector<FColor>& Out, const FIntRect& Rect) const
{
    Out.clear();
    // Max is exclusive: a 256 x 256 target accepts a Max.X of 256 and refuses 257. Empty
    // rectangles are refused too, and on each of these failures Out is left empty.
    if (!IsUsable() || Rect.Min.X < 0 || Rect.Min.Y < 0 || Rect.Max.X > GetWidth() || Rect.Max.Y > GetHeight() || Rect.Area() <= 0) return false;
    Out.resize(static_cast<size_t>(Rect.Area()));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // GL_BGRA matches the order in which FColor lies in memory, so the bytes need no swizzle.
    glReadPixels(Rect.Min.X, Rect.Min.Y, Rect.Width(), Rect.Height(), GL_BGRA, GL_UNSIGNED_BYTE, Out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // A GL error gives false with Out already sized, so callers must go by the result and not by
    // whether Out is empty.
    return !CheckGLError("render target read-back");
}

bool FRHIRenderTarget::ReadLinearColorPixels(std::vector<FLinearColor>& Out) const
{
    Out.clear();
    if (!IsUsable()) return false;
    const FRHITextureDesc& Desc = Texture->GetDesc();
    // The 8-bit read gives sRGB-encoded bytes, so they are decoded here one by one. Other formats
    // are read directly as floats, which keeps values that 8 bits could not hold.
    if (IsSRGBStorage(Desc.Format, Desc.bSRGB))
    {
        std::vector<FColor> Bytes;
        if (!ReadPixels(Bytes)) return false;
        Out.resize(Bytes.size());
        for (size_t I = 0; I < Bytes.size(); ++I) Out[I] = FLinearColor::FromSRGBColor(Bytes[I]);
        return true;
    }
    // The cast widens the product before it is multiplied. GL then writes four floats per pixel
    // over these elements.
    Out.assign(static_cast<size_t>(GetWidth()) * GetHeight(), FLinearColor());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, GetWidth(), GetHeight(), GL_RGBA, GL_FLOAT, Out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return !CheckGLError("render target read-back");
}
