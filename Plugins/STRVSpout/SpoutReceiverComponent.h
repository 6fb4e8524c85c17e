#pragma once
// USpoutReceiverComponent: receives a Spout sender's picture into
// OutputRenderTarget (resized to the sender), TargetFPS times a second.
//
//   Receiver->OutputRenderTarget = Target;
//   Receiver->SpoutSenderName = "Show";      // empty: the active sender
//   Receiver->StartReceiving();
//   ... Receiver->IsConnected(), Receiver->MissedFrames ...
//
// The sender's shared texture is opened on the SDK's Direct3D 11 device and
// copied into an alias of the target; a Direct3D 11 fence marks each copy.
// With double buffering the copy lands in one of two internal targets and
// reaches the output only once its fence has passed; a target whose copy is
// still in flight is never written again before it is delivered, so the
// output shows exactly the frames delivered. Every failed receive counts in
// MissedFrames and clears the connection; failures are otherwise silent.
// TargetFPS below 1 takes a single frame.

#include "Core/Synchronization.h"
#include "Engine/ActorComponent.h"
#include "Render/RHI/PixelFormat.h"
#include "STRVSpout.h"
#include "SpoutShared.h"

#include <memory>
#include <string>
#include <vector>

class UTextureRenderTarget2D;
class FRHITexture;
struct ID3D11Resource;
struct ID3D11Texture2D;
struct ID3D11Device5;
struct ID3D11DeviceContext4;
struct ID3D11Fence;

class USpoutReceiverComponent : public UActorComponent
{
    DECLARE_CLASS(USpoutReceiverComponent, UActorComponent)

public:
    USpoutReceiverComponent();
    ~USpoutReceiverComponent() override;
    static void BindMembers(TClassBuilder<USpoutReceiverComponent>& B);

    bool bAutoStart = false;
    UTextureRenderTarget2D* OutputRenderTarget = nullptr;
    int32_t TargetFPS = 60;
    std::string SpoutSenderName;
    bool bUseDoubleBuffer = false;
    ESpoutWorldBootstrapPolicy StartupPolicy = ESpoutWorldBootstrapPolicy::GameOnly;
    UTextureRenderTarget2D* InternalRT_A = nullptr;
    UTextureRenderTarget2D* InternalRT_B = nullptr;
    float CopiesPerSecond = 0.0f;
    float Flush1PerSecond = 0.0f;
    float FlushPerSecond = 0.0f;
    int32_t ReconnectCount = 0;
    int32_t MissedFrames = 0;

    std::vector<std::string> GetAvailableSenders() const;
    bool IsConnected() const { return bConnected; }
    void StartReceiving();
    void StopReceiving();

    bool IsReceiving() const { return bReceiving; }
    float GetReceiveInterval() const { return TickInterval; }

    void OnRegister() override;
    void OnUnregister() override;
    void BeginPlay() override;
    void EndPlay(EEndPlayReason::Type Reason) override;
    void BeginDestroy() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // Render target format for a sender's DXGI format, and whether linear gamma is forced.
    static void PixelFormatForDXGI(uint32_t DXGIFormat, EPixelFormat& OutFormat, bool& bOutForceLinear);

private:
    struct FAlias
    {
        ID3D11Resource* Resource = nullptr;
        UTextureRenderTarget2D* Target = nullptr;
        uint64_t TargetVersion = 0;
    };
    struct FPending
    {
        uint64_t Value = 0;
        bool bSet = false;
    };

    void Stop(bool bClearWish);
    void ReleaseAll();
    bool CreateSDK();
    bool PrepareFence();
    void ReleaseFence();
    void ApplyTickInterval();
    void ResetStatistics();
    void UpdateStatistics();
    void LatchWish();
    bool Receive();
    bool Fail();
    bool FitsSender(UTextureRenderTarget2D* Target) const;
    void ResizeToSender(UTextureRenderTarget2D* Target);
    bool WrapSpoutRT(UTextureRenderTarget2D* Target, int32_t Slot);
    void ReleaseAlias(int32_t Slot);
    void DeliverFinishedCopies();

    TSpoutSDKPtr<spoutDX> SenderList;
    TSpoutSDKPtr<spoutDX12> Receiver;
    FAlias Aliases[2];
    int32_t WriteIndex = 0;
    ID3D11Texture2D* Opened = nullptr;
    void* LastHandle = nullptr;
    uint32_t SenderWidth = 0;
    uint32_t SenderHeight = 0;
    uint32_t Format = 87;
    std::string StoredSenderName;
    ID3D11Device5* Device5 = nullptr;
    ID3D11DeviceContext4* Context4 = nullptr;
    ID3D11Fence* Fence = nullptr;
    uint64_t NextFenceValue = 1;
    uint64_t LastCopiedValue = 0;
    FPending Pending[2];
    bool bReceiving = false;
    bool bConnected = false;
    bool bAutoStartWish = false;
    bool bWishLatched = false;
    bool bOneFrameDone = false;
    float TickInterval = 1.0f / 60.0f;
    float Accumulator = 0.0f;
    uint64_t Copies = 0;
    uint64_t Failures = 0;
    uint64_t Unchanged = 0;
    double WindowStart = 0.0;
    mutable FCriticalSection SenderListLock;
};
