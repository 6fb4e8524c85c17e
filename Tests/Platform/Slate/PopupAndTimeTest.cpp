// Pop-up menus, tool tips and active timers, driven by the manual engine clock.

#include "SlateTesting/SlateTestHarness.h"

#include <gtest/gtest.h>

// Opens a menu and closes it by choosing an option, then opens two at once and closes both by
// pressing outside. The choice, the dismissal event and the menu stack are checked after each.
TEST(SlatePopupTest, MenusOpenOverTheWindowAndDismiss)
{
    FSlateTestHarness UI({600, 400});
    int Chosen = -1;
    std::shared_ptr<SButton> Opener;
    UI.SetContent(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[SAssignNew(Opener, SButton).Text("MENU")]
                  + SVerticalBox::Slot().FillHeight(1.0f)[SNew(SSpacer)]);
    UI.Layout();
    // Builds new menu content on each call, because the test pushes a menu three times.
    auto MakeMenu = [&Chosen] {
        std::shared_ptr<SVerticalBox> Options = SNew(SVerticalBox);
        for (int I = 0; I < 3; ++I)
        {
            // The index is captured by value, since each button needs its own number after the
            // loop has ended. The chosen value is captured by reference, so that the test can read
            // it.
            Options->AddSlot().AutoHeight()[SNew(SButton).Text(Printf("OPTION %d", I)).OnClicked_Lambda([&Chosen, I] {
                Chosen = I;
                FSlateApplication::Get().DismissAllMenus();
                return FReply::Handled();
            })];
        }
        return SNew(SBox).MinDesiredWidth(230)[Options];
    };
    // Two units below the opener's bottom edge. Position and size can be added directly because
    // the window's scale is 1.
    const FVector2D Below = UI.PositionOf(Opener) + FVector2D(0, UI.SizeOf(Opener).Y + 2);
    const std::shared_ptr<IMenu> Menu = UI.App().PushMenu(Opener, MakeMenu(), Below);
    ASSERT_NE(Menu, nullptr);
    bool bDismissed = false;
    Menu->GetOnMenuDismissed().AddLambda([&bDismissed](const std::shared_ptr<IMenu>&) { bDismissed = true; });
    // Gives the new menu a tick before its widgets are looked up and measured.
    UI.Tick();
    const std::shared_ptr<SWidget> Option = UI.FindByText("OPTION 1");
    ASSERT_NE(Option, nullptr);
    EXPECT_TRUE(UI.IsShown(Option));
    EXPECT_DOUBLE_EQ(UI.PositionOf(Menu->GetContent()).Y, Below.Y);
    // The options' labels are short, so the width comes from the minimum of 230.
    EXPECT_DOUBLE_EQ(UI.SizeOf(Menu->GetContent()).X, 230.0);

    UI.Click(Option);
    EXPECT_EQ(Chosen, 1);
    EXPECT_TRUE(bDismissed);
    EXPECT_FALSE(UI.App().AnyMenusVisible());
    // A dismissed menu leaves the widget tree, so its options can no longer be found by text.
    EXPECT_EQ(UI.FindByText("OPTION 1"), nullptr);

    // A press outside every menu dismisses them, and still reaches what it pressed.
    int OpenerClicks = 0;
    Opener->SetOnClicked(FOnClicked::CreateLambda([&OpenerClicks] {
        ++OpenerClicks;
        return FReply::Handled();
    }));
    UI.App().PushMenu(Opener, MakeMenu(), FVector2D(300, 200));
    UI.App().PushMenu(Opener, MakeMenu(), FVector2D(320, 220));
    UI.Tick();
    // The second menu joins the first and does not replace it, although both were opened from the
    // same button.
    EXPECT_EQ(UI.App().GetMenuStack().size(), 2u);
    UI.Click(Opener);
    EXPECT_FALSE(UI.App().AnyMenusVisible());
    EXPECT_EQ(OpenerClicks, 1);
    // Still the earlier choice: closing by a press outside picks no option.
    EXPECT_EQ(Chosen, 1);
}

