/*
 * Checks that the swap interval follows r.VSync while a follower exists and stops following once
 * it is destroyed. The fixture starts the RHI on a headless context wrapped in a recorder, which
 * adds each requested interval to a list owned by the fixture. The test changes the setting
 * through the user settings and the console, then reads that list.
 */
#include "VSyncFollower.h"

#include "Core/ConsoleManager.h"
#include "Core/OutputDevice.h"
#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "Harness/EngineTest.h"
#include "Render/RHI/RHI.h"

#include <gtest/gtest.h>

namespace
{
    // A headless context that records the swap intervals it is given.
    class FRecordingContext final : public IGLContext
    {
    public:
        FRecordingContext(std::unique_ptr<IGLContext> InInner, std::vector<int>& InIntervals) : Inner(std::move(InInner)), Intervals(InIntervals) {}
        // Inner is null if no headless context could be created; failing here lets that case be
        // reported instead of crashing.
        bool MakeCurrent() override { return Inner && Inner->MakeCurrent(); }
        void ReleaseCurrent() override { Inner->ReleaseCurrent(); }
        void SwapBuffers() override {}
        FIntPoint GetDrawableSize() const override { return FIntPoint(0, 0); }
        bool SetSwapInterval(int Interval) override
        {
            // The interval is only noted, not passed to Inner, and success is reported.
            Intervals.push_back(Interval);
            return true;
        }
        bool IsHeadless() const override { return true; }

    private:
        std::unique_ptr<IGLContext> Inner;
        // Refers to the fixture's list, which must outlive this context.
        std::vector<int>& Intervals;
    };

    class FVSyncFollowerTest : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            ASSERT_TRUE(FRHI::Init(std::make_unique<FRecordingContext>(CreateHeadlessGLContext(), Intervals))) << "no headless OpenGL 3.3 core";
        }
        void TearDown() override
        {
            // The RHI goes before the engine fixture, the reverse of SetUp.
            FRHI::Shutdown();
            FEngineTest::TearDown();
        }

        void Console(const char* Line)
        {
            FLogOutputDevice Output;
            ASSERT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(Line, Output, GetWorld())) << Line;
        }

        std::vector<int> Intervals;
    };
}

TEST_F(FVSyncFollowerTest, TheSwapIntervalFollowsRVSyncFromTheSettingsAndTheConsoleAtOnce)
{
    UGameUserSettings* Settings = GEngine->GetGameUserSettings();
    ASSERT_NE(Settings, nullptr);
    {
        const FVSyncFollower VSync;
        // Construction alone applies the current value, giving exactly one entry, 0.
        EXPECT_EQ(Intervals, std::vector<int>{0});
        // The settings panel's toggle.
        Settings->SetVSyncEnabled(true);
        Settings->ApplyNonResolutionSettings();
        EXPECT_EQ(Intervals.back(), 1);
        Settings->SetVSyncEnabled(false);
        Settings->ApplyNonResolutionSettings();
        EXPECT_EQ(Intervals.back(), 0);
        Console("r.VSync 2");
        // The interval is 1 for r.VSync 2 as well, not the raw value.
        EXPECT_EQ(Intervals.back(), 1);
    }
    // Counted after the follower's scope has closed, so any later entry would come from a leftover
    // callback.
    const size_t Applied = Intervals.size();
    Console("r.VSync 0");
    EXPECT_EQ(Intervals.size(), Applied) << "a follower that has gone changes nothing";
}
