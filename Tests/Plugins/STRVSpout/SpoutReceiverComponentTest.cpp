// The Spout receiver component: its rate, formats and sizes, failures and
// statistics, double buffering with a slow GPU, and what a stop leaves.

#include "Render/RHI/DynamicRHI.h"
#include "Render/RHI/RHIGPUQueue.h"
#include "SpoutReceiverComponent.h"
#include "SpoutTest.h"
#include "Core/SharedMemory.h"
#include "Video/D3D/D3DCommon.h"
#include "Video/Spout/SpoutSenderRegistry.h"

#include <gtest/gtest.h>

namespace
{
    // Adds a receiver that is already started and a one-byte look at its target. One byte is
    // enough to tell pictures apart because every picture these tests send is filled with a single
    // value.
    class SpoutReceiverTest : public FSpoutTest
    {
    protected:
        // Resuming comes first, so the base teardown runs with the queue moving even when a failed
        // ASSERT left a test between Pause and Resume.
        void TearDown() override
        {
            FRHIGPUQueue::Resume();
            FSpoutTest::TearDown();
        }

        // The settings are in place before StartReceiving. The target begins at 2 by 2, a size no
        // test sends, so a later width of 4 or 8 can only come from the receiver.
        USpoutReceiverComponent* NewReceiver(const char* Name, int32_t Fps = 0, bool bDoubleBuffer = false)
        {
            auto* Receiver = AddComponent<USpoutReceiverComponent>(GetWorld());
            Receiver->RegisterComponent();
            Receiver->OutputRenderTarget = MakeTarget(2, 2);
            Receiver->SpoutSenderName = Name;
            Receiver->TargetFPS = Fps;
            Receiver->bUseDoubleBuffer = bDoubleBuffer;
            Receiver->StartReceiving();
            return Receiver;
        }

        // An unreadable target also gives 0, which is why the tests fill their pictures with other
        // values. BytesOf waits on a GPU fence, so this is not for use while the queue is paused.
        static uint8_t FirstByte(UTextureRenderTarget2D* Target)
        {
            const std::vector<uint8_t> Bytes = BytesOf(Target);
            return Bytes.empty() ? 0 : Bytes[0];
        }
    };
}

TEST_F(SpoutReceiverTest, TargetFPSIsClampedAndWrittenBack)
{
    // Each row is the rate asked for, the rate left in the property and the interval. 1000 is cut
    // to 240 in both; -3 stays -3 but, like 0, gives an interval of 0.
    const std::pair<int32_t, std::pair<int32_t, float>> Cases[] = {
        {1000, {240, 1.0f / 240.0f}}, {60, {60, 1.0f / 60.0f}}, {0, {0, 0.0f}}, {-3, {-3, 0.0f}}};
    for (const auto& [Fps, Expected] : Cases)
    {
        USpoutReceiverComponent* Receiver = NewReceiver("Any", Fps);
        ASSERT_TRUE(Receiver->IsReceiving()) << Fps;
        EXPECT_EQ(Receiver->TargetFPS, Expected.first) << Fps;
        EXPECT_FLOAT_EQ(Receiver->GetReceiveInterval(), Expected.second) << Fps;
    }
}

TEST_F(SpoutReceiverTest, SenderFormatsGiveTheTargetsFormatAndGamma)
{
    struct FCase
    {
        uint32_t DXGI;
        EPixelFormat Format;
        bool bSRGB;
    };
    // 29 and 91 share their pixel format with 28 and 87 and differ only in gamma, so format and
    // gamma are checked apart. The unknown format 0 gives the same result as 87.
    const FCase Cases[] = {
        {2, PF_A32B32G32R32F, false}, {10, PF_FloatRGBA, false}, {24, PF_A2B10G10R10, false}, {28, PF_R8G8B8A8, false},
        {29, PF_R8G8B8A8, true},      {91, PF_B8G8R8A8, true},    {87, PF_B8G8R8A8, false},   {0, PF_B8G8R8A8, false},
    };
    for (const FCase& C : Cases)
    {
        EPixelFormat Format = PF_Unknown;
        bool bLinear = false;
        USpoutReceiverComponent::PixelFormatForDXGI(C.DXGI, Format, bLinear);
        EXPECT_EQ(Format, C.Format) << C.DXGI;
        // The mapping answers "linear" while the table says "sRGB", hence the negation.
        EXPECT_EQ(!bLinear, C.bSRGB) << C.DXGI;
        if (C.DXGI == 0) continue;
        // And through a real receive.
        const std::string Name = "Format" + std::to_string(C.DXGI);
        // The name carries the format number because the receivers of earlier rounds are never
        // stopped and still look for their own senders.
        FSpoutPictureSender Sender(Name.c_str());
        ASSERT_TRUE(Sender.Send(4, 2, C.DXGI, 0x3c)) << C.DXGI;
        USpoutReceiverComponent* Receiver = NewReceiver(Name.c_str(), 60);
        // One tick of 0.02 s is longer than the 60 FPS interval of about 0.0167 s, so a receive is
        // due in it.
        Tick(0.02);
        ASSERT_TRUE(Receiver->IsConnected()) << C.DXGI;
        EXPECT_EQ(Receiver->OutputRenderTarget->GetFormat(), C.Format) << C.DXGI;
        EXPECT_EQ(Receiver->OutputRenderTarget->IsSRGB(), C.bSRGB) << C.DXGI;
        // The raw bytes are compared over the whole picture, so a wrong size or a colour
        // conversion on the way fails too.
        EXPECT_EQ(BytesOf(Receiver->OutputRenderTarget), std::vector<uint8_t>(4 * 2 * DXGIBytesPerPixel(C.DXGI), 0x3c)) << C.DXGI;
    }
}

