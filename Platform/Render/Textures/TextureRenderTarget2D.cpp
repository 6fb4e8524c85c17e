/*
 * Keeps a drawable texture's game-thread settings and its rendering-thread resource in step. The
 * Init methods and ResizeTarget store clamped sizes, then go through UpdateResource, which copies
 * the settings into a queued command that creates and clears the target. Code on the game thread
 * that needs the result has to wait for that command, which ReadPixels, ReadLinearColorPixels and
 * UpdateResourceImmediate do by flushing.
 */
#include "Render/Textures/TextureRenderTarget2D.h"

#include "Render/RHI/RHICommandList.h"
#include "Render/RenderingThread.h"

IMPLEMENT_CLASS(UTextureRenderTarget2D, "/Script/Engine", CLASS_None)

namespace
{
    int32_t ClampSide(int32_t Side)
    {
        return Side < 1 ? 1 : (Side > 16384 ? 16384 : Side);
    }
}

bool FTextureRenderTargetResource::ReadPixels(std::vector<FColor>& OutPixels)
{
    bool bRead = false;
    // The command writes to bRead and OutPixels by reference, so the flush has to finish before
    // this method returns, or it would write into a dead stack frame.
    ENQUEUE_RENDER_COMMAND(ReadRenderTargetPixels)([this, &OutPixels, &bRead](FRHICommandListImmediate&) {
        bRead = RenderTargetRHI && RenderTargetRHI->ReadPixels(OutPixels);
    });
    FlushRenderingCommands();
    if (!bRead) OutPixels.clear();
    return bRead;
}

bool FTextureRenderTargetResource::ReadLinearColorPixels(std::vector<FLinearColor>& OutPixels)
{
    bool bRead = false;
    ENQUEUE_RENDER_COMMAND(ReadRenderTargetPixels)([this, &OutPixels, &bRead](FRHICommandListImmediate&) {
        bRead = RenderTargetRHI && RenderTargetRHI->ReadLinearColorPixels(OutPixels);
    });
    FlushRenderingCommands();
    if (!bRead) OutPixels.clear();
    return bRead;
}

UTextureRenderTarget2D::UTextureRenderTarget2D()
{
    // Render targets are drawn into, never tiled.
    AddressX = TA_Clamp;
    AddressY = TA_Clamp;
}

