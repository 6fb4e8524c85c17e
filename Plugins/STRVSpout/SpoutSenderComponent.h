#pragma once
// USpoutSenderComponent: publishes a render target or the game viewport under
// a Spout sender name, at most BroadcastFPS times a second (240 at most).
//
//   Sender->StartBroadcastFromRenderTarget(Target, "STRV OUT 1", 30, false);
//   ...
//   Sender->StopBroadcast();          // also forgets target, name and rate
//
// Each send queues "SpoutSendFrame": on the rendering thread the picture is
// copied into one of three shared staging textures (a GPU fence each) and the
// newest copy whose fence has passed is published; nothing waits for the GPU,
// and with three copies in flight a frame is dropped. In editor and editor
// preview worlds two senders never publish one name (letter case ignored).
// Every refusal is silent: the component stays not broadcasting. A stop waits
// for the rendering thread before it releases anything the commands use.

#include "Engine/ActorComponent.h"
#include "Math/IntPoint.h"
#include "Object/WeakObjectPtr.h"
#include "Render/RHI/RHIResources.h"
#include "STRVSpout.h"
#include "SpoutShared.h"

#include <memory>
#include <string>
#include <vector>

class AActor;
class UTextureRenderTarget2D;
struct FSpoutSenderRenderState;

class USpoutSenderComponent : public UActorComponent
{
    DECLARE_CLASS(USpoutSenderComponent, UActorComponent)

public:
    USpoutSenderComponent();
    ~USpoutSenderComponent() override;
    static void BindMembers(TClassBuilder<USpoutSenderComponent>& B);

    bool Auto_Start = false;
    std::string CurrentSenderName = "Broadcast Component";
    ESpoutSenderSourceType SourceType = ESpoutSenderSourceType::RenderTarget;
    UTextureRenderTarget2D* CurrentRenderTarget = nullptr;
    int32_t BroadcastFPS = 60;
    bool bUseDoubleBuffer = false;
    ESpoutWorldBootstrapPolicy StartupPolicy = ESpoutWorldBootstrapPolicy::GameOnly;
    AActor* TickAfterActor = nullptr;

    // For the owning code: send only on SendFrame, and copy with alpha forced to 1.
    bool bSendOnRequest = false;
    bool bOpaqueAlpha = false;

    void StartBroadcast();
    void StartBroadcastFromRenderTarget(UTextureRenderTarget2D* RenderTarget, std::string SenderName, int32_t FPS, bool bEnableDoubleBuffer);
    void StartBroadcastGameViewport(std::string SenderName, int32_t FPS, bool bEnableDoubleBuffer);
    void StopBroadcast();
    void ChangeRenderTarget(UTextureRenderTarget2D* NewRenderTarget);
    void SetTickAfterActor(AActor* NewTickAfterActor);

    bool IsBroadcasting() const { return bBroadcasting; }

    // What the three staging slots hold, after waiting for the rendering thread (diagnostics).
    struct FStagingSlotState
    {
        uint64_t Sequence = 0;
        bool bPending = false;
        ERHIAccess Access = ERHIAccess::Unknown;
        FIntPoint Size{0, 0};
    };
    std::vector<FStagingSlotState> GetStagingSlots() const;
    // One send now (what each tick does).
    void SendFrame();
    // Pictures the SDK has published since the component was made.
    uint64_t GetFramesSent() const;

    void OnRegister() override;
    void OnUnregister() override;
    void BeginPlay() override;
    void EndPlay(EEndPlayReason::Type Reason) override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // Tick interval for a rate: 0 below 1, else 1 / min(Rate, 240).
    static float TickIntervalFor(int32_t Rate);

private:
    void Start(UTextureRenderTarget2D* RenderTarget, const std::string& Name, int32_t Rate);
    void Stop(bool bForget, bool bClearWish);
    void CreateSDK();
    bool IsNameAllowed(const std::string& Name);
    void ApplyTickPrerequisite();
    bool IsSourceReady() const;
    void LatchWish();
    void EndHookStop();
    // The end hooks: stop, then close and drop the SDK instance.
    void ReleaseSDK();

    std::shared_ptr<FSpoutSenderRenderState> RenderState;
    bool bBroadcasting = false;
    bool bAutoStartWish = false;
    bool bWishLatched = false;
    TWeakObjectPtr<AActor> TickPrerequisite;
};
