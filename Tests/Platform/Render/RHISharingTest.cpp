// What the renderer offers other devices: access states, exact copies,
// asynchronous read-backs, the GPU-queue hold, CPU mirrors and GDynamicRHI.

#include "RenderTestUtil.h"

#include "Render/RHI/DynamicRHI.h"
#include "Render/RHI/RHICommandList.h"
#include "Render/RHI/RHIGPUQueue.h"
#include "Render/RHI/RHITextureMirror.h"

#include <epoxy/gl.h>

#include <cstring>

namespace
{
    // Adds texture and mirror helpers to the render fixture and makes sure that a hold on the GPU
    // queue does not outlast the test that set it.
    class RHISharingTest : public FRenderTest
    {
    protected:
        void TearDown() override
        {
            // The hold is global, and a failed ASSERT leaves a test before its own Resume or Step.
            // Releasing it here keeps the next test from starting with a paused queue.
            FRHIGPUQueue::Resume();
            FRenderTest::TearDown();
        }

        // With sRGB off and nearest filtering, the tests can compare bytes directly. Pixels, when
        // given, must cover Width times Height pixels of the chosen format.
        static FRHITextureRef MakeTexture(int32_t Width, int32_t Height, EPixelFormat Format, uint32_t Flags, const void* Pixels = nullptr)
        {
            FRHITextureDesc Desc;
            Desc.Width = Width;
            Desc.Height = Height;
            Desc.Format = Format;
            Desc.bSRGB = false;
            Desc.Filter = TF_Nearest;
            Desc.Flags = Flags;
            Desc.DebugName = "Test";
            return FRHITexture::Create(Desc, Pixels);
        }

        static std::vector<FColor> Solid(int32_t Count, FColor Color) { return std::vector<FColor>(static_cast<size_t>(Count), Color); }

        // Copies Source into a new shared texture, as a sender does, and writes a fence after it.
        FRHITextureRef CopyToShared(FRHITexture& Source, FRHIGPUFence& Fence)
        {
            FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
            FRHITextureRef Shared = MakeTexture(Source.GetWidth(), Source.GetHeight(), Source.GetDesc().Format, TexCreate_Shared | TexCreate_RenderTargetable);
            // Both textures are moved to their copy states first; a copy from or to any other
            // state is counted as an access error.
            RHICmdList.Transition({{&Source, ERHIAccess::Unknown, ERHIAccess::CopySrc}, {Shared.get(), ERHIAccess::Unknown, ERHIAccess::CopyDest}});
            EXPECT_TRUE(RHICmdList.CopyTexture(Source, *Shared));
            // The fence is written after the copy, so once it completes the copy is done as well.
            RHICmdList.WriteGPUFence(Fence);
            return Shared;
        }

        // Index counts pixels, not bytes, and assumes 4 bytes per pixel with no gap between rows.
        // Unlock gets false because nothing was written, so this look at the mirror causes no
        // upload.
        static FColor MirrorPixel(FRHITextureMirror& Mirror, size_t Index)
        {
            FColor Pixel;
            std::memcpy(&Pixel, Mirror.Lock() + Index * 4, 4);
            Mirror.Unlock(false);
            return Pixel;
        }
    };
}

TEST_F(RHISharingTest, CopiesAreExactAndRefusedWhenTheyDoNotFit)
{
    FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
    const std::vector<FColor> Red = Solid(16, FColor(255, 0, 0, 77));
    FRHITextureRef Source = MakeTexture(4, 4, PF_B8G8R8A8, TexCreate_ShaderResource, Red.data());
    // The channel order differs from the source, but both formats take 4 bytes per pixel, which is
    // enough for a copy.
    FRHITextureRef Dest = MakeTexture(4, 4, PF_R8G8B8A8, TexCreate_RenderTargetable);
    RHICmdList.Transition({{Source.get(), ERHIAccess::Unknown, ERHIAccess::CopySrc}, {Dest.get(), ERHIAccess::Unknown, ERHIAccess::CopyDest}});
    // The error count is shared by the whole process and may not be zero here, so only its change
    // is compared.
    const uint64_t ErrorsBefore = FRHICommandListImmediate::GetAccessErrorCount();
    ASSERT_TRUE(RHICmdList.CopyTexture(*Source, *Dest)) << "same size, same bytes per pixel";
    EXPECT_EQ(FRHICommandListImmediate::GetAccessErrorCount(), ErrorsBefore);
    std::vector<FColor> Read;
    ASSERT_TRUE(Source->ReadPixels(Read));
    EXPECT_EQ(Read[5], FColor(255, 0, 0, 77));

    struct FCase
    {
        int32_t Width;
        int32_t Height;
        EPixelFormat Format;
    };
    // The first two cases differ from the 4 by 4 source in size, the last two in bytes per pixel:
    // 8 and 16 against 4.
    for (const FCase& C : {FCase{4, 2, PF_B8G8R8A8}, FCase{2, 4, PF_B8G8R8A8}, FCase{4, 4, PF_FloatRGBA}, FCase{4, 4, PF_A32B32G32R32F}})
    {
        FRHITextureRef Other = MakeTexture(C.Width, C.Height, C.Format, TexCreate_RenderTargetable);
        ASSERT_TRUE(Other);
        // Sets the expected state directly, so that the refusal comes from the size or format and
        // not from the access state.
        Other->SetTrackedAccess(ERHIAccess::CopyDest);
        EXPECT_FALSE(RHICmdList.CopyTexture(*Source, *Other)) << C.Width << "x" << C.Height << " " << FPixelFormatInfo::Name(C.Format);
    }
}

