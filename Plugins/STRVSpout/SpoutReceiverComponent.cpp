/*
 * Receives video from a Spout sender by copying its shared Direct3D 11 texture into render targets
 * of the Direct3D 12 renderer. OnRegister in editor worlds, or BeginPlay in game worlds, makes the
 * SDK objects and may call StartReceiving, which opens the device bridge and the fence and turns
 * the tick on. Each due tick calls Receive, which copies straight to OutputRenderTarget or, with
 * double buffering, to one of two internal targets marked with a fence value.
 * DeliverFinishedCopies later moves the newest finished one to OutputRenderTarget. Stop undoes
 * StartReceiving, and ReleaseAll also drops the SDK objects.
 */
#include "SpoutReceiverComponent.h"

#include "Core/CaseBlind.h"
#include "Core/Clock.h"
#include "Object/ObjectGlobals.h"
#include "Render/RHI/DynamicRHI.h"
#include "Render/RHI/RHICommandList.h"
#include "Render/RenderingThread.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Video/D3D/D3DSharedTexture.h"
#include "Video/Spout/SpoutDX12.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_CLASS(USpoutReceiverComponent, "/Script/STRVSpout", CLASS_None)

namespace
{
    constexpr uint32_t DefaultFormat = DXGI_FORMAT_B8G8R8A8_UNORM;
    constexpr int32_t MaxFPS = 240;
}

USpoutReceiverComponent::USpoutReceiverComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.bStartWithTickEnabled = false;
    ApplyTickInterval();
    ResetStatistics();
}

USpoutReceiverComponent::~USpoutReceiverComponent()
{
    ReleaseAll();
}

void USpoutReceiverComponent::BindMembers(TClassBuilder<USpoutReceiverComponent>& B)
{
    constexpr EPropertyFlags Access = CPF_Edit | CPF_BlueprintVisible;
    constexpr EPropertyFlags ReadOnly = CPF_BlueprintVisible | CPF_BlueprintReadOnly;
    B.Property<&USpoutReceiverComponent::bAutoStart>("bAutoStart", Access);
    B.Property<&USpoutReceiverComponent::OutputRenderTarget>("OutputRenderTarget", Access);
    B.Property<&USpoutReceiverComponent::TargetFPS>("TargetFPS", Access);
    B.Property<&USpoutReceiverComponent::SpoutSenderName>("SpoutSenderName", Access);
    B.Property<&USpoutReceiverComponent::bUseDoubleBuffer>("bUseDoubleBuffer", Access);
    B.Property<&USpoutReceiverComponent::StartupPolicy>("StartupPolicy", Access);
    B.Property<&USpoutReceiverComponent::InternalRT_A>("InternalRT_A", CPF_Transient);
    B.Property<&USpoutReceiverComponent::InternalRT_B>("InternalRT_B", CPF_Transient);
    B.Property<&USpoutReceiverComponent::CopiesPerSecond>("CopiesPerSecond", ReadOnly);
    B.Property<&USpoutReceiverComponent::Flush1PerSecond>("Flush1PerSecond", ReadOnly);
    B.Property<&USpoutReceiverComponent::FlushPerSecond>("FlushPerSecond", ReadOnly);
    B.Property<&USpoutReceiverComponent::ReconnectCount>("ReconnectCount", ReadOnly);
    B.Property<&USpoutReceiverComponent::MissedFrames>("MissedFrames", ReadOnly);
    B.Function("GetAvailableSenders", &USpoutReceiverComponent::GetAvailableSenders, {}, FUNC_BlueprintPure);
    B.Function("IsConnected", &USpoutReceiverComponent::IsConnected, {}, FUNC_BlueprintPure);
    B.Function("StartReceiving", &USpoutReceiverComponent::StartReceiving);
    B.Function("StopReceiving", &USpoutReceiverComponent::StopReceiving);
}

