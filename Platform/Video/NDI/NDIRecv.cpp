// The NDI stand-in's receivers and frame-syncs (NDILib.h): one network
// thread per receiver finds its source, connects, reads and checks what
// comes, keeps the newest video frame and the metadata in order, and starts
// again whenever the connection ends.

#include "Video/NDI/NDILib.h"
#include "Video/NDI/NDILoopback.h"
#include "Video/NDI/NDISourceRegistry.h"
#include "Video/NDI/NDIWire.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{
    // Metadata frames waiting to be captured; a peer that sends more is cut off.
    constexpr size_t MaxWaitingMetadata = 1024;
    constexpr size_t ReadBytes = 256 * 1024;
    // Pause between attempts to find and reach the source; a stop or a newly wanted source cuts it
    // short.
    constexpr double RetrySeconds = 0.1;
    // Longest single wait for data, and so about how long Receive takes to notice a stop or a
    // changed source while the line is quiet.
    constexpr double ReadCheckSeconds = 0.05;

    using FHeld = std::multimap<const uint8_t*, std::shared_ptr<const FNDIWireVideo>>;

    // Out borrows the pixels rather than copying them, so something must keep Video alive while
    // the caller uses p_data.
    void FillVideo(NDIlib_video_frame_v2_t& Out, const FNDIWireVideo& Video)
    {
        Out = {};
        Out.xres = static_cast<int>(Video.Width);
        Out.yres = static_cast<int>(Video.Height);
        Out.FourCC = static_cast<NDIlib_FourCC_video_type_e>(Video.FourCC);
        Out.frame_rate_N = Video.RateN;
        Out.frame_rate_D = Video.RateD;
        Out.frame_format_type = NDIlib_frame_format_type_progressive;
        Out.timecode = Video.Timecode;
        Out.timestamp = Video.Timestamp;
        Out.line_stride_in_bytes = static_cast<int>(Video.Stride);
        // Receivers read it only.
        Out.p_data = const_cast<uint8_t*>(Video.Pixels->data());
    }

    // Hands out a frame and keeps it alive until Release. The key is the pixel address because
    // p_data is what the free calls get back. It is a multimap because a frame-sync can hand out
    // the same picture several times: captured twice, it has two entries and needs two frees.
    void Hold(FHeld& Held, NDIlib_video_frame_v2_t& Out, const std::shared_ptr<const FNDIWireVideo>& Video)
    {
        FillVideo(Out, *Video);
        Held.emplace(Out.p_data, Video);
    }

    void Release(FHeld& Held, const uint8_t* Data)
    {
        // Removes one entry, not all with this key, so other captures of the same picture stay
        // valid. An address that is not held is ignored.
        const auto Found = Held.find(Data);
        if (Found != Held.end()) Held.erase(Found);
    }
}

// The network thread fills this state through the sink methods while API calls read it from other
// threads. Mutex guards it, except for bStop, which is atomic, and bMetadataOnly, which is set
// before the thread starts and not changed after.
struct NDIlib_recv_instance_type final : INDIWireSink
{
    std::mutex Mutex;
    std::condition_variable Changed;
    std::string Wanted;
    // Rises with each Connect, even to the same name, so that the network thread drops its
    // connection and looks the source up again.
    uint64_t WantedVersion = 0;
    bool bMetadataOnly = false;
    std::atomic<bool> bStop{false};
    std::thread Network;

    bool bConnected = false;
    // Stays when the connection ends or the source changes, so a frame-sync can go on repeating
    // the last picture.
    std::shared_ptr<const FNDIWireVideo> Latest;
    uint64_t LatestNumber = 0;
    // Equals LatestNumber once a capture has taken the newest frame. Three arrivals without a
    // capture leave LatestNumber at 3, CapturedNumber at 0 and two frames counted as dropped.
    uint64_t CapturedNumber = 0;
    std::deque<FNDIWireMetadata> Metadata;
    NDIlib_recv_performance_t Total;
    NDIlib_recv_performance_t Dropped;
    FHeld Held;

    bool OnVideo(FNDIWireVideo&& Video) override
    {
        // True although the frame is discarded: false would make the reader fail and end the
        // connection.
        if (bMetadataOnly) return true;
        {
            std::lock_guard Lock(Mutex);
            if (Latest && LatestNumber != CapturedNumber) ++Dropped.video_frames;
            Latest = std::make_shared<const FNDIWireVideo>(std::move(Video));
            ++LatestNumber;
            ++Total.video_frames;
        }
        Changed.notify_all();
        return true;
    }
    bool OnMetadata(FNDIWireMetadata&& Frame) override
    {
        {
            std::lock_guard Lock(Mutex);
            // False makes the reader fail, so Receive returns and Run connects again after its
            // pause. The frames already waiting stay.
            if (Metadata.size() >= MaxWaitingMetadata) return false;
            Metadata.push_back(std::move(Frame));
            ++Total.metadata_frames;
        }
        Changed.notify_all();
        return true;
    }

