// The NDI IO plug-in's sender and receiver in the rendering fixture: what
// the sender puts on the wire (its sRGB switch included), and what the
// receiver's captures draw, hand over and leave alone.

#include "RenderTesting/RenderingTest.h"
#include "TestFiles/SharedNamespace.h"

#include "Object/ObjectGlobals.h"
#include "Render/RenderingThread.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Video/NDI/NDILib.h"
#include "Video/NDI/NDISourceRegistry.h"
#include "Video/NDIIO/NDIMediaReceiver.h"
#include "Video/NDIIO/NDIMediaSender.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
    // The tests tick engine frames by hand while the NDI library works in real time, so waits go
    // through TickUntil. The static helpers make bare library sources, so the plug-in's receiver
    // is checked against the plain library, and FirstByteSent does the same for its sender with a
    // bare receiver.
    class NDIMediaTest : public FRenderingTest
    {
    protected:
        // Made before the engine boots, so that every source lands in it.
        FSharedNamespace Namespace;

        // Engine frames while real time passes, until Done or the time-out.
        bool TickUntil(const std::function<bool()>& Done, double Seconds = 20.0)
        {
            // A frame runs before the first look at Done, so work queued by the caller gets at
            // least one tick. The time-out is in wall-clock seconds, not in engine time.
            const auto Start = std::chrono::steady_clock::now();
            while (std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() < Seconds)
            {
                Tick(1.0 / 60.0);
                if (Done()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            return false;
        }

        // A 0.5 grey is stored as 0.5 x 255, about 128, in a linear target and as its sRGB code
        // 188 in the other kind. The true passed to UpdateResourceImmediate paints the clear
        // colour, so no drawing is needed to fill the target.
        static UTextureRenderTarget2D* Grey(float Value, bool bLinear)
        {
            auto* Target = NewObject<UTextureRenderTarget2D>();
            Target->ClearColor = FLinearColor(Value, Value, Value, 1.0f);
            Target->InitCustomFormat(8, 4, PF_B8G8R8A8, bLinear);
            Target->UpdateResourceImmediate(true);
            return Target;
        }

        // The first blue byte a receiver of that source gets while the sender sends.
        int FirstByteSent(UNDIMediaSender& Sender)
        {
            NDIlib_recv_create_v3_t Settings;
            Settings.source_to_connect_to.p_ndi_name = Sender.SourceName.c_str();
            NDIlib_recv_instance_t Receiver = NDIlib_recv_create_v3(&Settings);
            // Stays -1 when no video comes in time, which is outside the tolerance of each
            // expected value, so a silent sender fails the test as well.
            int Byte = -1;
            TickUntil([&] {
                // Sent again on each tick, because the receiver may not be connected yet when the
                // first frames go out.
                Sender.SendFrame();
                // Waits for the render commands queued so far, so whatever the send left to the
                // render thread is done before the capture looks.
                FlushRenderingCommands();
                NDIlib_video_frame_v2_t Frame;
                // The short wait of 5 ms keeps the engine ticking between tries. The null pointers
                // leave audio and metadata out.
                if (NDIlib_recv_capture_v3(Receiver, &Frame, nullptr, nullptr, 5) != NDIlib_frame_type_video) return false;
                Byte = Frame.p_data[0];
                // The pixels belong to the library until they are freed here, so the byte is read
                // first.
                NDIlib_recv_free_video_v2(Receiver, &Frame);
                return true;
            });
            NDIlib_recv_destroy(Receiver);
            return Byte;
        }

        static NDIlib_send_instance_t NewSource(const char* Name)
        {
            NDIlib_send_create_t Settings;
            Settings.p_ndi_name = Name;
            return NDIlib_send_create(&Settings);
        }
        // Pixels lives only until this method returns, so the send has to be done with the buffer
        // by then.
        static void SendPicture(NDIlib_send_instance_t Source, int Width, int Height, uint8_t Blue)
        {
            // Every byte starts at 255 and only the first of each four is changed, so a Blue of
            // 200 gives pixels of 200, 255, 255, 255.
            std::vector<uint8_t> Pixels(static_cast<size_t>(Width) * Height * 4, 255);
            for (size_t I = 0; I < Pixels.size(); I += 4) Pixels[I] = Blue;
            NDIlib_video_frame_v2_t Frame;
            Frame.xres = Width;
            Frame.yres = Height;
            Frame.p_data = Pixels.data();
            Frame.line_stride_in_bytes = Width * 4;
            NDIlib_send_send_video_v2(Source, &Frame);
        }
        // The length counts the closing NUL: "one" goes out with a length of 4.
        static void SendText(NDIlib_send_instance_t Source, const char* Text)
        {
            NDIlib_metadata_frame_t Frame;
            Frame.length = static_cast<int>(std::strlen(Text) + 1);
            Frame.p_data = const_cast<char*>(Text);
            NDIlib_send_send_metadata(Source, &Frame);
        }
        // An empty read gives a blue of 0, which matches neither value the tests look for, so a
        // failed read can't pass as a picture.
        static FColor FirstPixel(UTextureRenderTarget2D* Target)
        {
            std::vector<FColor> Pixels;
            Target->GameThread_GetRenderTargetResource()->ReadPixels(Pixels);
            return Pixels.empty() ? FColor::Transparent : Pixels[0];
        }
    };
}

TEST_F(NDIMediaTest, TheSenderEncodesLinearTargetsOnlyWithItsSwitch)
{
    struct FCase
    {
        const char* What;
        bool bLinearTarget;
        bool bSwitch;
        int Expected;
    };
    // Only the linear target may change with the switch, from 128 to 188. The sRGB target already
    // holds 188; encoding it a second time would give about 223, far outside the tolerance of 2.
    const FCase Cases[] = {
        {"a linear 0.5 grey, switch on", true, true, 188},
        {"a linear 0.5 grey, switch off", true, false, 128},
        {"an sRGB 0.5 grey (stored 188), switch on: as stored", false, true, 188},
        {"an sRGB 0.5 grey (stored 188), switch off: as stored", false, false, 188},
    };
    for (const FCase& Case : Cases)
    {
        // Each case claims the name "Grey" anew, which works only because the sender before it
        // gave the name up in Shutdown.
        auto* Sender = NewObject<UNDIMediaSender>();
        Sender->SourceName = "Grey";
        Sender->RenderTarget = Grey(0.5f, Case.bLinearTarget);
        Sender->bLinearToSRGB = Case.bSwitch;
        ASSERT_TRUE(Sender->Initialize()) << Case.What;
        EXPECT_NEAR(FirstByteSent(*Sender), Case.Expected, 2) << Case.What;
        EXPECT_GT(Sender->GetFramesSent(), 0u) << Case.What;
        Sender->Shutdown();
        EXPECT_FALSE(Sender->IsInitialized());
        EXPECT_EQ(Sender->RenderTarget, nullptr) << "shut down, it lets its target go";
        EXPECT_FALSE(FNDISourceRegistry::Get().Find("Grey")) << "and its source ends";
    }
}

TEST_F(NDIMediaTest, ASenderUnderATakenNameIsRefused)
{
    auto* First = NewObject<UNDIMediaSender>();
    First->SourceName = "Taken";
    ASSERT_TRUE(First->Initialize());
    auto* Second = NewObject<UNDIMediaSender>();
    Second->SourceName = "TAKEN";
    // With a valid target in place, the taken name is the one reason left for the refusal. It
    // differs only in case from the first.
    Second->RenderTarget = Grey(0.5f, true);
    EXPECT_FALSE(Second->Initialize());
    Second->SendFrame();
    // A send wrongly passed to the render thread would be counted by now, so the zero below is
    // final.
    FlushRenderingCommands();
    EXPECT_EQ(Second->GetFramesSent(), 0u);
}

TEST_F(NDIMediaTest, CapturesDrawHandOverAndStopWithTheConnection)
{
    NDIlib_send_instance_t Source = NewSource("Camera");
    auto* Receiver = NewObject<UNDIMediaReceiver>();
    Receiver->ConnectionSetting.SourceName = "Camera";
    std::vector<std::string> Events;
    // The delegates are static and so shared by all receivers, hence the check that the event is
    // about this one.
    const FDelegateHandle Initialised = UNDIMediaReceiver::OnReceiverInitialized().AddLambda([&](UNDIMediaReceiver* Which, ENDIReceiverUsage Usage) {
        if (Which == Receiver) Events.push_back(Usage == ENDIReceiverUsage::Managed ? "initialised managed" : "initialised");
    });
    const FDelegateHandle Ended = UNDIMediaReceiver::OnReceiverShutdown().AddLambda([&](UNDIMediaReceiver* Which) {
        if (Which == Receiver) Events.push_back("shut down");
    });
    ASSERT_TRUE(Receiver->Initialize(ENDIReceiverUsage::Managed));
    ASSERT_TRUE(Receiver->VideoTexture) << "a texture of its own when none was given";
    // The test keeps its own share of the capture state, so it can still call the captures after
    // the disconnect further down.
    const std::shared_ptr<FNDIReceiverCaptureState> State = Receiver->GetCaptureState();
    std::vector<std::string> Handed;
    State->AddMetadataHandler([&](const std::string& Text) { Handed.push_back(Text); });
    int Drawn = 0;
    State->AddVideoHandler([&](const NDIlib_video_frame_v2_t&) { ++Drawn; });

    EXPECT_FALSE(State->CaptureConnectedMetadata()) << "nothing waiting";
    State->CaptureConnectedVideo();
    EXPECT_EQ(Drawn, 0) << "an empty frame-sync draws nothing";

    // Both ends: the source keeps nothing for a receiver it has not yet greeted.
    ASSERT_TRUE(TickUntil([&] { return Receiver->IsConnected() && NDIlib_send_get_no_connections(Source, 0) > 0; }));
    // The texts go before the picture on the same connection, so once the picture has been drawn
    // both texts have arrived and the loop below can drain them without waiting.
    SendText(Source, "one");
    SendText(Source, "two");
    SendPicture(Source, 32, 16, 200);
    ASSERT_TRUE(TickUntil([&] {
        State->CaptureConnectedVideo();
        return Drawn > 0;
    }));
    while (State->CaptureConnectedMetadata()) {}
    EXPECT_EQ(Handed, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(State->GetFrameSize(), FIntPoint(32, 16));
    // The first frame of a new size is drawn once the game thread has resized the texture.
    ASSERT_TRUE(TickUntil([&] { return Receiver->VideoTexture->SizeX == 32; }));
    FlushRenderingCommands();
    EXPECT_EQ(Receiver->VideoTexture->SizeY, 16);
    EXPECT_EQ(FirstPixel(Receiver->VideoTexture).B, 200);

    // The frame-sync hands out its last frame again on each capture, so the receiver has to notice
    // that it has drawn this one already.
    State->CaptureConnectedVideo();
    EXPECT_EQ(Drawn, 1) << "the same frame again is not drawn again";
    SendPicture(Source, 32, 16, 90);
    ASSERT_TRUE(TickUntil([&] {
        State->CaptureConnectedVideo();
        return Drawn == 2;
    }));
    FlushRenderingCommands();
    EXPECT_EQ(FirstPixel(Receiver->VideoTexture).B, 90) << "a frame of the texture's size is drawn at once";

    Receiver->ChangeConnection({"Camera", true});
    SendPicture(Source, 32, 16, 10);
    // The result is ignored because running into the time-out is the good outcome: half a second
    // gives a wrongly drawn frame time to show up.
    TickUntil(
        [&] {
            State->CaptureConnectedVideo();
            return Drawn > 2;
        },
        0.5);
    EXPECT_EQ(Drawn, 2) << "muted video draws nothing";

    Receiver->Disconnect();
    // The source itself is still alive here; only the receiver's side has let go.
    SendText(Source, "three");
    EXPECT_FALSE(State->CaptureConnectedMetadata()) << "after a disconnect the captures find nothing";
    State->CaptureConnectedVideo();
    EXPECT_EQ(Drawn, 2);

    Receiver->Shutdown();
    // The second call must not announce another end, which the exact list of two events below
    // would show.
    Receiver->Shutdown();
    EXPECT_EQ(Events, (std::vector<std::string>{"initialised managed", "shut down"}));
    // Both lambdas hold references to locals of this test, so they must leave the static delegates
    // before it returns.
    UNDIMediaReceiver::OnReceiverInitialized().Remove(Initialised);
    UNDIMediaReceiver::OnReceiverShutdown().Remove(Ended);
    NDIlib_send_destroy(Source);
}
