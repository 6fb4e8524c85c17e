// Pointer and key routing: hit testing through overlays, disabled widgets,
// pre-processors, focus and text entry, and handlers that destroy their widget.

#include "SlateTesting/SlateTestHarness.h"

#include <gtest/gtest.h>

namespace
{
    // The lambda holds Clicks by reference, so the caller's counter has to be alive whenever the
    // button can still be clicked.
    std::shared_ptr<SButton> CountingButton(const char* Label, int& Clicks)
    {
        return SNew(SButton).Text(Label).OnClicked_Lambda([&Clicks] {
            ++Clicks;
            return FReply::Handled();
        });
    }

    // Processors built on the same Log append to one vector, so the order of its entries is the
    // order in which the processors were asked.
    class FRecordingProcessor : public IInputProcessor
    {
    public:
        FRecordingProcessor(std::string InName, std::vector<std::string>& InLog, bool bInConsume) : Name(std::move(InName)), Log(InLog), bConsume(bInConsume) {}
        void Tick(const float, FSlateApplication&, std::shared_ptr<ICursor>) override {}
        bool HandleKeyDownEvent(FSlateApplication&, const FKeyEvent& Event) override
        {
            // The entry is written before the answer is given, so a processor that consumes the
            // key still shows up in the log, as in "Consumer:L".
            Log.push_back(Name + ":" + Event.GetKey().ToString());
            return bConsume;
        }
        // Character events get the same answer as key downs but are not logged, which keeps the
        // log to one entry per processor and key down.
        bool HandleKeyCharEvent(FSlateApplication&, const FCharacterEvent&) override { return bConsume; }
        // The pointer refers to Name's own storage and is valid only while this processor lives.
        const char* GetDebugName() const override { return Name.c_str(); }

    private:
        std::string Name;
        std::vector<std::string>& Log;
        bool bConsume;
    };
}

TEST(SlateInputTest, ClicksReachTheTopmostHittableWidget)
{
    struct FCase
    {
        const char* Name;
        EVisibility Cover;
        // Expected result for the button under the cover. The cover's own expected count is
        // derived from Cover.
        bool bBelowClicked;
    };
    // A cover over a button: the toast's rule (HitTestInvisible) lets clicks through.
    for (const FCase& Case : {FCase{"visible cover takes the click", EVisibility::Visible, false},
                              FCase{"hit-test-invisible cover lets it through", EVisibility::HitTestInvisible, true},
                              FCase{"self-hit-test-invisible cover lets it through", EVisibility::SelfHitTestInvisible, true},
                              FCase{"hidden cover lets it through", EVisibility::Hidden, true}})
    {
        // A new harness and new counters for each case, so a click counted in one case can't leak
        // into the next.
        FSlateTestHarness UI({400, 300});
        int Below = 0;
        int OnCover = 0;
        // Later overlay slots lie on top, so the border covers the button. Both fill the 400x300
        // window, and the click at its centre (200, 150) is over both.
        UI.SetContent(SNew(SOverlay)
                      + SOverlay::Slot()[CountingButton("BELOW", Below)]
                      + SOverlay::Slot()[SNew(SBorder).Visibility(Case.Cover).OnMouseButtonDown_Lambda([&OnCover](const FGeometry&, const FPointerEvent&) {
                            ++OnCover;
                            return FReply::Handled();
                        })]);
        UI.Layout();
        UI.ClickAt({200, 150});
        EXPECT_EQ(Below, Case.bBelowClicked ? 1 : 0) << Case.Name;
        // Together with the check above, this shows that exactly one of the two gets the press: 0
        // and 1 for the visible cover, 1 and 0 for the others.
        EXPECT_EQ(OnCover, Case.Cover == EVisibility::Visible ? 1 : 0) << Case.Name;
    }

    // Children of a self-hit-test-invisible panel still take clicks; of a hit-test-invisible one, never.
    FSlateTestHarness UI({400, 300});
    int Inside = 0, Beneath = 0;
    // The panel reads this through its visibility lambda, so the same widgets serve both halves of
    // the check.
    EVisibility PanelVisibility = EVisibility::SelfHitTestInvisible;
    UI.SetContent(SNew(SOverlay)
                  + SOverlay::Slot()[CountingButton("BENEATH", Beneath)]
                  + SOverlay::Slot().HAlign(HAlign_Center).VAlign(VAlign_Center)
                  [
                      SNew(SBox).Visibility_Lambda([&PanelVisibility] { return PanelVisibility; })[CountingButton("INSIDE", Inside)]
                  ]);
    UI.Layout();
    UI.Click(UI.FindByText("INSIDE"));
    EXPECT_EQ(Inside, 1);
    PanelVisibility = EVisibility::HitTestInvisible;
    // The tick lets the changed visibility take effect before the next click is routed.
    UI.Tick();
    // INSIDE is centred in the window, so this point is still over it. Only the panel's visibility
    // now keeps the click from it.
    UI.ClickAt({200, 150});
    EXPECT_EQ(Inside, 1);
    // One click in total over both presses: the first stopped at INSIDE and did not also reach
    // BENEATH, the second went through.
    EXPECT_EQ(Beneath, 1);
}