void UTextureRenderTarget2D::BindMembers(TClassBuilder<UTextureRenderTarget2D>& B)
{
    B.Property<&UTextureRenderTarget2D::SizeX>("SizeX", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTextureRenderTarget2D::SizeY>("SizeY", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTextureRenderTarget2D::ClearColor>("ClearColor", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTextureRenderTarget2D::bForceLinearGamma>("bForceLinearGamma", CPF_Edit);
    B.Property<&UTextureRenderTarget2D::bAutoGenerateMips>("bAutoGenerateMips", CPF_Edit);
}

void UTextureRenderTarget2D::InitAutoFormat(int32_t InSizeX, int32_t InSizeY)
{
    SizeX = ClampSide(InSizeX);
    SizeY = ClampSide(InSizeY);
    // Undoes an earlier InitCustomFormat, so that GetFormat goes back to RenderTargetFormat. That
    // field has to be set before this call, because UpdateResource reads it at once.
    OverrideFormat = PF_Unknown;
    UpdateResource();
}

void UTextureRenderTarget2D::InitCustomFormat(int32_t InSizeX, int32_t InSizeY, EPixelFormat InFormat, bool bInForceLinearGamma)
{
    SizeX = ClampSide(InSizeX);
    SizeY = ClampSide(InSizeY);
    OverrideFormat = InFormat;
    bForceLinearGamma = bInForceLinearGamma;
    UpdateResource();
}

void UTextureRenderTarget2D::ResizeTarget(int32_t InSizeX, int32_t InSizeY)
{
    const int32_t NewX = ClampSide(InSizeX);
    const int32_t NewY = ClampSide(InSizeY);
    // An equal size keeps the target and its picture, but a missing resource is still made. A real
    // change replaces the target, and the old picture is not carried over.
    if (NewX == SizeX && NewY == SizeY && Resource) return;
    SizeX = NewX;
    SizeY = NewY;
    UpdateResource();
}

EPixelFormat UTextureRenderTarget2D::GetFormat() const
{
    if (OverrideFormat != PF_Unknown) return OverrideFormat;
    return RenderTargetFormat == RTF_RGBA16f ? PF_FloatRGBA : PF_B8G8R8A8;
}

bool UTextureRenderTarget2D::IsSRGB() const
{
    if (!FPixelFormatInfo::SupportsSRGB(GetFormat())) return false;
    // RTF_RGBA8_SRGB is sRGB whatever bForceLinearGamma says; plain RTF_RGBA8 only when the flag
    // is off, and it is on by default. With an override format the flag alone decides.
    if (OverrideFormat == PF_Unknown) return RenderTargetFormat == RTF_RGBA8_SRGB || (RenderTargetFormat == RTF_RGBA8 && !bForceLinearGamma);
    return !bForceLinearGamma;
}

void UTextureRenderTarget2D::UpdateResource()
{
    ++ResourceVersion;
    // The resource object is kept across updates and only its RHI parts are replaced, so pointers
    // handed out earlier lead to the new target.
    if (!Resource) Resource = std::make_shared<FTextureRenderTargetResource>();
    auto Target = std::static_pointer_cast<FTextureRenderTargetResource>(Resource);
    FRHITextureDesc Desc;
    Desc.Width = ClampSide(SizeX);
    Desc.Height = ClampSide(SizeY);
    Desc.Format = GetFormat();
    Desc.bSRGB = IsSRGB();
    Desc.Filter = Filter;
    Desc.AddressX = AddressX;
    Desc.AddressY = AddressY;
    const FLinearColor Clear = ClearColor;
    // Target is captured as a shared pointer, Desc and Clear as copies, so the command depends
    // neither on the asset still living nor on later edits of its members.
    ENQUEUE_RENDER_COMMAND(UpdateRenderTarget2D)([Target, Desc, Clear](FRHICommandListImmediate& RHICmdList) {
        Target->RenderTargetRHI = FRHIRenderTarget::Create(Desc, true);
        Target->TextureRHI = Target->RenderTargetRHI ? Target->RenderTargetRHI->GetTexture() : nullptr;
        if (!Target->RenderTargetRHI) return;
        RHICmdList.SetRenderTarget(Target->RenderTargetRHI.get());
        RHICmdList.Clear(Clear, 1.0f);
    });
}

void UTextureRenderTarget2D::UpdateResourceImmediate(bool bClearRenderTarget)
{
    // Without clearing, an existing resource is kept and only the queued work is waited for. A
    // missing one is made, and UpdateResource clears it anyway.
    if (!bClearRenderTarget && Resource)
    {
        FlushRenderingCommands();
        return;
    }
    UpdateResource();
    FlushRenderingCommands();
}

int64_t UTextureRenderTarget2D::GetResourceSizeBytes(EResourceSizeMode) const
{
    // Widened before multiplying: 16384 x 16384 at 8 bytes is 2147483648, one more than an int32_t
    // holds.
    return static_cast<int64_t>(SizeX) * SizeY * FPixelFormatInfo::BytesPerPixel(GetFormat());
}

FTextureRenderTargetResource* UTextureRenderTarget2D::GameThread_GetRenderTargetResource() const
{
    return static_cast<FTextureRenderTargetResource*>(Resource.get());
}

std::shared_ptr<FTextureRenderTargetResource> UTextureRenderTarget2D::GetRenderTargetResourceShared() const
{
    return std::static_pointer_cast<FTextureRenderTargetResource>(Resource);
}

FRHIRenderTargetRef GetRenderTargetRHI(const UTextureRenderTarget2D* Target)
{
    const FTextureRenderTargetResource* Resource = Target ? Target->GameThread_GetRenderTargetResource() : nullptr;
    return Resource ? Resource->GetRenderTargetRHI() : nullptr;
}