    // Until the wanted source changes or the connection ends.
    void Receive(FNDISocket& Socket, uint64_t Version)
    {
        // A new reader for each connection, so that a half-read message or a failure does not
        // carry over to the next one.
        FNDIWireReader Reader(FNDIWireReader::ReceiverKinds);
        std::vector<uint8_t> Buffer(ReadBytes);
        while (!bStop)
        {
            {
                std::lock_guard Lock(Mutex);
                if (WantedVersion != Version) return;
            }
            const int64_t Read = Socket.Receive(Buffer.data(), Buffer.size(), ReadCheckSeconds);
            if (Read == FNDISocket::TimedOut) continue;
            if (Read <= 0 || !Reader.Feed(Buffer.data(), static_cast<size_t>(Read), *this)) return;
        }
    }

    void Run()
    {
        while (!bStop)
        {
            std::string Name;
            uint64_t Version = 0;
            {
                std::lock_guard Lock(Mutex);
                // Name and version are copied together. A Connect that comes during the lookup
                // then shows as a changed version, both in Receive and in the wait below.
                Name = Wanted;
                Version = WantedVersion;
            }
            const std::optional<FNDISource> Source = Name.empty() ? std::nullopt : FNDISourceRegistry::Get().Find(Name);
            FNDISocket Socket = Source ? FNDISocket::Connect(Source->Port, 1.0) : FNDISocket();
            // The hello carries the full name that was found, not the wanted text: "CAM" may find
            // "BOX (CAM)", and the sender compares with its full name.
            const std::vector<uint8_t> Hello = Source ? EncodeHello(Source->Name) : std::vector<uint8_t>();
            if (Socket.IsValid() && Socket.SendAll(Hello.data(), Hello.size(), bStop))
            {
                SetConnected(true);
                Receive(Socket, Version);
                SetConnected(false);
            }
            std::unique_lock Lock(Mutex);
            Changed.wait_for(Lock, std::chrono::duration<double>(RetrySeconds), [&] { return bStop || WantedVersion != Version; });
        }
    }

    void SetConnected(bool bNow)
    {
        {
            std::lock_guard Lock(Mutex);
            bConnected = bNow;
        }
        Changed.notify_all();
    }

    void Connect(const char* Name)
    {
        {
            std::lock_guard Lock(Mutex);
            // Null becomes the empty name, for which Run looks up nothing: the receiver
            // disconnects and stays idle.
            Wanted = Name ? Name : "";
            ++WantedVersion;
        }
        Changed.notify_all();
    }
};

struct NDIlib_framesync_instance_type
{
    // Not owned: capturing and freeing lock this receiver's Mutex, so it must outlive those calls.
    NDIlib_recv_instance_t Receiver = nullptr;
    FHeld Held;
};

NDIlib_recv_instance_t NDIlib_recv_create_v3(const NDIlib_recv_create_v3_t* Settings)
{
    auto* Receiver = new NDIlib_recv_instance_type();
    if (Settings)
    {
        Receiver->Wanted = Settings->source_to_connect_to.p_ndi_name ? Settings->source_to_connect_to.p_ndi_name : "";
        Receiver->bMetadataOnly = Settings->bandwidth == NDIlib_recv_bandwidth_metadata_only;
    }
    // Started last, because Run reads the settings at once.
    Receiver->Network = std::thread([Receiver] { Receiver->Run(); });
    return Receiver;
}

void NDIlib_recv_destroy(NDIlib_recv_instance_t Receiver)
{
    if (!Receiver) return;
    Receiver->bStop = true;
    Receiver->Changed.notify_all();
    // The thread uses the receiver's members, so it must have ended before the delete. Frames not
    // yet freed lose their hold here.
    if (Receiver->Network.joinable()) Receiver->Network.join();
    delete Receiver;
}

void NDIlib_recv_connect(NDIlib_recv_instance_t Receiver, const NDIlib_source_t* Source)
{
    if (Receiver) Receiver->Connect(Source ? Source->p_ndi_name : nullptr);
}

