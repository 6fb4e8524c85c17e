#include "RenderTestUtil.h"

#include "Formats/ImageCodec.h"
#include "Render/FrameEndSync.h"
#include "Render/ImageWriter.h"
#include "Render/RHI/RHICommandList.h"
#include "Render/RHI/RHIResources.h"

#include "TestFiles/TempDir.h"

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace
{
    // A render command that holds the rendering thread until Open.
    struct FGate
    {
        std::promise<void> Opened;
        std::shared_future<void> Passed = Opened.get_future().share();

        void Enqueue()
        {
            ENQUEUE_RENDER_COMMAND(Gate)([Wait = Passed](FRHICommandListImmediate&) { Wait.wait(); });
        }
        void Open() { Opened.set_value(); }
    };

    // Long enough for a wrongly returning wait to show; a correct one never ends in it.
    constexpr std::chrono::milliseconds StillWaiting{50};
}

TEST_F(FRenderTest, InlineCommandsRunAtOnceOnTheCallersThread)
{
    const std::thread::id Caller = std::this_thread::get_id();
    std::thread::id RanOn;
    std::string Name;
    ENQUEUE_RENDER_COMMAND(InlineProbe)([&](FRHICommandListImmediate&) {
        RanOn = std::this_thread::get_id();
        Name = GetCurrentRenderCommandName();
    });
    EXPECT_EQ(RanOn, Caller);
    EXPECT_EQ(Name, "InlineProbe");
    EXPECT_TRUE(IsInRenderingThread());
    EXPECT_STREQ(GetCurrentRenderCommandName(), "");
}

TEST_F(FRenderTest, TheRenderingThreadRunsCommandsInOrderAndFlushWaitsForThem)
{
    ASSERT_TRUE(StartRenderingThread());
    EXPECT_FALSE(StartRenderingThread());
    EXPECT_FALSE(IsInRenderingThread());

    std::vector<int> Order;
    std::atomic<bool> bSawOtherThread{true};
    const std::thread::id Game = std::this_thread::get_id();
    FRHIRenderTargetRef Target;
    for (int I = 0; I < 50; ++I)
    {
        ENQUEUE_RENDER_COMMAND(Ordered)([&, I](FRHICommandListImmediate&) {
            if (std::this_thread::get_id() == Game || !IsInRenderingThread()) bSawOtherThread = false;
            Order.push_back(I);
        });
    }
    // GL work happens on the rendering thread, which holds the context.
    ENQUEUE_RENDER_COMMAND(MakeTarget)([&](FRHICommandListImmediate& RHICmdList) {
        Target = FRHIRenderTarget::Create({4, 4, PF_B8G8R8A8, false}, false);
        RHICmdList.SetRenderTarget(Target.get());
        RHICmdList.Clear(FLinearColor::Green);
    });
    FlushRenderingCommands();
    ASSERT_EQ(Order.size(), 50u);
    for (int I = 0; I < 50; ++I) EXPECT_EQ(Order[I], I);
    EXPECT_TRUE(bSawOtherThread);
    ASSERT_TRUE(Target);

    // Dropping the last reference on the game thread deletes it on the rendering thread.
    Target.reset();
    StopRenderingThread();
    EXPECT_FALSE(IsRenderingThreadRunning());
    EXPECT_TRUE(IsInRenderingThread());
    EXPECT_FALSE(CheckGLError("after the rendering thread"));

    // Back in inline mode the context is current here again.
    FRHIRenderTargetRef Again = FRHIRenderTarget::Create({2, 2, PF_B8G8R8A8, false}, false);
    EXPECT_TRUE(Again);
}

