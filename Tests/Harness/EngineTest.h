#pragma once
// FEngineTest: a GoogleTest fixture that runs each test inside a booted
// engine: headless, on a manual clock starting at StartTime, with a fresh
// temporary root (the project and saved-data folders, so configuration and
// saved files start empty and are removed afterwards), the stand-in content
// and its map loaded into the game world.
//
//   class FMyTest : public FEngineTest {};
//   TEST_F(FMyTest, TimerFires) { ...; AdvanceTime(1.0); EXPECT_...; }
//
// Time moves only when the test says: Tick(s) runs one frame of s seconds;
// AdvanceTime(s, step) runs frames of step seconds until s have passed (the
// last frame shorter), so the clock lands exactly on the target.

#include "Launch/EngineLoop.h"

#include <gtest/gtest.h>

#include <string>

class AActor;
class APawn;
class APlayerController;
class UGameInstance;
class UWorld;

class FEngineTest : public ::testing::Test
{
public:
    static constexpr double StartTime = 1000.0;
    static constexpr double DefaultFrameStep = 1.0 / 64.0;

protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of Seconds.
    void Tick(double Seconds);
    // Frames of FrameStep until Seconds have passed; returns the frames ticked.
    int AdvanceTime(double Seconds, double FrameStep = DefaultFrameStep);
    // Frames until the game world's time reaches WorldTime.
    int AdvanceTo(double WorldTime, double FrameStep = DefaultFrameStep);
    // Waits for the thread pool and runs the game thread's queued tasks.
    void FlushAsyncTasks();
    // Exits and boots again on the same root, keeping its files.
    void RestartEngine();

    UWorld* GetWorld() const;
    UGameInstance* GetGameInstance() const;
    APlayerController* GetPlayerController() const;
    APawn* GetPawn() const;
    // The content's data manager: the first actor whose class begins with "BP_DataManager".
    AActor* GetDataManager() const;
    // Hides the content's room (the data manager's walls, floor and ceiling),
    // for pictures of a test's own objects on black.
    void HideContentRoom() const;
    const std::string& GetRootDir() const { return Root; }
    FEngineLoop& GetLoop() { return Loop; }

private:
    void Boot();

    FEngineLoop Loop;
    std::string Root;
};
