// Spin boxes, sliders and check boxes: values by dragging, typing and clicking.

#include "SlateTesting/SlateTestHarness.h"

#include <gtest/gtest.h>

namespace
{
    // Harness, bound value and recorded callbacks for one spin box. The box reads Value through a
    // lambda and OnValueChanged writes it back, so a test can set Value from outside or check it
    // after input. The lambdas capture this, so a fixture must not be copied or moved once it is
    // built.
    struct FSpinFixture
    {
        FSlateTestHarness UI{FVector2D(400, 200)};
        float Value = 0.5f;
        std::vector<float> Changes;
        std::vector<std::pair<float, ETextCommit::Type>> Commits;
        std::shared_ptr<SSpinBox<float>> Spin;

        explicit FSpinFixture(std::function<void(SSpinBox<float>::FArguments&)> Configure = nullptr)
        {
            SSpinBox<float>::FArguments Args;
            Args.Value_Lambda([this] { return Value; })
                .OnValueChanged_Lambda([this](float V) {
                    Value = V;
                    Changes.push_back(V);
                })
                .OnValueCommitted_Lambda([this](float V, ETextCommit::Type How) { Commits.emplace_back(V, How); });
            // Runs after the bindings and before the widget is built, so a test can add limits or
            // replace a binding.
            if (Configure) Configure(Args);
            Spin = MakeTDecl<SSpinBox<float>>("SSpinBox<float>") <<= Args;
            // The auto-height row and the left alignment keep the box at 200 by 20 instead of
            // stretching it over the 400-wide window. The drag distances in the tests count on
            // that width.
            UI.SetContent(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[SNew(SBox).WidthOverride(200).HeightOverride(20)[Spin]]
                          + SVerticalBox::Slot().FillHeight(1.0f)[SNew(SSpacer)]);
            UI.Layout();
        }
    };
}

TEST(SlateSpinBoxTest, DraggingAcrossTheSliderRangePicksTheValue)
{
    FSpinFixture F([](SSpinBox<float>::FArguments& A) {
        A.MinValue(0.0f).MaxValue(1.0f).MinSliderValue(std::optional<float>(0.0f)).MaxSliderValue(std::optional<float>(1.0f)).Delta(0.05f);
    });
    // Left edge of the box, halfway down its height of 20.
    const FVector2D Left = F.UI.PositionOf(F.Spin) + FVector2D(0, 10);
    F.UI.MouseDown(Left + FVector2D(20, 0));
    // The pointer's position picks the value, not the distance moved: 151 of 200 units is about
    // 0.755, and the nearest multiple of the 0.05 Delta is 0.75. Adding the 131 units moved to the
    // initial 0.5 would already have passed 1.
    F.UI.MoveMouse(Left + FVector2D(151, 0));
    EXPECT_FLOAT_EQ(F.Value, 0.75f);
    // Twice the width of the box: the drag is still followed outside it and stops at the maximum.
    F.UI.MoveMouse(Left + FVector2D(400, 0));
    EXPECT_FLOAT_EQ(F.Value, 1.0f);
    F.UI.MouseUp(Left + FVector2D(400, 0));
    // The moves report changes; the whole drag commits once, on release, with the same commit type
    // as Enter.
    ASSERT_EQ(F.Commits.size(), 1u);
    EXPECT_EQ(F.Commits[0], std::make_pair(1.0f, ETextCommit::OnEnter));
    // A press that turned into a drag must not open typing the way a click does.
    EXPECT_FALSE(F.Spin->IsInTextMode());
}

TEST(SlateSpinBoxTest, AClickOpensTypingAndOnlyNumbersCommit)
{
    FSpinFixture F([](SSpinBox<float>::FArguments& A) {
        A.MinValue(0.0f).MaxValue(10.0f).MinFractionalDigits(std::optional<int32_t>(2)).MaxFractionalDigits(std::optional<int32_t>(2));
    });
    // Two digits are both the minimum and the maximum, so 0.5 is shown as 0.50.
    EXPECT_NE(F.UI.FindByText("0.50"), nullptr);
    F.UI.Click(F.Spin);
    ASSERT_TRUE(F.Spin->IsInTextMode());
    // Focus has to reach the inner text widget, or the keys typed next would not arrive there.
    EXPECT_EQ(F.UI.App().GetKeyboardFocusedWidget()->GetTypeAsString(), "SEditableText");
    // The typed text must replace the 0.50 on show; joined to it, the result would not be a
    // number.
    F.UI.TypeText("12.5");
    F.UI.PressKey(EKeys::Enter);
    // Clamped to the maximum.
    EXPECT_FLOAT_EQ(F.Value, 10.0f);
    ASSERT_EQ(F.Commits.size(), 1u);
    EXPECT_EQ(F.Commits.back().second, ETextCommit::OnEnter);
    EXPECT_NE(F.UI.FindByText("10.00"), nullptr);

    // Set from outside, away from the limit, so that a half-read text would show: "3,5" cut at the
    // comma would give 3, and "1.2.3" cut at the second point 1.2.
    F.Value = 4.0f;
    for (const char* Bad : {"abc", "3,5", "1.2.3", "-"})
    {
        F.UI.Click(F.Spin);
        F.UI.TypeText(Bad);
        F.UI.PressKey(EKeys::Enter);
        EXPECT_FLOAT_EQ(F.Value, 4.0f) << Bad;
    }
    // Still the one commit from 12.5: a refused text leaves the value alone and reports nothing.
    EXPECT_EQ(F.Commits.size(), 1u);
    // Out-of-range numbers saturate, then clamp.
    F.UI.Click(F.Spin);
    F.UI.TypeText("1e999");
    F.UI.PressKey(EKeys::Enter);
    EXPECT_FLOAT_EQ(F.Value, 10.0f);
    EXPECT_EQ(F.Spin->FormatValue(3.14159f), "3.14");
}

