/*
 * Captures video and metadata from an NDI receiver on whichever thread asks, and puts the video
 * into a render target. The game-thread object connects and resizes; captures work on the shared
 * state alone. The NDI instances are exchanged under both locks, so a capture needs just its own
 * lock to use them. A frame of the target's size is uploaded at once; another size is copied,
 * passed to the game thread for a resize and drawn by a render command.
 */
#include "Video/NDIIO/NDIMediaReceiver.h"

#include "Core/Async.h"
#include "Object/ObjectGlobals.h"
#include "Render/RHI/RHIResources.h"
#include "Render/RenderingThread.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Render/Textures/TextureResource.h"

#include <cstring>
#include <vector>

IMPLEMENT_CLASS(UNDIMediaReceiver, "/Script/NDIIO", CLASS_None)

namespace
{
    // The frame's rows packed as 8-bit BGRA (BGRX gets opaque alpha).
    std::vector<uint8_t> PackedPixels(const NDIlib_video_frame_v2_t& Frame)
    {
        const size_t RowBytes = static_cast<size_t>(Frame.xres) * 4;
        std::vector<uint8_t> Pixels(RowBytes * static_cast<size_t>(Frame.yres));
        for (int Row = 0; Row < Frame.yres; ++Row)
        {
            // Goes row by row because the stride may exceed the packed row. At 1280 wide a packed
            // row is 5120 bytes; with a stride of 5184, row 2 is read from byte 10368 and written
            // at byte 10240.
            std::memcpy(Pixels.data() + RowBytes * Row, Frame.p_data + static_cast<size_t>(Frame.line_stride_in_bytes) * Row, RowBytes);
        }
        if (Frame.FourCC == NDIlib_FourCC_video_type_BGRX)
        {
            for (size_t I = 3; I < Pixels.size(); I += 4) Pixels[I] = 255;
        }
        return Pixels;
    }

    // Does nothing without a texture, or when the byte count differs from the texture's (1920 x
    // 1080 needs 8294400). The target can be exchanged between packing and drawing, so the count
    // is checked here.
    void Upload(const std::shared_ptr<FTextureRenderTargetResource>& Target, const std::vector<uint8_t>& Pixels)
    {
        const FRHITextureRef& Texture = Target ? Target->GetRenderTargetTexture() : nullptr;
        if (Texture && Pixels.size() == static_cast<size_t>(Texture->GetWidth()) * Texture->GetHeight() * 4) Texture->Update(Pixels.data());
    }
}

// Holds MetadataLock through the broadcast, so a slow handler delays ChangeConnection and
// RemoveHandler. A frame without text is freed too, and gives false like no frame.
bool FNDIReceiverCaptureState::CaptureConnectedMetadata()
{
    FScopeLock Lock(&MetadataLock);
    if (!Receiver) return false;
    NDIlib_metadata_frame_t Frame;
    if (NDIlib_recv_capture_v3(Receiver, nullptr, nullptr, &Frame, 0) != NDIlib_frame_type_metadata) return false;
    const bool bHanded = Frame.p_data && Frame.length >= 1;
    if (bHanded) OnMetadata.Broadcast(std::string(Frame.p_data));
    NDIlib_recv_free_metadata(Receiver, &Frame);
    return bHanded;
}

// Holds VideoLock from capture to free, handlers included, so ChangeConnection cannot destroy the
// frame-sync while its frame is in use. A handler that needs the pixels later must copy them.
void FNDIReceiverCaptureState::CaptureConnectedVideo()
{
    FScopeLock Lock(&VideoLock);
    if (!FrameSync || Connection.bMuteVideo) return;
    NDIlib_video_frame_v2_t Frame;
    NDIlib_framesync_capture_video(FrameSync, &Frame, NDIlib_frame_format_type_progressive);
    NDIlib_recv_get_performance(Receiver, &Performance, nullptr);
    if (Frame.p_data)
    {
        FrameSize = FIntPoint(Frame.xres, Frame.yres);
        RateN = Frame.frame_rate_N;
        RateD = Frame.frame_rate_D;
        Timecode = Frame.timecode;
        // The frame-sync repeats its newest frame when no other has come: captures with timestamps
        // 100, 100, 200 draw twice. An empty LastTimestamp differs from any value, so the first
        // frame passes.
        if (Frame.timestamp == NDIlib_recv_timestamp_undefined || LastTimestamp != Frame.timestamp)
        {
            LastTimestamp = Frame.timestamp;
            Draw(Frame);
            OnVideo.Broadcast(Frame);
        }
    }
    NDIlib_framesync_free_video(FrameSync, &Frame);
}

