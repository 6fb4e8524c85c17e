#pragma once
// FUITest: a booted engine (FEngineTest) with the interface up: the Slate
// application (made before the engine starts, so OnPostEngineInit finds it,
// and shut down after the engine's exit), a 1280 x 720 window and the game
// world's viewport client.
//
//   class FMyPanelTest : public FUITest {};
//   TEST_F(FMyPanelTest, Opens) { Menu->AddToViewport(); UI().Layout(); UI().Click(UI().FindByText("SAVE")); }
//
// UI() is the Slate test harness on that window; its frames run the engine
// and then the interface (a core ticker set by a click runs in the next UI
// frame). FindWidget finds a widget of a user widget by name.

#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "SlateTesting/SlateTestHarness.h"
#include "UMG/UMG.h"

#include <memory>

class FUITest : public FEngineTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    FSlateTestHarness& UI() { return *Harness; }
    UGameViewportClient* GetViewport() const { return Viewport; }
    // One frame: the engine for Seconds, then the interface (a fixture that draws adds its picture).
    virtual void UITick(double Seconds = DefaultFrameStep);
    static UWidget* FindWidget(const UUserWidget* Owner, FName Name) { return Owner ? Owner->GetWidgetFromName(Name) : nullptr; }

private:
    std::unique_ptr<FSlateTestHarness> Harness;
    UGameViewportClient* Viewport = nullptr;
};
