/*
 * Puts known values into RHI resources on a headless GL device and checks what comes back. The
 * drawing tests bind a render target on the immediate command list, clear it or draw into it, then
 * read it back and compare single pixels, mostly with a small tolerance. Bad sizes, regions and
 * counts must come back as null or false. The FRenderTest fixture brings the device up and down
 * around its tests, while the last test runs without the fixture and so meets the same classes
 * with no device.
 */
#include "RenderTestUtil.h"

#include "Render/RHI/RHICommandList.h"
#include "Render/RHI/RHIResources.h"

#include <cstring>

namespace
{
    // Half floats for the four channels of one pixel.
    uint16_t Half(float Value)
    {
        // Only the exact values the test uses: 0, 0.25, 0.5, 1 (and 2 for HDR).
        if (Value == 0.0f) return 0;
        // Zero has to return early: its exponent field is 0, which the rebias below would turn
        // into -112. The sign bit is not carried over, so inputs must not be negative.
        uint32_t Bits;
        std::memcpy(&Bits, &Value, 4);
        // Moves the exponent from the float bias of 127 to the half bias of 15. For 0.5 the field
        // is 126, giving 14, and the result is 14 << 10 = 0x3800; 1.0 gives 0x3c00.
        const int32_t Exponent = static_cast<int32_t>((Bits >> 23) & 0xff) - 127 + 15;
        return static_cast<uint16_t>((Exponent << 10) | ((Bits >> 13) & 0x3ff));
    }

    struct FFormatCase
    {
        const char* Name;
        EPixelFormat Format;
        bool bSRGB;
    };
}

// A 2 x 2 texture drawn point-sampled into a 2 x 2 linear target keeps every
// texel in its corner: orientation and channel order are the same for every format.
TEST_F(FRenderTest, TexturesOfEveryFormatUploadAndDrawInPlace)
{
    // Top-left red, top-right green, bottom-left blue, bottom-right white (linear).
    const FLinearColor Texels[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}};
    const FFormatCase Cases[] = {
        {"BGRA8 sRGB", PF_B8G8R8A8, true},
        {"BGRA8 linear", PF_B8G8R8A8, false},
        {"RGBA8 linear", PF_R8G8B8A8, false},
        {"RGBA16F", PF_FloatRGBA, false},
    };
    for (const FFormatCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Four texels, at 8 bytes each for the half float format and 4 for the others, which is
        // why the copies below step by I * 8 or I * 4.
        std::vector<uint8_t> Bytes(4 * FPixelFormatInfo::BytesPerPixel(Case.Format));
        for (int I = 0; I < 4; ++I)
        {
            const FLinearColor& C = Texels[I];
            if (Case.Format == PF_FloatRGBA)
            {
                const uint16_t Channels[4] = {Half(C.R), Half(C.G), Half(C.B), Half(C.A)};
                std::memcpy(&Bytes[I * 8], Channels, 8);
            }
            else
            {
                // An sRGB texture is decoded when sampled, so its bytes are encoded here. Colour
                // channels of 0 and 1 are the same either way, and the alpha of 0.5 must arrive as
                // 128 in every case.
                const FColor Byte = C.ToFColor(Case.bSRGB);
                const bool bBGRA = Case.Format == PF_B8G8R8A8;
                Bytes[I * 4 + 0] = bBGRA ? Byte.B : Byte.R;
                Bytes[I * 4 + 1] = Byte.G;
                Bytes[I * 4 + 2] = bBGRA ? Byte.R : Byte.B;
                Bytes[I * 4 + 3] = Byte.A;
            }
        }
        FRHITextureRef Texture = FRHITexture::Create({2, 2, Case.Format, Case.bSRGB, TF_Nearest, TA_Clamp, TA_Clamp}, Bytes.data());
        ASSERT_TRUE(Texture);
        FRHIRenderTargetRef Target = FRHIRenderTarget::Create({2, 2, PF_B8G8R8A8, false}, false);
        ASSERT_TRUE(Target);

        FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
        RHICmdList.SetRenderTarget(Target.get());
        RHICmdList.Clear(FLinearColor::Transparent);
        RHICmdList.SetPipelineState({});
        // The whole texture goes onto a rectangle of its own size, so one texel lands on one pixel
        // and nearest filtering cannot mix neighbours.
        RHICmdList.DrawTexturedRect(*Texture, 0, 0, 1, 1, FIntRect(0, 0, 2, 2), TF_Nearest, TA_Clamp);

        std::vector<FColor> Pixels;
        ASSERT_TRUE(Target->ReadPixels(Pixels));
        EXPECT_TRUE(ColorNear(PixelAt(Pixels, 2, 0, 0), FColor(255, 0, 0, 255)));
        EXPECT_TRUE(ColorNear(PixelAt(Pixels, 2, 1, 0), FColor(0, 255, 0, 255)));
        EXPECT_TRUE(ColorNear(PixelAt(Pixels, 2, 0, 1), FColor(0, 0, 255, 255)));
        // White stays at 255 beside an alpha of 128, so the default pipeline state must not scale
        // colour by alpha.
        EXPECT_TRUE(ColorNear(PixelAt(Pixels, 2, 1, 1), FColor(255, 255, 255, 128)));
    }
}