void USpoutReceiverComponent::PixelFormatForDXGI(uint32_t DXGIFormat, EPixelFormat& OutFormat, bool& bOutForceLinear)
{
    // Linear is the default, and only the two _SRGB formats clear it. Formats not listed are given
    // a linear 8-bit BGRA target.
    bOutForceLinear = true;
    switch (DXGIFormat)
    {
    case DXGI_FORMAT_R32G32B32A32_FLOAT: OutFormat = PF_A32B32G32R32F; return;
    case DXGI_FORMAT_R16G16B16A16_FLOAT: OutFormat = PF_FloatRGBA; return;
    case DXGI_FORMAT_R10G10B10A2_UNORM: OutFormat = PF_A2B10G10R10; return;
    case DXGI_FORMAT_R8G8B8A8_UNORM: OutFormat = PF_R8G8B8A8; return;
    case DXGI_FORMAT_R8G8B8A8_UNORM_SRGB:
        OutFormat = PF_R8G8B8A8;
        bOutForceLinear = false;
        return;
    case DXGI_FORMAT_B8G8R8A8_UNORM_SRGB:
        OutFormat = PF_B8G8R8A8;
        bOutForceLinear = false;
        return;
    default: break;
    }
    OutFormat = PF_B8G8R8A8;
}

void USpoutReceiverComponent::ApplyTickInterval()
{
    // Below 1 there is no rate: interval 0 makes TickComponent take a single frame. Otherwise the
    // property itself is clamped, so 500 becomes 240, and 50 gives an interval of 0.02 s.
    if (TargetFPS < 1)
    {
        TickInterval = 0.0f;
    }
    else
    {
        TargetFPS = std::clamp(TargetFPS, 1, MaxFPS);
        TickInterval = 1.0f / static_cast<float>(TargetFPS);
    }
    Accumulator = 0.0f;
}

void USpoutReceiverComponent::ResetStatistics()
{
    CopiesPerSecond = Flush1PerSecond = FlushPerSecond = 0.0f;
    ReconnectCount = 0;
    MissedFrames = 0;
    Copies = Failures = Unchanged = 0;
    WindowStart = FPlatformTime::Seconds();
}

void USpoutReceiverComponent::UpdateStatistics()
{
    const double Now = FPlatformTime::Seconds();
    const double Seconds = Now - WindowStart;
    // Rates are averaged over a window of at least a second: 90 copies in 1.5 s give 60.
    // MissedFrames is the failures of that window alone, not a running total.
    if (Seconds < 1.0) return;
    CopiesPerSecond = static_cast<float>(static_cast<double>(Copies) / Seconds);
    Flush1PerSecond = FlushPerSecond = 0.0f;
    MissedFrames = static_cast<int32_t>(std::min<uint64_t>(Failures, INT32_MAX));
    Copies = Failures = Unchanged = 0;
    WindowStart = Now;
}

void USpoutReceiverComponent::LatchWish()
{
    // bAutoStart is read once. After that StartReceiving and StopReceiving own the wish, so a
    // component stopped by hand does not start again when it is registered anew.
    if (bWishLatched) return;
    bAutoStartWish = bAutoStart;
    bWishLatched = true;
}

bool USpoutReceiverComponent::CreateSDK()
{
    if (!SenderList) SenderList.reset(FSTRVSpoutModule::CreateSpoutDX());
    if (!Receiver) Receiver.reset(FSTRVSpoutModule::CreateSpoutDX12());
    return SenderList && Receiver;
}

bool USpoutReceiverComponent::PrepareFence()
{
    if (Fence && Context4) return true;
    ReleaseFence();
    ID3D11Device* Device = Receiver ? Receiver->GetD3D11device() : nullptr;
    ID3D11DeviceContext* Context = Receiver ? Receiver->GetD3D11context() : nullptr;
    Device5 = D3DQuery<ID3D11Device5>(Device);
    Context4 = D3DQuery<ID3D11DeviceContext4>(Context);
    void* Made = nullptr;
    // The fence starts at 0 and the first signal is 1, so nothing counts as finished before a copy
    // is signalled.
    if (!Device5 || !Context4 || FAILED(Device5->CreateFence(0, D3D11_FENCE_FLAG_NONE, ID3D11Fence::Iid, &Made)))
    {
        ReleaseFence();
        return false;
    }
    Fence = static_cast<ID3D11Fence*>(Made);
    return true;
}