NDIlib_frame_type_e NDIlib_recv_capture_v3(NDIlib_recv_instance_t Receiver, NDIlib_video_frame_v2_t* Video, NDIlib_audio_frame_v3_t* /*Audio*/,
                                           NDIlib_metadata_frame_t* Metadata, uint32_t TimeoutMs)
{
    if (!Receiver) return NDIlib_frame_type_error;
    std::unique_lock Lock(Receiver->Mutex);
    NDIlib_frame_type_e Type = NDIlib_frame_type_none;
    // Serves as the wait's predicate: it runs under the lock, before waiting and after a wake, and
    // takes the item in the same step that finds it. Waiting metadata goes before video. With a
    // timeout of 0 it still gets its first try.
    const auto Take = [&] {
        if (Metadata && !Receiver->Metadata.empty())
        {
            const FNDIWireMetadata& Frame = Receiver->Metadata.front();
            *Metadata = {};
            // The length counts the closing NUL: "abc" gives 4.
            Metadata->length = static_cast<int>(Frame.Text.size() + 1);
            Metadata->timecode = Frame.Timecode;
            // Allocated with new[] to match the delete[] in NDIlib_recv_free_metadata.
            Metadata->p_data = new char[Frame.Text.size() + 1];
            std::memcpy(Metadata->p_data, Frame.Text.c_str(), Frame.Text.size() + 1);
            Receiver->Metadata.pop_front();
            Type = NDIlib_frame_type_metadata;
            return true;
        }
        if (Video && Receiver->Latest && Receiver->LatestNumber != Receiver->CapturedNumber)
        {
            Receiver->CapturedNumber = Receiver->LatestNumber;
            Hold(Receiver->Held, *Video, Receiver->Latest);
            Type = NDIlib_frame_type_video;
            return true;
        }
        return false;
    };
    Receiver->Changed.wait_for(Lock, std::chrono::milliseconds(TimeoutMs), Take);
    return Type;
}

void NDIlib_recv_free_video_v2(NDIlib_recv_instance_t Receiver, const NDIlib_video_frame_v2_t* Video)
{
    if (!Receiver || !Video || !Video->p_data) return;
    std::lock_guard Lock(Receiver->Mutex);
    Release(Receiver->Held, Video->p_data);
}

void NDIlib_recv_free_metadata(NDIlib_recv_instance_t /*Receiver*/, const NDIlib_metadata_frame_t* Metadata)
{
    if (Metadata) delete[] Metadata->p_data;
}

void NDIlib_recv_get_performance(NDIlib_recv_instance_t Receiver, NDIlib_recv_performance_t* Total, NDIlib_recv_performance_t* Dropped)
{
    if (!Receiver) return;
    std::lock_guard Lock(Receiver->Mutex);
    if (Total) *Total = Receiver->Total;
    if (Dropped) *Dropped = Receiver->Dropped;
}

int NDIlib_recv_get_no_connections(NDIlib_recv_instance_t Receiver)
{
    if (!Receiver) return 0;
    std::lock_guard Lock(Receiver->Mutex);
    return Receiver->bConnected ? 1 : 0;
}

NDIlib_framesync_instance_t NDIlib_framesync_create(NDIlib_recv_instance_t Receiver)
{
    if (!Receiver) return nullptr;
    auto* FrameSync = new NDIlib_framesync_instance_type();
    FrameSync->Receiver = Receiver;
    return FrameSync;
}

void NDIlib_framesync_destroy(NDIlib_framesync_instance_t FrameSync)
{
    delete FrameSync;
}

void NDIlib_framesync_capture_video(NDIlib_framesync_instance_t FrameSync, NDIlib_video_frame_v2_t* Video, NDIlib_frame_format_type_e /*FieldType*/)
{
    if (!Video) return;
    *Video = {};
    if (!FrameSync) return;
    NDIlib_recv_instance_t Receiver = FrameSync->Receiver;
    std::lock_guard Lock(Receiver->Mutex);
    if (!Receiver->Latest) return;
    // CapturedNumber is left alone, so the same picture comes back until a newer one arrives, and
    // NDIlib_recv_capture_v3 can still deliver it.
    Hold(FrameSync->Held, *Video, Receiver->Latest);
}

void NDIlib_framesync_free_video(NDIlib_framesync_instance_t FrameSync, NDIlib_video_frame_v2_t* Video)
{
    if (!FrameSync || !Video || !Video->p_data) return;
    std::lock_guard Lock(FrameSync->Receiver->Mutex);
    Release(FrameSync->Held, Video->p_data);
}