// The combo box is driven by clicks on its texts, and the anchor is opened from code. Both use the
// same menu stack in the end.
TEST(SlatePopupTest, MenuAnchorAndComboBox)
{
    FSlateTestHarness UI({600, 400});
    // The options are shared pointers, and the combo box is given the list's address, so the list
    // has to stay alive as long as the combo box uses it.
    std::vector<std::shared_ptr<std::string>> Options = {std::make_shared<std::string>("LOW"), std::make_shared<std::string>("HIGH")};
    std::shared_ptr<std::string> Picked;
    std::shared_ptr<SComboBox<std::shared_ptr<std::string>>> Combo;
    std::shared_ptr<SMenuAnchor> Anchor;
    UI.SetContent(SNew(SVerticalBox)
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)
                  [
                      SAssignNew(Combo, SComboBox<std::shared_ptr<std::string>>)
                          .OptionsSource(&Options)
                          .OnGenerateWidget_Lambda([](std::shared_ptr<std::string> Item) { return SNew(STextBlock).Text(*Item); })
                          .OnSelectionChanged_Lambda([&Picked](std::shared_ptr<std::string> Item, ESelectInfo::Type) { Picked = Item; })
                      [
                          SNew(STextBlock).Text_Lambda([&Combo] { return Combo && Combo->GetSelectedItem() ? *Combo->GetSelectedItem() : std::string("NONE"); })
                      ]
                  ]
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left).Padding(0, 100, 0, 0)
                  [
                      SAssignNew(Anchor, SMenuAnchor).Placement(MenuPlacement_AboveAnchor).MenuContent()[SNew(SSpacer).Size(FVector2D(50, 30))]
                      [
                          SNew(SSpacer).Size(FVector2D(40, 20))
                      ]
                  ]
                  + SVerticalBox::Slot().FillHeight(1.0f)[SNew(SSpacer)]);
    UI.Layout();
    UI.Click(UI.FindByText("NONE"));
    EXPECT_TRUE(Combo->IsOpen());
    // The combo box's own label still reads NONE here, so this text can only be found in the open
    // list.
    UI.Click(UI.FindByText("HIGH"));
    EXPECT_FALSE(Combo->IsOpen());
    // Compares pointers: the selection hands back the very item from the list, not an equal
    // string.
    EXPECT_EQ(Picked, Options[1]);
    // The list is closed, so the text now found is the combo box's label, which reads the selected
    // item through its lambda.
    EXPECT_NE(UI.FindByText("HIGH"), nullptr);

    Anchor->SetIsOpen(true);
    UI.Tick();
    ASSERT_TRUE(Anchor->IsOpen());
    const std::shared_ptr<IMenu> Menu = UI.App().GetMenuStack().back();
    // Placed above, the menu ends where the anchor begins, so it starts its own height of 30
    // higher. The padding of 100 above the anchor leaves room for it.
    EXPECT_DOUBLE_EQ(UI.PositionOf(Menu->GetContent()).Y, UI.PositionOf(Anchor).Y - 30.0);
    UI.App().DismissAllMenus();
    // The menu was closed through the application, not through the anchor, and the anchor still
    // has to report it.
    EXPECT_FALSE(Anchor->IsOpen());
}