void USpoutReceiverComponent::ReleaseFence()
{
    SafeRelease(Fence);
    SafeRelease(Context4);
    SafeRelease(Device5);
    // Values belong to one fence: a new one counts from 0 again, so the numbering restarts and old
    // pending records are dropped.
    NextFenceValue = 1;
    Pending[0] = Pending[1] = FPending();
}

void USpoutReceiverComponent::StartReceiving()
{
    if (!IsWorldAllowedByPolicy(this, StartupPolicy)) return;
    // The wish is set before the renderer and target are checked, so a start that fails here is
    // tried again at a later registration or BeginPlay that has them.
    bAutoStartWish = true;
    bWishLatched = true;
    if (!IsD3D12RHI() || !OutputRenderTarget) return;
    if (bReceiving) Stop(false);
    if (!CreateSDK()) return;
    auto* Device = GDynamicRHI ? static_cast<ID3D12Device*>(GDynamicRHI->RHIGetNativeDevice()) : nullptr;
    auto* Queue = GDynamicRHI ? static_cast<ID3D12CommandQueue*>(GDynamicRHI->RHIGetNativeGraphicsQueue()) : nullptr;
    if (!Receiver->OpenDirectX12(Device, Queue)) return;
    if (!PrepareFence())
    {
        Receiver->ReleaseReceiver();
        Receiver->CloseDirectX12();
        return;
    }
    if (SpoutSenderName.empty())
    {
        char Active[256] = {};
        // An empty name means the sender active at this moment; this component does not ask for
        // the active one again until the next start.
        if (SenderList->GetActiveSender(Active)) Receiver->SetReceiverName(Active);
    }
    else
    {
        Receiver->SetReceiverName(NarrowSpoutName(SpoutSenderName).c_str());
    }
    ApplyTickInterval();
    ++ReconnectCount;
    bOneFrameDone = false;
    // The fence values start again at 1, so a high mark left from the last run would hide the new
    // copies from DeliverFinishedCopies.
    LastCopiedValue = 0;
    Pending[0] = Pending[1] = FPending();
    bReceiving = true;
    SetComponentTickEnabled(true);
}

void USpoutReceiverComponent::StopReceiving()
{
    Stop(true);
}

void USpoutReceiverComponent::ReleaseAlias(int32_t Slot)
{
    SafeRelease(Aliases[Slot].Resource);
    Aliases[Slot].Target = nullptr;
    Aliases[Slot].TargetVersion = 0;
}

void USpoutReceiverComponent::Stop(bool bClearWish)
{
    bReceiving = false;
    SetComponentTickEnabled(false);
    if (bClearWish)
    {
        bAutoStartWish = false;
        bWishLatched = true;
    }
    // Queued copies must run before the objects below are released. The aliases and the opened
    // texture go before CloseDirectX12, which shuts down the device they belong to.
    FlushRenderingCommands();
    ReleaseAlias(0);
    ReleaseAlias(1);
    WriteIndex = 0;
    bOneFrameDone = false;
    if (Receiver) Receiver->GetFrameCount().CleanupFrameCount();
    StoredSenderName.clear();
    SafeRelease(Opened);
    LastHandle = nullptr;
    if (Receiver)
    {
        Receiver->ReleaseReceiver();
        Receiver->CloseDirectX12();
    }
    ReleaseFence();
    bConnected = false;
}

void USpoutReceiverComponent::ReleaseAll()
{
    // EndPlay, OnUnregister, BeginDestroy and the destructor can follow one another; the test
    // spares the later calls another render flush.
    if (bReceiving || Receiver) Stop(false);
    Format = DefaultFormat;
    Receiver.reset();
    SenderList.reset();
}

bool USpoutReceiverComponent::Fail()
{
    // Failing does not stop reception: the next due tick tries again, and the cleared bConnected
    // makes it copy even when the sender has no new frame.
    ++Failures;
    bConnected = false;
    return false;
}

bool USpoutReceiverComponent::FitsSender(UTextureRenderTarget2D* Target) const
{
    EPixelFormat Wanted = PF_Unknown;
    bool bLinear = true;
    PixelFormatForDXGI(Format, Wanted, bLinear);
    // The sRGB flag is compared with what the format can really have; otherwise a target that
    // cannot be sRGB would never fit and would be rebuilt at each receive.
    return Target->SizeX == static_cast<int32_t>(SenderWidth) && Target->SizeY == static_cast<int32_t>(SenderHeight) &&
           Target->GetFormat() == Wanted && Target->IsSRGB() == (!bLinear && FPixelFormatInfo::SupportsSRGB(Wanted));
}