TEST(SlateInputTest, PressAndReleaseMustBothBeOnTheButtonAndItMustBeEnabled)
{
    FSlateTestHarness UI({400, 300});
    int Clicks = 0;
    bool bEnabled = true;
    std::shared_ptr<SButton> Button;
    // The enabled state is bound on the box around the button, not on the button, so the last part
    // of the test depends on it being passed down from the parent.
    UI.SetContent(SNew(SVerticalBox)
                  + SVerticalBox::Slot().AutoHeight()[SNew(SBox).HeightOverride(40).IsEnabled_Lambda([&bEnabled] { return bEnabled; })
                                                      [SAssignNew(Button, SButton).OnClicked_Lambda([&Clicks] {
                                                          ++Clicks;
                                                          return FReply::Handled();
                                                      })]]
                  + SVerticalBox::Slot().FillHeight(1.0f)[SNew(SSpacer)]);
    UI.Layout();
    UI.Click(Button);
    EXPECT_EQ(Clicks, 1);
    // Pressed on it, released elsewhere: no click, and it is not left pressed.
    UI.MouseDown(UI.CenterOf(Button));
    EXPECT_TRUE(Button->IsPressed());
    // The button's row is 40 high at the top of the window, so y = 250 lies over the spacer.
    UI.MouseUp({200, 250});
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(Button->IsPressed());
    // A disabled parent disables it.
    bEnabled = false;
    UI.Tick();
    UI.Click(Button);
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(Button->IsEnabledInHierarchy());
}

TEST(SlateInputTest, AHandlerMayRemoveOrRebuildItsOwnWidget)
{
    FSlateTestHarness UI({400, 300});
    std::shared_ptr<SVerticalBox> Column = SNew(SVerticalBox);
    std::weak_ptr<SButton> Weak;
    int Rebuilds = 0;
    // A std::function rather than auto, because the click handler inside has to call Build again
    // by name. The handler captures the test's locals by reference, so it works for the later
    // buttons too.
    std::function<void()> Build = [&] {
        // When called from a click, this removes the very button whose handler is running.
        Column->ClearChildren();
        // This local reference ends with Build. From then on the column's slot is what keeps the
        // button alive.
        std::shared_ptr<SButton> Button = SNew(SButton).Text("REBUILD").OnClicked_Lambda([&] {
            // Drops the last reference to the clicked button, then builds a new one.
            ++Rebuilds;
            // The handler uses its captures only up to this call. Afterwards it just returns a new
            // reply, since its own button has been dropped.
            Build();
            return FReply::Handled();
        });
        // Kept weak so that the test itself does not hold the button alive and spoil the expiry
        // check.
        Weak = Button;
        Column->AddSlot().AutoHeight()[Button];
    };
    Build();
    UI.SetContent(Column);
    UI.Layout();
    // A copy is needed because the rebuild points Weak at the new button.
    const std::weak_ptr<SButton> First = Weak;
    UI.Click(UI.FindByText("REBUILD"));
    EXPECT_EQ(Rebuilds, 1);
    // Expired means that nothing, input routing included, still holds the old button once the
    // click is over.
    EXPECT_TRUE(First.expired());
    // The button is looked up again because the one clicked before is gone. This click shows that
    // its replacement is laid out and wired up.
    UI.Click(UI.FindByText("REBUILD"));
    EXPECT_EQ(Rebuilds, 2);

    // Removing itself from the viewport's overlay.
    std::shared_ptr<SOverlay> Layers = SNew(SOverlay);
    // Layers is captured by reference. A copy of the shared pointer would make the overlay own a
    // button whose handler owns the overlay.
    Layers->AddSlot()[SNew(SButton).Text("CLOSE").OnClicked_Lambda([&Layers] {
        Layers->ClearChildren();
        return FReply::Handled();
    })];
    UI.SetContent(Layers);
    UI.Layout();
    UI.Click(UI.FindByText("CLOSE"));
    EXPECT_EQ(Layers->GetNumWidgets(), 0);
    EXPECT_EQ(UI.FindByText("CLOSE"), nullptr);
}