TEST_F(RHISharingTest, WrongStatesAreCountedAndTransitionsTracked)
{
    FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
    FRHITextureRef A = MakeTexture(2, 2, PF_B8G8R8A8, TexCreate_RenderTargetable);
    FRHITextureRef B = MakeTexture(2, 2, PF_B8G8R8A8, TexCreate_RenderTargetable);
    EXPECT_EQ(A->GetTrackedAccess(), ERHIAccess::Unknown) << "new textures are undefined";
    const uint64_t Start = FRHICommandListImmediate::GetAccessErrorCount();
    RHICmdList.Transition({{A.get(), ERHIAccess::Unknown, ERHIAccess::SRVMask}});
    EXPECT_EQ(A->GetTrackedAccess(), ERHIAccess::SRVMask);
    EXPECT_EQ(FRHICommandListImmediate::GetAccessErrorCount(), Start);
    // The texture is in SRVMask but the transition claims CopyDest. That adds one error, yet the
    // tracked state still moves on to CopySrc.
    RHICmdList.Transition({{A.get(), ERHIAccess::CopyDest, ERHIAccess::CopySrc}});
    EXPECT_EQ(FRHICommandListImmediate::GetAccessErrorCount(), Start + 1) << "a transition from a state it is not in";
    EXPECT_EQ(A->GetTrackedAccess(), ERHIAccess::CopySrc);
    // A is already in CopySrc and adds no error; B was never moved out of Unknown and adds one,
    // which makes two in total.
    EXPECT_TRUE(RHICmdList.CopyTexture(*A, *B)) << "the copy is still made";
    EXPECT_EQ(FRHICommandListImmediate::GetAccessErrorCount(), Start + 2) << "the destination was not in CopyDest";
}

TEST_F(RHISharingTest, ReadBacksCompleteWithoutWaitingAndWaitForTheHold)
{
    const std::vector<FColor> Green = Solid(6, FColor(0, 200, 0, 255));
    FRHITextureRef Texture = MakeTexture(3, 2, PF_B8G8R8A8, TexCreate_RenderTargetable, Green.data());
    FRHIGPUTextureReadback Readback("Test");
    int32_t RowBytes = 0;
    EXPECT_EQ(Readback.Lock(RowBytes), nullptr) << "nothing asked yet";

    FRHIGPUQueue::Pause();
    Readback.EnqueueCopy(*Texture);
    // Once glFinish returns, the GL work itself is done, so only the hold can explain why the
    // read-back is not ready.
    glFinish();
    EXPECT_FALSE(Readback.IsReady()) << "held";
    FRHIGPUQueue::Step();
    ASSERT_TRUE(Readback.IsReady());
    const void* Pixels = Readback.Lock(RowBytes);
    ASSERT_NE(Pixels, nullptr);
    // Three pixels of 4 bytes make 12, so rows come back without padding.
    EXPECT_EQ(RowBytes, 12);
    FColor Pixel;
    // Offset 4 is the second pixel of the first row.
    std::memcpy(&Pixel, static_cast<const uint8_t*>(Pixels) + 4, 4);
    EXPECT_EQ(Pixel, FColor(0, 200, 0, 255));
    Readback.Unlock();
}

TEST_F(RHISharingTest, CopiesIntoSharedTexturesReachTheMirrorWhenTheirFenceIsSeen)
{
    const std::vector<FColor> Blue = Solid(4, FColor(0, 0, 255, 255));
    FRHITextureRef Source = MakeTexture(2, 2, PF_B8G8R8A8, TexCreate_ShaderResource, Blue.data());
    FRHIGPUFence Fence("Test");
    // The hold starts before the copy, so that both the copy and its fence fall under it.
    FRHIGPUQueue::Pause();
    FRHITextureRef Shared = CopyToShared(*Source, Fence);
    const std::shared_ptr<FRHITextureMirror>& Mirror = Shared->GetMirror();
    ASSERT_TRUE(Mirror);
    glFinish();
    EXPECT_FALSE(Fence.Poll()) << "the hold keeps it from completing";
    EXPECT_EQ(Mirror->GetVersion(), 0u);
    // Index 3 is the last pixel of the 2 by 2 texture. All zeros, alpha included, means nothing
    // has reached the mirror yet.
    EXPECT_EQ(MirrorPixel(*Mirror, 3), FColor(0, 0, 0, 0));

    FRHIGPUQueue::Resume();
    // The wait has to come before the mirror checks, since the mirror is brought up to date when
    // the fence is seen to complete. Its version then goes from 0 to 1.
    EXPECT_TRUE(Fence.Wait(5.0));
    EXPECT_EQ(Mirror->GetVersion(), 1u);
    EXPECT_EQ(MirrorPixel(*Mirror, 3), FColor(0, 0, 255, 255));
}

