// The Spout sender component: starting and stopping, name arbitration, the
// tick rate, and what its three staging slots do with a slow GPU.

#include "Render/RHI/DynamicRHI.h"
#include "Render/RHI/RHIGPUQueue.h"
#include "Render/RenderingThread.h"
#include "Render/Viewport.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "SpoutSenderComponent.h"
#include "SpoutTest.h"
#include "Viewport/GameViewportClient.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
    // Checks the component from the outside: Look reads with an SDK receiver of its own, as
    // another program would, so the tests see what was really published and not only what the
    // component reports about itself.
    class SpoutSenderTest : public FSpoutTest
    {
    protected:
        // The queue runs again before the base teardown, since a failed ASSERT can end a test
        // while it is paused.
        void TearDown() override
        {
            FRHIGPUQueue::Resume();
            FSpoutTest::TearDown();
        }

        // What a receiver sees of a sender: its picture's first byte and the pictures published.
        struct FSeen
        {
            bool bPresent = false;
            uint8_t FirstByte = 0;
            uint32_t Width = 0;
            std::vector<unsigned char> Pixels;
        };
        // Each call makes a new SDK instance and asks for one picture, so nothing carries over
        // from an earlier look.
        FSeen Look(const char* Name)
        {
            FSeen Seen;
            TSpoutSDKPtr<spoutDX> Sdk(FSTRVSpoutModule::CreateSpoutDX());
            Sdk->SetReceiverName(Name);
            unsigned int Width = 0;
            unsigned int Height = 0;
            DXGI_FORMAT Format = DXGI_FORMAT_UNKNOWN;
            Seen.bPresent = Sdk->ReceiveImage(Seen.Pixels, Width, Height, Format);
            // 0 also stands for no pixels at all, so bPresent is what tells a missing sender from
            // a dark picture.
            Seen.FirstByte = Seen.Pixels.empty() ? 0 : Seen.Pixels[0];
            Seen.Width = Width;
            return Seen;
        }
        // Fills a target with one colour (its blue byte is Blue).
        void Fill(UTextureRenderTarget2D* Target, uint8_t Blue)
        {
            Target->ClearColor = FLinearColor(0.0f, 0.0f, static_cast<float>(Blue) / 255.0f, 1.0f);
            // Without the sRGB curve the byte survives the round trip: 20 is stored as 20/255 and
            // comes out as 20 again.
            Target->bForceLinearGamma = true;
            // The new colour reaches the pixels through this call, so it has to come after the two
            // settings above.
            Target->UpdateResourceImmediate(true);
        }
    };
}

TEST_F(SpoutSenderTest, TheTickRateFollowsBroadcastFPS)
{
    // Zero and negative rates give an interval of 0, and 500 is capped at 240. The start further
    // down asks for 500 as well, to show that the cap reaches the component's real tick.
    const std::pair<int32_t, float> Cases[] = {{-5, 0.0f}, {0, 0.0f}, {60, 1.0f / 60.0f}, {500, 1.0f / 240.0f}};
    for (const auto& [Rate, Interval] : Cases) EXPECT_FLOAT_EQ(USpoutSenderComponent::TickIntervalFor(Rate), Interval) << Rate;
    auto* Sender = AddComponent<USpoutSenderComponent>(GetWorld());
    Sender->RegisterComponent();
    Sender->StartBroadcastFromRenderTarget(MakeTarget(8, 4), "Rate", 500, false);
    ASSERT_TRUE(Sender->IsBroadcasting());
    EXPECT_FLOAT_EQ(Sender->GetComponentTickInterval(), 1.0f / 240.0f);
    EXPECT_TRUE(Sender->IsComponentTickEnabled());
}