TEST(SlateInputTest, AttributesFollowTheirSourceWithoutRebuilding)
{
    FSlateTestHarness UI({400, 300});
    std::string Label = "CLOSE";
    bool bShown = true;
    std::shared_ptr<STextBlock> Text;
    UI.SetContent(SNew(SHorizontalBox)
                  + SHorizontalBox::Slot().AutoWidth()[SAssignNew(Text, STextBlock)
                                                           .Text_Lambda([&Label] { return Label; })
                                                           .Visibility_Lambda([&bShown] { return bShown ? EVisibility::Visible : EVisibility::Collapsed; })]);
    UI.Layout();
    // Width with the short label, kept for comparison after the label grows from 5 to 14
    // characters.
    const double English = UI.SizeOf(Text).X;
    Label = "CERRAR VENTANA";
    // Only the source string was changed. The tick has to read it again and also update the size,
    // as Layout is not called.
    UI.Tick();
    EXPECT_EQ(Text->GetText(), "CERRAR VENTANA");
    EXPECT_GT(UI.SizeOf(Text).X, English);
    EXPECT_NE(UI.FindByText("CERRAR VENTANA"), nullptr);
    bShown = false;
    UI.Tick();
    EXPECT_FALSE(UI.IsShown(Text));
    // FText sources work too: a localised text reads its current display string.
    Text->SetText(FText::FromString("AYUDA"));
    bShown = true;
    UI.Tick();
    // SetText replaces the lambda as the source: Label still holds "CERRAR VENTANA", yet the
    // widget reads "AYUDA".
    EXPECT_EQ(Text->GetText(), "AYUDA");
}

TEST(SlateInputTest, PreProcessorsSeeKeysFirstInOrderAndMayConsumeThem)
{
    FSlateTestHarness UI({400, 300});
    std::vector<std::string> Log;
    auto Watcher = std::make_shared<FRecordingProcessor>("Watcher", Log, false);
    auto Consumer = std::make_shared<FRecordingProcessor>("Consumer", Log, true);
    EXPECT_TRUE(UI.App().RegisterInputPreProcessor(Consumer));
    // Index 0 puts Watcher ahead of Consumer although it is registered second. Behind Consumer it
    // would see no keys, as Consumer takes them all.
    EXPECT_TRUE(UI.App().RegisterInputPreProcessor(Watcher, 0));
    // A processor that is already registered is refused, and so is null on the next line.
    EXPECT_FALSE(UI.App().RegisterInputPreProcessor(Watcher));
    EXPECT_FALSE(UI.App().RegisterInputPreProcessor(nullptr));

    std::shared_ptr<SEditableTextBox> Box;
    UI.SetContent(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[SAssignNew(Box, SEditableTextBox)]);
    UI.Layout();
    // The box needs focus first. Otherwise it would stay empty for that reason and not because the
    // key was consumed.
    UI.Click(Box);
    UI.TypeText("l");
    // Watcher returns false, so the key goes on to Consumer, which stops it before the text box.
    // The log has the key's name "L" for the typed "l".
    EXPECT_EQ(Log, (std::vector<std::string>{"Watcher:L", "Consumer:L"}));
    EXPECT_EQ(Box->GetText(), "");

    UI.App().UnregisterInputPreProcessor(Consumer);
    UI.TypeText("l");
    EXPECT_EQ(Box->GetText(), "l");
    // The log is not cleared in between, so the last entry is checked: with Consumer gone, Watcher
    // is the last to be asked.
    EXPECT_EQ(Log.back(), "Watcher:L");
}

