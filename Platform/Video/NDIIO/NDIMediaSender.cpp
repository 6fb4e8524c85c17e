/*
 * Copies a render target to CPU memory through three rotating read-backs and hands finished
 * pictures to an NDI sender. The object queues commands with its settings, while the read-backs,
 * NDI instance and frame buffer sit in a shared state that the rendering thread works on. A
 * picture goes out in a later call than the one that copied it, so the stream runs at least one
 * SendFrame behind. SendFrame does nothing until Initialize has succeeded.
 */
#include "Video/NDIIO/NDIMediaSender.h"

#include "Math/Color.h"
#include "Render/RHI/RHIResources.h"
#include "Render/RenderingThread.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Render/Textures/TextureResource.h"
#include "Video/NDI/NDILib.h"

#include <array>
#include <atomic>
#include <cstring>
#include <vector>

IMPLEMENT_CLASS(UNDIMediaSender, "/Script/NDIIO", CLASS_None)

namespace
{
    // Converting a pixel becomes three lookups: 0 stays 0, 128 becomes 188, 255 stays 255. Red
    // serves for the three colours because they share one curve.
    const std::array<uint8_t, 256>& LinearToSRGBBytes()
    {
        static const std::array<uint8_t, 256> Table = [] {
            std::array<uint8_t, 256> Bytes{};
            for (int I = 0; I < 256; ++I) Bytes[I] = FLinearColor(I / 255.0f, 0.0f, 0.0f, 1.0f).ToFColor(true).R;
            return Bytes;
        }();
        return Table;
    }
}

// What the rendering thread works with: the sender object is never touched there.
struct FNDISenderRenderState
{
    // A slot is pending from its queued copy until Send finds it finished. Sequence tells which
    // copy is newer, since slot order does not. bSRGB is noted when copying, because the target
    // may be another by the time the picture is sent.
    struct FCopy
    {
        std::unique_ptr<FRHIGPUTextureReadback> Readback;
        bool bPending = false;
        bool bSRGB = false;
        uint64_t Sequence = 0;
    };

    NDIlib_send_instance_t Instance = nullptr;
    FCopy Copies[3];
    int32_t NextCopy = 0;
    uint64_t NextSequence = 1;
    std::vector<uint8_t> Frame;
    // Atomic because the rendering thread counts while GetFramesSent may read from another thread.
    std::atomic<uint64_t> FramesSent{0};

    ~FNDISenderRenderState() { NDIlib_send_destroy(Instance); }
    void Send(FRHITexture& Source, bool bLinearToSRGB, int32_t RateN, int32_t RateD);
    bool SendCopy(FCopy& Copy, bool bLinearToSRGB, int32_t RateN, int32_t RateD);
};

// Size and format come from the read-back, since the target may have changed after the copy. False
// means the lock failed; that picture is lost and not counted.
bool FNDISenderRenderState::SendCopy(FCopy& Copy, bool bLinearToSRGB, int32_t RateN, int32_t RateD)
{
    const FIntPoint Size = Copy.Readback->GetSize();
    const EPixelFormat Format = Copy.Readback->GetFormat();
    int32_t RowBytes = 0;
    const auto* Pixels = static_cast<const uint8_t*>(Copy.Readback->Lock(RowBytes));
    if (!Pixels) return false;
    const size_t Bytes = static_cast<size_t>(Size.X) * static_cast<size_t>(Size.Y) * 4;
    Frame.resize(Bytes);
    std::memcpy(Frame.data(), Pixels, Bytes);
    Copy.Readback->Unlock();
    if (Format == PF_R8G8B8A8)
    {
        // Swaps red and blue in place: 10 20 30 255 becomes 30 20 10 255.
        for (size_t I = 0; I < Bytes; I += 4) std::swap(Frame[I], Frame[I + 2]);
    }
    if (bLinearToSRGB && !Copy.bSRGB)
    {
        const std::array<uint8_t, 256>& Table = LinearToSRGBBytes();
        for (size_t I = 0; I < Bytes; I += 4)
        {
            // Byte 3 is left alone, as alpha is not sRGB-encoded.
            Frame[I] = Table[Frame[I]];
            Frame[I + 1] = Table[Frame[I + 1]];
            Frame[I + 2] = Table[Frame[I + 2]];
        }
    }
    NDIlib_video_frame_v2_t Video;
    Video.xres = Size.X;
    Video.yres = Size.Y;
    Video.FourCC = NDIlib_FourCC_video_type_BGRA;
    Video.frame_rate_N = RateN;
    Video.frame_rate_D = RateD;
    Video.p_data = Frame.data();
    Video.line_stride_in_bytes = Size.X * 4;
    // This is the synchronous send: it is done with p_data on return, so the next call may refill
    // Frame.
    NDIlib_send_send_video_v2(Instance, &Video);
    return true;
}

