// The NDI runtime stand-in end to end on loopback: senders, discovery,
// receivers and the frame-sync; a sender that never blocks; a receiver that
// finds its source again; and peers that break the rules cut off.

#include "TestFiles/SharedNamespace.h"
#include "Video/NDI/NDILib.h"
#include "Video/NDI/NDILoopback.h"
#include "Video/NDI/NDISourceRegistry.h"
#include "Video/NDI/NDIWire.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
    using FClock = std::chrono::steady_clock;

    // Lets a unique_ptr own a library handle. A refused create gives null, for which unique_ptr
    // calls no deleter, so the tests can check the pointer directly.
    struct FSendDeleter
    {
        void operator()(NDIlib_send_instance_t Sender) const { NDIlib_send_destroy(Sender); }
    };
    struct FRecvDeleter
    {
        void operator()(NDIlib_recv_instance_t Receiver) const { NDIlib_recv_destroy(Receiver); }
    };
    using FSender = std::unique_ptr<NDIlib_send_instance_type, FSendDeleter>;
    using FReceiver = std::unique_ptr<NDIlib_recv_instance_type, FRecvDeleter>;

    // These tests drive the library's C interface over real sockets and threads. Nothing arrives
    // at a fixed moment, so they wait for a connection before sending and use Next or Eventually
    // rather than fixed sleeps.
    class NDITest : public testing::Test
    {
    protected:
        FSharedNamespace Namespace;

        static FSender NewSender(const char* Name)
        {
            NDIlib_send_create_t Settings;
            Settings.p_ndi_name = Name;
            return FSender(NDIlib_send_create(&Settings));
        }
        static FReceiver NewReceiver(const char* Name)
        {
            NDIlib_recv_create_v3_t Settings;
            Settings.source_to_connect_to.p_ndi_name = Name;
            return FReceiver(NDIlib_recv_create_v3(&Settings));
        }
        // A Stride of 0 means packed rows. Padding bytes get the same Fill as the pixels, and the
        // rate of 50/1 and the timecode of 1234 are what the first test looks for on the other
        // side.
        static void SendPicture(NDIlib_send_instance_t Sender, int Width, int Height, uint8_t Fill, int Stride = 0)
        {
            const int Row = Stride > 0 ? Stride : Width * 4;
            std::vector<uint8_t> Pixels(static_cast<size_t>(Row) * Height, Fill);
            NDIlib_video_frame_v2_t Frame;
            Frame.xres = Width;
            Frame.yres = Height;
            Frame.frame_rate_N = 50;
            Frame.frame_rate_D = 1;
            Frame.timecode = 1234;
            Frame.p_data = Pixels.data();
            Frame.line_stride_in_bytes = Row;
            NDIlib_send_send_video_v2(Sender, &Frame);
        }
        static void SendText(NDIlib_send_instance_t Sender, const std::string& Text)
        {
            // Copied because the frame wants a pointer to writable bytes; the NUL is added by hand
            // and counted in the length.
            std::vector<char> Bytes(Text.begin(), Text.end());
            Bytes.push_back('\0');
            NDIlib_metadata_frame_t Frame;
            Frame.length = static_cast<int>(Bytes.size());
            Frame.p_data = Bytes.data();
            NDIlib_send_send_metadata(Sender, &Frame);
        }
        // Looks once more after the time-out, so a condition that came true during the last sleep
        // still counts.
        static bool Eventually(const std::function<bool()>& Done, double Seconds = 20.0)
        {
            const FClock::time_point Start = FClock::now();
            while (std::chrono::duration<double>(FClock::now() - Start).count() < Seconds)
            {
                if (Done()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            return Done();
        }
        // The next frame of either kind within the time-out, as "video WxH fill" or the text.
        static std::string Next(NDIlib_recv_instance_t Receiver)
        {
            NDIlib_video_frame_v2_t Video;
            NDIlib_metadata_frame_t Metadata;
            // Only the frame named by the returned type is filled in, and it has to be freed by
            // the function for that type. A time-out of 20 seconds ends as "none".
            const NDIlib_frame_type_e Type = NDIlib_recv_capture_v3(Receiver, &Video, nullptr, &Metadata, 20000);
            if (Type == NDIlib_frame_type_metadata)
            {
                // The text is copied out before the free, which takes the library's buffer away.
                std::string Text(Metadata.p_data);
                NDIlib_recv_free_metadata(Receiver, &Metadata);
                return Text;
            }
            if (Type != NDIlib_frame_type_video) return "none";
            const std::string Seen = "video " + std::to_string(Video.xres) + "x" + std::to_string(Video.yres) + " " + std::to_string(Video.p_data[0]);
            NDIlib_recv_free_video_v2(Receiver, &Video);
            return Seen;
        }
    };

    // A source of the test's own in the registry that answers a receiver with chosen bytes.
    class FFakeSource
    {
    public:
        // The order matters: listening fills in the port, the claim publishes it, and the thread
        // starts last because it uses the listener and the bytes.
        explicit FFakeSource(std::vector<uint8_t> InBytes) : Bytes(std::move(InBytes))
        {
            uint16_t Port = 0;
            Listener = FNDISocket::Listen(Port);
            Slot = FNDISourceRegistry::Get().Claim("FAKE (Broken)", Port, 99);
            Thread = std::thread([this] { Serve(); });
        }
        // The thread must be joined before the members it uses go away. The name is released with
        // the same token it was claimed under, so the next fake source can take it.
        ~FFakeSource()
        {
            bStop = true;
            Thread.join();
            FNDISourceRegistry::Get().Release(Slot, 99);
        }
        bool SawEnd() const { return bSawEnd; }

    private:
        // Serves a single peer: it waits for the hello, sends the chosen bytes and then only
        // watches for the end. The short time-outs of 0.05 seconds let the loops notice bStop.
        void Serve()
        {
            FNDISocket Peer;
            while (!bStop && !Peer.IsValid()) Peer = Listener.Accept(0.05);
            if (!Peer.IsValid()) return;
            uint8_t Hello[64];
            // The hello is read but not judged; it only shows that the receiver is ready for the
            // answer.
            if (Peer.Receive(Hello, sizeof(Hello), 10.0) <= 0) return;
            Peer.SendAll(Bytes.data(), Bytes.size(), bStop);
            // The receiver closes its end once it sees the broken rule.
            while (!bStop)
            {
                uint8_t Byte = 0;
                const int64_t Read = Peer.Receive(&Byte, 1, 0.05);
                // Both results count as the receiver's cut, since a socket closed with unread data
                // may show up as a reset instead of an orderly end.
                if (Read == FNDISocket::Ended || Read == FNDISocket::Broken)
                {
                    bSawEnd = true;
                    return;
                }
            }
        }

        std::vector<uint8_t> Bytes;
        FNDISocket Listener;
        int32_t Slot = -1;
        // Set by the test's thread and read by the serving one; bSawEnd goes the other way.
        std::atomic<bool> bStop{false};
        std::atomic<bool> bSawEnd{false};
        std::thread Thread;
    };
}

TEST_F(NDITest, FramesAndMetadataArriveInOrderWithTheirFields)
{
    FSender Sender = NewSender("STRV OUT 1");
    ASSERT_TRUE(Sender);
    const std::string Full = NDIlib_send_get_source_name(Sender.get())->p_ndi_name;
    EXPECT_EQ(Full, FNDISourceRegistry::SourceNameFor("STRV OUT 1"));
    EXPECT_NE(Full.find(" (STRV OUT 1)"), std::string::npos);

    FReceiver Receiver = NewReceiver("STRV OUT 1");
    // The frame-sync sits on the same receiver that Next reads from, so the test can compare both
    // ways to the same frames.
    NDIlib_framesync_instance_t FrameSync = NDIlib_framesync_create(Receiver.get());
    NDIlib_video_frame_v2_t Empty;
    NDIlib_framesync_capture_video(FrameSync, &Empty);
    EXPECT_EQ(Empty.xres, 0) << "the frame-sync is empty before the first frame";
    EXPECT_EQ(Empty.p_data, nullptr);
    NDIlib_framesync_free_video(FrameSync, &Empty);

    // A frame sent before the connection stands would reach nobody, so the test waits for it
    // first.
    ASSERT_EQ(NDIlib_send_get_no_connections(Sender.get(), 20000), 1);
    EXPECT_TRUE(Eventually([&] { return NDIlib_recv_get_no_connections(Receiver.get()) == 1; }));
    for (int I = 1; I <= 5; ++I) SendText(Sender.get(), "<m n=\"" + std::to_string(I) + "\"/>");
    // A padded stride goes out packed.
    SendPicture(Sender.get(), 6, 4, 0x40, 32);
    for (int I = 1; I <= 5; ++I) EXPECT_EQ(Next(Receiver.get()), "<m n=\"" + std::to_string(I) + "\"/>");
    EXPECT_EQ(Next(Receiver.get()), "video 6x4 64") << "the five metadata frames before the video";

    NDIlib_video_frame_v2_t Latest;
    // Next has already taken this picture, yet the frame-sync still has it: taking a frame one way
    // doesn't use it up for the other.
    NDIlib_framesync_capture_video(FrameSync, &Latest);
    EXPECT_EQ(Latest.xres, 6);
    EXPECT_EQ(Latest.yres, 4);
    // Six pixels of 4 bytes each, not the 32 bytes a row had when it was sent.
    EXPECT_EQ(Latest.line_stride_in_bytes, 24);
    EXPECT_EQ(Latest.frame_rate_N, 50);
    EXPECT_EQ(Latest.timecode, 1234);
    EXPECT_NE(Latest.timestamp, NDIlib_recv_timestamp_undefined);
    // Kept aside because Latest is filled again below.
    const int64_t FirstStamp = Latest.timestamp;
    NDIlib_framesync_free_video(FrameSync, &Latest);

    SendPicture(Sender.get(), 6, 4, 0x41);
    EXPECT_EQ(Next(Receiver.get()), "video 6x4 65");
    NDIlib_framesync_capture_video(FrameSync, &Latest);
    EXPECT_GT(Latest.timestamp, FirstStamp) << "stamps rise frame by frame";
    NDIlib_framesync_free_video(FrameSync, &Latest);

    NDIlib_recv_performance_t Total;
    NDIlib_recv_get_performance(Receiver.get(), &Total, nullptr);
    // Two pictures were sent, and capturing them through the frame-sync as well doesn't raise the
    // count.
    EXPECT_EQ(Total.video_frames, 2);
    EXPECT_EQ(Total.metadata_frames, 5);
    // Goes before the receiver it was made on, which ends with the scope.
    NDIlib_framesync_destroy(FrameSync);
}

TEST_F(NDITest, NamesAreRefusedWhenTakenTooLongOrEmpty)
{
    FSender First = NewSender("Show");
    ASSERT_TRUE(First);
    EXPECT_FALSE(NewSender("SHOW")) << "a name a live source holds, in any case";
    EXPECT_FALSE(NewSender(""));
    // The 255 bytes alone would just fit; the host name and the parentheses around them push the
    // full name over the limit.
    EXPECT_FALSE(NewSender(std::string(255, 'n').c_str())) << "HOST (NAME) over 255 bytes";
    EXPECT_FALSE(FSender(NDIlib_send_create(nullptr)));
    First.reset();
    EXPECT_TRUE(NewSender("show")) << "free again once the source ended";
}

TEST_F(NDITest, FindListsTheSourcesInTheOrderTheyCame)
{
    NDIlib_find_instance_t Finder = NDIlib_find_create_v2();
    // Starts at 7 so that the call has to write the 0 itself.
    uint32_t Count = 7;
    EXPECT_EQ(NDIlib_find_get_current_sources(Finder, &Count), nullptr);
    EXPECT_EQ(Count, 0u);
    FSender A = NewSender("A");
    FSender B = NewSender("B");
    EXPECT_TRUE(NDIlib_find_wait_for_sources(Finder, 5000));
    // The array belongs to the finder and is read here before the finder is asked again.
    const NDIlib_source_t* Sources = NDIlib_find_get_current_sources(Finder, &Count);
    ASSERT_EQ(Count, 2u);
    EXPECT_EQ(std::string(Sources[0].p_ndi_name), FNDISourceRegistry::SourceNameFor("A"));
    EXPECT_EQ(std::string(Sources[1].p_ndi_name), FNDISourceRegistry::SourceNameFor("B"));
    // The earlier wait took in both new sources, so this one has nothing to report and runs out
    // its 50 ms.
    EXPECT_FALSE(NDIlib_find_wait_for_sources(Finder, 50)) << "nothing changed";
    A.reset();
    EXPECT_TRUE(NDIlib_find_wait_for_sources(Finder, 5000));
    NDIlib_find_get_current_sources(Finder, &Count);
    EXPECT_EQ(Count, 1u);
    NDIlib_find_destroy(Finder);
}

TEST_F(NDITest, AReceiverFindsItsSourceAgainAtANewSize)
{
    // Made before any source of that name exists, so it has to keep looking until one appears.
    FReceiver Receiver = NewReceiver(FNDISourceRegistry::SourceNameFor("Again").c_str());
    NDIlib_framesync_instance_t FrameSync = NDIlib_framesync_create(Receiver.get());
    {
        // The inner scope ends this sender, which frees the name for the second one below.
        FSender Sender = NewSender("Again");
        ASSERT_EQ(NDIlib_send_get_no_connections(Sender.get(), 20000), 1);
        SendPicture(Sender.get(), 8, 2, 1);
        EXPECT_EQ(Next(Receiver.get()), "video 8x2 1");
    }
    // Waits until the receiver has noticed the loss, so the capture that follows really happens
    // without a source.
    EXPECT_TRUE(Eventually([&] { return NDIlib_recv_get_no_connections(Receiver.get()) == 0; }));
    NDIlib_video_frame_v2_t Kept;
    NDIlib_framesync_capture_video(FrameSync, &Kept);
    EXPECT_EQ(Kept.xres, 8) << "the frame-sync keeps the last frame after the source went";
    NDIlib_framesync_free_video(FrameSync, &Kept);

    FSender Back = NewSender("Again");
    ASSERT_EQ(NDIlib_send_get_no_connections(Back.get(), 20000), 1) << "reconnected by itself";
    SendPicture(Back.get(), 16, 4, 2);
    EXPECT_EQ(Next(Receiver.get()), "video 16x4 2");
    NDIlib_framesync_destroy(FrameSync);
}

TEST_F(NDITest, ASenderNeverWaitsForAReceiverThatDoesNotRead)
{
    FSender Sender = NewSender("Stalled");
    const std::optional<FNDISource> Source = FNDISourceRegistry::Get().Find("Stalled");
    ASSERT_TRUE(Source);
    // A receiver that says hello and then never reads.
    FNDISocket Stuck = FNDISocket::Connect(Source->Port, 5.0);
    // The bare socket plays a receiver by hand: the hello carries the source's full name, as the
    // registry has it.
    const std::vector<uint8_t> Hello = EncodeHello(Source->Name);
    std::atomic<bool> bStop{false};
    ASSERT_TRUE(Stuck.SendAll(Hello.data(), Hello.size(), bStop));
    // The stuck peer must count as a receiver first, or the flood below would not be sent to it.
    ASSERT_EQ(NDIlib_send_get_no_connections(Sender.get(), 20000), 1);
    // Far more than the socket buffers hold: each one replaces the last.
    for (int I = 0; I < 60; ++I) SendPicture(Sender.get(), 1920, 1080, static_cast<uint8_t>(I));
    // Sixty pictures of 1920 x 1080 x 4 bytes come to about 498 MB. The sends run on this thread,
    // so a sender that waited for the stuck peer would hang here.
    for (int I = 0; I < 5000; ++I) SendText(Sender.get(), "m");

    FReceiver Late = NewReceiver("Stalled");
    // Two connections: the stuck receiver is still counted and not dropped to make room.
    EXPECT_TRUE(Eventually([&] { return NDIlib_send_get_no_connections(Sender.get(), 0) == 2; }));
    SendPicture(Sender.get(), 4, 4, 200);
    // The new receiver gets the picture sent after it joined, with none of the earlier pictures or
    // texts in front of it.
    EXPECT_EQ(Next(Late.get()), "video 4x4 200") << "another receiver is served while one is stuck";
}

TEST_F(NDITest, APeerThatBreaksTheRulesIsCutOff)
{
    // Each message is valid by itself; only the number arriving at once breaks the rule.
    std::vector<uint8_t> Flood;
    for (int I = 0; I < 10000; ++I)
    {
        const std::vector<uint8_t> One = EncodeMetadata(I, "m");
        Flood.insert(Flood.end(), One.begin(), One.end());
    }
    // Four pixels need 16 bytes a row, not 12. The 24 bytes added are the payload of 2 rows x 12,
    // so the stride is the only thing wrong.
    std::vector<uint8_t> BadStride = EncodeVideoHeader({4, 2, 12, NDIlib_FourCC_video_type_BGRA, 1, 1, 0, 0, nullptr});
    BadStride.resize(BadStride.size() + 24);
    std::vector<uint8_t> Garbage(64, 0xee);
    struct FCase
    {
        const char* What;
        std::vector<uint8_t> Bytes;
        // Whole frames at most this many before the cut.
        int64_t MaxMetadata;
    };
    const FCase Cases[] = {
        {"10,000 metadata frames at once", Flood, 1024},
        {"a stride below width x 4", BadStride, 0},
        {"a bad magic", Garbage, 0},
    };
    for (const FCase& Case : Cases)
    {
        // Declared before the receiver and so destroyed after it. Its name is free again by the
        // next round.
        FFakeSource Fake(Case.Bytes);
        FReceiver Receiver = NewReceiver("Broken");
        EXPECT_TRUE(Eventually([&] { return Fake.SawEnd(); })) << Case.What << ": the receiver closes the connection";
        NDIlib_recv_performance_t Total;
        NDIlib_recv_get_performance(Receiver.get(), &Total, nullptr);
        // An upper bound, because how many frames get through before the cut depends on timing.
        EXPECT_LE(Total.metadata_frames, Case.MaxMetadata) << Case.What;
        EXPECT_EQ(Total.video_frames, 0) << Case.What;
    }
}
