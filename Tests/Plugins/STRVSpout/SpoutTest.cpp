/*
 * Loads the Spout library for each test and provides what the tests build on: worlds, render
 * targets, two ways to read a target back and a sender that does not use the component. Worlds
 * made on request are collected in Worlds and destroyed before the rendering base is torn down.
 * Reading raw bytes goes through the rendering thread and waits for the GPU, while PixelsOf relies
 * on the target's own ReadPixels.
 */
#include "SpoutTest.h"

#include "Render/RHI/RHIResources.h"
#include "Render/RenderingThread.h"
#include "Video/D3D/D3DCommon.h"

void FSpoutTest::SetUp()
{
    FRenderingTest::SetUp();
    // A failed ASSERT in the base only returns from the base's own SetUp, so it has to be checked
    // here before going on.
    if (HasFatalFailure()) return;
    FSTRVSpoutModule* Module = FSTRVSpoutModule::Get();
    ASSERT_TRUE(Module) << "the plug-in's module starts with the engine";
    ASSERT_TRUE(Module->LoadSDK({STRAVIK_SPOUT_LIBRARY_DIR}));
}

void FSpoutTest::TearDown()
{
    for (UWorld* World : Worlds) World->DestroyWorld(false);
    Worlds.clear();
    FRenderingTest::TearDown();
}

UWorld* FSpoutTest::WorldOfType(EWorldType::Type Type)
{
    // The game world belongs to the base fixture, so it stays out of Worlds and TearDown does not
    // destroy it here.
    if (Type == EWorldType::Game) return GetWorld();
    UWorld* World = UWorld::CreateWorld(Type, false);
    Worlds.push_back(World);
    return World;
}

UTextureRenderTarget2D* FSpoutTest::MakeTarget(int32_t Width, int32_t Height, FLinearColor Clear)
{
    auto* Target = NewObject<UTextureRenderTarget2D>();
    Target->ClearColor = Clear;
    Target->InitCustomFormat(Width, Height, PF_B8G8R8A8, true);
    Target->UpdateResourceImmediate(true);
    return Target;
}

std::vector<FColor> FSpoutTest::PixelsOf(UTextureRenderTarget2D* Target)
{
    std::vector<FColor> Pixels;
    if (Target && Target->GameThread_GetRenderTargetResource()) Target->GameThread_GetRenderTargetResource()->ReadPixels(Pixels);
    return Pixels;
}

std::vector<uint8_t> FSpoutTest::BytesOf(UTextureRenderTarget2D* Target)
{
    std::vector<uint8_t> Bytes;
    const std::shared_ptr<FTextureRenderTargetResource> Resource = Target ? Target->GetRenderTargetResourceShared() : nullptr;
    if (!Resource) return Bytes;
    // Bytes is a local captured by reference, which holds only because the flush below waits for
    // this command before returning.
    ENQUEUE_RENDER_COMMAND(ReadTargetBytes)([Resource, &Bytes](FRHICommandListImmediate&) {
        const FRHITextureRef& Texture = Resource->GetRenderTargetTexture();
        if (!Texture) return;
        FRHIGPUTextureReadback Readback("TestBytes");
        Readback.EnqueueCopy(*Texture);
        FRHIGPUFence Fence("TestBytes");
        Fence.Write();
        // The copy has to be finished before Lock reads it.
        Fence.Wait(10.0);
        int32_t RowBytes = 0;
        const void* Data = Readback.Lock(RowBytes);
        if (!Data) return;
        Bytes.assign(static_cast<const uint8_t*>(Data), static_cast<const uint8_t*>(Data) + static_cast<size_t>(RowBytes) * Texture->GetHeight());
        Readback.Unlock();
    });
    FlushRenderingCommands();
    return Bytes;
}

FSpoutPictureSender::FSpoutPictureSender(const char* Name) : Sdk(FSTRVSpoutModule::CreateSpoutDX())
{
    if (Sdk) Sdk->SetSenderName(Name);
}

bool FSpoutPictureSender::Send(uint32_t Width, uint32_t Height, uint32_t Format, uint8_t Fill)
{
    return Send(Width, Height, Format, std::vector<uint8_t>(static_cast<size_t>(Width) * Height * DXGIBytesPerPixel(Format), Fill));
}

bool FSpoutPictureSender::Send(uint32_t Width, uint32_t Height, uint32_t Format, const std::vector<uint8_t>& Pixels)
{
    return Sdk && Sdk->SendImage(Pixels.data(), Width, Height, static_cast<DXGI_FORMAT>(Format));
}