// Sends before it copies, so a slot freed here can take the new picture in the same call. With
// copies 4, 5 and 6 pending and 4 and 5 finished, both slots are freed, 5 is sent, 6 stays pending
// and the source becomes copy 7.
void FNDISenderRenderState::Send(FRHITexture& Source, bool bLinearToSRGB, int32_t RateN, int32_t RateD)
{
    if (!Instance) return;
    int32_t Newest = -1;
    for (int32_t I = 0; I < 3; ++I)
    {
        FCopy& Copy = Copies[I];
        if (!Copy.bPending || !Copy.Readback->IsReady()) continue;
        Copy.bPending = false;
        if (Newest < 0 || Copy.Sequence > Copies[Newest].Sequence) Newest = I;
    }
    if (Newest >= 0 && SendCopy(Copies[Newest], bLinearToSRGB, RateN, RateD)) ++FramesSent;

    const EPixelFormat Format = Source.GetDesc().Format;
    // Checked after sending, so copies finished before a change of format still go out.
    if (Format != PF_B8G8R8A8 && Format != PF_R8G8B8A8) return;
    for (int32_t Step = 0; Step < 3; ++Step)
    {
        // With NextCopy 2 and slot 2 busy, Step 1 takes slot 0 and NextCopy becomes 1. If the
        // three are busy, the loop ends without a copy.
        FCopy& Copy = Copies[(NextCopy + Step) % 3];
        if (Copy.bPending) continue;
        NextCopy = (NextCopy + Step + 1) % 3;
        if (!Copy.Readback) Copy.Readback = std::make_unique<FRHIGPUTextureReadback>("NDISendFrame");
        Copy.Readback->EnqueueCopy(Source);
        Copy.bPending = true;
        Copy.bSRGB = Source.GetDesc().bSRGB;
        Copy.Sequence = NextSequence++;
        return;
    }
}

UNDIMediaSender::UNDIMediaSender() : RenderState(std::make_shared<FNDISenderRenderState>())
{
}

void UNDIMediaSender::BindMembers(TClassBuilder<UNDIMediaSender>& B)
{
    constexpr EPropertyFlags Access = CPF_Edit | CPF_BlueprintVisible;
    B.Property<&UNDIMediaSender::RenderTarget>("RenderTarget", Access);
    B.Property<&UNDIMediaSender::SourceName>("SourceName", Access);
    B.Property<&UNDIMediaSender::FrameRateNumerator>("FrameRateNumerator", Access);
    B.Property<&UNDIMediaSender::FrameRateDenominator>("FrameRateDenominator", Access);
    B.Property<&UNDIMediaSender::bLinearToSRGB>("bLinearToSRGB", Access);
    B.Function("Initialize", &UNDIMediaSender::Initialize);
    B.Function("Shutdown", &UNDIMediaSender::Shutdown);
}

bool UNDIMediaSender::Initialize()
{
    if (IsInitialized())
    {
        // Ending the running source must not lose the target just given.
        UTextureRenderTarget2D* Kept = RenderTarget;
        Shutdown();
        RenderTarget = Kept;
    }
    NDIlib_send_create_t Settings;
    Settings.p_ndi_name = SourceName.c_str();
    NDIlib_send_instance_t Instance = NDIlib_send_create(&Settings);
    // A source that was running has already ended here, so a refusal leaves the sender with none.
    if (!Instance) return false;
    // A fresh state: commands still queued for an earlier source keep theirs.
    RenderState = std::make_shared<FNDISenderRenderState>();
    RenderState->Instance = Instance;
    return true;
}

bool UNDIMediaSender::IsInitialized() const
{
    return RenderState && RenderState->Instance;
}

void UNDIMediaSender::Shutdown()
{
    // Runs the sends already queued, which hold the state too, so that the command below can drop
    // the last reference.
    FlushRenderingCommands();
    // The read-backs are the rendering thread's: they go there with the state.
    ENQUEUE_RENDER_COMMAND(NDISenderShutdown)([State = std::move(RenderState)](FRHICommandListImmediate&) mutable { State.reset(); });
    // Waits until the source has ended, so Initialize can then create one under the same name.
    FlushRenderingCommands();
    RenderState = std::make_shared<FNDISenderRenderState>();
    RenderTarget = nullptr;
}

void UNDIMediaSender::SendFrame()
{
    if (!IsInitialized() || !IsValid(RenderTarget)) return;
    std::shared_ptr<FTextureRenderTargetResource> Target = RenderTarget->GetRenderTargetResourceShared();
    if (!Target) return;
    // Settings are captured by value, so later changes do not reach a queued frame. Target keeps
    // the resource alive until the command has run.
    ENQUEUE_RENDER_COMMAND(NDISendFrame)([State = RenderState, Target, bSRGB = bLinearToSRGB, RateN = FrameRateNumerator,
                                          RateD = FrameRateDenominator](FRHICommandListImmediate&) {
        if (const FRHITextureRef& Texture = Target->GetRenderTargetTexture()) State->Send(*Texture, bSRGB, RateN, RateD);
    });
}

uint64_t UNDIMediaSender::GetFramesSent() const
{
    return RenderState ? RenderState->FramesSent.load() : 0;
}

void UNDIMediaSender::BeginDestroy()
{
    // Spares a sender without a source the two flushes in Shutdown.
    if (IsInitialized()) Shutdown();
    UObject::BeginDestroy();
}