TEST(SlateInputTest, KeyEventsCarryModifiersAndRepeat)
{
    FSlateTestHarness UI;
    struct FSeen
    {
        bool bShift = false, bCtrl = false, bRepeat = false;
    } Seen;
    class FWatch : public IInputProcessor
    {
    public:
        explicit FWatch(FSeen& InSeen) : Seen(InSeen) {}
        void Tick(const float, FSlateApplication&, std::shared_ptr<ICursor>) override {}
        bool HandleKeyDownEvent(FSlateApplication&, const FKeyEvent& Event) override
        {
            // Other keys are ignored, so an event for a held modifier could not overwrite what was
            // seen for L.
            if (Event.GetKey() != EKeys::L) return false;
            Seen.bShift = Event.IsShiftDown();
            Seen.bCtrl = Event.IsControlDown();
            Seen.bRepeat = Event.IsRepeat();
            // The key is observed but never consumed.
            return false;
        }
        FSeen& Seen;
    };
    UI.App().RegisterInputPreProcessor(std::make_shared<FWatch>(Seen));
    // The right-hand key is used here and the left-hand one below, as IsShiftDown and
    // IsControlDown do not tell the sides apart.
    UI.PressKey(EKeys::L, {EKeys::RightShift});
    EXPECT_TRUE(Seen.bShift);
    EXPECT_FALSE(Seen.bCtrl);
    UI.PressKey(EKeys::L, {EKeys::LeftControl}, true);
    EXPECT_TRUE(Seen.bCtrl);
    EXPECT_TRUE(Seen.bRepeat);
    // The modifiers count as held only for the length of each PressKey and must not stay down
    // afterwards.
    EXPECT_FALSE(UI.App().GetModifierKeys().AnyModifiersDown());
}

