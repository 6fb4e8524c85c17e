/*
 * Lists, sends and receives the numbered test pictures through the NDI library. Each function
 * creates one library instance and destroys it after its loop or listing. SendNDI sends the frame
 * number as metadata just ahead of the picture that carries the same number in its pixels;
 * ReceiveNDI remembers the last metadata number and, with --check, compares it with the number
 * read from the next picture. Both loops end at the wanted count or when GProbeStop is set.
 */
#include "NDIProbe.h"

#include "Render/ImageWriter.h"
#include "TestPattern.h"
#include "Video/NDI/NDILib.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

int ListNDI()
{
    NDIlib_find_instance_t Find = NDIlib_find_create_v2();
    // A new finder knows no sources yet, so it gets up to 500 ms to hear of some. The list is read
    // whether or not the wait saw a change.
    NDIlib_find_wait_for_sources(Find, 500);
    uint32_t Count = 0;
    // The array and its names belong to the finder, so they must be printed before it is
    // destroyed.
    const NDIlib_source_t* Sources = NDIlib_find_get_current_sources(Find, &Count);
    if (Count == 0) std::printf("no NDI sources\n");
    for (uint32_t I = 0; I < Count; ++I) std::printf("\"%s\"\n", Sources[I].p_ndi_name);
    std::fflush(stdout);
    NDIlib_find_destroy(Find);
    return 0;
}

int SendNDI(const FProbeArguments& A)
{
    if (!A.Name || A.Name->empty()) return ProbeUsage();
    NDIlib_send_create_t Settings;
    Settings.p_ndi_name = A.Name->c_str();
    NDIlib_send_instance_t Sender = NDIlib_send_create(&Settings);
    if (!Sender)
    {
        std::fprintf(stderr, "VideoProbe: the NDI source \"%s\" was refused (name taken or no room)\n", A.Name->c_str());
        return 1;
    }
    // Prints the name the library reports for the source, which can differ from the one asked for.
    std::printf("sending \"%s\" %ux%u bgra8 at %lld fps\n", NDIlib_send_get_source_name(Sender)->p_ndi_name, A.Width, A.Height,
                static_cast<long long>(A.Fps));
    std::fflush(stdout);
    const auto Period = std::chrono::duration_cast<FProbeClock::duration>(std::chrono::duration<double>(1.0 / static_cast<double>(A.Fps)));
    FProbeClock::time_point Due = FProbeClock::now();
    for (uint32_t Frame = 1; !GProbeStop && (A.Frames < 0 || Frame <= static_cast<uint64_t>(A.Frames)); ++Frame)
    {
        // The metadata must go out before its picture, because the receiver compares a picture
        // with the metadata that came last.
        std::string Text = "<frame n=\"" + std::to_string(Frame) + "\"/>";
        NDIlib_metadata_frame_t Metadata;
        // The length counts the closing zero: for frame 7 the text has 14 characters and the
        // length is 15.
        Metadata.length = static_cast<int>(Text.size() + 1);
        Metadata.p_data = Text.data();
        NDIlib_send_send_metadata(Sender, &Metadata);
        std::vector<uint8_t> Pixels = MakeTestPattern(A.Width, A.Height, A.Format, Frame);
        NDIlib_video_frame_v2_t Video;
        Video.xres = static_cast<int>(A.Width);
        Video.yres = static_cast<int>(A.Height);
        Video.frame_rate_N = static_cast<int>(A.Fps);
        Video.frame_rate_D = 1;
        Video.p_data = Pixels.data();
        // Four bytes per pixel, so 320 pixels make a stride of 1280. This holds because the parser
        // refuses any format but 87 together with --ndi.
        Video.line_stride_in_bytes = static_cast<int>(A.Width * 4);
        // This call is the synchronous one: the library is done with Pixels when it returns, so
        // the buffer may go at the end of the round.
        NDIlib_send_send_video_v2(Sender, &Video);
        Due += Period;
        std::this_thread::sleep_until(Due);
    }
    NDIlib_send_destroy(Sender);
    return 0;
}

