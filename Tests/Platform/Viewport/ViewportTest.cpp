// The game viewport: layers by z-order, its size and scale, the window's close request, game input, the cursor, and the debug messages over the layers.

#include "Core/CoreDelegates.h"
#include "Engine/PlayerController.h"
#include "UITesting/UITest.h"

#include <gtest/gtest.h>

namespace
{
    // The tests put Slate widgets into the viewport client as layers, then drive the application
    // with simulated mouse and key input and check which widget, game delegate or cursor reacted.
    // The base fixture boots the application with a view of 1280 by 720. Clicks are matched by
    // position, so Layout has to run after layers are added or removed and before the next click.
    // The callbacks write into locals of the test through references.
    class FViewportTest : public FUITest
    {
    };

    // What start-up code bound to OnPostEngineInit found when the fixture booted.
    bool GInterfaceAtPostEngineInit = false;
    // Bound while the program's globals are initialised, before a fixture boots the engine;
    // binding inside a test would come too late for the broadcast.
    const FDelegateHandle GPostEngineInitWatch =
        FCoreDelegates::OnPostEngineInit.AddLambda([] { GInterfaceAtPostEngineInit = FSlateApplication::IsInitialized(); });
}

TEST_F(FViewportTest, TheInterfaceIsUpBeforeTheEngineFinishesStarting)
{
    // The flag starts as false, so this also fails if the broadcast never came.
    EXPECT_TRUE(GInterfaceAtPostEngineInit);
}

TEST_F(FViewportTest, LayersStackByZOrderAndLeave)
{
    UGameViewportClient* Viewport = GetViewport();
    ASSERT_EQ(GetWorld()->GetGameViewport(), Viewport);
    std::vector<std::string> Order;
    // Builds a button that writes its name into Order when clicked. Name is kept as a pointer,
    // which is fine for the string literals passed here.
    auto Layer = [&Order](const char* Name) {
        return SNew(SButton).Text(Name).OnClicked_Lambda([&Order, Name] {
            Order.push_back(Name);
            return FReply::Handled();
        });
    };
    const std::shared_ptr<SWidget> Windows = Layer("WINDOW");
    const std::shared_ptr<SWidget> Toast = Layer("TOAST");
    // The layer with the higher z-order goes in first. If the order of adding decided, TOAST would
    // lie on top and take the click.
    Viewport->AddViewportWidgetContent(Windows, 62);
    Viewport->AddViewportWidgetContent(Toast, 50);
    // Adding a widget that is already there does not make a second layer; the count stays at 2.
    Viewport->AddViewportWidgetContent(Toast, 50);
    EXPECT_EQ(Viewport->GetNumViewportWidgets(), 2);
    UI().Layout();
    UI().ClickAt({640, 360});
    // Only the top layer hears the click: its button handles it, so it does not go on to TOAST
    // below.
    EXPECT_EQ(Order, std::vector<std::string>{"WINDOW"});
    Viewport->RemoveViewportWidgetContent(Windows);
    EXPECT_FALSE(Viewport->HasViewportWidgetContent(Windows));
    UI().Layout();
    UI().ClickAt({640, 360});
    EXPECT_EQ(Order.back(), "TOAST");
    Viewport->RemoveAllViewportWidgets();
    EXPECT_EQ(Viewport->GetNumViewportWidgets(), 0);
}

TEST_F(FViewportTest, SizeScaleAndViewportPositions)
{
    UGameViewportClient* Viewport = GetViewport();
    FVector2D Size;
    Viewport->GetViewportSize(Size);
    EXPECT_EQ(Size, FVector2D(1280, 720));
    // From here one layout unit is two pixels, which is what tells the two results of
    // LocalToViewport apart.
    UI().SetDPIScale(2.0f);
    EXPECT_FLOAT_EQ(UWidgetLayoutLibrary::GetViewportScale(GetWorld()), 2.0f);
    std::shared_ptr<SBox> Anchor;
    // The padding puts the top left corner of Anchor at (30, 10) in layout units.
    Viewport->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top).Padding(FMargin(30, 10, 0, 0))
                                       [SAssignNew(Anchor, SBox).WidthOverride(250).HeightOverride(100)]);
    UI().Layout();
    FVector2D Pixel, Local;
    // (250, 0) is the top right corner of Anchor. In layout units that is 30 + 250 = 280 and 10;
    // doubled by the scale it is the pixel (560, 20).
    USlateBlueprintLibrary::LocalToViewport(GetWorld(), Anchor->GetCachedGeometry(), FVector2D(250, 0), Pixel, Local);
    EXPECT_EQ(Pixel, FVector2D(560, 20));
    EXPECT_EQ(Local, FVector2D(280, 10));
    // The players look through a view of the window's size.
    GetViewport()->GetWindow()->Resize(FVector2D(800, 600));
    // The player's view is counted in pixels: with the scale still at 2 it is 800 by 600, not 400
    // by 300.
    EXPECT_EQ(GetGameInstance()->GetFirstGamePlayer()->GetViewportSize(), FIntPoint(800, 600));
}

