#pragma once
// UNDIMediaReceiver: the NDI IO plug-in's receiver: an NDI receiver and
// frame-sync connected to a source, drawing its video into VideoTexture and
// handing its metadata to handlers.
//
//   Receiver->ConnectionSetting.SourceName = "STRV OUT 2";     // or "HOST (STRV OUT 2)"
//   Receiver->Initialize(ENDIReceiverUsage::Standalone);      // raises OnReceiverInitialized
//   State->CaptureConnectedMetadata();  State->CaptureConnectedVideo();   // whoever schedules captures
//
// The capture operations live in its capture state, which render commands
// hold by shared reference (never the object): each takes its own lock, the
// same lock connecting and disconnecting take, so a capture after a
// disconnect finds no instance and does nothing. Metadata: the next waiting
// frame (0 ms), handed to the metadata handlers; true when there was one.
// Video: unless muted, the frame-sync's newest frame; its size, rate and
// timecode are kept, and a frame whose timestamp is undefined or differs
// from the last one is drawn into VideoTexture and handed to the video
// handlers. A frame of another size than VideoTexture resizes it on the
// game thread (the next engine frame) and is drawn then. Handlers run on
// the capturing thread. Initialize makes VideoTexture (8-bit BGRA, sRGB)
// when there is none; Initialize and Shutdown raise the class's events on
// the game thread, Shutdown (also at destruction) before it disconnects.

#include "Core/Delegate.h"
#include "Core/Synchronization.h"
#include "Math/IntPoint.h"
#include "Object/Reflection.h"
#include "Object/WeakObjectPtr.h"
#include "Video/NDI/NDILib.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class UTextureRenderTarget2D;
class FTextureRenderTargetResource;
class UNDIMediaReceiver;

struct FNDIConnectionInformation
{
    // The full "HOST (NAME)" or NAME alone; empty: no source.
    std::string SourceName;
    bool bMuteVideo = false;
};

// Standalone: the receiver's own scheduling captures it; Managed: its owner does.
enum class ENDIReceiverUsage : uint8_t
{
    Standalone = 0,
    Managed = 1,
};

class FNDIReceiverCaptureState
{
public:
    bool CaptureConnectedMetadata();
    void CaptureConnectedVideo();

    // Handlers are added and removed under the lock their capture takes.
    FDelegateHandle AddMetadataHandler(std::function<void(const std::string&)> Handler);
    FDelegateHandle AddVideoHandler(std::function<void(const NDIlib_video_frame_v2_t&)> Handler);
    void RemoveHandler(FDelegateHandle Handle);

    FIntPoint GetFrameSize();
    int64_t GetTimecode();
    // Frames the NDI receiver has taken in, as of the last video capture.
    NDIlib_recv_performance_t GetPerformance();

private:
    friend class UNDIMediaReceiver;
    // Under the video lock: VideoTexture's size differs, so the game thread resizes it and draws the frame.
    void RequestResize(const NDIlib_video_frame_v2_t& Frame);
    void Draw(const NDIlib_video_frame_v2_t& Frame);

    FCriticalSection VideoLock;
    FCriticalSection MetadataLock;
    NDIlib_recv_instance_t Receiver = nullptr;
    NDIlib_framesync_instance_t FrameSync = nullptr;
    FNDIConnectionInformation Connection;
    std::shared_ptr<FTextureRenderTargetResource> Target;
    FIntPoint FrameSize{0, 0};
    int32_t RateN = 0;
    int32_t RateD = 0;
    int64_t Timecode = 0;
    std::optional<int64_t> LastTimestamp;
    NDIlib_recv_performance_t Performance;
    bool bResizePending = false;
    TMulticastDelegate<void(const std::string&)> OnMetadata;
    TMulticastDelegate<void(const NDIlib_video_frame_v2_t&)> OnVideo;
    // Only for the game thread's resize task.
    TWeakObjectPtr<UNDIMediaReceiver> Owner;
};

class UNDIMediaReceiver : public UObject
{
    DECLARE_CLASS(UNDIMediaReceiver, UObject)

public:
    UNDIMediaReceiver();
    static void BindMembers(TClassBuilder<UNDIMediaReceiver>& B);

    FNDIConnectionInformation ConnectionSetting;
    UTextureRenderTarget2D* VideoTexture = nullptr;

    // Connects to ConnectionSetting (again when initialised before); true once the instances exist.
    bool Initialize(ENDIReceiverUsage Usage);
    void Shutdown();
    bool IsInitialized() const { return bInitialized; }
    ENDIReceiverUsage GetUsage() const { return Usage; }
    void ChangeConnection(const FNDIConnectionInformation& Information);
    void Disconnect();
    // The NDI receiver is connected to its source now.
    bool IsConnected() const;

    const std::shared_ptr<FNDIReceiverCaptureState>& GetCaptureState() const { return State; }
    bool CaptureConnectedMetadata() { return State->CaptureConnectedMetadata(); }
    void CaptureConnectedVideo() { State->CaptureConnectedVideo(); }

    void BeginDestroy() override;

    // Game thread, for every receiver: after Initialize, and at the start of Shutdown.
    static TMulticastDelegate<void(UNDIMediaReceiver*, ENDIReceiverUsage)>& OnReceiverInitialized();
    static TMulticastDelegate<void(UNDIMediaReceiver*)>& OnReceiverShutdown();

private:
    friend class FNDIReceiverCaptureState;
    // Game thread: VideoTexture at the frame's size, then the frame drawn.
    void ResizeAndDraw(FIntPoint Size, std::shared_ptr<const std::vector<uint8_t>> Pixels);
    void UseVideoTexture();

    std::shared_ptr<FNDIReceiverCaptureState> State;
    ENDIReceiverUsage Usage = ENDIReceiverUsage::Standalone;
    bool bInitialized = false;
};
