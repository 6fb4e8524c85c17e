/*
 * Publishes a render target or the game viewport as a Spout sender, using Direct3D 12 staging
 * copies that are handed to the SDK as Direct3D 11 resources. The component runs on the game
 * thread; each tick queues a command, and the rendering thread first publishes a copy whose fence
 * has passed, then records a new one into a free slot. Both sides share one reference-counted
 * render state, and queued commands hold that state instead of the component. Game-thread code
 * therefore flushes rendering commands before it releases slots or the SDK. Registration starts
 * senders in editor and preview worlds, BeginPlay in the others, and both end hooks shut the SDK
 * down.
 */
#include "SpoutSenderComponent.h"

#include "Core/CaseBlind.h"
#include "Engine/Actor.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Object/ObjectIterator.h"
#include "Render/RHI/DynamicRHI.h"
#include "Render/RHI/RHICommandList.h"
#include "Render/RenderingThread.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Render/Viewport.h"
#include "Video/Spout/SpoutDX12.h"
#include "Viewport/GameViewportClient.h"

#include <algorithm>
#include <atomic>

IMPLEMENT_CLASS(USpoutSenderComponent, "/Script/STRVSpout", CLASS_None)

// What the rendering thread works with: the component is never touched there.
struct FSpoutSenderRenderState
{
    // One staging copy in flight. The alias wraps the staging texture, so it is released first
    // wherever the two go together.
    struct FSlot
    {
        FRHITextureRef Staging;
        ID3D11Resource* Alias = nullptr;
        int32_t Width = 0;
        int32_t Height = 0;
        EPixelFormat Format = PF_Unknown;
        bool bSRGB = false;
        FRHIGPUFenceRef Fence;
        bool bPending = false;
        // Order of the copies across slots; 0 marks a slot that was never filled, which is why
        // NextSequence starts at 1.
        uint64_t Sequence = 0;

        void ReleaseAlias() { SafeRelease(Alias); }
        void Release()
        {
            ReleaseAlias();
            Staging.reset();
            Fence.reset();
            Width = Height = 0;
            Format = PF_Unknown;
            bPending = false;
            Sequence = 0;
        }
    };

    TSpoutSDKPtr<spoutDX12> SDK;
    FSlot Slots[3];
    int32_t NextSlot = 0;
    uint64_t NextSequence = 1;
    bool bOpaqueAlpha = false;
    // Atomic because the rendering thread counts while GetFramesSent reads. Stopping does not
    // reset it, so it adds up over restarts.
    std::atomic<uint64_t> FramesSent{0};

    // The body runs before the members are destroyed, so the aliases are released while the SDK
    // object still exists.
    ~FSpoutSenderRenderState() { ReleaseSlots(); }
    void ReleaseSlots()
    {
        for (FSlot& Slot : Slots) Slot.Release();
    }

    void SendFrame(FRHICommandListImmediate& RHICmdList, FRHITexture* Source);
};