void FNDIReceiverCaptureState::Draw(const NDIlib_video_frame_v2_t& Frame)
{
    if (Target && Target->GetSizeXY() == FIntPoint(Frame.xres, Frame.yres))
    {
        Upload(Target, PackedPixels(Frame));
        return;
    }
    RequestResize(Frame);
}

void FNDIReceiverCaptureState::RequestResize(const NDIlib_video_frame_v2_t& Frame)
{
    // One resize is queued at a time. Frames of the wrong size that come meanwhile are not drawn,
    // though the video handlers still get them.
    if (bResizePending) return;
    bResizePending = true;
    // Copied because the capture frees the frame without waiting for the game thread.
    auto Pixels = std::make_shared<const std::vector<uint8_t>>(PackedPixels(Frame));
    AsyncTask(ENamedThreads::GameThread, [Receiver = Owner, Size = FIntPoint(Frame.xres, Frame.yres), Pixels] {
        if (UNDIMediaReceiver* Live = Receiver.Get()) Live->ResizeAndDraw(Size, Pixels);
    });
}

FDelegateHandle FNDIReceiverCaptureState::AddMetadataHandler(std::function<void(const std::string&)> Handler)
{
    FScopeLock Lock(&MetadataLock);
    return OnMetadata.AddLambda(std::move(Handler));
}

FDelegateHandle FNDIReceiverCaptureState::AddVideoHandler(std::function<void(const NDIlib_video_frame_v2_t&)> Handler)
{
    FScopeLock Lock(&VideoLock);
    return OnVideo.AddLambda(std::move(Handler));
}

// The handle does not tell its kind, so both lists are tried. Video is locked before metadata, as
// in ChangeConnection; opposite orders could deadlock.
void FNDIReceiverCaptureState::RemoveHandler(FDelegateHandle Handle)
{
    FScopeLock Video(&VideoLock);
    FScopeLock Metadata(&MetadataLock);
    OnVideo.Remove(Handle);
    OnMetadata.Remove(Handle);
}

// Can run ahead of VideoTexture's size while a resize is pending. It is (0, 0) before the first
// frame and keeps its last value after a disconnect.
FIntPoint FNDIReceiverCaptureState::GetFrameSize()
{
    FScopeLock Lock(&VideoLock);
    return FrameSize;
}

int64_t FNDIReceiverCaptureState::GetTimecode()
{
    FScopeLock Lock(&VideoLock);
    return Timecode;
}

NDIlib_recv_performance_t FNDIReceiverCaptureState::GetPerformance()
{
    FScopeLock Lock(&VideoLock);
    return Performance;
}

UNDIMediaReceiver::UNDIMediaReceiver() : State(std::make_shared<FNDIReceiverCaptureState>())
{
}

void UNDIMediaReceiver::BindMembers(TClassBuilder<UNDIMediaReceiver>& B)
{
    B.Property<&UNDIMediaReceiver::VideoTexture>("VideoTexture", CPF_Edit | CPF_BlueprintVisible);
    B.Function("Shutdown", &UNDIMediaReceiver::Shutdown);
    B.Function("Disconnect", &UNDIMediaReceiver::Disconnect);
    B.Function("IsConnected", &UNDIMediaReceiver::IsConnected, {}, FUNC_BlueprintPure);
}

TMulticastDelegate<void(UNDIMediaReceiver*, ENDIReceiverUsage)>& UNDIMediaReceiver::OnReceiverInitialized()
{
    // Built at the first call, so a subscriber running during static initialisation finds it
    // ready.
    static TMulticastDelegate<void(UNDIMediaReceiver*, ENDIReceiverUsage)> Event;
    return Event;
}

TMulticastDelegate<void(UNDIMediaReceiver*)>& UNDIMediaReceiver::OnReceiverShutdown()
{
    static TMulticastDelegate<void(UNDIMediaReceiver*)> Event;
    return Event;
}