TEST_F(SpoutReceiverTest, WithoutASenderEveryReceiveFailsAndIsCounted)
{
    USpoutReceiverComponent* Receiver = NewReceiver("", 60);
    ASSERT_TRUE(Receiver->IsReceiving()) << "the start itself succeeds";
    EXPECT_EQ(Receiver->ReconnectCount, 1);
    // 1.1 s in steps of 1/60 s is about 66 ticks, each a chance to fail; the bound of 55 below
    // leaves room for ticks that fall just short of the interval.
    AdvanceTime(1.1, 1.0 / 60.0);
    EXPECT_FALSE(Receiver->IsConnected());
    EXPECT_GE(Receiver->MissedFrames, 55);
    EXPECT_EQ(Receiver->CopiesPerSecond, 0.0f);
    EXPECT_EQ(Receiver->Flush1PerSecond, 0.0f);
    EXPECT_EQ(Receiver->FlushPerSecond, 0.0f);

    // The sender appears: an empty name follows the active sender.
    FSpoutPictureSender Sender("Late");
    ASSERT_TRUE(Sender.Send(4, 2, 87, 9));
    // The receiver is not restarted: its own repeated attempts have to find the new sender.
    AdvanceTime(0.1, 1.0 / 60.0);
    EXPECT_TRUE(Receiver->IsConnected());
    EXPECT_EQ(FirstByte(Receiver->OutputRenderTarget), 9);
}

// Every case begins with a working sender and then overwrites its registry entry, so what fails is
// the entry's content and not a missing sender.
TEST_F(SpoutReceiverTest, BadSendersFailAndAreCounted)
{
    struct FCase
    {
        const char* What;
        uint32_t Width;
        uint32_t Height;
        uint32_t Format;
        // 0 keeps the sender's real handle, 1 writes a null handle, and any other value is written
        // as it is.
        uint32_t Handle;
    };
    const FCase Cases[] = {
        {"0 pixels wide", 0, 2, 87, 0},
        {"100000 pixels wide", 100000, 2, 87, 0},
        {"a handle nobody has", 4, 2, 87, 0x7abcdef1},
        {"a null handle", 4, 2, 87, 1},
    };
    for (const FCase& C : Cases)
    {
        FSpoutPictureSender Sender("Bad");
        ASSERT_TRUE(Sender.Send(4, 2, 87, 1));
        // Make the registry say what a broken sender would.
        std::unique_ptr<FSharedMemory> Memory = FSharedMemory::Open(FSpoutSenderRegistry::SegmentName, true);
        ASSERT_TRUE(Memory);
        for (FSpoutSenderRegistry::FEntry& Entry : static_cast<FSpoutSenderRegistry::FHeader*>(Memory->GetData())->Entries)
        {
            // Only an entry in use under this name is changed; the other slots keep their content.
            if (Entry.InUse != 1 || std::string(Entry.Name) != "Bad") continue;
            Entry.Width = C.Width;
            Entry.Height = C.Height;
            if (C.Handle != 0) Entry.Handle = C.Handle == 1 ? 0 : C.Handle;
        }
        USpoutReceiverComponent* Receiver = NewReceiver("Bad", 60);
        AdvanceTime(1.1, 1.0 / 60.0);
        EXPECT_FALSE(Receiver->IsConnected()) << C.What;
        EXPECT_GE(Receiver->MissedFrames, 55) << C.What;
        // The next round uses the same name, so both the receiver and the sender have to be gone
        // before it.
        Receiver->StopReceiving();
        Sender.Release();
    }
}