// Runs on the rendering thread. Publishing comes before copying, so a frame goes out at the
// earliest on the call after the one that copied it, and a slot freed by the first half can be
// refilled by the second.
void FSpoutSenderRenderState::SendFrame(FRHICommandListImmediate& RHICmdList, FRHITexture* Source)
{
    if (!SDK || !Source) return;
    // Publish the newest finished copy; older finished ones just become free.
    int32_t Candidate = -1;
    // With sequences 4 and 5 finished and 6 still in flight, 5 becomes the candidate, 4 is freed
    // unsent and 6 stays pending.
    for (int32_t I = 0; I < 3; ++I)
    {
        FSlot& Slot = Slots[I];
        if (!Slot.bPending || !Slot.Fence || !Slot.Fence->Poll()) continue;
        Slot.bPending = false;
        // A slot whose wrap failed has no alias; it is freed above but cannot be published.
        if (!Slot.Alias || Slot.Sequence == 0) continue;
        if (Candidate < 0 || Slot.Sequence > Slots[Candidate].Sequence) Candidate = I;
    }
    if (Candidate >= 0 && SDK->SendDX11Resource(Slots[Candidate].Alias)) ++FramesSent;

    int32_t Chosen = -1;
    for (int32_t Step = 0; Step < 3 && Chosen < 0; ++Step)
    {
        // Round robin from NextSlot: with NextSlot 2 the order tried is 2, 0, 1.
        const int32_t I = (NextSlot + Step) % 3;
        if (!Slots[I].bPending) Chosen = I;
    }
    // All three copies are still in flight, so this frame is dropped rather than making the
    // rendering thread wait.
    if (Chosen < 0) return;
    NextSlot = (Chosen + 1) % 3;
    FSlot& Slot = Slots[Chosen];

    const FRHITextureDesc& From = Source->GetDesc();
    // Any change in size, format or sRGB flag needs a new texture, and with it a new alias.
    const bool bNewTexture = !Slot.Staging || Slot.Width != From.Width || Slot.Height != From.Height || Slot.Format != From.Format || Slot.bSRGB != From.bSRGB;
    if (bNewTexture)
    {
        Slot.ReleaseAlias();
        Slot.Staging.reset();
        FRHITextureDesc Desc;
        Desc.Width = From.Width;
        Desc.Height = From.Height;
        Desc.Format = From.Format;
        Desc.bSRGB = From.bSRGB;
        Desc.Filter = TF_Nearest;
        Desc.AddressX = Desc.AddressY = TA_Clamp;
        Desc.Flags = TexCreate_RenderTargetable | TexCreate_ShaderResource | TexCreate_Shared;
        Desc.ClearColor = FLinearColor::Black;
        Desc.DebugName = "SpoutStagingShared";
        Slot.Staging = FRHITexture::Create(Desc);
        // The slot stays free, and its missing texture makes the next attempt create one again.
        if (!Slot.Staging) return;
        Slot.Width = From.Width;
        Slot.Height = From.Height;
        Slot.Format = From.Format;
        Slot.bSRGB = From.bSRGB;
    }
    if (!Slot.Fence) Slot.Fence = std::make_shared<FRHIGPUFence>("SpoutSenderSlot");

    FRHITexture& Staging = *Slot.Staging;
    if (!bOpaqueAlpha)
    {
        // Both branches leave the staging texture in CopySrc, so a reused one starts from there; a
        // new one has no known state yet.
        RHICmdList.Transition({{Source, ERHIAccess::Unknown, ERHIAccess::CopySrc},
                               {&Staging, bNewTexture ? ERHIAccess::Unknown : ERHIAccess::CopySrc, ERHIAccess::CopyDest}});
        RHICmdList.CopyTexture(*Source, Staging);
        RHICmdList.Transition({{&Staging, ERHIAccess::CopyDest, ERHIAccess::CopySrc}, {Source, ERHIAccess::CopySrc, ERHIAccess::SRVMask}});
    }
    else
    {
        RHICmdList.BeginRenderPass(Staging, FLinearColor::Black, "SpoutOpaco");
        // The mask writes colour but not alpha, so the alpha left by the clear survives whatever
        // the source holds.
        RHICmdList.SetPipelineState({ERHIBlend::Opaque, false, false, CW_RGB});
        RHICmdList.DrawTexturedRect(*Source, 0.0f, 0.0f, 1.0f, 1.0f, FIntRect(0, 0, Slot.Width, Slot.Height), TF_Nearest, TA_Clamp);
        RHICmdList.EndRenderPass();
        RHICmdList.Transition({{&Staging, ERHIAccess::Unknown, ERHIAccess::CopySrc}, {Source, ERHIAccess::Unknown, ERHIAccess::SRVMask}});
    }
    // Cleared before it is written again, or the next poll could still see the previous copy's
    // signal. The write follows the copy commands, so passing means that the copy is done.
    Slot.Fence->Clear();
    RHICmdList.WriteGPUFence(*Slot.Fence);
    // The alias is made once per texture and reused. The state named here matches the CopySrc
    // transition above. If wrapping fails, the next use of this slot tries again.
    if (!Slot.Alias)
    {
        auto* Native = static_cast<ID3D12Resource*>(Staging.GetNativeResource());
        if (Native && !SDK->WrapDX12Resource(Native, &Slot.Alias, D3D12_RESOURCE_STATE_COPY_SOURCE)) Slot.Alias = nullptr;
    }
    Slot.bPending = true;
    Slot.Sequence = NextSequence++;
}