void USpoutReceiverComponent::ResizeToSender(UTextureRenderTarget2D* Target)
{
    EPixelFormat Wanted = PF_Unknown;
    bool bLinear = true;
    PixelFormatForDXGI(Format, Wanted, bLinear);
    Target->ClearColor = FLinearColor::Black;
    Target->InitCustomFormat(static_cast<int32_t>(SenderWidth), static_cast<int32_t>(SenderHeight), Wanted, bLinear);
    Target->UpdateResourceImmediate(true);
}

bool USpoutReceiverComponent::WrapSpoutRT(UTextureRenderTarget2D* Target, int32_t Slot)
{
    FAlias& Alias = Aliases[Slot];
    if (Alias.Target != Target) ReleaseAlias(Slot);
    if (!FitsSender(Target))
    {
        ResizeToSender(Target);
        // The alias wraps the texture the target had before the resize, so it must not be used
        // again.
        ReleaseAlias(Slot);
    }
    const std::shared_ptr<FTextureRenderTargetResource> Resource = Target->GetRenderTargetResourceShared();
    if (!Resource) return false;
    // An alias is reused while both the target and its resource version are the same; the version
    // tells when the target's texture was rebuilt elsewhere.
    if (Alias.Resource && Alias.Target == Target && Alias.TargetVersion == Target->GetResourceVersion()) return true;
    ReleaseAlias(Slot);
    ID3D11Resource* Made = nullptr;
    spoutDX12* Sdk = Receiver.get();
    ENQUEUE_RENDER_COMMAND(WrapSpoutRT)([Resource, Sdk, &Made](FRHICommandListImmediate&) {
        const FRHITextureRef& Texture = Resource->GetRenderTargetTexture();
        auto* Native = Texture ? static_cast<ID3D12Resource*>(Texture->GetNativeResource()) : nullptr;
        if (Native && !Sdk->WrapDX12Resource(Native, &Made, D3D12_RESOURCE_STATE_COPY_DEST)) Made = nullptr;
    });
    // Made is a local captured by reference, so the command must have run before it is read or the
    // function returns.
    FlushRenderingCommands();
    if (!Made) return false;
    Alias.Resource = Made;
    Alias.Target = Target;
    Alias.TargetVersion = Target->GetResourceVersion();
    return true;
}