int ReceiveNDI(const FProbeArguments& A)
{
    if (!A.Name || A.Name->empty()) return ProbeUsage();
    NDIlib_recv_create_v3_t Settings;
    Settings.source_to_connect_to.p_ndi_name = A.Name->c_str();
    NDIlib_recv_instance_t Receiver = NDIlib_recv_create_v3(&Settings);
    const int64_t Frames = A.Frames < 0 ? 1 : A.Frames;
    const double Timeout = A.Timeout > 0 ? A.Timeout : 1.0;
    std::vector<uint8_t> Pixels;
    uint32_t Width = 0;
    uint32_t Height = 0;
    std::optional<uint32_t> Previous;
    uint32_t LastMetadata = 0;
    int64_t Received = 0;
    // A failure is stored here and ends the loop by its condition, so the receiver is destroyed in
    // one place for success and failure alike.
    int Result = 0;
    const FProbeClock::time_point First = FProbeClock::now();
    FProbeClock::time_point LastNew = First;
    while (Received < Frames && !GProbeStop && Result == 0)
    {
        NDIlib_video_frame_v2_t Video;
        NDIlib_metadata_frame_t Metadata;
        // Null for audio means that no audio is captured. The 50 ms limit brings the loop back to
        // test the stop flag and the timeout while nothing arrives.
        const NDIlib_frame_type_e Type = NDIlib_recv_capture_v3(Receiver, &Video, nullptr, &Metadata, 50);
        if (Type == NDIlib_frame_type_metadata)
        {
            unsigned Number = 0;
            // Text of another shape leaves LastMetadata as it was. The frame is given back to the
            // library in either case.
            if (A.bCheck && std::sscanf(Metadata.p_data, "<frame n=\"%u\"/>", &Number) == 1) LastMetadata = Number;
            NDIlib_recv_free_metadata(Receiver, &Metadata);
            continue;
        }
        if (Type != NDIlib_frame_type_video)
        {
            // Only pictures move LastNew, so a source that sends nothing but metadata is not kept
            // alive by it once a capture comes back empty.
            if (ProbeSecondsSince(LastNew) >= Timeout)
            {
                std::fprintf(stderr, "VideoProbe: no new frame from \"%s\" for %.0f s\n", A.Name->c_str(), Timeout);
                Result = 1;
            }
            continue;
        }
        LastNew = FProbeClock::now();
        Width = static_cast<uint32_t>(Video.xres);
        Height = static_cast<uint32_t>(Video.yres);
        Pixels.resize(static_cast<size_t>(Width) * Height * 4);
        // Rows are copied one by one because the source's stride may be larger than Width * 4.
        // ReadTestPatternFrame wants packed rows and an exact size, 230400 bytes for 320x180.
        for (uint32_t Row = 0; Row < Height; ++Row)
        {
            std::memcpy(Pixels.data() + static_cast<size_t>(Row) * Width * 4, Video.p_data + static_cast<size_t>(Row) * Video.line_stride_in_bytes, Width * 4);
        }
        // The picture's memory is the library's; it is returned only after the last row was
        // copied.
        NDIlib_recv_free_video_v2(Receiver, &Video);
        ++Received;
        if (!A.bCheck) continue;
        const std::optional<uint32_t> Number = ReadTestPatternFrame(Pixels, Width, Height, 87);
        // LastMetadata starts at 0 and sent numbers at 1, so a picture with no metadata before it
        // fails. Picture 7 after metadata 7 passes if the previous picture was 6 or lower.
        if (!Number || (Previous && *Number <= *Previous) || *Number != LastMetadata)
        {
            std::fprintf(stderr, "VideoProbe: frame %lld is not the next whole test picture after its metadata\n", static_cast<long long>(Received));
            Result = 1;
        }
        Previous = Number;
    }
    NDIlib_recv_destroy(Receiver);
    if (Result != 0) return Result;
    const double Seconds = ProbeSecondsSince(First);
    std::printf("received \"%s\" %ux%u bgra8, %lld frames at %.1f fps\n", A.Name->c_str(), Width, Height, static_cast<long long>(Received),
                Seconds > 0 ? static_cast<double>(Received) / Seconds : 0.0);
    std::fflush(stdout);
    // A run stopped before its first picture has nothing to write.
    if (!A.Png.empty() && Received > 0)
    {
        const std::vector<FColor> Colors = TestPatternToBGRA8(Pixels, Width, Height, 87);
        if (Colors.empty() || !FImageWriter::SavePNG(A.Png, static_cast<int32_t>(Width), static_cast<int32_t>(Height), Colors))
        {
            std::fprintf(stderr, "VideoProbe: could not write %s\n", A.Png.c_str());
            return 1;
        }
    }
    return Received == Frames ? 0 : 1;
}