TEST(SlateSpinBoxTest, LimitsSetAfterConstructionApply)
{
    FSpinFixture F([](SSpinBox<float>::FArguments& A) { A.Delta(1.0f).MinFractionalDigits(std::optional<int32_t>(0)).MaxFractionalDigits(std::optional<int32_t>(0)); });
    // Without any range a drag moves by Delta per unit dragged.
    F.Value = 1.0f;
    const FVector2D Start = F.UI.CenterOf(F.Spin);
    F.UI.MouseDown(Start);
    // Both moves are measured from the press, so the second adds 10 units, not 20. The total is 1
    // + 20 * 1 = 21; adding each offset in full would give 31.
    F.UI.MoveMouse(Start + FVector2D(10, 0));
    F.UI.MoveMouse(Start + FVector2D(20, 0));
    F.UI.MouseUp(Start + FVector2D(20, 0));
    EXPECT_FLOAT_EQ(F.Value, 21.0f);

    // The setters act on the live widget. The typed -5 is raised to 0.001 and stays exactly that,
    // although the box shows no fractional digits.
    F.Spin->SetMinValue(0.001f);
    F.Spin->SetMaxValue(1000.0f);
    F.UI.Click(F.Spin);
    F.UI.TypeText("-5");
    F.UI.PressKey(EKeys::Enter);
    EXPECT_FLOAT_EQ(F.Value, 0.001f);
}

TEST(SlateSliderTest, PressAndDragSetSnappedValues)
{
    FSlateTestHarness UI({400, 200});
    float Hour = 12.0f;
    std::shared_ptr<SSlider> Slider;
    UI.SetContent(SNew(SVerticalBox)
                  + SVerticalBox::Slot().AutoHeight()[SNew(SBox).WidthOverride(248)[SAssignNew(Slider, SSlider).MinValue(0.0f).MaxValue(24.0f).StepSize(0.25f)
                                                                                    .Value_Lambda([&Hour] { return Hour; })
                                                                                    .OnValueChanged_Lambda([&Hour](float V) { Hour = V; })]]
                  + SVerticalBox::Slot().FillHeight(1.0f)[SNew(SSpacer)]);
    UI.Layout();
    // The thumb's centre travels from half a thumb inside the left edge to half a thumb inside the
    // right one, so the usable track is the slider's width less one thumb.
    const double Thumb = FSliderStyle::GetDefault().NormalThumbImage.ImageSize.X;
    const FVector2D Origin = UI.PositionOf(Slider) + FVector2D(Thumb * 0.5, UI.SizeOf(Slider).Y * 0.5);
    const double Track = UI.SizeOf(Slider).X - Thumb;
    UI.MouseDown(Origin + FVector2D(Track * 0.5, 0));
    EXPECT_FLOAT_EQ(Hour, 12.0f);
    // 0.26 of the range is 6.24, which snaps to 6.25, the nearest step of 0.25.
    UI.MoveMouse(Origin + FVector2D(Track * 0.26, 0));
    EXPECT_FLOAT_EQ(Hour, 6.25f);
    UI.MoveMouse(Origin + FVector2D(Track * 2.0, 0));
    EXPECT_FLOAT_EQ(Hour, 24.0f);
    UI.MouseUp(Origin);
    // A bound value moves the thumb.
    Hour = 6.0f;
    UI.Tick();
    EXPECT_FLOAT_EQ(Slider->GetNormalizedValue(), 0.25f);
}

TEST(SlateCheckBoxTest, ClicksAskForTheNextState)
{
    FSlateTestHarness UI({400, 200});
    std::vector<ECheckBoxState> Asked;
    // Free has no binding and keeps its own state; Bound reads Source and only reports what was
    // asked for.
    std::shared_ptr<SCheckBox> Free, Bound;
    ECheckBoxState Source = ECheckBoxState::Undetermined;
    UI.SetContent(SNew(SVerticalBox)
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[SAssignNew(Free, SCheckBox)[SNew(STextBlock).Text("VSYNC")]]
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[SAssignNew(Bound, SCheckBox)
                                                                              .IsChecked_Lambda([&Source] { return Source; })
                                                                              .OnCheckStateChanged_Lambda([&Asked](ECheckBoxState S) { Asked.push_back(S); })]);
    UI.Layout();
    UI.Click(Free);
    EXPECT_TRUE(Free->IsChecked());
    UI.Click(Free);
    EXPECT_FALSE(Free->IsChecked());
    // A bound state only asks; it changes when its source does.
    UI.Click(Bound);
    // From Undetermined a click asks for Checked. The callback does not write Source, so the box
    // still shows Undetermined.
    EXPECT_EQ(Asked, std::vector<ECheckBoxState>{ECheckBoxState::Checked});
    EXPECT_EQ(Bound->GetCheckedState(), ECheckBoxState::Undetermined);
}