// Rests the pointer on a button until the tip appears, changes the text behind it, then moves
// away.
TEST(SlatePopupTest, ToolTipsShowAfterRestingAndReadTheirTextEachFrame)
{
    FSlateTestHarness UI({400, 300});
    std::string Language = "Help for this panel";
    std::shared_ptr<SButton> Info;
    UI.SetContent(SNew(SVerticalBox)
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)
                  [
                      SNew(SBox).WidthOverride(24).HeightOverride(22)
                      [
                          SAssignNew(Info, SButton).Text("i").ToolTipText_Lambda([&Language] { return Language; })
                      ]
                  ]
                  + SVerticalBox::Slot().FillHeight(1.0f)[SNew(SSpacer)]);
    UI.Layout();
    UI.Hover(Info);
    // Hovering alone shows nothing; the delay has to pass first. The extra 0.01 on the next line
    // puts the clock clearly past it.
    EXPECT_EQ(UI.App().GetActiveToolTipText(), "");
    UI.Advance(UI.App().GetToolTipDelay() + 0.01);
    EXPECT_EQ(UI.App().GetToolTipOwner(), Info);
    EXPECT_EQ(UI.App().GetActiveToolTipText(), "Help for this panel");
    Language = "Ayuda de este panel";
    // One tick is enough to pick up the new text. The pointer has not moved and the delay does not
    // start again.
    UI.Tick();
    EXPECT_EQ(UI.App().GetActiveToolTipText(), "Ayuda de este panel");
    bool bDrawn = false;
    // Also looks among the drawn texts, as the application could report a tip that is never
    // painted.
    for (const FSlateDrawElement& Element : UI.DrawElements()) bDrawn |= Element.Type == ESlateDrawElementType::Text && Element.Text == "Ayuda de este panel";
    EXPECT_TRUE(bDrawn);
    // Leaving hides it; a press hides it too.
    UI.MoveMouse({300, 250});
    EXPECT_EQ(UI.App().GetActiveToolTipText(), "");
}

// Registers three timers on one widget and steps the clock by hand, so the number of runs can be
// counted exactly.
TEST(SlateTimerTest, ActiveTimersRunOnTheEngineClockUntilTheyStop)
{
    FSlateTestHarness UI;
    std::shared_ptr<SSpacer> Widget = SNew(SSpacer);
    UI.SetContent(Widget);
    int EveryFrame = 0, EverySecond = 0, Twice = 0;
    float LastDelta = -1.0f;
    Widget->RegisterActiveTimer(0.0f, FWidgetActiveTimerDelegate::CreateLambda([&](double, float) {
        ++EveryFrame;
        return EActiveTimerReturnType::Continue;
    }));
    Widget->RegisterActiveTimer(1.0f, FWidgetActiveTimerDelegate::CreateLambda([&](double, float Delta) {
        ++EverySecond;
        LastDelta = Delta;
        return EActiveTimerReturnType::Continue;
    }));
    Widget->RegisterActiveTimer(0.0f, FWidgetActiveTimerDelegate::CreateLambda([&](double, float) {
        // The first run counts to 1 and continues, the second counts to 2 and stops.
        return ++Twice < 2 ? EActiveTimerReturnType::Continue : EActiveTimerReturnType::Stop;
    }));
    // Adds a frame but no time: the 1.1 seconds measured below are just the two advances of 0.5
    // and 0.6.
    UI.Tick();
    UI.Advance(0.5);
    EXPECT_EQ(EveryFrame, 2);
    EXPECT_EQ(EverySecond, 0);
    UI.Advance(0.6);
    EXPECT_EQ(EverySecond, 1);
    // A timer gets the time that really passed, 0.5 + 0.6, and not its period of 1.
    EXPECT_FLOAT_EQ(LastDelta, 1.1f);
    for (int I = 0; I < 3; ++I) UI.Advance(0.1);
    EXPECT_EQ(Twice, 2);
    // One run for the tick, two for the first advances and three for the loop. The timer that
    // stopped stays at 2 over the same frames.
    EXPECT_EQ(EveryFrame, 6);

    // Unregistered, or its widget gone: it runs no more.
    const int Before = EveryFrame;
    std::shared_ptr<SSpacer> Other = SNew(SSpacer);
    const auto Handle = Other->RegisterActiveTimer(0.0f, FWidgetActiveTimerDelegate::CreateLambda([&](double, float) {
        ++EveryFrame;
        return EActiveTimerReturnType::Continue;
    }));
    // Removed before any tick, so this timer must not add even one run.
    Other->UnRegisterActiveTimer(Handle);
    UI.SetContent(SNew(SSpacer));
    // New content takes the widget out of the window, and this drops the test's own reference. A
    // reference kept here would keep the widget alive.
    Widget.reset();
    // A full second each time, so the one second timer would be due as well if it were still
    // running.
    UI.Advance(1.0);
    UI.Advance(1.0);
    EXPECT_EQ(EveryFrame, Before);
}
