// The game viewport: layers by z-order, its size and scale, the window's close request and game input.

#include "UITesting/UITest.h"

#include <gtest/gtest.h>

namespace
{
    class FViewportTest : public FUITest
    {
    };
}

TEST_F(FViewportTest, LayersStackByZOrderAndLeave)
{
    UGameViewportClient* Viewport = GetViewport();
    ASSERT_EQ(GetWorld()->GetGameViewport(), Viewport);
    std::vector<std::string> Order;
    auto Layer = [&Order](const char* Name) {
        return SNew(SButton).Text(Name).OnClicked_Lambda([&Order, Name] {
            Order.push_back(Name);
            return FReply::Handled();
        });
    };
    const std::shared_ptr<SWidget> Windows = Layer("WINDOW");
    const std::shared_ptr<SWidget> Toast = Layer("TOAST");
    Viewport->AddViewportWidgetContent(Windows, 62);
    Viewport->AddViewportWidgetContent(Toast, 50);
    Viewport->AddViewportWidgetContent(Toast, 50);
    EXPECT_EQ(Viewport->GetNumViewportWidgets(), 2);
    UI().Layout();
    UI().ClickAt({640, 360});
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
    UI().SetDPIScale(2.0f);
    EXPECT_FLOAT_EQ(UWidgetLayoutLibrary::GetViewportScale(GetWorld()), 2.0f);
    std::shared_ptr<SBox> Anchor;
    Viewport->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top).Padding(FMargin(30, 10, 0, 0))
                                       [SAssignNew(Anchor, SBox).WidthOverride(250).HeightOverride(100)]);
    UI().Layout();
    FVector2D Pixel, Local;
    USlateBlueprintLibrary::LocalToViewport(GetWorld(), Anchor->GetCachedGeometry(), FVector2D(250, 0), Pixel, Local);
    EXPECT_EQ(Pixel, FVector2D(560, 20));
    EXPECT_EQ(Local, FVector2D(280, 10));
    // The players look through a view of the window's size.
    GetViewport()->GetWindow()->Resize(FVector2D(800, 600));
    EXPECT_EQ(GetGameInstance()->GetFirstGamePlayer()->GetViewportSize(), FIntPoint(800, 600));
}

TEST_F(FViewportTest, ClosingTheWindowAsksFirst)
{
    const std::shared_ptr<SWindow> Window = GetViewport()->GetWindow();
    bool bAllow = false;
    int Asked = 0;
    GetViewport()->OnWindowCloseRequested() = UGameViewportClient::FOnWindowCloseRequested::CreateLambda([&] {
        ++Asked;
        return bAllow;
    });
    Window->RequestDestroyWindow();
    EXPECT_EQ(Asked, 1);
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
    GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[SAssignNew(Box, SEditableTextBox).MinDesiredWidth(100)]);
    UI().Layout();
    UWidgetBlueprintLibrary::SetFocusToGameViewport();
    UI().PressKey(EKeys::L);
    ASSERT_EQ(Keys.size(), 2u);
    EXPECT_EQ(Keys[0], std::make_pair(EKeys::L, EInputEvent::Pressed));
    EXPECT_EQ(Keys[1], std::make_pair(EKeys::L, EInputEvent::Released));
    // Typing in a text box keeps the letters from the game; a click on the view gives it the keys back.
    UI().Click(Box);
    UI().TypeText("l");
    EXPECT_EQ(Keys.size(), 2u);
    UI().ClickAt({900, 500});
    EXPECT_EQ(UI().App().GetKeyboardFocusedWidget(), GetViewport()->GetGameViewportWidget());
    UI().PressKey(EKeys::L);
    EXPECT_EQ(Keys.size(), 4u);
}