TEST_F(RHISharingTest, CpuWritesAreUploadedAsHeldWork)
{
    FRHITextureRef Texture = MakeTexture(2, 1, PF_B8G8R8A8, TexCreate_RenderTargetable, Solid(2, FColor::Black).data());
    const std::shared_ptr<FRHITextureMirror>& Mirror = Texture->GetMirror();
    FRHIGPUQueue::Pause();
    const FColor Yellow(255, 255, 0, 255);
    // Only the second pixel is written; the first keeps whatever the mirror already held.
    std::memcpy(Mirror->Lock() + 4, &Yellow, 4);
    // Passing true reports a write, which queues an upload to the texture. The queue is paused, so
    // it waits there.
    Mirror->Unlock(true);
    std::vector<FColor> Read;
    // ReadPixels is not stopped by the hold: it returns what the texture contains now, which is
    // still the old black.
    ASSERT_TRUE(Texture->ReadPixels(Read));
    EXPECT_EQ(Read[1], FColor::Black) << "held";
    FRHIGPUQueue::Step();
    ASSERT_TRUE(Texture->ReadPixels(Read));
    EXPECT_EQ(Read[1], Yellow);
    EXPECT_EQ(Read[0], FColor(0, 0, 0, 0)) << "the whole mirror goes up, and it starts zeroed";
}

TEST_F(RHISharingTest, FormatsKnowTheirSizeAndDXGICode)
{
    struct FCase
    {
        EPixelFormat Format;
        bool bSRGB;
        int32_t Bytes;
        uint32_t DXGI;
    };
    // DXGI has separate codes for the sRGB forms of the 8-bit formats, so 87 becomes 91 and 28
    // becomes 29 while the size stays 4. An unknown format gives 0 for both size and code.
    const FCase Cases[] = {
        {PF_B8G8R8A8, false, 4, 87}, {PF_B8G8R8A8, true, 4, 91}, {PF_R8G8B8A8, false, 4, 28}, {PF_R8G8B8A8, true, 4, 29},
        {PF_FloatRGBA, false, 8, 10}, {PF_A32B32G32R32F, false, 16, 2}, {PF_A2B10G10R10, false, 4, 24}, {PF_Unknown, false, 0, 0},
    };
    for (const FCase& C : Cases)
    {
        EXPECT_EQ(FPixelFormatInfo::BytesPerPixel(C.Format), C.Bytes) << FPixelFormatInfo::Name(C.Format);
        EXPECT_EQ(FPixelFormatInfo::DXGIFormat(C.Format, C.bSRGB), C.DXGI) << FPixelFormatInfo::Name(C.Format);
        // An unknown format has no pixel size, so only the table lookups are checked for it.
        if (C.Format != PF_Unknown)
        {
            EXPECT_TRUE(MakeTexture(2, 2, C.Format, TexCreate_RenderTargetable)) << FPixelFormatInfo::Name(C.Format);
        }
    }
    // The packed format keeps red in the lowest bits through an upload and a read-back.
    const uint32_t Packed = 1023u | (512u << 10) | (0u << 20) | (3u << 30);
    // Red 1023, green 512, blue 0 and alpha 3 all differ, so swapped channels would change the
    // word that is read back.
    FRHITextureRef Texture = MakeTexture(1, 1, PF_A2B10G10R10, TexCreate_RenderTargetable, &Packed);
    FRHIGPUTextureReadback Readback("Packed");
    Readback.EnqueueCopy(*Texture);
    // The queue is not held here, so after glFinish the read-back can be locked without polling
    // IsReady.
    glFinish();
    int32_t RowBytes = 0;
    const void* Pixels = Readback.Lock(RowBytes);
    ASSERT_NE(Pixels, nullptr);
    uint32_t Back = 0;
    std::memcpy(&Back, Pixels, 4);
    Readback.Unlock();
    EXPECT_EQ(Back, Packed);
}

TEST_F(RHISharingTest, TheDynamicRHILivesWithTheDeviceAndHasNoNativeObjectsWithoutABackend)
{
    ASSERT_NE(GDynamicRHI, nullptr);
    EXPECT_EQ(GDynamicRHI->GetName(), "D3D12");
    // The global object exists even with no native device behind it, so code that asks for native
    // handles has to handle null.
    EXPECT_EQ(GDynamicRHI->RHIGetNativeDevice(), nullptr);
    EXPECT_EQ(GDynamicRHI->RHIGetNativeGraphicsQueue(), nullptr);
    FRHITextureRef Texture = MakeTexture(2, 2, PF_B8G8R8A8, TexCreate_Shared);
    EXPECT_EQ(Texture->GetNativeResource(), nullptr);
    FRHI::Shutdown();
    EXPECT_EQ(GDynamicRHI, nullptr);
    // Starts the device again, because the fixture's TearDown and later tests still run after this
    // one.
    ASSERT_TRUE(FRHI::Init(CreateHeadlessGLContext()));
}
