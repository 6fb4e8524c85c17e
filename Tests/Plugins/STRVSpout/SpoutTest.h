#pragma once
// FSpoutTest: the rendering fixture with the Spout SDK library loaded by the
// plug-in's module and a shared-memory namespace of the test's own, plus the
// pieces the component tests use: actors with components in a world of a
// given type, render targets, an SDK sender of CPU pictures, and reading a
// render target's pixels.
//
//   auto* Receiver = AddComponent<USpoutReceiverComponent>(GetWorld());
//   FSpoutPictureSender Sender("Show");  Sender.Send(4, 2, 87, 0x11);

#include "RenderTesting/RenderingTest.h"
#include "TestFiles/SharedNamespace.h"

#include "Engine/Actor.h"
#include "Engine/World.h"
#include "Object/ObjectGlobals.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "STRVSpout.h"
#include "SpoutShared.h"
#include "Video/Spout/SpoutDX12.h"

#include <vector>

class FSpoutTest : public FRenderingTest
{
protected:
    // Made before the engine boots, so that everything shared lands in it.
    FSharedNamespace Namespace;

    void SetUp() override;
    void TearDown() override;

    // A world of that type (the game world for Game) that the test owns.
    UWorld* WorldOfType(EWorldType::Type Type);
    template <class T>
    T* AddComponent(UWorld* World)
    {
        AActor* Actor = World->SpawnActor(AActor::StaticClass());
        T* Component = NewObject<T>(Actor);
        return Component;
    }
    UTextureRenderTarget2D* MakeTarget(int32_t Width, int32_t Height, FLinearColor Clear = FLinearColor(0.0f, 0.5f, 1.0f, 1.0f));
    // The 8-bit BGRA pixels of a target.
    static std::vector<FColor> PixelsOf(UTextureRenderTarget2D* Target);
    // Bytes as stored (any format).
    static std::vector<uint8_t> BytesOf(UTextureRenderTarget2D* Target);

private:
    std::vector<UWorld*> Worlds;
};

// A sender of CPU pictures through the SDK, as another program would be.
class FSpoutPictureSender
{
public:
    explicit FSpoutPictureSender(const char* Name);
    bool Send(uint32_t Width, uint32_t Height, uint32_t Format, uint8_t Fill);
    bool Send(uint32_t Width, uint32_t Height, uint32_t Format, const std::vector<uint8_t>& Pixels);
    void Release() { Sdk->ReleaseSender(); }

private:
    TSpoutSDKPtr<spoutDX> Sdk;
};
