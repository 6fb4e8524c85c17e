/*
 * Creates 2D GL textures, uploads and reads back their pixels, and attaches them to framebuffers.
 * Creation allocates the whole mip chain but fills only level 0; the smaller levels get their
 * pixels from UpdateMip or GenerateMips. The framebuffer, the CPU mirror and the native resource
 * are made when first asked for, and a shared texture asks for its mirror at creation. Methods
 * that upload or read pixels first check that the device generation is still the texture's own, so
 * a texture that outlives its device turns inert.
 */
#include "Core/Logging.h"
#include "Render/RHI/GLFormats.h"
#include "Render/RHI/RHI.h"
#include "Render/RHI/DynamicRHI.h"
#include "Render/RHI/RHIResources.h"
#include "Render/RHI/RHITextureMirror.h"

#include <epoxy/gl.h>

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogRHITexture, Log, All);

namespace
{
    constexpr int32_t MaxTextureSize = 16384;

    // Magnification has no mips to choose from, so a mipmap filter needs both bMinify and bMips.
    // Without mips TF_Trilinear comes out as plain GL_LINEAR; bilinear and default blend within
    // the nearest mip but not between two.
    GLint FilterOf(TextureFilter Filter, bool bMips, bool bMinify)
    {
        switch (Filter)
        {
        case TF_Nearest: return bMinify && bMips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        case TF_Trilinear: return bMinify && bMips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
        case TF_Bilinear:
        case TF_Default: break;
        }
        return bMinify && bMips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    }

    GLint AddressOf(TextureAddress Address)
    {
        switch (Address)
        {
        case TA_Clamp: return GL_CLAMP_TO_EDGE;
        case TA_Mirror: return GL_MIRRORED_REPEAT;
        case TA_Wrap: break;
        }
        return GL_REPEAT;
    }

    // Counts the halvings of the longer side down to 1, plus the full size: 256 x 64 gives 9
    // levels.
    int32_t MipCount(int32_t Width, int32_t Height)
    {
        int32_t Count = 1;
        for (int32_t Size = Width > Height ? Width : Height; Size > 1; Size /= 2) ++Count;
        return Count;
    }
}

const char* GetRHIAccessName(ERHIAccess Access)
{
    switch (Access)
    {
    case ERHIAccess::CopySrc: return "CopySrc";
    case ERHIAccess::CopyDest: return "CopyDest";
    case ERHIAccess::SRVMask: return "SRVMask";
    case ERHIAccess::RTV: return "RTV";
    case ERHIAccess::Unknown: break;
    }
    return "Unknown";
}

// Mip0 may be null, which allocates the storage and leaves its pixels undefined. Null comes back
// when GL cannot be called, when a side is outside 1 to 16384, when the format has no GL
// counterpart, or on a GL error.
std::shared_ptr<FRHITexture> FRHITexture::Create(const FRHITextureDesc& Desc, const void* Mip0)
{
    if (!FRHI::CanCallGL()) return nullptr;
    const FGLFormat Format = GLFormatOf(Desc.Format, Desc.bSRGB);
    if (Desc.Width < 1 || Desc.Height < 1 || Desc.Width > MaxTextureSize || Desc.Height > MaxTextureSize || !Format.Internal)
    {
        UE_LOG(LogRHITexture, Warning, "Cannot make a %d x %d %s texture", Desc.Width, Desc.Height, FPixelFormatInfo::Name(Desc.Format));
        return nullptr;
    }
    std::shared_ptr<FRHITexture> Texture(new FRHITexture());
    Texture->Desc = Desc;
    Texture->Generation = FRHI::GetGeneration();
    glGenTextures(1, &Texture->Name);
    glBindTexture(GL_TEXTURE_2D, Texture->Name);
    const int32_t Mips = Desc.bMips ? MipCount(Desc.Width, Desc.Height) : 1;
    // Limits sampling and mip generation to the levels allocated below. GL's default maximum is
    // far higher, and a mipmap filter would then find the chain incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, Mips - 1);
    // Each side halves on its own and stops at 1: 8 x 2 goes on as 4 x 1, 2 x 1 and 1 x 1, the
    // four levels MipCount gives for 8.
    for (int32_t Mip = 0, W = Desc.Width, H = Desc.Height; Mip < Mips; ++Mip, W = W > 1 ? W / 2 : 1, H = H > 1 ? H / 2 : 1)
    {
        glTexImage2D(GL_TEXTURE_2D, Mip, Format.Internal, W, H, 0, Format.Layout, Format.Type, Mip == 0 ? Mip0 : nullptr);
    }
    Texture->SetSampler(Desc.Filter, Desc.AddressX, Desc.AddressY);
    if (CheckGLError("texture creation")) return nullptr;
    // The mirror takes a weak pointer to this texture, so it can only be made once a shared_ptr
    // owns the texture, never in the constructor.
    if (Texture->HasFlags(TexCreate_Shared)) Texture->GetMirror();
    return Texture;
}