TEST(SlateInputTest, FocusMovesWithClicksAndTextCommitsWhenItLeaves)
{
    FSlateTestHarness UI({400, 300});
    // Each commit is stored with its cause, so the test can tell Enter from a loss of focus.
    std::vector<std::pair<std::string, ETextCommit::Type>> Commits;
    std::vector<std::string> Changes;
    std::shared_ptr<SEditableTextBox> Box;
    std::shared_ptr<SButton> Plain, Focusable;
    UI.SetContent(SNew(SVerticalBox)
                  + SVerticalBox::Slot().AutoHeight()[SAssignNew(Box, SEditableTextBox)
                                                          .Text("12")
                                                          .OnTextChanged_Lambda([&](const FText& T) { Changes.push_back(T.ToString()); })
                                                          .OnTextCommitted_Lambda([&](const FText& T, ETextCommit::Type How) {
                                                              Commits.emplace_back(T.ToString(), How);
                                                          })]
                  + SVerticalBox::Slot().AutoHeight()[SAssignNew(Plain, SButton).Text("NOT FOCUSABLE").IsFocusable(false)]
                  + SVerticalBox::Slot().AutoHeight()[SAssignNew(Focusable, SButton).Text("FOCUSABLE")]);
    UI.Layout();

    UI.Click(Box);
    const std::shared_ptr<SWidget> Focused = UI.App().GetKeyboardFocusedWidget();
    // Stops the test here on null, since the next line dereferences the pointer.
    ASSERT_NE(Focused, nullptr);
    EXPECT_EQ(Focused->GetTypeAsString(), "SEditableText");
    // The inner text widget has the focus, yet the box reports it as its own.
    EXPECT_TRUE(Box->HasKeyboardFocus());
    UI.TypeText("3");
    UI.PressKey(EKeys::BackSpace);
    UI.TypeText("5");
    // Typing goes on at the end of the initial "12", and each edit is reported once, the deletion
    // included: "123", "12", "125".
    EXPECT_EQ(Changes, (std::vector<std::string>{"123", "12", "125"}));
    UI.PressKey(EKeys::Enter);
    ASSERT_EQ(Commits.size(), 1u);
    EXPECT_EQ(Commits[0], std::make_pair(std::string("125"), ETextCommit::OnEnter));
    // Enter also gives up the focus. The single entry in Commits shows that this does not commit a
    // second time.
    EXPECT_EQ(UI.App().GetKeyboardFocusedWidget(), nullptr);
    EXPECT_EQ(Box->GetText(), "125");

    // Clicking a button that takes no focus moves the focus away (and commits once).
    UI.Click(Box);
    UI.TypeText("9");
    UI.Click(Plain);
    ASSERT_EQ(Commits.size(), 2u);
    EXPECT_EQ(Commits[1], std::make_pair(std::string("1259"), ETextCommit::OnUserMovedFocus));
    EXPECT_EQ(UI.App().GetKeyboardFocusedWidget(), nullptr);

    UI.Click(Focusable);
    EXPECT_EQ(UI.App().GetKeyboardFocusedWidget(), Focusable);
    EXPECT_EQ(UI.App().GetKeyboardFocusedWidget()->GetTypeAsString(), "SButton");
    // The box had already lost focus, so moving it to another widget adds no commit.
    EXPECT_EQ(Commits.size(), 2u);
    // Focus given from code goes on from the box to its text.
    EXPECT_TRUE(UI.App().SetKeyboardFocus(Box));
    EXPECT_EQ(UI.App().GetKeyboardFocusedWidget(), Box->GetEditableText());
    EXPECT_FALSE(UI.App().SetKeyboardFocus(SNew(SSpacer)));
}

TEST(SlateInputTest, MultiLineTextTakesEnterAsANewLine)
{
    FSlateTestHarness UI({400, 300});
    std::string Committed;
    std::shared_ptr<SMultiLineEditableTextBox> Box;
    UI.SetContent(SNew(SVerticalBox)
                  + SVerticalBox::Slot().AutoHeight()[SAssignNew(Box, SMultiLineEditableTextBox).HintText("Message").OnTextCommitted_Lambda(
                                                          [&](const FText& T, ETextCommit::Type) { Committed = T.ToString(); })]
                  + SVerticalBox::Slot().FillHeight(1.0f)[SNew(SSpacer)]);
    UI.Layout();
    // Height while only the hint is shown, the base for the growth check below.
    const double OneLine = UI.SizeOf(Box).Y;
    UI.Click(Box);
    EXPECT_EQ(UI.App().GetKeyboardFocusedWidget()->GetTypeAsString(), "SMultiLineEditableText");
    UI.TypeText("Hola");
    UI.PressKey(EKeys::Enter);
    UI.TypeText("¿qué tal?");
    UI.Layout();
    EXPECT_EQ(Box->GetText(), "Hola\n¿qué tal?");
    EXPECT_GT(UI.SizeOf(Box).Y, OneLine);
    // Enter went into the text and did not commit it.
    EXPECT_TRUE(Committed.empty());
    // This point is over the spacer below the box. The click takes the focus away, and that is
    // what commits the text.
    UI.ClickAt({200, 280});
    EXPECT_EQ(Committed, "Hola\n¿qué tal?");
}