TEST_F(SpoutSenderTest, RefusalsLeaveItStoppedSilently)
{
    auto* Sender = AddComponent<USpoutSenderComponent>(GetWorld());
    Sender->RegisterComponent();
    UTextureRenderTarget2D* Target = MakeTarget(8, 4);
    struct FCase
    {
        const char* What;
        UTextureRenderTarget2D* Target;
        std::string Name;
    };
    // 256 bytes is one more than allowed. The last name is built with an explicit length of 3,
    // because a plain C string would end at the NUL and become the valid name "a".
    const FCase Cases[] = {
        {"no render target", nullptr, "A"},
        {"no name", Target, ""},
        {"a name over 255 bytes", Target, std::string(256, 'n')},
        {"a name with a NUL", Target, std::string("a\0b", 3)},
    };
    for (const FCase& C : Cases)
    {
        Sender->StartBroadcastFromRenderTarget(C.Target, C.Name, 30, false);
        EXPECT_FALSE(Sender->IsBroadcasting()) << C.What;
    }
    // The renderer's name is changed for this one start and put back at once, so the later cases
    // are not refused for the same reason.
    GDynamicRHI->SetName("D3D11");
    Sender->StartBroadcastFromRenderTarget(Target, "A", 30, false);
    EXPECT_FALSE(Sender->IsBroadcasting()) << "another renderer";
    GDynamicRHI->SetName("D3D12");

    FSTRVSpoutModule* Module = FSTRVSpoutModule::Get();
    // A new component, registered only after the library is swapped, cannot still hold an SDK
    // instance made from the full library.
    auto* Fresh = AddComponent<USpoutSenderComponent>(GetWorld());
    ASSERT_TRUE(Module->LoadSDK({STRAVIK_SPOUT_WITHOUT_FACTORY_DIR}));
    Fresh->RegisterComponent();
    Fresh->StartBroadcastFromRenderTarget(Target, "A", 30, false);
    EXPECT_FALSE(Fresh->IsBroadcasting()) << "a library without the factory gives no instance";
    Fresh->DestroyComponent();
    // The full library has to be back before the sender below and Look create their instances.
    ASSERT_TRUE(Module->LoadSDK({STRAVIK_SPOUT_LIBRARY_DIR}));

    FSpoutPictureSender Other("Taken");
    ASSERT_TRUE(Other.Send(4, 2, 87, 1));
    // The name differs from the running one only in letter case. The other sender filled its
    // picture with 1, so reading 1 afterwards shows that its picture was not replaced.
    Sender->StartBroadcastFromRenderTarget(Target, "taken", 30, false);
    Tick(0.1);
    EXPECT_EQ(Look("Taken").FirstByte, 1) << "another program's sender keeps its name";
}

TEST_F(SpoutSenderTest, ANonASCIINameIsPublishedWithQuestionMarks)
{
    auto* Sender = AddComponent<USpoutSenderComponent>(GetWorld());
    Sender->RegisterComponent();
    Sender->StartBroadcastFromRenderTarget(MakeTarget(8, 4), "Sala Ñ", 0, false);
    ASSERT_TRUE(Sender->IsBroadcasting());
    // The component keeps the name as it was given. Only the published name changes, with the two
    // UTF-8 bytes of Ñ becoming a single question mark.
    EXPECT_EQ(Sender->CurrentSenderName, "Sala Ñ");
    // More than one tick is needed, because a copy made in one send is published by a later one.
    for (int I = 0; I < 3; ++I) Tick(0.02);
    EXPECT_TRUE(Look("Sala ?").bPresent);
    EXPECT_EQ(Look("Sala ?").Width, 8u);
}