FRHITexture::~FRHITexture()
{
    // The native object goes first: it may still point at the mirror.
    NativeResource.reset();
    FRHI::ReleaseGLObject(EGLObjectKind::Framebuffer, Framebuffer, Generation);
    FRHI::ReleaseGLObject(EGLObjectKind::Texture, Name, Generation);
}

// Made on the first call and kept. An incomplete framebuffer is deleted and reset to 0, so the
// next call tries again. The call that makes it leaves framebuffer 0 bound, so callers have to
// bind the result themselves.
uint32_t FRHITexture::GetFramebuffer()
{
    if (Framebuffer || !IsUsable()) return Framebuffer;
    glGenFramebuffers(1, &Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Name, 0);
    const GLenum Status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (Status != GL_FRAMEBUFFER_COMPLETE)
    {
        UE_LOG(LogRHITexture, Warning, "Texture %s cannot be drawn into or read (0x%x)", Desc.DebugName.c_str(), Status);
        glDeleteFramebuffers(1, &Framebuffer);
        Framebuffer = 0;
    }
    return Framebuffer;
}

// The texture owns its mirror while the mirror refers back only weakly, so the two do not keep
// each other alive.
const std::shared_ptr<FRHITextureMirror>& FRHITexture::GetMirror()
{
    if (!Mirror) Mirror = std::make_shared<FRHITextureMirror>(*this);
    return Mirror;
}

void* FRHITexture::GetNativeResource()
{
    if (!NativeResource) NativeResource = FDynamicRHI::CreateNativeTextureResource(GetMirror());
    return NativeResource.get();
}

void FRHITexture::Update(const void* Mip0)
{
    UpdateRegion(FIntRect(0, 0, Desc.Width, Desc.Height), Mip0);
}

bool FRHITexture::IsUsable() const
{
    return Generation == FRHI::GetGeneration() && FRHI::CanCallGL();
}

// The rectangle must lie wholly inside the texture and not be empty; its Max is exclusive, so (0,
// 0, Width, Height) covers everything. Only level 0 changes: smaller mips keep their old pixels
// until GenerateMips or UpdateMip.
bool FRHITexture::UpdateRegion(const FIntRect& Rect, const void* Pixels)
{
    if (!IsUsable() || !Pixels || Rect.Min.X < 0 || Rect.Min.Y < 0 || Rect.Max.X > Desc.Width || Rect.Max.Y > Desc.Height || Rect.Width() <= 0 ||
        Rect.Height() <= 0)
    {
        return false;
    }
    const FGLFormat Format = GLFormatOf(Desc.Format, Desc.bSRGB);
    glBindTexture(GL_TEXTURE_2D, Name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, Rect.Min.X, Rect.Min.Y, Rect.Width(), Rect.Height(), Format.Layout, Format.Type, Pixels);
    return !CheckGLError("texture update");
}

void FRHITexture::SetSampler(TextureFilter Filter, TextureAddress AddressX, TextureAddress AddressY)
{
    Desc.Filter = Filter;
    Desc.AddressX = AddressX;
    Desc.AddressY = AddressY;
    if (!IsUsable()) return;
    glBindTexture(GL_TEXTURE_2D, Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, FilterOf(Filter, Desc.bMips, true));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, FilterOf(Filter, Desc.bMips, false));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, AddressOf(AddressX));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, AddressOf(AddressY));
}

bool FRHITexture::UpdateMip(int32_t MipIndex, const void* Pixels)
{
    const int32_t Mips = Desc.bMips ? MipCount(Desc.Width, Desc.Height) : 1;
    if (!IsUsable() || !Pixels || MipIndex < 0 || MipIndex >= Mips) return false;
    // Has to match the size Create gave this level: for 256 x 16, mip 5 is 8 x 1, because 16 >> 5
    // is 0 and is raised to 1.
    const int32_t Width = std::max(Desc.Width >> MipIndex, 1);
    const int32_t Height = std::max(Desc.Height >> MipIndex, 1);
    const FGLFormat Format = GLFormatOf(Desc.Format, Desc.bSRGB);
    glBindTexture(GL_TEXTURE_2D, Name);
    glTexSubImage2D(GL_TEXTURE_2D, MipIndex, 0, 0, Width, Height, Format.Layout, Format.Type, Pixels);
    return !CheckGLError("texture mip update");
}

// Rebuilds the smaller levels from level 0, overwriting whatever UpdateMip put there.
void FRHITexture::GenerateMips()
{
    if (!Desc.bMips || !IsUsable()) return;
    glBindTexture(GL_TEXTURE_2D, Name);
    glGenerateMipmap(GL_TEXTURE_2D);
}

// Reads level 0 as four BGRA bytes per pixel whatever the texture's format, and waits for the GPU
// to finish with it. A refused read leaves Out empty; after a GL error Out has its full size but
// the result is false.
bool FRHITexture::ReadPixels(std::vector<FColor>& Out) const
{
    Out.clear();
    if (!IsUsable()) return false;
    Out.assign(static_cast<size_t>(Desc.Width) * Desc.Height, FColor());
    glBindTexture(GL_TEXTURE_2D, Name);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, Out.data());
    return !CheckGLError("texture read-back");
}