bool USpoutReceiverComponent::Receive()
{
    if (!Receiver) return Fail();
    const char* NameText = Receiver->GetSenderName();
    const std::string Name = NameText ? NameText : "";
    unsigned int Width = 0;
    unsigned int Height = 0;
    HANDLE Handle = nullptr;
    DWORD ReportedFormat = 0;
    if (Name.empty() || !SenderList || !SenderList->GetSenderInfo(Name.c_str(), Width, Height, Handle, ReportedFormat) || !Handle) return Fail();
    SenderWidth = Width;
    SenderHeight = Height;
    Format = ReportedFormat != 0 ? ReportedFormat : DefaultFormat;
    spoutFrameCount& Frames = Receiver->GetFrameCount();
    if (!CaseBlind::Equals(Name, StoredSenderName))
    {
        Frames.CleanupFrameCount();
        Frames.EnableFrameCount(Name.c_str());
        StoredSenderName = Name;
    }
    // A target whose copy is still on its way is not written again: the new frame waits.
    if (bUseDoubleBuffer && Pending[WriteIndex].bSet) return true;
    // GetNewFrame is asked only after the pending test above, so a frame that has to wait is not
    // used up. Without a new frame the copy is skipped only if the last receive succeeded and the
    // texture is the same.
    if (!Frames.GetNewFrame() && bConnected && Opened && Handle == LastHandle)
    {
        ++Unchanged;
        return true;
    }
    ID3D11Device* Device = Receiver->GetD3D11device();
    ID3D11DeviceContext* Context = Receiver->GetD3D11context();
    if (!Device || !Context) return Fail();
    if (Handle != LastHandle)
    {
        SafeRelease(Opened);
        void* Made = nullptr;
        if (FAILED(Device->OpenSharedResource(Handle, ID3D11Texture2D::Iid, &Made)))
        {
            LastHandle = nullptr;
            return Fail();
        }
        Opened = static_cast<ID3D11Texture2D*>(Made);
        LastHandle = Handle;
    }
    D3D11_TEXTURE2D_DESC Desc;
    Opened->GetDesc(&Desc);
    // The texture's own format replaces the one the registry reported, since the copy needs
    // targets that match the real texture.
    Format = Desc.Format;
    // The registry and the texture must agree, and the size must be one a render target can have.
    if (SenderWidth == 0 || SenderHeight == 0 || Format == 0 || SenderWidth > FD3DSharedTexture::MaxSide || SenderHeight > FD3DSharedTexture::MaxSide ||
        Desc.Width != SenderWidth || Desc.Height != SenderHeight)
    {
        return Fail();
    }
    if (!OutputRenderTarget) return Fail();
    // Needed with double buffering too: the later CopyTexture goes from an internal target to this
    // one, so they must share size and format.
    if (!FitsSender(OutputRenderTarget)) ResizeToSender(OutputRenderTarget);
    UTextureRenderTarget2D* CopyTarget = OutputRenderTarget;
    int32_t Slot = 0;
    if (bUseDoubleBuffer)
    {
        for (UTextureRenderTarget2D** Internal : {&InternalRT_A, &InternalRT_B})
        {
            if (!*Internal) *Internal = NewObject<UTextureRenderTarget2D>(this);
            if (!FitsSender(*Internal)) ResizeToSender(*Internal);
        }
        CopyTarget = WriteIndex == 1 ? InternalRT_B : InternalRT_A;
        Slot = WriteIndex;
    }
    if (!WrapSpoutRT(CopyTarget, Slot)) return Fail();
    ID3D11On12Device* On12 = Receiver->GetD3D11On12device();
    if (!On12) return Fail();
    ID3D11Resource* Alias = Aliases[Slot].Resource;
    // Direct3D 11 may use a wrapped Direct3D 12 resource only between acquire and release.
    On12->AcquireWrappedResources(&Alias, 1);
    Context->CopyResource(Alias, Opened);
    ++Copies;
    On12->ReleaseWrappedResources(&Alias, 1);
    // Signalled after the copy on the same context, so once the fence reaches this value the copy
    // is done.
    if (!PrepareFence() || FAILED(Context4->Signal(Fence, NextFenceValue))) return Fail();
    const uint64_t Value = NextFenceValue++;
    if (bUseDoubleBuffer)
    {
        Pending[WriteIndex] = {Value, true};
        // Flips between 0 and 1, so the next frame goes to the other target while this one is in
        // flight.
        WriteIndex ^= 1;
    }
    bConnected = true;
    return true;
}

void USpoutReceiverComponent::DeliverFinishedCopies()
{
    if (!bUseDoubleBuffer || !OutputRenderTarget || !Fence) return;
    const uint64_t Completed = Fence->GetCompletedValue();
    int32_t Winner = -1;
    for (int32_t I = 0; I < 2; ++I)
    {
        const FPending& Record = Pending[I];
        // Picks the newest finished copy. With values 5 and 6 pending and the fence at 5, 5 is
        // delivered and 6 waits; with the fence at 6, 6 is delivered and 5 is dropped.
        if (!Record.bSet || Record.Value <= LastCopiedValue || Record.Value > Completed) continue;
        if (Winner < 0 || Record.Value > Pending[Winner].Value) Winner = I;
    }
    if (Winner < 0) return;
    UTextureRenderTarget2D* Source = Winner == 1 ? InternalRT_B : InternalRT_A;
    const std::shared_ptr<FTextureRenderTargetResource> From = Source ? Source->GetRenderTargetResourceShared() : nullptr;
    const std::shared_ptr<FTextureRenderTargetResource> To = OutputRenderTarget->GetRenderTargetResourceShared();
    // The shared pointers are captured by value, so both resources outlive this call until the
    // command has run.
    ENQUEUE_RENDER_COMMAND(SpoutCopyInternalToUserRT)([From, To](FRHICommandListImmediate& RHICmdList) {
        FRHITexture* Read = From ? From->GetRenderTargetTexture().get() : nullptr;
        FRHITexture* Write = To ? To->GetRenderTargetTexture().get() : nullptr;
        if (!Read || !Write) return;
        RHICmdList.Transition({{Read, ERHIAccess::Unknown, ERHIAccess::CopySrc}, {Write, ERHIAccess::Unknown, ERHIAccess::CopyDest}});
        RHICmdList.CopyTexture(*Read, *Write);
        RHICmdList.Transition({{Read, ERHIAccess::CopySrc, ERHIAccess::SRVMask}, {Write, ERHIAccess::CopyDest, ERHIAccess::SRVMask}});
    });
    LastCopiedValue = Pending[Winner].Value;
    for (FPending& Record : Pending)
    {
        if (Record.bSet && Record.Value <= LastCopiedValue) Record = FPending();
    }
    // In single-frame mode the component stops itself here, once the copy to OutputRenderTarget is
    // queued, and clears the wish.
    if (bOneFrameDone)
    {
        bOneFrameDone = false;
        Stop(true);
    }
}

void USpoutReceiverComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (!bReceiving) return;
    DeliverFinishedCopies();
    // The delivery above may have called Stop.
    if (!bReceiving) return;
    if (TickInterval > 0.0f)
    {
        Accumulator += std::isfinite(DeltaTime) && DeltaTime > 0.0f ? DeltaTime : 0.0f;
        // At 50 FPS with ticks of 0.01 s, about every second tick receives. After a tick of 0.5 s
        // the remaining 0.48 is cut to 0.02, one interval.
        if (Accumulator < TickInterval) return;
        // A long frame gives one receive, not a burst of them.
        Accumulator = std::min(Accumulator - TickInterval, TickInterval);
        Receive();
        DeliverFinishedCopies();
    }
    else if (!bOneFrameDone && Receive())
    {
        // Set only after a success, so a missing sender is tried for at each tick until a receive
        // succeeds.
        bOneFrameDone = true;
    }
    UpdateStatistics();
}

std::vector<std::string> USpoutReceiverComponent::GetAvailableSenders() const
{
    FScopeLock Lock(&SenderListLock);
    std::vector<std::string> Names;
    if (!SenderList) return Names;
    const int Count = SenderList->GetSenderCount();
    for (int I = 0; I < Count; ++I)
    {
        char Name[256] = {};
        // A sender that goes away between the count and this call is left out.
        if (SenderList->GetSender(I, Name, 256)) Names.emplace_back(Name);
    }
    return Names;
}

void USpoutReceiverComponent::OnRegister()
{
    Super::OnRegister();
    if (!IsWorldAllowedByPolicy(this, StartupPolicy)) return;
    LatchWish();
    ResetStatistics();
    ApplyTickInterval();
    // Game worlds stop here and wait for BeginPlay, which in turn skips editor and preview worlds,
    // so each world has one automatic starting point.
    if (!IsEditorOrPreviewWorld(this) || !IsD3D12RHI()) return;
    CreateSDK();
    if (bAutoStartWish && OutputRenderTarget) StartReceiving();
}

void USpoutReceiverComponent::BeginPlay()
{
    Super::BeginPlay();
    if (!IsWorldAllowedByPolicy(this, StartupPolicy) || IsEditorOrPreviewWorld(this) || !IsD3D12RHI()) return;
    LatchWish();
    ApplyTickInterval();
    CreateSDK();
    // Reset before the start, so that ReconnectCount includes it and reads 1 after the first.
    ResetStatistics();
    if (bAutoStartWish && OutputRenderTarget) StartReceiving();
}

void USpoutReceiverComponent::EndPlay(EEndPlayReason::Type Reason)
{
    ReleaseAll();
    Super::EndPlay(Reason);
}

void USpoutReceiverComponent::OnUnregister()
{
    ReleaseAll();
    Super::OnUnregister();
}

void USpoutReceiverComponent::BeginDestroy()
{
    // Stop(true) also clears the wish, which ReleaseAll by itself would keep.
    if (bReceiving || Receiver) Stop(true);
    ReleaseAll();
    Super::BeginDestroy();
}