TEST_F(SpoutSenderTest, HeldCopiesDropTheFourthFrameAndOnlyTheNewestIsPublished)
{
    auto* Sender = AddComponent<USpoutSenderComponent>(GetWorld());
    Sender->RegisterComponent();
    UTextureRenderTarget2D* Target = MakeTarget(8, 4);
    FRHIGPUQueue::Pause();
    Fill(Target, 10);
    // The start makes the first copy itself: 10 goes to slot 0 as sequence 1, then 20 and 30 take
    // slots 1 and 2, and 40 finds no slot free.
    Sender->StartBroadcastFromRenderTarget(Target, "Held", 0, false);
    ASSERT_TRUE(Sender->IsBroadcasting());
    for (uint8_t Blue : {20, 30, 40})
    {
        Fill(Target, Blue);
        Sender->SendFrame();
    }
    std::vector<USpoutSenderComponent::FStagingSlotState> Slots = Sender->GetStagingSlots();
    ASSERT_EQ(Slots.size(), 3u);
    EXPECT_EQ(Slots[0].Sequence, 1u);
    EXPECT_EQ(Slots[1].Sequence, 2u);
    EXPECT_EQ(Slots[2].Sequence, 3u) << "three copies in flight; the fourth frame was dropped";
    for (const auto& Slot : Slots)
    {
        EXPECT_TRUE(Slot.bPending);
        EXPECT_EQ(Slot.Access, ERHIAccess::CopySrc) << "staging textures rest in copy-source";
    }
    EXPECT_FALSE(Look("Held").bPresent) << "nothing published while held";

    FRHIGPUQueue::Resume();
    Fill(Target, 50);
    // This send first collects the finished copies, publishing 30 and passing over 10 and 20, and
    // then copies 50 into slot 0. 40 was never copied, so it cannot appear.
    Sender->SendFrame();
    const FSeen Seen = Look("Held");
    ASSERT_TRUE(Seen.bPresent);
    EXPECT_EQ(Seen.FirstByte, 30) << "the newest finished copy (the third frame), never the older two";
    Slots = Sender->GetStagingSlots();
    // Sequence 4 and not 5: the dropped frame used up no number.
    EXPECT_EQ(Slots[0].Sequence, 4u) << "the freed slot took the next copy";
    EXPECT_FALSE(Slots[1].bPending);
}

TEST_F(SpoutSenderTest, ASizeChangeRebuildsOnlyTheSlotBeingFilled)
{
    auto* Sender = AddComponent<USpoutSenderComponent>(GetWorld());
    Sender->RegisterComponent();
    UTextureRenderTarget2D* Target = MakeTarget(8, 4);
    Sender->StartBroadcastFromRenderTarget(Target, "Sizes", 0, false);
    // The start filled slot 0 and this send fills slot 1, both at 8 by 4, so the first copy after
    // the resize goes to slot 2.
    Sender->SendFrame();
    Target->ResizeTarget(16, 8);
    Target->UpdateResourceImmediate(true);
    Sender->SendFrame();
    const std::vector<USpoutSenderComponent::FStagingSlotState> Slots = Sender->GetStagingSlots();
    EXPECT_EQ(Slots[0].Size, FIntPoint(8, 4));
    EXPECT_EQ(Slots[1].Size, FIntPoint(8, 4));
    EXPECT_EQ(Slots[2].Size, FIntPoint(16, 8));
    EXPECT_LT(Slots[0].Sequence, Slots[2].Sequence);
    // Publishing lags behind copying, so more sends are needed before the 16 by 8 copy can be
    // seen.
    Sender->SendFrame();
    Sender->SendFrame();
    EXPECT_EQ(Look("Sizes").Width, 16u) << "the new size is published";
}

TEST_F(SpoutSenderTest, StopForgetsSoStartPublishesNothing)
{
    auto* Sender = AddComponent<USpoutSenderComponent>(GetWorld());
    Sender->RegisterComponent();
    Sender->StartBroadcastFromRenderTarget(MakeTarget(8, 4), "Once", 0, false);
    // The start made the copy and this send publishes it, which proves the sender was visible
    // before the stop.
    Sender->SendFrame();
    EXPECT_TRUE(Look("Once").bPresent);
    Sender->StopBroadcast();
    EXPECT_FALSE(Look("Once").bPresent) << "the sender was released";
    EXPECT_EQ(Sender->CurrentSenderName, "");
    EXPECT_EQ(Sender->BroadcastFPS, 0);
    EXPECT_EQ(Sender->CurrentRenderTarget, nullptr);
    // StartBroadcast works from the properties, and the stop has just cleared the name and the
    // target, so there is nothing to start with.
    Sender->StartBroadcast();
    Tick(0.1);
    EXPECT_FALSE(Sender->IsBroadcasting());
    EXPECT_FALSE(Look("Once").bPresent);
}