TEST_F(FViewportTest, ClosingTheWindowAsksFirst)
{
    // The test holds the window itself, so it can still be used after the application has let it
    // go.
    const std::shared_ptr<SWindow> Window = GetViewport()->GetWindow();
    bool bAllow = false;
    int Asked = 0;
    // bAllow is captured by reference: changing it later changes the answer without binding again.
    GetViewport()->OnWindowCloseRequested() = UGameViewportClient::FOnWindowCloseRequested::CreateLambda([&] {
        ++Asked;
        return bAllow;
    });
    Window->RequestDestroyWindow();
    EXPECT_EQ(Asked, 1);
    // A refused request leaves the window open and in the application's list.
    EXPECT_EQ(UI().App().GetInteractiveTopLevelWindows().size(), 1u);
    bAllow = true;
    bool bClosed = false;
    Window->SetOnWindowClosed(SWindow::FOnWindowEvent::CreateLambda([&bClosed](const std::shared_ptr<SWindow>&) { bClosed = true; }));
    Window->RequestDestroyWindow();
    EXPECT_TRUE(bClosed);
    EXPECT_TRUE(UI().App().GetInteractiveTopLevelWindows().empty());
}

TEST_F(FViewportTest, KeysNoWidgetTakesReachTheGame)
{
    std::vector<std::pair<FKey, EInputEvent>> Keys;
    GetViewport()->OnInputKey().AddLambda([&Keys](const FKey& Key, EInputEvent Event, const FModifierKeysState&) { Keys.emplace_back(Key, Event); });
    std::shared_ptr<SEditableTextBox> Box;
    // The text box sits in the top left corner, so that the click at (900, 500) further down hits
    // the bare view.
    GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[SAssignNew(Box, SEditableTextBox).MinDesiredWidth(100)]);
    UI().Layout();
    // Keys go to the focused widget first; without this the game would depend on whatever had the
    // focus before.
    UWidgetBlueprintLibrary::SetFocusToGameViewport();
    UI().PressKey(EKeys::L);
    ASSERT_EQ(Keys.size(), 2u);
    EXPECT_EQ(Keys[0], std::make_pair(EKeys::L, EInputEvent::Pressed));
    EXPECT_EQ(Keys[1], std::make_pair(EKeys::L, EInputEvent::Released));
    // Typing in a text box keeps the letters from the game; a click on the view gives it the keys back.
    UI().Click(Box);
    UI().TypeText("l");
    // Still the two events of the first key: neither the click on the box nor the typed letter got
    // through to the game.
    EXPECT_EQ(Keys.size(), 2u);
    UI().ClickAt({900, 500});
    EXPECT_EQ(UI().App().GetKeyboardFocusedWidget(), GetViewport()->GetGameViewportWidget());
    // The click on the view is the game's too.
    ASSERT_EQ(Keys.size(), 4u);
    EXPECT_EQ(Keys[2], std::make_pair(EKeys::LeftMouseButton, EInputEvent::Pressed));
    EXPECT_EQ(Keys[3], std::make_pair(EKeys::LeftMouseButton, EInputEvent::Released));
    UI().PressKey(EKeys::L);
    // Two for the first L, two for the mouse button, two for this L.
    EXPECT_EQ(Keys.size(), 6u);
}

TEST_F(FViewportTest, ThePlayersShowMouseCursorShowsOrHidesTheCursorOverTheView)
{
    APlayerController* Player = GetPlayerController();
    ASSERT_NE(Player, nullptr);
    std::shared_ptr<SBorder> Link;
    // The link covers 100 by 40 units at the top left, so (50, 20) is its middle and (640, 360) is
    // bare view.
    GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)
                                            [SAssignNew(Link, SBorder).Cursor(EMouseCursor::Hand)[SNew(SBox).WidthOverride(100).HeightOverride(40)]]);
    UI().Layout();
    struct FCase
    {
        bool bShowMouseCursor;
        FVector2D Position;
        EMouseCursor::Type Expected;
    };
    const FCase Cases[] = {
        {false, {640, 360}, EMouseCursor::None},
        {true, {640, 360}, EMouseCursor::Default},
        // A layer's own cursor shows over it even while the player hides the cursor.
        {false, {50, 20}, EMouseCursor::Hand},
        {true, {50, 20}, EMouseCursor::Hand},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.bShowMouseCursor << " at " << Case.Position.X << ", " << Case.Position.Y);
        // Set before the mouse moves, because the move makes the application ask for the cursor
        // again.
        Player->bShowMouseCursor = Case.bShowMouseCursor;
        UI().MoveMouse(Case.Position);
        EXPECT_EQ(UI().App().GetCurrentCursor(), Case.Expected);
        // The application's answer must also have been handed on to the platform's cursor.
        EXPECT_EQ(UI().App().GetPlatformCursor()->GetType(), Case.Expected);
    }
    // A change alone, with the mouse at rest, reaches the cursor in the next frame.
    UI().MoveMouse({640, 360});
    // The last case left the cursor shown and the move put it over the bare view, so None can only
    // come from the tick.
    Player->bShowMouseCursor = false;
    UITick();
    EXPECT_EQ(UI().App().GetCurrentCursor(), EMouseCursor::None);
}

TEST_F(FViewportTest, DebugMessagesLieOverTheLayersAndLetTheirClicksThrough)
{
    int Clicks = 0;
    // A layer over the whole view, under the messages at its top left.
    GetViewport()->AddViewportWidgetContent(SNew(SButton).OnClicked_Lambda([&Clicks] {
        ++Clicks;
        return FReply::Handled();
    }));
    // With -1 as the key no message replaces another, so five lines stack up. They last ten
    // seconds and are still there for the click.
    for (int I = 0; I < 5; ++I) GEngine->AddOnScreenDebugMessage(-1, 10.0f, FColor::Red, "A long message over the top left of the view");
    UI().Layout();
    // A point in the top left corner, where the messages lie; the button below must still get the
    // click, and get it once.
    UI().ClickAt({30, 20});
    EXPECT_EQ(Clicks, 1);
}
