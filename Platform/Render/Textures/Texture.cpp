#include "Render/Textures/Texture.h"

#include "Core/Logging.h"
#include "Render/RenderingThread.h"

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
    Mip.BulkData.Realloc(static_cast<int64_t>(SizeX) * SizeY * BytesPerPixel);
    return Texture;
}

void UTexture2D::UpdateResource()
{
    if (!PlatformData || PlatformData->Mips.empty()) return;
    if (!Resource) Resource = std::make_shared<FTextureResource>();
    const FTexture2DMipMap& Mip = PlatformData->Mips[0];
    const int64_t Expected = static_cast<int64_t>(Mip.SizeX) * Mip.SizeY * FPixelFormatInfo::BytesPerPixel(PlatformData->PixelFormat);
    if (Mip.BulkData.GetBulkDataSize() != Expected) return;
    const uint8_t* Source = static_cast<const uint8_t*>(Mip.BulkData.LockReadOnly());
    std::vector<uint8_t> Pixels(Source, Source + Expected);
    FRHITextureDesc Desc;
    Desc.Width = Mip.SizeX;
    Desc.Height = Mip.SizeY;
    Desc.Format = PlatformData->PixelFormat;
    Desc.bSRGB = SRGB;
    Desc.Filter = Filter;
    Desc.AddressX = AddressX;
    Desc.AddressY = AddressY;
    std::shared_ptr<FTextureResource> Target = Resource;
    ENQUEUE_RENDER_COMMAND(UpdateTexture2D)([Target, Desc, Pixels = std::move(Pixels)](FRHICommandListImmediate&) {
        const FRHITexture* Current = Target->TextureRHI.get();
        if (Current && Current->GetDesc().Width == Desc.Width && Current->GetDesc().Height == Desc.Height &&
            Current->GetDesc().Format == Desc.Format && Current->GetDesc().bSRGB == Desc.bSRGB)
        {
            Target->TextureRHI->Update(Pixels.data());
            Target->TextureRHI->SetSampler(Desc.Filter, Desc.AddressX, Desc.AddressY);
            return;
        }
        Target->TextureRHI = FRHITexture::Create(Desc, Pixels.data());
    });
}

int64_t UTexture2D::GetResourceSizeBytes(EResourceSizeMode) const
{
    if (!PlatformData) return 0;
    int64_t Total = 0;
    for (const FTexture2DMipMap& Mip : PlatformData->Mips) Total += Mip.BulkData.GetBulkDataSize();
    return Total;
}

FRHITextureRef GetTextureRHI(const UTexture* Texture)
{
    const FTextureResource* Resource = Texture ? Texture->GetResource() : nullptr;
    return Resource ? Resource->GetTextureRHI() : nullptr;
}