TEST_F(SpoutReceiverTest, ANewSizeOrFormatRemakesEveryTarget)
{
    FSpoutPictureSender Sender("Changing");
    ASSERT_TRUE(Sender.Send(4, 2, 87, 1));
    // Double buffering is on so that there are three targets to keep in step: the output and the
    // two internal ones.
    USpoutReceiverComponent* Receiver = NewReceiver("Changing", 60, true);
    // Three ticks of 1/60 s, which leaves time for a picture to be received and then to pass from
    // an internal target to the output.
    AdvanceTime(0.05, 1.0 / 60.0);
    ASSERT_TRUE(Receiver->IsConnected());
    EXPECT_EQ(Receiver->OutputRenderTarget->SizeX, 4);
    ASSERT_TRUE(Receiver->InternalRT_A && Receiver->InternalRT_B);

    ASSERT_TRUE(Sender.Send(8, 4, 87, 2));
    AdvanceTime(0.05, 1.0 / 60.0);
    for (UTextureRenderTarget2D* Target : {Receiver->OutputRenderTarget, Receiver->InternalRT_A, Receiver->InternalRT_B}) EXPECT_EQ(Target->SizeX, 8);
    EXPECT_EQ(FirstByte(Receiver->OutputRenderTarget), 2);

    // The same size in another format.
    ASSERT_TRUE(Sender.Send(8, 4, 10, 3));
    AdvanceTime(0.05, 1.0 / 60.0);
    for (UTextureRenderTarget2D* Target : {Receiver->OutputRenderTarget, Receiver->InternalRT_A, Receiver->InternalRT_B}) EXPECT_EQ(Target->GetFormat(), PF_FloatRGBA);
    // This format takes 8 bytes a pixel, so 8 by 4 pixels make 256 bytes, where the earlier 4-byte
    // format would make 128.
    EXPECT_EQ(BytesOf(Receiver->OutputRenderTarget), std::vector<uint8_t>(8 * 4 * 8, 3));
    EXPECT_TRUE(Receiver->IsConnected());
}

TEST_F(SpoutReceiverTest, ZeroFPSTakesExactlyOneFrame)
{
    for (const bool bDoubleBuffer : {false, true})
    {
        const std::string Name = bDoubleBuffer ? "OneDouble" : "OneSingle";
        FSpoutPictureSender Sender(Name.c_str());
        ASSERT_TRUE(Sender.Send(4, 2, 87, 5));
        USpoutReceiverComponent* Receiver = NewReceiver(Name.c_str(), 0, bDoubleBuffer);
        // The second tick is for double buffering, where a received frame can reach the output
        // later than the receive itself.
        Tick(0.02);
        Tick(0.02);
        EXPECT_EQ(FirstByte(Receiver->OutputRenderTarget), 5) << Name;
        ASSERT_TRUE(Sender.Send(4, 2, 87, 6));
        Tick(0.02);
        Tick(0.02);
        EXPECT_EQ(FirstByte(Receiver->OutputRenderTarget), 5) << Name << ": no second frame";
        EXPECT_EQ(Receiver->IsReceiving(), !bDoubleBuffer) << Name << ": double buffering stops once the frame is out";
    }
}

TEST_F(SpoutReceiverTest, HeldDoubleBufferingKeepsTheOutputUntilTheCopyIsDone)
{
    // Read without the GPU queue (which the test holds).
    auto BlueOf = [](UTextureRenderTarget2D* Target) {
        // FirstByte will not do here, since BytesOf waits on a GPU fence that a paused queue holds
        // back.
        const std::vector<FColor> Pixels = PixelsOf(Target);
        return Pixels.empty() ? uint8_t{0} : Pixels[0].B;
    };
    FSpoutPictureSender Sender("Held");
    ASSERT_TRUE(Sender.Send(4, 2, 87, 1));
    USpoutReceiverComponent* Receiver = NewReceiver("Held", 60, true);
    AdvanceTime(0.05, 1.0 / 60.0);
    ASSERT_EQ(BlueOf(Receiver->OutputRenderTarget), 1);

    FRHIGPUQueue::Pause();
    // Five pictures, one per tick, are more than the two internal targets can take, so the
    // receiver also has to cope with both being busy.
    for (uint8_t Value = 2; Value <= 6; ++Value)
    {
        ASSERT_TRUE(Sender.Send(4, 2, 87, Value));
        AdvanceTime(1.0 / 60.0, 1.0 / 60.0);
    }
    EXPECT_EQ(BlueOf(Receiver->OutputRenderTarget), 1) << "held: unchanged";

    FRHIGPUQueue::Resume();
    AdvanceTime(1.0 / 30.0, 1.0 / 60.0);
    const uint8_t Shown = BlueOf(Receiver->OutputRenderTarget);
    // Which of the held values 2 to 6 comes out first is left open; it only has to be newer than
    // 1.
    EXPECT_GE(Shown, 2) << "a delivered frame";
    ASSERT_TRUE(Sender.Send(4, 2, 87, 7));
    AdvanceTime(0.1, 1.0 / 60.0);
    EXPECT_EQ(BlueOf(Receiver->OutputRenderTarget), 7) << "and then the newest";
}