USpoutSenderComponent::USpoutSenderComponent() : RenderState(std::make_shared<FSpoutSenderRenderState>())
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.bStartWithTickEnabled = false;
}

// After ReleaseSDK the SDK pointer is null and nothing is left to stop here.
USpoutSenderComponent::~USpoutSenderComponent()
{
    // A component collected without its end hooks: the commands keep the state alive.
    if (RenderState && RenderState->SDK) Stop(false, false);
}

void USpoutSenderComponent::BindMembers(TClassBuilder<USpoutSenderComponent>& B)
{
    constexpr EPropertyFlags Access = CPF_Edit | CPF_BlueprintVisible;
    B.Property<&USpoutSenderComponent::Auto_Start>("Auto_Start", Access);
    B.Property<&USpoutSenderComponent::CurrentSenderName>("CurrentSenderName", Access);
    B.Property<&USpoutSenderComponent::SourceType>("SourceType", Access);
    B.Property<&USpoutSenderComponent::CurrentRenderTarget>("CurrentRenderTarget", Access);
    B.Property<&USpoutSenderComponent::BroadcastFPS>("BroadcastFPS", Access);
    B.Property<&USpoutSenderComponent::bUseDoubleBuffer>("bUseDoubleBuffer", Access);
    B.Property<&USpoutSenderComponent::StartupPolicy>("StartupPolicy", Access);
    B.Property<&USpoutSenderComponent::TickAfterActor>("TickAfterActor", Access);
    B.Function("StartBroadcast", &USpoutSenderComponent::StartBroadcast);
    B.Function("StartBroadcastFromRenderTarget", &USpoutSenderComponent::StartBroadcastFromRenderTarget,
               {"RenderTarget", "SenderName", "FPS", "bEnableDoubleBuffer"});
    B.Function("StartBroadcastGameViewport", &USpoutSenderComponent::StartBroadcastGameViewport, {"SenderName", "FPS", "bEnableDoubleBuffer"});
    B.Function("StopBroadcast", &USpoutSenderComponent::StopBroadcast);
    B.Function("ChangeRenderTarget", &USpoutSenderComponent::ChangeRenderTarget, {"NewRenderTarget"});
    B.Function("SetTickAfterActor", &USpoutSenderComponent::SetTickAfterActor, {"NewTickAfterActor"});
}

// 60 gives about 0.0167 s; 500 is capped to 240, about 0.0042 s; 0 or less gives an interval of 0.
float USpoutSenderComponent::TickIntervalFor(int32_t Rate)
{
    return Rate < 1 ? 0.0f : 1.0f / static_cast<float>(std::min(Rate, 240));
}

void USpoutSenderComponent::StartBroadcast()
{
    Start(CurrentRenderTarget, CurrentSenderName, BroadcastFPS);
}

// Overwrites the source type, startup policy and buffering settings even when Start then refuses,
// whereas the target, name and rate are stored only on success.
void USpoutSenderComponent::StartBroadcastFromRenderTarget(UTextureRenderTarget2D* RenderTarget, std::string SenderName, int32_t FPS, bool bEnableDoubleBuffer)
{
    bUseDoubleBuffer = bEnableDoubleBuffer;
    SourceType = ESpoutSenderSourceType::RenderTarget;
    StartupPolicy = ESpoutWorldBootstrapPolicy::GameOnly;
    Start(RenderTarget, SenderName, FPS);
}

