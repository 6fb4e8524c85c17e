/*
 * Keeps texture pixels on the CPU and hands copies of them to the rendering thread.
 * CreateTransient makes the storage, callers fill it through the bulk data lock, and
 * UpdateResource copies the mips into a queued command that creates or refreshes the RHI texture.
 * The FTextureResource is shared between the asset and its queued commands, so the asset can be
 * destroyed while a command waits.
 */
#include "Render/Textures/Texture.h"

#include "Core/Logging.h"
#include "Render/RenderingThread.h"

#include <algorithm>
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogTexture, Log, All);

IMPLEMENT_CLASS(UTexture, "/Script/Engine", CLASS_Abstract)
IMPLEMENT_CLASS(UTexture2D, "/Script/Engine", CLASS_None)

void* FByteBulkData::Lock(uint32_t)
{
    bLocked = true;
    return Bytes.data();
}

void UTexture::BindMembers(TClassBuilder<UTexture>& B)
{
    B.Property<&UTexture::SRGB>("SRGB", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTexture::NeverStream>("NeverStream", CPF_Edit);
}

int64_t UTexture::GetResourceSizeBytes(EResourceSizeMode) const
{
    return 0;
}

void UTexture::BeginDestroy()
{
    // Commands already queued keep their own reference.
    Resource.reset();
    Super::BeginDestroy();
}

void UTexture2D::BindMembers(TClassBuilder<UTexture2D>&)
{
}

UTexture2D* UTexture2D::CreateTransient(int32_t SizeX, int32_t SizeY, EPixelFormat Format, FName Name, UObject* Outer)
{
    const int32_t BytesPerPixel = FPixelFormatInfo::BytesPerPixel(Format);
    // A format with 0 bytes per pixel is refused here, as no storage size could be worked out for
    // it.
    if (SizeX < 1 || SizeY < 1 || SizeX > 16384 || SizeY > 16384 || BytesPerPixel == 0)
    {
        UE_LOG(LogTexture, Warning, "Cannot make a transient %d x %d %s texture", SizeX, SizeY, FPixelFormatInfo::Name(Format));
        return nullptr;
    }
    UTexture2D* Texture = NewObject<UTexture2D>(Outer ? Outer : GetTransientPackage(), nullptr, Name, RF_Transient);
    if (!Texture) return nullptr;
    Texture->PlatformData = std::make_unique<FTexturePlatformData>();
    Texture->PlatformData->SizeX = SizeX;
    Texture->PlatformData->SizeY = SizeY;
    Texture->PlatformData->PixelFormat = Format;
    Texture->PlatformData->Mips.resize(1);
    FTexture2DMipMap& Mip = Texture->PlatformData->Mips[0];
    Mip.SizeX = SizeX;
    Mip.SizeY = SizeY;
    // The product is taken in 64 bits: 16384 x 16384 at 8 bytes per pixel is 2147483648, one more
    // than int32_t can hold.
    Mip.BulkData.Realloc(static_cast<int64_t>(SizeX) * SizeY * BytesPerPixel);
    return Texture;
}

void UTexture2D::UpdateResource()
{
    if (!PlatformData || PlatformData->Mips.empty()) return;
    // The resource object is made once and kept, so anyone already holding it sees later updates.
    if (!Resource) Resource = std::make_shared<FTextureResource>();
    // Each mip halves the one before (at least 1); a mip of another size ends the chain.
    const int32_t BytesPerPixel = FPixelFormatInfo::BytesPerPixel(PlatformData->PixelFormat);
    std::vector<std::vector<uint8_t>> Mips;
    for (const FTexture2DMipMap& Mip : PlatformData->Mips)
    {
        const int32_t Level = static_cast<int32_t>(Mips.size());
        const int32_t Width = std::max(PlatformData->Mips[0].SizeX >> Level, 1);
        const int32_t Height = std::max(PlatformData->Mips[0].SizeY >> Level, 1);
        const int64_t Expected = static_cast<int64_t>(Width) * Height * BytesPerPixel;
        // For a 64 x 32 base the next mips must be 32 x 16 and 16 x 8. The byte count is checked
        // too, which keeps the copy below within the mip's data. If mip 0 fails, nothing is
        // queued.
        if (Mip.SizeX != Width || Mip.SizeY != Height || Mip.BulkData.GetBulkDataSize() != Expected) break;
        const uint8_t* Source = static_cast<const uint8_t*>(Mip.BulkData.LockReadOnly());
        Mips.emplace_back(Source, Source + Expected);
    }
    if (Mips.empty()) return;
    FRHITextureDesc Desc;
    Desc.Width = PlatformData->Mips[0].SizeX;
    Desc.Height = PlatformData->Mips[0].SizeY;
    Desc.Format = PlatformData->PixelFormat;
    Desc.bSRGB = SRGB;
    Desc.Filter = Filter;
    Desc.AddressX = AddressX;
    Desc.AddressY = AddressY;
    Desc.bMips = Mips.size() > 1;
    std::shared_ptr<FTextureResource> Target = Resource;
    ENQUEUE_RENDER_COMMAND(UpdateTexture2D)([Target, Desc, Mips = std::move(Mips)](FRHICommandListImmediate&) {
        const FRHITexture* Current = Target->TextureRHI.get();
        // With size, format, sRGB and mip use unchanged, the texture is refilled in place and
        // keeps its identity. Sampler settings are left out of the test because they can be
        // changed on an existing texture.
        const bool bSame = Current && Current->GetDesc().Width == Desc.Width && Current->GetDesc().Height == Desc.Height &&
                           Current->GetDesc().Format == Desc.Format && Current->GetDesc().bSRGB == Desc.bSRGB &&
                           Current->GetDesc().bMips == Desc.bMips;
        if (bSame)
        {
            Target->TextureRHI->Update(Mips[0].data());
            Target->TextureRHI->SetSampler(Desc.Filter, Desc.AddressX, Desc.AddressY);
        }
        else
        {
            Target->TextureRHI = FRHITexture::Create(Desc, Mips[0].data());
            if (!Target->TextureRHI) return;
        }
        if (!Desc.bMips) return;
        // Levels past those given are made from mip 0.
        Target->TextureRHI->GenerateMips();
        // The asset's own levels go in after GenerateMips, which would otherwise overwrite them.
        // With 3 mips given for a 64 x 64 texture, levels 1 and 2 come from the asset and 3 to 6
        // stay generated.
        for (size_t Level = 1; Level < Mips.size(); ++Level) Target->TextureRHI->UpdateMip(static_cast<int32_t>(Level), Mips[Level].data());
    });
}

int64_t UTexture2D::GetResourceSizeBytes(EResourceSizeMode) const
{
    if (!PlatformData) return 0;
    int64_t Total = 0;
    // Counts the bytes held on the CPU: 64 x 64 and 32 x 32 mips at 4 bytes give 16384 + 4096 =
    // 20480.
    for (const FTexture2DMipMap& Mip : PlatformData->Mips) Total += Mip.BulkData.GetBulkDataSize();
    return Total;
}

// Null also covers a texture whose UpdateResource has not yet made a resource, or whose queued
// command has not yet created the RHI texture.
FRHITextureRef GetTextureRHI(const UTexture* Texture)
{
    const FTextureResource* Resource = Texture ? Texture->GetResource() : nullptr;
    return Resource ? Resource->GetTextureRHI() : nullptr;
}