TEST_F(SpoutReceiverTest, AHitchGivesOneReceiveNotABurst)
{
    FSpoutPictureSender Sender("Hitch");
    ASSERT_TRUE(Sender.Send(4, 2, 87, 1));
    USpoutReceiverComponent* Receiver = NewReceiver("Hitch", 60);
    Tick(0.02);
    ASSERT_TRUE(Receiver->IsConnected());
    // Two seconds hold 120 intervals at 60 FPS. A receiver that made up for each of them would go
    // on receiving in every short tick below.
    Tick(2.0);
    int Receives = 0;
    for (int Frame = 0; Frame < 10; ++Frame)
    {
        // The values 10 to 19 all differ, so each receive changes the first byte and is counted.
        ASSERT_TRUE(Sender.Send(4, 2, 87, static_cast<uint8_t>(10 + Frame)));
        const uint8_t Before = FirstByte(Receiver->OutputRenderTarget);
        Tick(0.001);
        if (FirstByte(Receiver->OutputRenderTarget) != Before) ++Receives;
    }
    // The ten ticks add up to 0.01 s, less than one interval of 0.0167 s, so at most one receive
    // can fall due.
    EXPECT_LE(Receives, 1) << "frames of a millisecond after a two-second hitch";
}

TEST_F(SpoutReceiverTest, EveryStopLeavesNoLiveDirect3DOrSDKObjects)
{
    const int64_t Engine = D3DLiveObjectCount();
    {
        FSpoutPictureSender Sender("Count");
        ASSERT_TRUE(Sender.Send(4, 2, 87, 1));
        // Taken while the sender lives, so that the differences below belong to the receiver
        // alone.
        const int64_t WithSender = FSTRVSpoutModule::GetSDKLiveObjectCount();
        USpoutReceiverComponent* Receiver = NewReceiver("Count", 60, true);
        AdvanceTime(0.1, 1.0 / 60.0);
        ASSERT_TRUE(Receiver->IsConnected());
        Receiver->StopReceiving();
        EXPECT_FALSE(Receiver->IsConnected());
        EXPECT_EQ(FSTRVSpoutModule::GetSDKLiveObjectCount(), WithSender + 2) << "only the two SDK instances stay";
        Receiver->StartReceiving();
        AdvanceTime(0.1, 1.0 / 60.0);
        // Counts both starts: the first one and the one after the stop.
        EXPECT_EQ(Receiver->ReconnectCount, 2);
        Receiver->DestroyComponent();
        EXPECT_EQ(FSTRVSpoutModule::GetSDKLiveObjectCount(), WithSender) << "end play drops the instances too";
    }
    // The sender went with the scope above, so now not even its instance may remain.
    EXPECT_EQ(FSTRVSpoutModule::GetSDKLiveObjectCount(), 0);
    CollectGarbage();
    EXPECT_LE(D3DLiveObjectCount(), Engine + 2) << "the engine's device and queue at most, and the render targets' own resources";
}

TEST_F(SpoutReceiverTest, TheSenderListNeedsAStartedWorld)
{
    FSpoutPictureSender Sender("Listed");
    ASSERT_TRUE(Sender.Send(4, 2, 87, 1));
    // Never registered, so it has no started world and must give an empty list although a sender
    // is running.
    auto* Unregistered = NewObject<USpoutReceiverComponent>();
    EXPECT_TRUE(Unregistered->GetAvailableSenders().empty());
    USpoutReceiverComponent* Receiver = NewReceiver("Listed");
    EXPECT_EQ(Receiver->GetAvailableSenders(), std::vector<std::string>{"Listed"});
}