void USpoutSenderComponent::StartBroadcastGameViewport(std::string SenderName, int32_t FPS, bool bEnableDoubleBuffer)
{
    bUseDoubleBuffer = bEnableDoubleBuffer;
    SourceType = ESpoutSenderSourceType::GameViewport;
    StartupPolicy = ESpoutWorldBootstrapPolicy::GameOnly;
    Start(nullptr, SenderName, FPS);
}

void USpoutSenderComponent::StopBroadcast()
{
    Stop(true, true);
}

// Records the wish before any check, so a refused start still counts as wanted when OnRegister or
// BeginPlay runs later. A running broadcast is stopped first, even if the new one is then refused.
void USpoutSenderComponent::Start(UTextureRenderTarget2D* RenderTarget, const std::string& Name, int32_t Rate)
{
    bAutoStartWish = true;
    bWishLatched = true;
    // Must not forget the settings: StartBroadcast passes CurrentSenderName by reference, and
    // clearing it here would empty Name too.
    if (bBroadcasting) Stop(false, false);
    if (!IsWorldAllowedByPolicy(this, StartupPolicy) || !IsD3D12RHI()) return;
    if (!RenderState->SDK) CreateSDK();
    if (!RenderState->SDK || Name.empty() || (SourceType == ESpoutSenderSourceType::RenderTarget && !RenderTarget) || !IsNameAllowed(Name)) return;
    // The SDK gets the narrowed name while the component keeps the full one; a name that narrows
    // to nothing is refused.
    const std::string Published = NarrowSpoutName(Name);
    if (Published.empty()) return;
    CurrentRenderTarget = SourceType == ESpoutSenderSourceType::RenderTarget ? RenderTarget : nullptr;
    CurrentSenderName = Name;
    BroadcastFPS = Rate;
    bBroadcasting = true;
    RenderState->SDK->SetSenderName(Published.c_str());
    ApplyTickPrerequisite();
    SetComponentTickInterval(TickIntervalFor(Rate));
    // With bSendOnRequest the tick stays off and no first frame goes out, so frames depend on
    // explicit SendFrame calls.
    SetComponentTickEnabled(!bSendOnRequest);
    if (!bSendOnRequest) SendFrame();
}

// bForget also clears target, name and rate; bClearWish also cancels auto start. The SDK object is
// kept so that a later Start can reuse it.
void USpoutSenderComponent::Stop(bool bForget, bool bClearWish)
{
    bBroadcasting = false;
    SetComponentTickEnabled(false);
    SetComponentTickInterval(0.0f);
    if (AActor* Previous = TickPrerequisite.Get()) RemoveTickPrerequisiteActor(Previous);
    TickPrerequisite.Reset();
    // Queued frames use the SDK and the slots, so they must finish before either is released
    // below.
    FlushRenderingCommands();
    if (RenderState->SDK)
    {
        RenderState->SDK->ReleaseSender();
        RenderState->SDK->SetSenderName("");
    }
    RenderState->ReleaseSlots();
    if (bForget)
    {
        CurrentRenderTarget = nullptr;
        CurrentSenderName.clear();
        BroadcastFPS = 0;
    }
    RenderState->NextSlot = 0;
    if (bClearWish)
    {
        bAutoStartWish = false;
        // Latched as well, so a later registration does not read Auto_Start again and undo an
        // explicit stop.
        bWishLatched = true;
    }
}

// Tries the engine's own device and queue first, and falls back to the SDK's opening without them.
void USpoutSenderComponent::CreateSDK()
{
    RenderState->SDK.reset(FSTRVSpoutModule::CreateSpoutDX12());
    if (!RenderState->SDK) return;
    auto* Device = GDynamicRHI ? static_cast<ID3D12Device*>(GDynamicRHI->RHIGetNativeDevice()) : nullptr;
    auto* Queue = GDynamicRHI ? static_cast<ID3D12CommandQueue*>(GDynamicRHI->RHIGetNativeGraphicsQueue()) : nullptr;
    if (Device && Queue && RenderState->SDK->OpenDirectX12(Device, Queue)) return;
    RenderState->SDK->OpenDirectX12();
}