// With an empty source name the receiver still becomes initialised and the event is raised, but
// the result is false because no instance was made.
bool UNDIMediaReceiver::Initialize(ENDIReceiverUsage InUsage)
{
    Usage = InUsage;
    State->Owner = this;
    if (!IsValid(VideoTexture))
    {
        VideoTexture = NewObject<UTextureRenderTarget2D>(this);
        VideoTexture->ClearColor = FLinearColor::Black;
        // A 2 x 2 placeholder; the first frame of another size brings the real size through
        // RequestResize.
        VideoTexture->InitCustomFormat(2, 2, PF_B8G8R8A8, false);
        VideoTexture->UpdateResourceImmediate(true);
    }
    UseVideoTexture();
    ChangeConnection(ConnectionSetting);
    bInitialized = true;
    OnReceiverInitialized().Broadcast(this, Usage);
    return State->Receiver != nullptr;
}

void UNDIMediaReceiver::UseVideoTexture()
{
    std::shared_ptr<FTextureRenderTargetResource> Target = IsValid(VideoTexture) ? VideoTexture->GetRenderTargetResourceShared() : nullptr;
    FScopeLock Lock(&State->VideoLock);
    State->Target = std::move(Target);
}

// Creates the new instances before taking the locks and destroys the old ones after releasing
// them, so captures wait just for the swap. An empty name leaves both null, which is how
// Disconnect works.
void UNDIMediaReceiver::ChangeConnection(const FNDIConnectionInformation& Information)
{
    ConnectionSetting = Information;
    NDIlib_recv_instance_t Receiver = nullptr;
    NDIlib_framesync_instance_t FrameSync = nullptr;
    if (!Information.SourceName.empty())
    {
        NDIlib_recv_create_v3_t Settings;
        Settings.source_to_connect_to.p_ndi_name = Information.SourceName.c_str();
        Receiver = NDIlib_recv_create_v3(&Settings);
        FrameSync = NDIlib_framesync_create(Receiver);
    }
    {
        FScopeLock Video(&State->VideoLock);
        FScopeLock Metadata(&State->MetadataLock);
        std::swap(State->Receiver, Receiver);
        std::swap(State->FrameSync, FrameSync);
        State->Connection = Information;
        // Otherwise a first frame from the new source with the same timestamp would pass for a
        // repeat.
        State->LastTimestamp.reset();
    }
    // No capture reaches the old instances any more.
    NDIlib_framesync_destroy(FrameSync);
    // The receiver goes last, as the frame-sync was built on it.
    NDIlib_recv_destroy(Receiver);
}

void UNDIMediaReceiver::Disconnect()
{
    ChangeConnection({});
}

bool UNDIMediaReceiver::IsConnected() const
{
    FScopeLock Lock(&State->VideoLock);
    return State->Receiver && NDIlib_recv_get_no_connections(State->Receiver) > 0;
}

void UNDIMediaReceiver::Shutdown()
{
    if (!bInitialized) return;
    // Raised first, so handlers still find the receiver initialised and its connection in place.
    OnReceiverShutdown().Broadcast(this);
    bInitialized = false;
    // Disconnect overwrites ConnectionSetting with an empty one; restoring it lets a later
    // Initialize connect to the same source.
    const FNDIConnectionInformation Kept = ConnectionSetting;
    Disconnect();
    ConnectionSetting = Kept;
}

void UNDIMediaReceiver::ResizeAndDraw(FIntPoint Size, std::shared_ptr<const std::vector<uint8_t>> Pixels)
{
    if (IsValid(VideoTexture)) VideoTexture->InitCustomFormat(Size.X, Size.Y, PF_B8G8R8A8, false);
    // The new target is in place before the flag is cleared. The other way round, a capture could
    // meet the old target and queue a second resize.
    UseVideoTexture();
    {
        FScopeLock Lock(&State->VideoLock);
        State->bResizePending = false;
    }
    ENQUEUE_RENDER_COMMAND(NDIReceiverDraw)([State = State, Pixels](FRHICommandListImmediate&) {
        FScopeLock Lock(&State->VideoLock);
        Upload(State->Target, *Pixels);
    });
}

void UNDIMediaReceiver::BeginDestroy()
{
    Shutdown();
    UObject::BeginDestroy();
}
