#pragma once
// The NDI runtime stand-in: the `NDIlib_` calls of the SDK's C interface that
// the application and the NDI IO plug-in use: senders, source discovery,
// receivers and the frame-sync.
//
//   NDIlib_send_create_t Settings;  Settings.p_ndi_name = "STRV OUT 1";
//   NDIlib_send_instance_t Sender = NDIlib_send_create(&Settings);   // null: name taken or no room
//   NDIlib_send_send_video_v2(Sender, &Frame);                       // copies the frame, never waits
//   NDIlib_recv_create_v3_t Receive;  Receive.source_to_connect_to.p_ndi_name = "STRV OUT 1";
//   NDIlib_framesync_capture_video(NDIlib_framesync_create(NDIlib_recv_create_v3(&Receive)), &Latest, ...);
//
// Sources are named "HOST (NAME)" (the host name in upper case) in a
// discovery registry shared by the processes of this user (the Video area's
// shared-name namespace); a name a live source holds (ASCII letters in any
// case) is refused to another, and sources of processes that have died are
// purged. Frames travel over TCP on 127.0.0.1 only: video as 8-bit BGRA or
// BGRX with size, stride, rate, timecode and timestamp, metadata as UTF-8
// text. A sender never blocks: each connection keeps the metadata frames in
// order (the oldest dropped past 1024) and only the newest video frame. A
// receiver finds its source by the full name or by NAME alone, connects, and
// reconnects whenever the source comes back; what a peer sends is checked
// (WireFormat in NDIWire.h) and a connection that breaks a rule is closed.
// The frame-sync holds the newest video frame (an empty one before the
// first). Calls on one instance may come from any thread. Audio, groups,
// tally and per-frame metadata are not carried.

#include <cstdint>
#include <limits>

struct NDIlib_send_instance_type;
struct NDIlib_find_instance_type;
struct NDIlib_recv_instance_type;
struct NDIlib_framesync_instance_type;
using NDIlib_send_instance_t = NDIlib_send_instance_type*;
using NDIlib_find_instance_t = NDIlib_find_instance_type*;
using NDIlib_recv_instance_t = NDIlib_recv_instance_type*;
using NDIlib_framesync_instance_t = NDIlib_framesync_instance_type*;

inline constexpr int64_t NDIlib_send_timecode_synthesize = std::numeric_limits<int64_t>::max();
inline constexpr int64_t NDIlib_recv_timestamp_undefined = std::numeric_limits<int64_t>::max();

enum NDIlib_frame_type_e : int32_t
{
    NDIlib_frame_type_none = 0,
    NDIlib_frame_type_video = 1,
    NDIlib_frame_type_audio = 2,
    NDIlib_frame_type_metadata = 3,
    NDIlib_frame_type_error = 4,
    NDIlib_frame_type_status_change = 100,
};

constexpr uint32_t NDIlib_FourCC(char A, char B, char C, char D)
{
    return static_cast<uint32_t>(A) | static_cast<uint32_t>(B) << 8 | static_cast<uint32_t>(C) << 16 | static_cast<uint32_t>(D) << 24;
}

enum NDIlib_FourCC_video_type_e : uint32_t
{
    NDIlib_FourCC_video_type_BGRA = NDIlib_FourCC('B', 'G', 'R', 'A'),
    NDIlib_FourCC_video_type_BGRX = NDIlib_FourCC('B', 'G', 'R', 'X'),
};

enum NDIlib_frame_format_type_e : int32_t
{
    NDIlib_frame_format_type_interleaved = 0,
    NDIlib_frame_format_type_progressive = 1,
};

enum NDIlib_recv_color_format_e : int32_t
{
    NDIlib_recv_color_format_BGRX_BGRA = 0,
};

enum NDIlib_recv_bandwidth_e : int32_t
{
    NDIlib_recv_bandwidth_metadata_only = -10,
    NDIlib_recv_bandwidth_highest = 100,
};

struct NDIlib_source_t
{
    const char* p_ndi_name = nullptr;
    const char* p_url_address = nullptr;
};

struct NDIlib_video_frame_v2_t
{
    int xres = 0;
    int yres = 0;
    NDIlib_FourCC_video_type_e FourCC = NDIlib_FourCC_video_type_BGRA;
    int frame_rate_N = 30000;
    int frame_rate_D = 1001;
    float picture_aspect_ratio = 0.0f;
    NDIlib_frame_format_type_e frame_format_type = NDIlib_frame_format_type_progressive;
    int64_t timecode = NDIlib_send_timecode_synthesize;
    uint8_t* p_data = nullptr;
    int line_stride_in_bytes = 0;
    const char* p_metadata = nullptr;
    // 100 ns units; received frames carry the sender's (rising) stamp.
    int64_t timestamp = 0;
};

// Text of length bytes including its terminating NUL.
struct NDIlib_metadata_frame_t
{
    int length = 0;
    int64_t timecode = NDIlib_send_timecode_synthesize;
    char* p_data = nullptr;
};