TEST_F(FRenderTest, SRGBTargetsEncodeWhatIsDrawnAndDecodeOnLinearRead)
{
    FRHIRenderTargetRef SRGB = FRHIRenderTarget::Create({4, 4, PF_B8G8R8A8, true}, true);
    FRHIRenderTargetRef Float = FRHIRenderTarget::Create({4, 4, PF_FloatRGBA, false}, false);
    ASSERT_TRUE(SRGB && Float);
    FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
    for (FRHIRenderTarget* Target : {SRGB.get(), Float.get()})
    {
        RHICmdList.SetRenderTarget(Target);
        // Blue is above 1 on purpose: the 8-bit target has to clamp it, the float target has to
        // keep it.
        RHICmdList.Clear(FLinearColor(0.5f, 0.25f, 2.0f, 1.0f), 1.0f);
    }

    std::vector<FColor> Bytes;
    ASSERT_TRUE(SRGB->ReadPixels(Bytes));
    // The stored bytes are sRGB encoded: linear 0.5 becomes 188 and 0.25 becomes 137, where a
    // plain scale would give 128 and 64.
    EXPECT_TRUE(ColorNear(Bytes[0], FLinearColor(0.5f, 0.25f, 1.0f, 1.0f).ToFColor(true), 1));

    std::vector<FLinearColor> Linear;
    ASSERT_TRUE(SRGB->ReadLinearColorPixels(Linear));
    // The linear read undoes the encoding. Without the decode, 188 / 255 would show up here as
    // about 0.74.
    EXPECT_NEAR(Linear[5].R, 0.5f, 0.01f);
    ASSERT_TRUE(Float->ReadLinearColorPixels(Linear));
    // A float target keeps values above 1.
    EXPECT_NEAR(Linear[15].B, 2.0f, 0.01f);
    // 0.25 is exact in a half float, so the tolerance can be tighter than for the 8-bit target.
    EXPECT_NEAR(Linear[15].G, 0.25f, 0.001f);
}

TEST_F(FRenderTest, RegionUpdatesAndReadsStayInsideTheTexture)
{
    std::vector<FColor> Black(16, FColor::Black);
    FRHITextureRef Texture = FRHITexture::Create({4, 4, PF_B8G8R8A8, false, TF_Nearest}, Black.data());
    ASSERT_TRUE(Texture);
    const FColor Patch[2] = {FColor::Red, FColor::Green};
    // Rectangles include their minimum and exclude their maximum, so this one covers x 2 and 3 of
    // row 3, exactly the two texels in Patch.
    EXPECT_TRUE(Texture->UpdateRegion(FIntRect(2, 3, 4, 4), Patch));
    // One column too wide. The update must be refused as a whole, not clipped: clipping would put
    // red at (3, 3), which is read as green below.
    EXPECT_FALSE(Texture->UpdateRegion(FIntRect(3, 3, 5, 4), Patch));
    EXPECT_FALSE(Texture->UpdateRegion(FIntRect(-1, 0, 1, 1), Patch));

    std::vector<FColor> Read;
    ASSERT_TRUE(Texture->ReadPixels(Read));
    EXPECT_EQ(PixelAt(Read, 4, 2, 3), FColor::Red);
    EXPECT_EQ(PixelAt(Read, 4, 3, 3), FColor::Green);
    EXPECT_EQ(PixelAt(Read, 4, 1, 3), FColor::Black);

    FRHIRenderTargetRef Target = FRHIRenderTarget::Create({4, 4, PF_B8G8R8A8, false}, false);
    ASSERT_TRUE(Target);
    EXPECT_FALSE(Target->ReadPixels(Read, FIntRect(0, 0, 5, 1)));
    // Read still held the 16 texels of the earlier read, so this shows that a failed read empties
    // its output.
    EXPECT_TRUE(Read.empty());
}

TEST_F(FRenderTest, TexturesRefuseSizesOutsideTheDeviceLimits)
{
    EXPECT_FALSE(FRHITexture::Create({0, 4}));
    EXPECT_FALSE(FRHITexture::Create({4, -1}));
    // 1 << 20 is 1048576 texels, relied on to be beyond the device's texture size limit.
    EXPECT_FALSE(FRHITexture::Create({1 << 20, 4}));
    EXPECT_FALSE(FRHITexture::Create({4, 4, PF_Unknown}));
}

