#pragma once
// Texture assets: UTexture (sampling settings shared by every texture),
// UTexture2D (pixels kept on the CPU, mip 0 uploaded by UpdateResource) and,
// in TextureRenderTarget2D.h, render targets.
//
//   UTexture2D* Mask = UTexture2D::CreateTransient(64, 32, PF_B8G8R8A8, "STRV_Mascara_0000abcd");
//   Mask->Filter = TF_Nearest; Mask->AddressX = Mask->AddressY = TA_Clamp;
//   void* Texels = Mask->GetPlatformData()->Mips[0].BulkData.Lock(LOCK_READ_WRITE);
//   ... write 64 * 32 BGRA texels ... Mask->GetPlatformData()->Mips[0].BulkData.Unlock();
//   Mask->UpdateResource();
//
// UpdateResource copies what the asset holds and hands it to the rendering
// thread; changes after it show after the next UpdateResource.

#include "Object/Reflection.h"
#include "Render/RHI/PixelFormat.h"
#include "Render/Textures/TextureResource.h"

#include <cstdint>
#include <memory>
#include <vector>

enum EBulkDataLockFlags : uint32_t
{
    LOCK_READ_ONLY = 1,
    LOCK_READ_WRITE = 2,
};

// A block of bytes a mip keeps.
class FByteBulkData
{
public:
    void* Lock(uint32_t LockFlags);
    const void* LockReadOnly() const { return Bytes.data(); }
    void Unlock() { bLocked = false; }
    bool IsLocked() const { return bLocked; }
    int64_t GetBulkDataSize() const { return static_cast<int64_t>(Bytes.size()); }
    void Realloc(int64_t Size) { Bytes.assign(static_cast<size_t>(Size > 0 ? Size : 0), 0); }

private:
    std::vector<uint8_t> Bytes;
    bool bLocked = false;
};

struct FTexture2DMipMap
{
    int32_t SizeX = 0;
    int32_t SizeY = 0;
    FByteBulkData BulkData;
};

struct FTexturePlatformData
{
    int32_t SizeX = 0;
    int32_t SizeY = 0;
    EPixelFormat PixelFormat = PF_Unknown;
    std::vector<FTexture2DMipMap> Mips;
};

enum TextureMipGenSettings : uint8_t
{
    TMGS_FromTextureGroup,
    TMGS_NoMipmaps,
    TMGS_SimpleAverage,
};

enum TextureCompressionSettings : uint8_t
{
    TC_Default,
    TC_VectorDisplacementmap,
    TC_HDR,
    TC_EditorIcon,
};

enum class EResourceSizeMode : uint8_t
{
    Exclusive,
    EstimatedTotal,
};

class UTexture : public UObject
{
    DECLARE_CLASS(UTexture, UObject)

public:
    static void BindMembers(TClassBuilder<UTexture>& B);

    bool SRGB = true;
    TextureFilter Filter = TF_Default;
    TextureCompressionSettings CompressionSettings = TC_Default;
    TextureMipGenSettings MipGenSettings = TMGS_FromTextureGroup;
    bool NeverStream = false;

    // The resource of the last UpdateResource (game thread; null before).
    FTextureResource* GetResource() const { return Resource.get(); }
    std::shared_ptr<FTextureResource> GetResourceShared() const { return Resource; }
    virtual void UpdateResource() {}
    // Bytes the texture's pixels take on the device.
    virtual int64_t GetResourceSizeBytes(EResourceSizeMode Mode) const;
    virtual float GetSurfaceWidth() const { return 0.0f; }
    virtual float GetSurfaceHeight() const { return 0.0f; }

    void BeginDestroy() override;

protected:
    std::shared_ptr<FTextureResource> Resource;
};

class UTexture2D : public UTexture
{
    DECLARE_CLASS(UTexture2D, UTexture)

public:
    static void BindMembers(TClassBuilder<UTexture2D>& B);

    TextureAddress AddressX = TA_Wrap;
    TextureAddress AddressY = TA_Wrap;

    // A texture of one mip, its pixels zero, inside Outer (the transient
    // package when null); null for a size outside 1..16384 or an unknown format.
    static UTexture2D* CreateTransient(int32_t SizeX, int32_t SizeY, EPixelFormat Format = PF_B8G8R8A8, FName Name = NAME_None,
                                       UObject* Outer = nullptr);

    FTexturePlatformData* GetPlatformData() { return PlatformData.get(); }
    const FTexturePlatformData* GetPlatformData() const { return PlatformData.get(); }
    int32_t GetSizeX() const { return PlatformData ? PlatformData->SizeX : 0; }
    int32_t GetSizeY() const { return PlatformData ? PlatformData->SizeY : 0; }
    EPixelFormat GetPixelFormat() const { return PlatformData ? PlatformData->PixelFormat : PF_Unknown; }
    float GetSurfaceWidth() const override { return static_cast<float>(GetSizeX()); }
    float GetSurfaceHeight() const override { return static_cast<float>(GetSizeY()); }

    void UpdateResource() override;
    int64_t GetResourceSizeBytes(EResourceSizeMode Mode) const override;

private:
    std::unique_ptr<FTexturePlatformData> PlatformData;
};

// The RHI texture of a texture asset for the rendering thread (null when it has none).
FRHITextureRef GetTextureRHI(const UTexture* Texture);