// Applies to editor and preview worlds; elsewhere each name passes. It is more than a query, since
// it can stop other components that hold the name.
bool USpoutSenderComponent::IsNameAllowed(const std::string& Name)
{
    if (!IsEditorOrPreviewWorld(this) || Name.empty()) return true;
    const bool bThisInPreview = GetWorld() && GetWorld()->WorldType == EWorldType::EditorPreview;
    // Names meet as the SDK publishes them.
    const std::string Published = NarrowSpoutName(Name);
    for (USpoutSenderComponent* Other : TObjectRange<USpoutSenderComponent>())
    {
        // Compared without case, so "Show" and "SHOW" clash.
        if (Other == this || Other->IsTemplate() || !CaseBlind::Equals(NarrowSpoutName(Other->CurrentSenderName), Published)) continue;
        if (!Other->IsRegistered() || !Other->GetWorld() || Other->IsBeingDestroyed() || !Other->bBroadcasting || !IsEditorOrPreviewWorld(Other)) continue;
        const bool bOtherInPreview = Other->GetWorld()->WorldType == EWorldType::EditorPreview;
        // A holder whose own policy no longer allows its world loses the name and does not block
        // the caller.
        if (!IsGameTypeWorld(Other) && !IsWorldAllowedByPolicy(Other, Other->StartupPolicy))
        {
            Other->EndHookStop();
            continue;
        }
        // An editor world takes the name from a preview, but a preview never takes it from anyone,
        // and between two editor worlds the current holder keeps it.
        if (bThisInPreview || !bOtherInPreview) return false;
        Other->EndHookStop();
    }
    return true;
}

// The actor actually registered is remembered apart from TickAfterActor, because that property may
// have changed by the time the old prerequisite has to be removed. The owner itself is never
// added.
void USpoutSenderComponent::ApplyTickPrerequisite()
{
    if (AActor* Previous = TickPrerequisite.Get()) RemoveTickPrerequisiteActor(Previous);
    TickPrerequisite.Reset();
    if (TickAfterActor && TickAfterActor != GetOwner())
    {
        AddTickPrerequisiteActor(TickAfterActor);
        TickPrerequisite = TickAfterActor;
    }
}

// The viewport counts as ready without a look at it; SendFrame checks its texture and size for
// each frame.
bool USpoutSenderComponent::IsSourceReady() const
{
    return SourceType == ESpoutSenderSourceType::GameViewport || (SourceType == ESpoutSenderSourceType::RenderTarget && CurrentRenderTarget);
}

// Auto_Start is read once. An explicit start or stop before that latches its own wish, so
// StopBroadcast ahead of BeginPlay keeps auto start off.
void USpoutSenderComponent::LatchWish()
{
    if (bWishLatched) return;
    bAutoStartWish = Auto_Start;
    bWishLatched = true;
}

// Keeps settings and wish, so the component can start again when it is registered or played next.
void USpoutSenderComponent::EndHookStop()
{
    Stop(false, false);
}

// Game-thread half: picks the source and queues the copy. A missing target or an empty viewport
// skips this frame without ending the broadcast.
void USpoutSenderComponent::SendFrame()
{
    if (!bBroadcasting || !RenderState->SDK) return;
    std::shared_ptr<FTextureRenderTargetResource> Target;
    FRHITextureRef ViewportTexture;
    if (SourceType == ESpoutSenderSourceType::GameViewport)
    {
        const UGameViewportClient* Client = GEngine ? GEngine->GameViewport : nullptr;
        const FViewport* Viewport = Client ? Client->Viewport : nullptr;
        ViewportTexture = Viewport ? Viewport->GetRenderTargetTexture() : nullptr;
        if (!ViewportTexture || Viewport->GetSizeXY().X <= 0 || Viewport->GetSizeXY().Y <= 0) return;
    }
    else
    {
        Target = CurrentRenderTarget ? CurrentRenderTarget->GetRenderTargetResourceShared() : nullptr;
        if (!Target) return;
    }
    // Captures shared pointers and a copy of the alpha flag, so the command stays valid if the
    // component goes away before it runs.
    ENQUEUE_RENDER_COMMAND(SpoutSendFrame)([State = RenderState, Target, ViewportTexture, bOpaque = bOpaqueAlpha](FRHICommandListImmediate& RHICmdList) {
        const FRHITextureRef& Source = Target ? Target->GetRenderTargetTexture() : ViewportTexture;
        State->bOpaqueAlpha = bOpaque;
        State->SendFrame(RHICmdList, Source.get());
    });
}