TEST_F(FRenderTest, CopyPassWritesOnlyTheColourChannelsOfItsMask)
{
    // The source alpha is 0, so an alpha write that slips past the mask would turn the target's
    // 255 into 0.
    const FColor Source[1] = {FColor(200, 100, 50, 0)};
    FRHITextureRef Texture = FRHITexture::Create({1, 1, PF_B8G8R8A8, false}, Source);
    FRHIRenderTargetRef Target = FRHIRenderTarget::Create({8, 8, PF_B8G8R8A8, false}, false);
    ASSERT_TRUE(Texture && Target);
    FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
    RHICmdList.SetRenderTarget(Target.get());
    RHICmdList.Clear(FLinearColor::Black);
    RHICmdList.SetPipelineState({ERHIBlend::Opaque, false, false, CW_RGB});
    // Stretches one texel over pixels 2 to 5 both ways. With a single texel and clamped edges,
    // bilinear filtering still gives a flat colour.
    RHICmdList.DrawTexturedRect(*Texture, 0, 0, 1, 1, FIntRect(2, 2, 6, 6), TF_Bilinear, TA_Clamp);

    std::vector<FColor> Pixels;
    ASSERT_TRUE(Target->ReadPixels(Pixels));
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, 8, 3, 3), FColor(200, 100, 50, 255)));
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, 8, 1, 1), FColor(0, 0, 0, 255)));
    // The maximum corner is excluded, so (6, 6) is the first pixel past the rectangle and keeps
    // the clear colour.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, 8, 6, 6), FColor(0, 0, 0, 255)));
}

TEST_F(FRenderTest, FencesPassOnceTheirWorkIsDone)
{
    FRHIGPUFence Fence("Test");
    // A fence that was never written has not passed, and a wait with no time allowed reports that
    // instead of blocking.
    EXPECT_FALSE(Fence.Poll());
    EXPECT_FALSE(Fence.Wait(0.0));
    FRHIRenderTargetRef Target = FRHIRenderTarget::Create({64, 64, PF_B8G8R8A8, false}, false);
    ASSERT_TRUE(Target);
    FRHICommandListImmediate::Get().SetRenderTarget(Target.get());
    FRHICommandListImmediate::Get().Clear(FLinearColor::Red);
    Fence.Write();
    EXPECT_TRUE(Fence.IsWritten());
    EXPECT_TRUE(Fence.Wait(10.0));
    EXPECT_TRUE(Fence.Poll());
    // Clearing takes the fence back to its unwritten state, so it no longer counts as passed.
    Fence.Clear();
    EXPECT_FALSE(Fence.Poll());
}

// Other areas' tests run without a device: resources are refused, commands
// still run, and nothing touches GL.
TEST_F(FRenderTest, TexelBuffersHoldWhatFitsTheDevice)
{
    FRHITexelBufferRef Buffer = FRHITexelBuffer::Create();
    ASSERT_TRUE(Buffer);
    // OpenGL 3.3 guarantees buffer textures of at least 65536 texels.
    EXPECT_GE(FRHITexelBuffer::MaxTexels(), 65536);
    // A texel is four floats, so these 12 values make three texels.
    const std::vector<float> Values(4 * 3, 0.5f);
    EXPECT_TRUE(Buffer->Update(Values.data(), 3));
    // A null pointer is accepted when the count is zero.
    EXPECT_TRUE(Buffer->Update(nullptr, 0));
    // Values holds only three texels, so the count has to be refused before the data is read.
    EXPECT_FALSE(Buffer->Update(Values.data(), FRHITexelBuffer::MaxTexels() + 1));
    EXPECT_FALSE(Buffer->Update(Values.data(), -1));
    // CheckGLError returns true on an error; the refused updates must not leave one behind either.
    EXPECT_FALSE(CheckGLError("texel buffer updates"));
}

// Plain TEST rather than TEST_F, so no SetUp creates a device. It relies on the fixture's TearDown
// having shut down the device of any test run before it in the same process.
TEST(RHIWithoutDevice, RefusesResourcesAndStillRunsCommands)
{
    ASSERT_FALSE(FRHI::IsInitialized());
    EXPECT_FALSE(FRHITexture::Create({4, 4}));
    EXPECT_FALSE(FRHIRenderTarget::Create({4, 4}, true));
    EXPECT_FALSE(FRHIMeshBuffers::Create({}, {}));
    EXPECT_FALSE(FRHITexelBuffer::Create());
    bool bRan = false;
    ENQUEUE_RENDER_COMMAND(WithoutDevice)([&](FRHICommandListImmediate& RHICmdList) {
        RHICmdList.SetRenderTarget(nullptr, FIntPoint(4, 4));
        RHICmdList.Clear(FLinearColor::Red);
        bRan = true;
    });
    // The command captures bRan by reference, so it must have run before bRan is checked and goes
    // out of scope.
    FlushRenderingCommands();
    EXPECT_TRUE(bRan);
    FRHIGPUFence Fence("NoDevice");
    Fence.Write();
    // With no device, Write has no effect that IsWritten reports.
    EXPECT_FALSE(Fence.IsWritten());
}