TEST_F(SpoutSenderTest, TheWishSurvivesReRegistration)
{
    auto* Sender = AddComponent<USpoutSenderComponent>(WorldOfType(EWorldType::Editor));
    // Set before registering, so that the policy already allows an editor world when the component
    // is registered.
    Sender->StartupPolicy = ESpoutWorldBootstrapPolicy::EditorAndGame;
    Sender->RegisterComponent();
    Sender->CurrentRenderTarget = MakeTarget(8, 4);
    Sender->CurrentSenderName = "Wish";
    Sender->StartBroadcast();
    ASSERT_TRUE(Sender->IsBroadcasting());
    // Unlike StopBroadcast, this keeps the name, the target and the wish to broadcast, which is
    // what the next registration starts from.
    Sender->UnregisterComponent();
    EXPECT_FALSE(Sender->IsBroadcasting());
    EXPECT_FALSE(Look("Wish").bPresent);
    Sender->RegisterComponent();
    EXPECT_TRUE(Sender->IsBroadcasting()) << "started again by its registration";
    Sender->SendFrame();
    EXPECT_TRUE(Look("Wish").bPresent) << "a copy is published by the send after it";
}

TEST_F(SpoutSenderTest, NamesAreArbitratedInEditorAndPreviewWorlds)
{
    using P = ESpoutWorldBootstrapPolicy;
    struct FCase
    {
        const char* What;
        EWorldType::Type FirstWorld;
        P FirstPolicy;
        const char* FirstName;
        EWorldType::Type SecondWorld;
        P SecondPolicy;
        const char* SecondName;
        // Both outcomes are read after the second component has tried to start, since a takeover
        // stops a first one that was already broadcasting.
        bool bFirstStays;
        bool bSecondStarts;
    };
    // Names are compared as published and without regard to letter case. Ñ and Ü both turn into a
    // question mark, so the two "Sala" names become the same "Sala ?".
    const FCase Cases[] = {
        {"letter case in one editor world", EWorldType::Editor, P::EditorAndGame, "Show", EWorldType::Editor, P::EditorAndGame, "SHOW", true, false},
        {"the editor takes the name from a preview", EWorldType::EditorPreview, P::EditorGameAndSinglePreview, "Show", EWorldType::Editor,
         P::EditorGameAndSinglePreview, "Show", false, true},
        {"a preview never takes it from the editor", EWorldType::Editor, P::EditorGameAndSinglePreview, "Show", EWorldType::EditorPreview,
         P::EditorGameAndSinglePreview, "Show", true, false},
        {"published bytes collide", EWorldType::Editor, P::EditorAndGame, "Sala Ñ", EWorldType::Editor, P::EditorAndGame, "Sala Ü", true, false},
        {"other names", EWorldType::Editor, P::EditorAndGame, "A", EWorldType::Editor, P::EditorAndGame, "B", true, true},
    };
    for (const FCase& C : Cases)
    {
        auto* First = AddComponent<USpoutSenderComponent>(WorldOfType(C.FirstWorld));
        First->StartupPolicy = C.FirstPolicy;
        First->RegisterComponent();
        First->CurrentRenderTarget = MakeTarget(8, 4);
        First->CurrentSenderName = C.FirstName;
        First->StartBroadcast();
        ASSERT_TRUE(First->IsBroadcasting()) << C.What;
        auto* Second = AddComponent<USpoutSenderComponent>(WorldOfType(C.SecondWorld));
        Second->StartupPolicy = C.SecondPolicy;
        Second->RegisterComponent();
        Second->CurrentRenderTarget = MakeTarget(8, 4);
        Second->CurrentSenderName = C.SecondName;
        Second->StartBroadcast();
        EXPECT_EQ(First->IsBroadcasting(), C.bFirstStays) << C.What;
        EXPECT_EQ(Second->IsBroadcasting(), C.bSecondStarts) << C.What;
        // Several rows use "Show", so both components have to give their names up before the next
        // round.
        First->UnregisterComponent();
        Second->UnregisterComponent();
    }
}

