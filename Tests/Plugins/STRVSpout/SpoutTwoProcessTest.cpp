// Pictures between two processes: the video probe sending to a receiver
// component here, and a sender component here read by the probe.

#include "ChildProcess/ChildProcess.h"
#include "Core/FileHelper.h"
#include "Formats/ImageCodec.h"
#include "SpoutReceiverComponent.h"
#include "SpoutSenderComponent.h"
#include "SpoutTest.h"
#include "TestPattern.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
    using FClock = std::chrono::steady_clock;

    // The two ends run in different processes, so a test has to do two things at once: tick the
    // engine for the component on this side and let real time pass for the probe.
    class SpoutTwoProcessTest : public FSpoutTest
    {
    protected:
        // The result is false both when the probe cannot start and when its line does not come
        // within 30 s. The receiving probe is started without this helper, because its test must
        // tick the engine while the probe works.
        static bool StartProbe(FChildProcess& Probe, const std::vector<std::string>& Arguments, const char* Line = "sending")
        {
            if (!Probe.Start(STRAVIK_VIDEO_PROBE, Arguments)) return false;
            return Probe.WaitForLine(Line, 30.0).has_value();
        }

        // Engine frames of 1/60 s while real time passes, until Done or the time-out.
        template <class F>
        bool TickUntil(double Seconds, F&& Done)
        {
            // The limit is real time, while each pass moves engine time by 1/60 s however long the
            // pass took.
            const FClock::time_point Start = FClock::now();
            while (std::chrono::duration<double>(FClock::now() - Start).count() < Seconds)
            {
                // The tick comes before the check, so Done sees the state the latest frame left.
                Tick(1.0 / 60.0);
                if (Done()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
            }
            return false;
        }

        // Reads the target's pixels back and decodes the frame number drawn in them. An empty
        // result means the bytes did not read as a pattern picture, which the caller counts as
        // torn.
        static std::optional<uint32_t> FrameShown(UTextureRenderTarget2D* Target)
        {
            const std::vector<uint8_t> Bytes = BytesOf(Target);
            return ReadTestPatternFrame(Bytes, static_cast<uint32_t>(Target->SizeX), static_cast<uint32_t>(Target->SizeY), 87);
        }
    };
}

TEST_F(SpoutTwoProcessTest, TheProbesFramesArriveWholeAndInOrderAndItsEndIsNoticed)
{
    FChildProcess Probe;
    ASSERT_TRUE(StartProbe(Probe, {"send", "--spout", "Probe", "--size", "320x180", "--fps", "60"})) << Probe.GetErrorOutput();
    auto* Receiver = AddComponent<USpoutReceiverComponent>(GetWorld());
    Receiver->RegisterComponent();
    // The target starts at 2 x 2, so the width of 320 checked below can only come from the
    // receiver having resized it.
    Receiver->OutputRenderTarget = MakeTarget(2, 2);
    Receiver->SpoutSenderName = "Probe";
    Receiver->TargetFPS = 240;
    Receiver->StartReceiving();

    std::vector<uint32_t> Seen;
    int Torn = 0;
    // Until the receiver is connected the target still holds its clear colour, which would count
    // as torn. A number equal to the last one is the same picture seen again and is not stored.
    TickUntil(30.0, [&] {
        if (!Receiver->IsConnected()) return false;
        const std::optional<uint32_t> Frame = FrameShown(Receiver->OutputRenderTarget);
        if (!Frame) ++Torn;
        else if (Seen.empty() || *Frame != Seen.back()) Seen.push_back(*Frame);
        return Seen.size() >= 20;
    });
    ASSERT_GE(Seen.size(), 20u);
    EXPECT_EQ(Torn, 0) << "every picture whole";
    // Repeats were never stored next to each other, so sorted here means strictly rising. Skipped
    // pictures are allowed: 3, 4, 6 passes and 3, 5, 4 fails.
    EXPECT_TRUE(std::is_sorted(Seen.begin(), Seen.end())) << "numbers only rise";
    EXPECT_EQ(Receiver->OutputRenderTarget->SizeX, 320);

    // SIGKILL leaves the probe no chance to release its sender, so the receiver has to notice the
    // end by itself.
    Probe.Kill(SIGKILL);
    ASSERT_TRUE(Probe.Wait(10.0));
    // The clock starts once the probe is known to be gone. The 10 s below only bound the loop; the
    // requirement is the one second checked after it.
    const FClock::time_point Killed = FClock::now();
    EXPECT_TRUE(TickUntil(10.0, [&] { return !Receiver->IsConnected(); }));
    EXPECT_LT(std::chrono::duration<double>(FClock::now() - Killed).count(), 1.0) << "noticed within a second";
    AdvanceTime(1.1, 1.0 / 60.0);
    EXPECT_GT(Receiver->MissedFrames, 0);

    FChildProcess Again;
    ASSERT_TRUE(StartProbe(Again, {"send", "--spout", "Probe", "--size", "640x360", "--fps", "60"})) << Again.GetErrorOutput();
    // All three conditions must hold in the same frame: the width of 640 rules out the 320-wide
    // picture left by the killed probe, and the readable number rules out an empty target.
    EXPECT_TRUE(TickUntil(30.0, [&] { return Receiver->IsConnected() && Receiver->OutputRenderTarget->SizeX == 640 && FrameShown(Receiver->OutputRenderTarget); }));
    EXPECT_EQ(Receiver->OutputRenderTarget->SizeY, 360);
    Again.Kill(SIGTERM);
    EXPECT_EQ(Again.Wait(10.0), 0);
}

