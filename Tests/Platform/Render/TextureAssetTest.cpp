/*
 * Checks transient 2D textures and render targets by the sizes they report and the texels read
 * back from the GPU. A transient texture is filled on the CPU by locking its mip, writing and
 * unlocking, and UpdateResource then carries the texels to the GPU. A render target is given its
 * format and size first, and is then cleared or resized through a resource object that stays the
 * same.
 */
#include "RenderTestUtil.h"

#include "Render/RHI/RHICommandList.h"
#include "Render/Textures/TextureRenderTarget2D.h"

#include <cstring>

TEST_F(FRenderTest, TransientTexturesUploadTheirMipAndUpdateInPlace)
{
    UTexture2D* Texture = UTexture2D::CreateTransient(2, 1, PF_B8G8R8A8, "STRV_Mascara_0000abcd");
    ASSERT_NE(Texture, nullptr);
    EXPECT_EQ(Texture->GetName(), "STRV_Mascara_0000abcd");
    ASSERT_EQ(Texture->GetPlatformData()->Mips.size(), 1u);
    // 2 x 1 texels of 4 bytes each.
    EXPECT_EQ(Texture->GetPlatformData()->Mips[0].BulkData.GetBulkDataSize(), 8);
    EXPECT_EQ(Texture->GetResourceSizeBytes(EResourceSizeMode::EstimatedTotal), 8);
    // There is no GPU texture until the first UpdateResource.
    EXPECT_EQ(GetTextureRHI(Texture), nullptr);

    Texture->SRGB = false;
    Texture->Filter = TF_Nearest;
    const FColor Texels[2] = {FColor(255, 0, 0), FColor(0, 0, 255)};
    // The 8 bytes copied fill the mip exactly. The lock is released before UpdateResource reads
    // the data.
    std::memcpy(Texture->GetPlatformData()->Mips[0].BulkData.Lock(LOCK_READ_WRITE), Texels, sizeof(Texels));
    Texture->GetPlatformData()->Mips[0].BulkData.Unlock();
    Texture->UpdateResource();
    FRHITextureRef First = GetTextureRHI(Texture);
    ASSERT_TRUE(First);
    std::vector<FColor> Read;
    ASSERT_TRUE(First->ReadPixels(Read));
    EXPECT_EQ(Read[0], FColor(255, 0, 0));
    EXPECT_EQ(Read[1], FColor(0, 0, 255));

    // A second update of the same size reuses the GPU texture.
    static_cast<FColor*>(Texture->GetPlatformData()->Mips[0].BulkData.Lock(LOCK_READ_WRITE))[0] = FColor::Green;
    Texture->GetPlatformData()->Mips[0].BulkData.Unlock();
    Texture->UpdateResource();
    // First still points at the same texture, so whoever holds the reference sees the new texel
    // without fetching it again.
    EXPECT_EQ(GetTextureRHI(Texture), First);
    ASSERT_TRUE(First->ReadPixels(Read));
    EXPECT_EQ(Read[0], FColor::Green);

    // A zero side, a side that is too long and an unknown format each give null instead of a
    // texture.
    EXPECT_EQ(UTexture2D::CreateTransient(0, 4), nullptr);
    EXPECT_EQ(UTexture2D::CreateTransient(4, 20000), nullptr);
    EXPECT_EQ(UTexture2D::CreateTransient(4, 4, PF_Unknown), nullptr);
}

TEST_F(FRenderTest, RenderTargetsClearToTheirColourInTheirFormat)
{
    struct FCase
    {
        const char* Name;
        ETextureRenderTargetFormat Format;
        bool bForceLinear;
        EPixelFormat Expected;
        bool bSRGB;
    };
    // The first two formats end up the same. Forcing linear gamma keeps the pixel format and only
    // turns sRGB off, and the float format is linear without being asked.
    const FCase Cases[] = {
        {"RGBA8 sRGB", RTF_RGBA8_SRGB, false, PF_B8G8R8A8, true},
        {"RGBA8 gamma", RTF_RGBA8, false, PF_B8G8R8A8, true},
        {"RGBA8 forced linear", RTF_RGBA8, true, PF_B8G8R8A8, false},
        {"RGBA16f", RTF_RGBA16f, false, PF_FloatRGBA, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>();
        Target->RenderTargetFormat = Case.Format;
        Target->bForceLinearGamma = Case.bForceLinear;
        Target->ClearColor = FLinearColor(0.5f, 0.0f, 0.0f, 1.0f);
        Target->InitAutoFormat(8, 4);
        Target->UpdateResourceImmediate(true);
        EXPECT_EQ(Target->GetFormat(), Case.Expected);
        EXPECT_EQ(Target->IsSRGB(), Case.bSRGB);
        std::vector<FLinearColor> Linear;
        ASSERT_TRUE(Target->GameThread_GetRenderTargetResource()->ReadLinearColorPixels(Linear));
        ASSERT_EQ(Linear.size(), 32u);
        // Index 31 is the last of the 8 x 4 texels, so the clear reached the far corner. The
        // linear read gives 0.5 back in each format.
        EXPECT_NEAR(Linear[31].R, 0.5f, 0.01f);
        std::vector<FColor> Bytes;
        ASSERT_TRUE(Target->GameThread_GetRenderTargetResource()->ReadPixels(Bytes));
        if (Case.Expected == PF_B8G8R8A8)
        {
            // Linear 0.5 is stored as 188 with the sRGB curve, and as 0.5 x 255 = 127.5, rounded
            // to 128, without it.
            EXPECT_EQ(Bytes[0].R, Case.bSRGB ? 188 : 128);
        }
    }
}

TEST_F(FRenderTest, ARenderTargetResizesWithinLimitsAndKeepsItsResource)
{
    UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>();
    Target->InitCustomFormat(16, 9, PF_B8G8R8A8, false);
    FTextureRenderTargetResource* Resource = Target->GameThread_GetRenderTargetResource();
    ASSERT_NE(Resource, nullptr);
    // Each side is clamped by itself: 0 becomes 1 and 100000 becomes 16384.
    Target->ResizeTarget(0, 100000);
    EXPECT_EQ(Target->SizeX, 1);
    EXPECT_EQ(Target->SizeY, 16384);
    Target->ResizeTarget(32, 18);
    // The resize has to be finished on the rendering side before the new GPU size is read.
    FlushRenderingCommands();
    EXPECT_EQ(Target->GameThread_GetRenderTargetResource(), Resource);
    ASSERT_TRUE(GetRenderTargetRHI(Target));
    EXPECT_EQ(GetRenderTargetRHI(Target)->GetSizeXY(), FIntPoint(32, 18));
    EXPECT_EQ(Target->GetResourceSizeBytes(EResourceSizeMode::EstimatedTotal), 32 * 18 * 4);
}