uint64_t USpoutSenderComponent::GetFramesSent() const
{
    return RenderState->FramesSent.load();
}

// The command fills a local vector by reference, so the flush before returning is required. It
// stalls the game thread.
std::vector<USpoutSenderComponent::FStagingSlotState> USpoutSenderComponent::GetStagingSlots() const
{
    FlushRenderingCommands();
    std::vector<FStagingSlotState> States;
    ENQUEUE_RENDER_COMMAND(ReadSpoutSlots)([State = RenderState, &States](FRHICommandListImmediate&) {
        for (const FSpoutSenderRenderState::FSlot& Slot : State->Slots)
        {
            States.push_back({Slot.Sequence, Slot.bPending, Slot.Staging ? Slot.Staging->GetTrackedAccess() : ERHIAccess::Unknown, {Slot.Width, Slot.Height}});
        }
    });
    FlushRenderingCommands();
    return States;
}

// Drops all staging copies, including finished ones not yet published, so no frame of the old
// target follows. A null target leaves the broadcast on, but its ticks send nothing.
void USpoutSenderComponent::ChangeRenderTarget(UTextureRenderTarget2D* NewRenderTarget)
{
    if (NewRenderTarget == CurrentRenderTarget) return;
    FlushRenderingCommands();
    CurrentRenderTarget = NewRenderTarget;
    RenderState->ReleaseSlots();
    if (bBroadcasting && SourceType == ESpoutSenderSourceType::RenderTarget && CurrentRenderTarget) SendFrame();
}

void USpoutSenderComponent::SetTickAfterActor(AActor* NewTickAfterActor)
{
    if (NewTickAfterActor == TickAfterActor) return;
    TickAfterActor = NewTickAfterActor;
    ApplyTickPrerequisite();
}

// Starts senders in editor and preview worlds. In other allowed worlds it just latches the wish
// and leaves the rest to BeginPlay.
void USpoutSenderComponent::OnRegister()
{
    Super::OnRegister();
    if (!IsWorldAllowedByPolicy(this, StartupPolicy)) return;
    LatchWish();
    if (!IsEditorOrPreviewWorld(this)) return;
    ApplyTickPrerequisite();
    if (!IsD3D12RHI()) return;
    if (!RenderState->SDK) CreateSDK();
    if (bAutoStartWish && IsSourceReady() && !CurrentSenderName.empty()) StartBroadcast();
}

void USpoutSenderComponent::BeginPlay()
{
    Super::BeginPlay();
    if (!IsWorldAllowedByPolicy(this, StartupPolicy) || IsEditorOrPreviewWorld(this) || !IsD3D12RHI()) return;
    LatchWish();
    if (!RenderState->SDK) CreateSDK();
    ApplyTickPrerequisite();
    if (bAutoStartWish && IsSourceReady() && !CurrentSenderName.empty()) StartBroadcast();
}

// Stops first, so the sender and aliases are released before the SDK closes. Both end hooks call
// this; the second call finds no SDK and has nothing to close.
void USpoutSenderComponent::ReleaseSDK()
{
    EndHookStop();
    FlushRenderingCommands();
    if (RenderState->SDK) RenderState->SDK->CloseDirectX12();
    RenderState->SDK.reset();
}

void USpoutSenderComponent::EndPlay(EEndPlayReason::Type Reason)
{
    ReleaseSDK();
    Super::EndPlay(Reason);
}

void USpoutSenderComponent::OnUnregister()
{
    ReleaseSDK();
    Super::OnUnregister();
}

void USpoutSenderComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (bBroadcasting) SendFrame();
}