// Never filled: audio is not carried.
struct NDIlib_audio_frame_v3_t
{
    int sample_rate = 0;
    int no_channels = 0;
    int no_samples = 0;
};

struct NDIlib_recv_performance_t
{
    int64_t video_frames = 0;
    int64_t audio_frames = 0;
    int64_t metadata_frames = 0;
};

struct NDIlib_send_create_t
{
    const char* p_ndi_name = nullptr;
};

struct NDIlib_find_create_t
{
    bool show_local_sources = true;
};

struct NDIlib_recv_create_v3_t
{
    // No name: created unconnected (NDIlib_recv_connect later).
    NDIlib_source_t source_to_connect_to;
    NDIlib_recv_color_format_e color_format = NDIlib_recv_color_format_BGRX_BGRA;
    // metadata_only receives no video.
    NDIlib_recv_bandwidth_e bandwidth = NDIlib_recv_bandwidth_highest;
    bool allow_video_fields = false;
    const char* p_ndi_recv_name = nullptr;
};

// Always true: nothing to load.
bool NDIlib_initialize();
void NDIlib_destroy();

// Null for a missing, empty or too long name (the source name over 255
// bytes), a name a live source holds, a full registry, or no socket.
NDIlib_send_instance_t NDIlib_send_create(const NDIlib_send_create_t* p_create_settings);
void NDIlib_send_destroy(NDIlib_send_instance_t p_instance);
// Frames that are not 8-bit BGRA/BGRX of 1..16384 a side with a stride of
// at least 4 x xres are ignored; a synthesized timecode is the sender's clock.
void NDIlib_send_send_video_v2(NDIlib_send_instance_t p_instance, const NDIlib_video_frame_v2_t* p_video_data);
// Ignored when empty, over 1 MiB or not terminated within length.
void NDIlib_send_send_metadata(NDIlib_send_instance_t p_instance, const NDIlib_metadata_frame_t* p_metadata);
// Receivers connected now, waiting up to the timeout for the first.
int NDIlib_send_get_no_connections(NDIlib_send_instance_t p_instance, uint32_t timeout_in_ms);
// "HOST (NAME)"; valid while the sender lives.
const NDIlib_source_t* NDIlib_send_get_source_name(NDIlib_send_instance_t p_instance);

NDIlib_find_instance_t NDIlib_find_create_v2(const NDIlib_find_create_t* p_create_settings = nullptr);
void NDIlib_find_destroy(NDIlib_find_instance_t p_instance);
// True when the list changed since the last call of either function, waiting up to the timeout.
bool NDIlib_find_wait_for_sources(NDIlib_find_instance_t p_instance, uint32_t timeout_in_ms);
// The sources present, in the order they came; valid until the next call on the instance.
const NDIlib_source_t* NDIlib_find_get_current_sources(NDIlib_find_instance_t p_instance, uint32_t* p_no_sources);

NDIlib_recv_instance_t NDIlib_recv_create_v3(const NDIlib_recv_create_v3_t* p_create_settings = nullptr);
void NDIlib_recv_destroy(NDIlib_recv_instance_t p_instance);
// Another source (the full name or NAME alone); null disconnects.
void NDIlib_recv_connect(NDIlib_recv_instance_t p_instance, const NDIlib_source_t* p_src);
// The next metadata frame (when asked for), else the newest video frame not
// yet captured (when asked for), waiting up to the timeout; none otherwise.
// Captured frames are freed with the matching free call.
NDIlib_frame_type_e NDIlib_recv_capture_v3(NDIlib_recv_instance_t p_instance, NDIlib_video_frame_v2_t* p_video_data,
                                           NDIlib_audio_frame_v3_t* p_audio_data, NDIlib_metadata_frame_t* p_metadata,
                                           uint32_t timeout_in_ms);
void NDIlib_recv_free_video_v2(NDIlib_recv_instance_t p_instance, const NDIlib_video_frame_v2_t* p_video_data);
void NDIlib_recv_free_metadata(NDIlib_recv_instance_t p_instance, const NDIlib_metadata_frame_t* p_metadata);
// Frames received since creation (total); dropped counts video frames replaced before they were captured.
void NDIlib_recv_get_performance(NDIlib_recv_instance_t p_instance, NDIlib_recv_performance_t* p_total, NDIlib_recv_performance_t* p_dropped);
int NDIlib_recv_get_no_connections(NDIlib_recv_instance_t p_instance);

// The receiver must outlive its frame-sync.
NDIlib_framesync_instance_t NDIlib_framesync_create(NDIlib_recv_instance_t p_receiver);
void NDIlib_framesync_destroy(NDIlib_framesync_instance_t p_instance);
// The newest video frame received (xres 0 and no data before the first), held until freed.
void NDIlib_framesync_capture_video(NDIlib_framesync_instance_t p_instance, NDIlib_video_frame_v2_t* p_video_data,
                                    NDIlib_frame_format_type_e field_type = NDIlib_frame_format_type_progressive);
void NDIlib_framesync_free_video(NDIlib_framesync_instance_t p_instance, NDIlib_video_frame_v2_t* p_video_data);