TEST_F(SpoutTwoProcessTest, ASenderComponentsPictureReachesTheProbesPNG)
{
    UTextureRenderTarget2D* Target = MakeTarget(64, 32, FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
    auto* Sender = AddComponent<USpoutSenderComponent>(GetWorld());
    Sender->RegisterComponent();
    Sender->StartBroadcastFromRenderTarget(Target, "Stravik Out", 60, false);
    ASSERT_TRUE(Sender->IsBroadcasting());
    Tick(1.0 / 60.0);

    const std::string Png = PicturePath("SpoutProbeReceived");
    FChildProcess Probe;
    ASSERT_TRUE(Probe.Start(STRAVIK_VIDEO_PROBE, {"receive", "--spout", "Stravik Out", "--frames", "3", "--png", Png, "--timeout", "20"}));
    std::optional<int> Exit;
    // Wait(0.0) only polls. A blocking wait would stop the ticks, and with them the sender
    // component, while the probe still wants its three frames.
    TickUntil(30.0, [&] { return (Exit = Probe.Wait(0.0)).has_value(); });
    ASSERT_EQ(Exit, 0) << Probe.GetErrorOutput();
    EXPECT_TRUE(Probe.WaitForLine("received \"Stravik Out\" 64x32", 5.0)) << Probe.GetOutput();

    std::vector<uint8_t> Bytes;
    ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, Png));
    FImage Picture;
    std::string Error;
    ASSERT_TRUE(DecodeImage(Bytes, FImageLimits{1024, 1024 * 1024}, Picture, Error)) << Error;
    EXPECT_EQ(Picture.Width, 64);
    EXPECT_EQ(Picture.Pixels[0], 255) << "red, as the target was cleared";
    EXPECT_EQ(Picture.Pixels[1], 0);

    FChildProcess Rival;
    // The name differs from the component's only in case, and the component is still broadcasting,
    // so the refusal shows that case does not tell two senders apart.
    ASSERT_TRUE(Rival.Start(STRAVIK_VIDEO_PROBE, {"send", "--spout", "stravik out", "--frames", "1"}));
    EXPECT_EQ(Rival.Wait(30.0), 1) << "a second process's sender under that name is refused";
    EXPECT_NE(Rival.GetErrorOutput().find("refused"), std::string::npos);
}