TEST(SlateInputTest, ScrollBarThumbDragsAndTheTrackPagesInBothOrientations)
{
    // 40 rows of 20 in a view of 400: the scroll range is 400, the thumb half the 400-unit track.
    for (const EOrientation Orientation : {Orient_Vertical, Orient_Horizontal})
    {
        SCOPED_TRACE(Orientation == Orient_Vertical ? "vertical" : "horizontal");
        const bool bVertical = Orientation == Orient_Vertical;
        // A point on the bar (Across from the near edge of a 100-unit-wide box) or in the view.
        auto At = [bVertical](double Along, double Across = 95.0) { return bVertical ? FVector2D(Across, Along) : FVector2D(Along, Across); };
        FSlateTestHarness UI({600, 600});
        std::shared_ptr<SScrollBox> Scroll;
        std::vector<float> Scrolled;
        // Aligned to the top left, the inner box starts at (0, 0), so the points made by At can be
        // used directly as window positions.
        UI.SetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)
                      [
                          SNew(SBox).WidthOverride(bVertical ? 100.0f : 400.0f).HeightOverride(bVertical ? 400.0f : 100.0f)
                          [
                              SAssignNew(Scroll, SScrollBox).Orientation(Orientation).OnUserScrolled_Lambda([&Scrolled](float Offset) {
                                  Scrolled.push_back(Offset);
                              })
                          ]
                      ]);
        // 40 rows of 20 make 800 units of content, and 800 - 400 of view leaves an end offset of
        // 400.
        for (int I = 0; I < 40; ++I) Scroll->AddSlot()[SNew(SSpacer).Size(bVertical ? FVector2D(50, 20) : FVector2D(20, 50))];
        UI.Layout();
        ASSERT_FLOAT_EQ(Scroll->GetScrollOffsetOfEnd(), 400.0f);

        // Grabbed 50 into the thumb and moved 100 along: half the thumb's travel, half the range.
        EXPECT_TRUE(UI.MouseDown(At(50)));
        EXPECT_TRUE(Scroll->IsScrollBarDragged());
        UI.MoveMouse(At(150, 20));
        EXPECT_FLOAT_EQ(Scroll->GetScrollOffset(), 200.0f) << "the drag follows the pointer off the bar";
        // The check relies on the thumb being the last element drawn. At offset 200 of 400 it has
        // gone half of its 200 units of travel, so it starts at 100.
        const FSlateDrawElement& Thumb = UI.DrawElements().back();
        EXPECT_DOUBLE_EQ(bVertical ? Thumb.Position.Y : Thumb.Position.X, 100.0);
        EXPECT_DOUBLE_EQ(bVertical ? Thumb.Size.Y : Thumb.Size.X, 200.0);
        // Far beyond the track: unclamped, the 4950 units moved from the grab point would give an
        // offset of 9900.
        UI.MoveMouse(At(5000));
        EXPECT_FLOAT_EQ(Scroll->GetScrollOffset(), 400.0f) << "never past the end";
        UI.MouseUp(At(5000));
        EXPECT_FALSE(Scroll->IsScrollBarDragged());
        UI.MoveMouse(At(0));
        EXPECT_FLOAT_EQ(Scroll->GetScrollOffset(), 400.0f) << "released, the pointer no longer drags";

        // The thumb now covers 200..400: a press before it pages back one view, and no further than the start.
        EXPECT_TRUE(UI.ClickAt(At(100)));
        EXPECT_FLOAT_EQ(Scroll->GetScrollOffset(), 0.0f);
        EXPECT_TRUE(UI.ClickAt(At(300)));
        // With the thumb back at 0..200, the press at 300 falls after it and pages forward by one
        // view of 400.
        EXPECT_FLOAT_EQ(Scroll->GetScrollOffset(), 400.0f);
        // A press in the view is not the bar's.
        EXPECT_FALSE(UI.ClickAt(At(100, 40)));
        EXPECT_FLOAT_EQ(Scroll->GetScrollOffset(), 400.0f);
        // One entry per actual change. The clamped drag reports 400, and neither the move after
        // the release nor the press in the view adds anything.
        EXPECT_EQ(Scrolled, (std::vector<float>{200.0f, 400.0f, 0.0f, 400.0f}));
    }
}