TEST_F(FRenderTest, AFenceIsCompleteOnceTheCommandsBeforeItHaveRun)
{
    FRenderCommandFence NeverBegun;
    EXPECT_TRUE(NeverBegun.IsFenceComplete());
    FRenderCommandFence Inline;
    Inline.BeginFence();
    EXPECT_TRUE(Inline.IsFenceComplete());

    ASSERT_TRUE(StartRenderingThread());
    FGate Gate;
    Gate.Enqueue();
    FRenderCommandFence Fence;
    Fence.BeginFence();
    EXPECT_FALSE(Fence.IsFenceComplete());
    auto Waited = std::async(std::launch::async, [&Fence] { Fence.Wait(); });
    EXPECT_EQ(Waited.wait_for(StillWaiting), std::future_status::timeout);
    Gate.Open();
    Waited.get();
    EXPECT_TRUE(Fence.IsFenceComplete());
    StopRenderingThread();
}

TEST_F(FRenderTest, FrameEndSyncWaitsForTheFrameBeforeTheLastOneOnly)
{
    ASSERT_TRUE(StartRenderingThread());
    FFrameEndSync FrameEndSync;
    FGate First, Second;
    First.Enqueue();
    FrameEndSync.Sync();
    Second.Enqueue();
    // The second frame's end waits for the first frame ...
    auto Synced = std::async(std::launch::async, [&FrameEndSync] { FrameEndSync.Sync(); });
    EXPECT_EQ(Synced.wait_for(StillWaiting), std::future_status::timeout);
    First.Open();
    // ... and not for itself, which the rendering thread still holds.
    Synced.get();
    Second.Open();
    StopRenderingThread();
}

TEST_F(FRenderTest, ACommandQueuedFromTheRenderingThreadRunsAtOnce)
{
    ASSERT_TRUE(StartRenderingThread());
    std::vector<std::string> Steps;
    ENQUEUE_RENDER_COMMAND(Outer)([&](FRHICommandListImmediate&) {
        Steps.push_back("outer");
        ENQUEUE_RENDER_COMMAND(Inner)([&](FRHICommandListImmediate&) { Steps.push_back(GetCurrentRenderCommandName()); });
        // A flush from the rendering thread must not wait for itself.
        FlushRenderingCommands();
        Steps.push_back(GetCurrentRenderCommandName());
    });
    FlushRenderingCommands();
    StopRenderingThread();
    EXPECT_EQ(Steps, (std::vector<std::string>{"outer", "Inner", "Outer"}));
}

TEST_F(FRenderTest, ScreenshotsAreWrittenAsPNGsOfTheReadPixels)
{
    FRHIRenderTargetRef Target = FRHIRenderTarget::Create({3, 2, PF_B8G8R8A8, true}, false);
    ASSERT_TRUE(Target);
    FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
    RHICmdList.SetRenderTarget(Target.get());
    RHICmdList.Clear(FLinearColor(0, 0, 1, 0.5f));
    std::vector<FColor> Pixels;
    ASSERT_TRUE(Target->ReadPixels(Pixels));
    Pixels[0] = FColor(10, 20, 30, 40);

    FTempDir Dir;
    const std::string Path = Dir / "Shots/frame.png";
    ASSERT_TRUE(FImageWriter::SavePNG(Path, 3, 2, Pixels, true));
    const std::string Bytes = FTempDir::Read(Path);
    FImage Decoded;
    std::string Error;
    ASSERT_TRUE(DecodeImage(std::span(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size()), {16, 256}, Decoded, Error)) << Error;
    EXPECT_EQ(Decoded.Width, 3);
    EXPECT_EQ(Decoded.Height, 2);
    EXPECT_EQ(Decoded.Pixels[0], 10);
    EXPECT_EQ(Decoded.Pixels[1], 20);
    EXPECT_EQ(Decoded.Pixels[2], 30);
    EXPECT_EQ(Decoded.Pixels[3], 255);
    // The last pixel: the clear colour, blue, opaque.
    EXPECT_EQ(Decoded.Pixels[5 * 4 + 2], 255);
    EXPECT_EQ(Decoded.Pixels[5 * 4 + 3], 255);

    // A size that does not match the pixels writes nothing and keeps the old file.
    EXPECT_FALSE(FImageWriter::SavePNG(Path, 4, 2, Pixels));
    EXPECT_EQ(FTempDir::Read(Path), Bytes);
}