TEST_F(SpoutSenderTest, AnOpaqueSenderForcesAlphaToOne)
{
    for (const bool bOpaque : {false, true})
    {
        const char* Name = bOpaque ? "Opaque" : "AsItIs";
        auto* Sender = AddComponent<USpoutSenderComponent>(GetWorld());
        Sender->RegisterComponent();
        Sender->bOpaqueAlpha = bOpaque;
        // An alpha of 0.5 is 127.5 out of 255 and is stored as 128, clearly apart from the 255
        // that the opaque sender must write.
        UTextureRenderTarget2D* Target = MakeTarget(8, 4, FLinearColor(0.0f, 0.0f, 1.0f, 0.5f));
        Sender->StartBroadcastFromRenderTarget(Target, Name, 0, false);
        Sender->SendFrame();
        const FSeen Seen = Look(Name);
        // 8 by 4 pixels of 4 bytes make 128 bytes. In each pixel, blue is byte 0 and alpha is byte
        // 3.
        ASSERT_EQ(Seen.Pixels.size(), 8u * 4 * 4) << Name;
        EXPECT_EQ(Seen.Pixels[3], bOpaque ? 255 : 128) << Name;
        EXPECT_EQ(Seen.Pixels[0], 255) << Name << ": blue kept";
        // Forcing alpha must still leave the staging texture in the same resting state as a plain
        // copy.
        EXPECT_EQ(Sender->GetStagingSlots()[0].Access, ERHIAccess::CopySrc) << Name;
    }
}

TEST_F(SpoutSenderTest, SendsInFlightOutliveTheComponentAndTheTarget)
{
    // With a rendering thread running, the five sends can still be waiting in its queue when the
    // component and the target go.
    ASSERT_TRUE(StartRenderingThread());
    auto* Sender = AddComponent<USpoutSenderComponent>(GetWorld());
    Sender->RegisterComponent();
    UTextureRenderTarget2D* Target = MakeTarget(64, 32);
    Sender->StartBroadcastFromRenderTarget(Target, "Going", 0, false);
    for (int I = 0; I < 5; ++I) Sender->SendFrame();
    // No wait: the commands are still queued when both go.
    Target->MarkAsGarbage();
    Sender->GetOwner()->Destroy();
    CollectGarbage();
    // Runs whatever is still queued, now that the objects have been collected, so a command that
    // relied on them would fail here. It has to come before the thread stops.
    FlushRenderingCommands();
    StopRenderingThread();
    EXPECT_FALSE(Look("Going").bPresent);
}

TEST_F(SpoutSenderTest, TheGameViewportIsSentWithItsInterface)
{
    SetViewSize({64, 32});
    // A white block at the top left: the interface, which only the frame with its UI has.
    const FSlateColorBrush White(FLinearColor::White);
    // The block covers 16 by 8 pixels of the 64 by 32 view, so the point (2, 2) checked at the end
    // lies inside it.
    GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[SNew(SBox).WidthOverride(16).HeightOverride(8)[SNew(SBorder).BorderImage(&White)]]);
    UITick();
    auto* Sender = AddComponent<USpoutSenderComponent>(GetWorld());
    Sender->RegisterComponent();
    Sender->StartBroadcastGameViewport("Viewport", 0, true);
    ASSERT_TRUE(Sender->IsBroadcasting());
    EXPECT_EQ(Sender->SourceType, ESpoutSenderSourceType::GameViewport);
    EXPECT_TRUE(Sender->bUseDoubleBuffer);
    for (int I = 0; I < 3; ++I)
    {
        // Each round draws a frame before sending it. Several rounds are needed because a copy is
        // published by a later send.
        UITick();
        Sender->SendFrame();
    }
    const FSeen Seen = Look("Viewport");
    ASSERT_TRUE(Seen.bPresent);
    EXPECT_EQ(Seen.Width, 64u);
    const FPicture Picture = ReadPicture(true);
    // The sizes must match before the memcmp, which reads that many bytes from both buffers. An
    // FColor is 4 bytes, in the order the sender publishes.
    ASSERT_EQ(Seen.Pixels.size(), Picture.Pixels.size() * 4);
    EXPECT_EQ(std::memcmp(Seen.Pixels.data(), Picture.Pixels.data(), Seen.Pixels.size()), 0) << "the frame with its interface, byte for byte";
    EXPECT_EQ(Picture.At(2, 2), FColor::White) << "the interface is in it";
    // The same point is not white without the interface, so the white above can only come from the
    // widget.
    EXPECT_NE(ReadPicture(false).At(2, 2), FColor::White);
}
