// Layout rules the interface relies on: measured text, visibility and space,
// box overrides, fill shares, wrapping and scaling.

#include "Slate/Fonts/TextLayout.h"
#include "SlateTesting/SlateTestHarness.h"
#include "Core/Utf8.h"

#include <gtest/gtest.h>

namespace
{
    // Size is in points, so the em comes out larger than the number passed: 9 points at 96 DPI is
    // 9 * 96 / 72 = 12 units.
    FSlateFontInfo Bold(float Size) { return FCoreStyle::GetDefaultFontStyle("Bold", Size); }

    // Asks the font measuring service directly, with no widget involved. The tests use the answer
    // as the reference that widget sizes are compared with.
    FVector2D Measured(const std::string& Text, const FSlateFontInfo& Font)
    {
        return FSlateFontMeasure::Get().Measure(Text, Font);
    }
}

// Checks the measuring service on its own first, then puts the same text in a widget and expects
// the very same numbers. The widget half relies on the measuring half.
TEST(SlateLayoutTest, TextDesiredSizeComesFromTheFont)
{
    const FSlateFontInfo Font = Bold(8.0f);
    const FVector2D Close = Measured("CLOSE", Font);
    EXPECT_GT(Close.X, 10.0);
    // Compared exactly, not nearly: the widget checks at the end use exact equality too, so
    // measuring the same text twice must not drift even in the last digit.
    EXPECT_EQ(Close, Measured("CLOSE", Font));
    EXPECT_GT(Measured("CLOSE WINDOW", Font).X, Close.X);
    EXPECT_GT(Measured("CLOSE", Bold(16.0f)).Y, Close.Y);
    // Letter spacing is thousandths of the em between characters: 5 letters, 4 gaps.
    FSlateFontInfo Spaced = Font;
    // The font is size 8, so its em is 8 * 96 / 72 = 10.67 units. The four gaps then add 4 * 0.150
    // * 10.67 = 6.4 units to the plain width.
    Spaced.LetterSpacing = 150;
    EXPECT_NEAR(Measured("CLOSE", Spaced).X - Close.X, 4 * 0.150 * Font.GetEmSize(), 1e-3);
    // Size is in points at 96 DPI: one line of a size-9 font is about 1.16 em of 12 units.
    EXPECT_NEAR(FSlateFontMeasure::Get().GetMaxCharacterHeight(Bold(9.0f)), 12.0 * 1.164, 0.05);
    // Empty text has no height either, so a measured size of zero does not mean one blank line.
    // Code that needs a line's height has to ask for the maximum character height instead.
    EXPECT_EQ(Measured("", Font), FVector2D::ZeroVector);

    FSlateTestHarness UI;
    std::shared_ptr<STextBlock> Text;
    // Left and top alignment leaves the text at its desired size. With fill alignment it would be
    // stretched to the window, and the arranged size checked below would say nothing about the
    // font.
    UI.SetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[SAssignNew(Text, STextBlock).Text("CLOSE").Font(Font)]);
    UI.Layout();
    // The desired size is what the text asks for, and the arranged size on the next line is what
    // it was given. Both have to match the font's measurement.
    EXPECT_EQ(Text->GetDesiredSize(), Close);
    EXPECT_EQ(UI.SizeOf(Text), Close);
}

// Each case stacks a plain 10 x 20 spacer over a padded 30 x 30 one and changes only the second
// one's visibility. The column's desired size then shows whether the second slot still counts.
TEST(SlateLayoutTest, HiddenKeepsItsSpaceAndCollapsedGivesItUp)
{
    struct FCase
    {
        EVisibility Visibility;
        // The expected height of the whole column, not of the spacer under test.
        double Height;
    };
    // A counted slot gives 20 + 5 + 30 + 5 = 60. Collapsed gives 20, not 30, because the slot's
    // padding goes together with its child.
    for (const FCase& Case : {FCase{EVisibility::Visible, 60.0}, FCase{EVisibility::Hidden, 60.0}, FCase{EVisibility::HitTestInvisible, 60.0},
                              FCase{EVisibility::SelfHitTestInvisible, 60.0}, FCase{EVisibility::Collapsed, 20.0}})
    {
        FSlateTestHarness UI;
        std::shared_ptr<SVerticalBox> Column;
        UI.SetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)
                      [
                          SAssignNew(Column, SVerticalBox)
                          + SVerticalBox::Slot().AutoHeight()[SNew(SSpacer).Size(FVector2D(10, 20))]
                          + SVerticalBox::Slot().AutoHeight().Padding(0, 5)[SNew(SSpacer).Size(FVector2D(30, 30)).Visibility(Case.Visibility)]
                      ]);
        UI.Layout();
        EXPECT_EQ(Column->GetDesiredSize().Y, Case.Height) << Case.Visibility.ToString();
        // A column is as wide as its widest counted child, so the width falls from 30 to the first
        // spacer's 10 when the second one collapses.
        EXPECT_EQ(Column->GetDesiredSize().X, Case.Visibility == EVisibility::Collapsed ? 10.0 : 30.0) << Case.Visibility.ToString();
    }
}

// Runs a table of boxes through the same layout and checks both what each box asks for and what it
// is given. The case name is added to a failure, since the cases share the same two checks.
TEST(SlateLayoutTest, BoxOverridesAndLimits)
{
    struct FCase
    {
        const char* Name;
        // A factory and not a finished widget, so that each box is built inside the loop, after
        // that case's harness exists.
        std::function<std::shared_ptr<SBox>()> Make;
        FVector2D Expected;
    };
    // Makes a new 100 x 40 spacer on each call, so no two boxes share a child. The sizes expected
    // in the table start from these two numbers.
    auto Content = [] { return SNew(SSpacer).Size(FVector2D(100, 40)); };
    // An override is final: 52 stands although the minimum asks for 80. A minimum only raises, so
    // a minimum height of 22 leaves the content's 40 alone. Padding is left, top, right, bottom
    // and adds to the content: 100 + 4 + 6 = 110 and 40 + 3 + 1 = 44. The last box has no child,
    // so its size comes from the overrides alone.
    const FCase Cases[] = {
        {"natural", [&] { return SNew(SBox)[Content()]; }, {100, 40}},
        {"width override wins", [&] { return SNew(SBox).WidthOverride(52)[Content()]; }, {52, 40}},
        {"override beats limits", [&] { return SNew(SBox).WidthOverride(52).MinDesiredWidth(80)[Content()]; }, {52, 40}},
        {"min raises", [&] { return SNew(SBox).MinDesiredWidth(230).MinDesiredHeight(22)[Content()]; }, {230, 40}},
        {"max lowers", [&] { return SNew(SBox).MaxDesiredHeight(30)[Content()]; }, {100, 30}},
        {"padding counts", [&] { return SNew(SBox).Padding(FMargin(4, 3, 6, 1))[Content()]; }, {110, 44}},
        {"empty box is its override", [&] { return SNew(SBox).WidthOverride(24).HeightOverride(22); }, {24, 22}},
    };
    for (const FCase& Case : Cases)
    {
        FSlateTestHarness UI;
        const std::shared_ptr<SBox> Box = Case.Make();
        // The auto-width slot and top alignment leave the box at its desired size on both axes.
        // That is why one expected value serves for the desired and the arranged size.
        UI.SetContent(SNew(SHorizontalBox) + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Top)[Box]);
        UI.Layout();
        EXPECT_EQ(Box->GetDesiredSize(), Case.Expected) << Case.Name;
        EXPECT_EQ(UI.SizeOf(Box), Case.Expected) << Case.Name;
    }
}

// The first row mixes fill and auto slots and checks exact positions. The second gives equal
// shares to buttons whose labels differ a lot in length.
TEST(SlateLayoutTest, FillSlotsShareWhatAutoSlotsAndPaddingLeave)
{
    FSlateTestHarness UI({300, 100});
    std::shared_ptr<SSpacer> A, B, C;
    // A and B have no size of their own, so their widths come purely from the shares. Padding of 2
    // on each side of B is taken off before sharing, and is not part of B's size.
    UI.SetContent(SNew(SHorizontalBox)
                  + SHorizontalBox::Slot().FillWidth(1.0f)[SAssignNew(A, SSpacer)]
                  + SHorizontalBox::Slot().FillWidth(2.0f).Padding(2, 0)[SAssignNew(B, SSpacer)]
                  + SHorizontalBox::Slot().AutoWidth()[SAssignNew(C, SSpacer).Size(FVector2D(56, 10))]);
    UI.Layout();
    // 300 - 56 - 4 of padding = 240, shared 1 : 2.
    EXPECT_DOUBLE_EQ(UI.SizeOf(A).X, 80.0);
    EXPECT_DOUBLE_EQ(UI.SizeOf(B).X, 160.0);
    EXPECT_DOUBLE_EQ(UI.SizeOf(C).X, 56.0);
    // A takes 80, then comes B's left padding of 2. C follows at 82 + 160 + 2 = 244, which ends
    // exactly at 300.
    EXPECT_DOUBLE_EQ(UI.PositionOf(B).X, 82.0);
    EXPECT_DOUBLE_EQ(UI.PositionOf(C).X, 244.0);
    // Equal shares make equal buttons.
    FSlateTestHarness Row({300, 40});
    // Sized up front because the declarations below assign into the elements by index.
    std::vector<std::shared_ptr<SButton>> Buttons(3);
    Row.SetContent(SNew(SHorizontalBox)
                   + SHorizontalBox::Slot().FillWidth(1.0f).Padding(2)[SAssignNew(Buttons[0], SButton).Text("APPLY")]
                   + SHorizontalBox::Slot().FillWidth(1.0f).Padding(2)[SAssignNew(Buttons[1], SButton).Text("NO")]
                   + SHorizontalBox::Slot().FillWidth(1.0f).Padding(2)[SAssignNew(Buttons[2], SButton).Text("CANCEL AND CLOSE")]);
    Row.Layout();
    // Each slot gets 300 / 3 = 100, less 2 of padding on both sides. The long label gets no more
    // than the short one: a fill slot ignores what its content wants.
    EXPECT_DOUBLE_EQ(Row.SizeOf(Buttons[0]).X, 96.0);
    EXPECT_DOUBLE_EQ(Row.SizeOf(Buttons[1]).X, 96.0);
    EXPECT_DOUBLE_EQ(Row.SizeOf(Buttons[2]).X, 96.0);
}

// Builds the same button in two languages, each holding the other language's label as a hidden
// one. Both should come out equally wide, so changing the language does not move the layout.
TEST(SlateLayoutTest, AButtonIsAsWideAsItsWidestHiddenLabel)
{
    const FSlateFontInfo Font = Bold(8.0f);
    // Stacks the labels in an overlay, which is as large as its largest child. Only the first
    // label is seen, but the others still take part in the size.
    auto MakeButton = [&](const std::string& Shown, std::vector<std::string> Hidden) {
        std::shared_ptr<SOverlay> Labels = SNew(SOverlay) + SOverlay::Slot().HAlign(HAlign_Center)[SNew(STextBlock).Text(Shown).Font(Font)];
        for (const std::string& Other : Hidden)
        {
            // This has to be Hidden. Collapsed would give up the label's space, and the button
            // would shrink to the text it shows.
            Labels->AddSlot().HAlign(HAlign_Center)[SNew(STextBlock).Text(Other).Font(Font).Visibility(EVisibility::Hidden)];
        }
        return SNew(SButton).HAlign(HAlign_Center)[Labels];
    };
    FSlateTestHarness UI;
    std::shared_ptr<SButton> English = MakeButton("CLOSE", {"CERRAR"});
    std::shared_ptr<SButton> Spanish = MakeButton("CERRAR", {"CLOSE"});
    // Left alignment lets each button keep its own width. If they filled the column, both would be
    // as wide as the window and the comparison below would pass for any labels.
    UI.SetContent(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[English]
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[Spanish]);
    UI.Layout();
    EXPECT_EQ(UI.SizeOf(English).X, UI.SizeOf(Spanish).X);
    const double Widest = std::max(Measured("CLOSE", Font).X, Measured("CERRAR", Font).X);
    // The test sets no padding on the buttons, so this sum has to match their defaults: a content
    // margin of 4 x 2 plus the style's normal padding. Changing either default means changing this
    // line.
    const FMargin Padding = FMargin(4.0f, 2.0f) + FButtonStyle::GetDefault().NormalPadding;
    EXPECT_NEAR(UI.SizeOf(English).X, Widest + Padding.Left + Padding.Right, 1e-4);
}

// Lays out one long text three ways: wrapped at its own fixed width, wrapped at the width of the
// box around it, and not wrapped. Heights are counted in lines, because the exact break points
// depend on the font.
TEST(SlateLayoutTest, TextWrapsAtAWidthOrAtTheSpaceItIsGiven)
{
    const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Regular", 9.0f);
    const std::string Long = "one two three four five six seven eight nine ten eleven twelve";
    // The height of one line, used below as the unit for counting how many lines a text takes.
    const float Line = FSlateFontMeasure::Get().GetMaxCharacterHeight(Font);

    FSlateTestHarness UI({400, 400});
    std::shared_ptr<STextBlock> Fixed, Auto, Unwrapped;
    UI.SetContent(SNew(SVerticalBox)
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[SAssignNew(Fixed, STextBlock).Text(Long).Font(Font).WrapTextAt(120.0f)]
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[SNew(SBox).WidthOverride(150)[SAssignNew(Auto, STextBlock).Text(Long).Font(Font).AutoWrapText(true)]]
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[SAssignNew(Unwrapped, STextBlock).Text(Long).Font(Font)]);
    UI.Layout();
    EXPECT_LE(Fixed->GetDesiredSize().X, 120.0);
    // The 0.01 leaves room for rounding when line heights are added up. The check is a lower
    // bound, so a font that needs a fourth line still passes.
    EXPECT_GE(Fixed->GetDesiredSize().Y, 3 * Line - 0.01);
    EXPECT_LE(Auto->GetDesiredSize().X, 150.0);
    EXPECT_GE(Auto->GetDesiredSize().Y, 2 * Line - 0.01);
    // Without a wrap width the text stays on one line and keeps its full measured width.
    EXPECT_DOUBLE_EQ(Unwrapped->GetDesiredSize().Y, Line);
    EXPECT_EQ(Unwrapped->GetDesiredSize().X, Measured(Long, Font).X);
    // One text element per line, each within the wrap width.
    int Lines = 0;
    for (const FSlateDrawElement& Element : UI.DrawElements())
    {
        // All three texts start at the same X, so it is the Y limit that singles out the first
        // one: the next text starts at or below its bottom edge. Adding a local height to an
        // absolute position works here because the harness runs at scale 1.
        if (Element.Type == ESlateDrawElementType::Text && Element.Position.Y < Fixed->GetCachedGeometry().GetAbsolutePosition().Y + Fixed->GetDesiredSize().Y &&
            Element.Position.X == Fixed->GetCachedGeometry().GetAbsolutePosition().X && Element.Size.X <= 120.0)
        {
            ++Lines;
        }
    }
    EXPECT_GE(Lines, 3);
}

// Splits each text with the layout function itself, with no widget or window, and compares the
// resulting lines with the expected ones.
TEST(SlateLayoutTest, TextBreaksAtEveryKindOfLineEnd)
{
    const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Regular", 9.0f);
    struct FCase
    {
        const char* Text;
        std::vector<std::string> Lines;
    };
    // A carriage return followed by a line feed is one break, while two carriage returns are two.
    // In the fifth text the breaks are line feed, then the pair, then a final carriage return,
    // which makes four lines. A break at the end leaves an empty last line, so the pair on its own
    // gives two empty lines.
    const FCase Cases[] = {
        {"Quit\nanyway?", {"Quit", "anyway?"}},
        {"Quit\r\nanyway?", {"Quit", "anyway?"}},
        {"Quit\ranyway?", {"Quit", "anyway?"}},
        {"A\r\rB", {"A", "", "B"}},
        {"A\n\r\nB\r", {"A", "", "B", ""}},
        {"\r\n", {"", ""}},
    };
    for (const FCase& Case : Cases)
    {
        std::vector<std::string> Lines;
        // A wrap width of 0 means no wrapping, so only line ends can split the text. The lines are
        // encoded back to UTF-8 to compare them with plain strings.
        for (const FTextLine& Line : LayoutText(Case.Text, Font, 0.0f).Lines) Lines.push_back(Utf8::Encode(Line.Text));
        EXPECT_EQ(Lines, Case.Lines) << Case.Text;
    }
}

// Puts five chips of 30 x 10 in a wrap box that gets 100 units of width, and finds the break by
// comparing chip positions.
TEST(SlateLayoutTest, WrapBoxStartsNewLinesWithinItsWidth)
{
    FSlateTestHarness UI({400, 400});
    std::shared_ptr<SWrapBox> Wrap;
    std::vector<std::shared_ptr<SSpacer>> Chips(5);
    // A width override is a desired width: the box is 100 wide where it may be as wide as it wants.
    UI.SetContent(SNew(SHorizontalBox)
                  + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Top)
                  [
                      SNew(SBox).WidthOverride(100)[SAssignNew(Wrap, SWrapBox).UseAllottedSize(true).InnerSlotPadding(FVector2D(4, 4))]
                  ]);
    // The slots are added after the content is set but before the layout runs, so the first layout
    // already sees all five.
    for (auto& Chip : Chips) Wrap->AddSlot()[SAssignNew(Chip, SSpacer).Size(FVector2D(30, 10))];
    UI.Layout();
    // 30 + 4 + 30 + 4 + 30 = 98 fits in 100; the fourth chip starts a line.
    EXPECT_DOUBLE_EQ(UI.PositionOf(Chips[2]).Y, UI.PositionOf(Chips[0]).Y);
    EXPECT_DOUBLE_EQ(UI.PositionOf(Chips[3]).X, UI.PositionOf(Chips[0]).X);
    // A new line starts one chip height and one gap lower: 10 + 4 = 14.
    EXPECT_DOUBLE_EQ(UI.PositionOf(Chips[3]).Y, UI.PositionOf(Chips[0]).Y + 14.0);
    // Two lines and the gap between them: 10 + 4 + 10. No gap is added after the last line.
    EXPECT_DOUBLE_EQ(Wrap->GetDesiredSize().Y, 24.0);
}

// Follows one scroll box through overflow, wheel input, a jump to the end, and new content that
// fits. Each step starts from the offset the step before it left.
TEST(SlateLayoutTest, ScrollBoxIsLimitedByItsBoxAndScrolls)
{
    FSlateTestHarness UI({500, 800});
    std::shared_ptr<SScrollBox> Scroll;
    std::shared_ptr<SBox> Limit;
    UI.SetContent(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[SAssignNew(Limit, SBox).MaxDesiredHeight(420)[SAssignNew(Scroll, SScrollBox)]]);
    // 30 rows of 20 make 600 units of content. The box allows 420, so the furthest offset is 600 -
    // 420 = 180.
    for (int I = 0; I < 30; ++I) Scroll->AddSlot()[SNew(SSpacer).Size(FVector2D(100, 20))];
    UI.Layout();
    EXPECT_DOUBLE_EQ(UI.SizeOf(Limit).Y, 420.0);
    EXPECT_TRUE(Scroll->IsScrollBarVisible());
    EXPECT_FLOAT_EQ(Scroll->GetScrollOffsetOfEnd(), 180.0f);

    // A negative wheel delta moves towards the end. The result tells whether the scroll box used
    // the wheel, which is checked again once there is nothing to scroll.
    EXPECT_TRUE(UI.Wheel(UI.CenterOf(Scroll), -1.0f));
    EXPECT_FLOAT_EQ(Scroll->GetScrollOffset(), SScrollBox::GetWheelScrollAmount());
    // Not before the start.
    EXPECT_TRUE(UI.Wheel(UI.CenterOf(Scroll), 5.0f));
    EXPECT_FLOAT_EQ(Scroll->GetScrollOffset(), 0.0f);
    // The layout runs before the offset is read, as the end depends on the arranged height of the
    // content.
    Scroll->ScrollToEnd();
    UI.Layout();
    EXPECT_FLOAT_EQ(Scroll->GetScrollOffset(), 180.0f);
    // Content that fits does not scroll.
    Scroll->ClearChildren();
    // The offset is still 180 here, while the new content is only 20 high. The next layout has to
    // bring the offset back to 0, or the row would lie outside the view.
    Scroll->AddSlot()[SNew(SSpacer).Size(FVector2D(100, 20))];
    UI.Layout();
    EXPECT_FLOAT_EQ(Scroll->GetScrollOffset(), 0.0f);
    EXPECT_FALSE(Scroll->IsScrollBarVisible());
    // With nothing to scroll the wheel is refused, which the caller sees as an unhandled event.
    EXPECT_FALSE(UI.Wheel(UI.CenterOf(Scroll), -1.0f));
}

// Runs the harness at scale 2 and compares local sizes, which should not change, with absolute
// ones, which should.
TEST(SlateLayoutTest, ScaleKeepsLocalSizesAndGrowsPixels)
{
    FSlateTestHarness UI({800, 600}, 2.0f);
    std::shared_ptr<SBox> Box;
    std::shared_ptr<SSpacer> Scaled;
    UI.SetContent(SNew(SVerticalBox)
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[SAssignNew(Box, SBox).WidthOverride(52).HeightOverride(20)]
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[SNew(SDPIScaler).DPIScale(1.5f)[SAssignNew(Scaled, SSpacer).Size(FVector2D(10, 10))]]);
    UI.Layout();
    EXPECT_EQ(UI.SizeOf(Box), FVector2D(52, 20));
    // Local 52 x 20 times the window scale of 2.
    EXPECT_EQ(Box->GetCachedGeometry().GetAbsoluteSize(), FVector2D(104, 40));
    EXPECT_EQ(UI.SizeOf(Scaled), FVector2D(10, 10));
    // Nested scales multiply: 10 * 2 * 1.5 = 30. The spacer's local size stays 10.
    EXPECT_EQ(Scaled->GetCachedGeometry().GetAbsoluteSize(), FVector2D(30, 30));
    // The harness reports positions in window pixels but sizes in local units: the box above is 20
    // units high, which is 40 pixels.
    EXPECT_DOUBLE_EQ(UI.PositionOf(Scaled).Y, 40.0);
}

// Fits a square picture into a wide frame, so the two axes ask for different scales.
TEST(SlateLayoutTest, ScaleBoxFitsItsContent)
{
    FSlateTestHarness UI({400, 400});
    std::shared_ptr<SSpacer> Picture;
    std::shared_ptr<SScaleBox> Scale;
    UI.SetContent(SNew(SVerticalBox)
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)
                  [
                      SNew(SBox).WidthOverride(200).HeightOverride(100)
                      [
                          SAssignNew(Scale, SScaleBox).Stretch(EStretch::ScaleToFit)[SAssignNew(Picture, SSpacer).Size(FVector2D(40, 40))]
                      ]
                  ]);
    UI.Layout();
    // The frame allows 200 / 40 = 5 across and 100 / 40 = 2.5 down. The smaller one is used, so
    // that the whole picture fits.
    EXPECT_FLOAT_EQ(Scale->GetLastScale(), 2.5f);
    EXPECT_EQ(Picture->GetCachedGeometry().GetAbsoluteSize(), FVector2D(100, 100));
    // The picture is 100 wide in a 200 wide frame, and centring leaves (200 - 100) / 2 = 50 on its
    // left.
    EXPECT_DOUBLE_EQ(UI.PositionOf(Picture).X, 50.0);
}

// Slides the first of two boxes with a render transform, then checks that the second one has not
// followed.
TEST(SlateLayoutTest, RenderTranslationMovesDrawingNotLayout)
{
    FSlateTestHarness UI({400, 400});
    // Read by the transform's lambda through a reference, so changing it here moves the box at the
    // next tick without touching the widget.
    double Slide = 0.0;
    std::shared_ptr<SBox> Moved, After;
    UI.SetContent(SNew(SHorizontalBox)
                  + SHorizontalBox::Slot().AutoWidth()[SAssignNew(Moved, SBox).WidthOverride(50).HeightOverride(10).RenderTransform_Lambda([&Slide] {
                        return std::optional<FSlateRenderTransform>(FSlateRenderTransform(FVector2D(Slide, 0)));
                    })]
                  + SHorizontalBox::Slot().AutoWidth()[SAssignNew(After, SBox).WidthOverride(50).HeightOverride(10)]);
    UI.Layout();
    EXPECT_DOUBLE_EQ(UI.PositionOf(Moved).X, 0.0);
    Slide = -30.0;
    UI.Tick();
    EXPECT_DOUBLE_EQ(UI.PositionOf(Moved).X, -30.0);
    // The second box stays at 50, right after the first one's slot. A render transform is applied
    // after arranging, so neighbours do not close the gap.
    EXPECT_DOUBLE_EQ(UI.PositionOf(After).X, 50.0);
}

// Covers three ways to place a child: by its own size around a point, stretched between two
// anchors, and at a fixed size from the far corner.
TEST(SlateLayoutTest, CanvasPlacesByAnchorsOffsetsAndAlignment)
{
    FSlateTestHarness UI({400, 300});
    std::shared_ptr<SConstraintCanvas> Canvas;
    std::shared_ptr<SSpacer> Label, Stretched, Fixed;
    UI.SetContent(SAssignNew(Canvas, SConstraintCanvas)
                  + SConstraintCanvas::Slot().AutoSize(true).Alignment(FVector2D(0.5, 0.5)).Offset(FMargin(100, 50, 0, 0))
                        [SAssignNew(Label, SSpacer).Size(FVector2D(40, 20))]
                  + SConstraintCanvas::Slot().Anchors(FAnchors(0, 0, 1, 0)).Offset(FMargin(10, 5, 30, 12))[SAssignNew(Stretched, SSpacer)]
                  + SConstraintCanvas::Slot().Anchors(FAnchors(1, 1)).Offset(FMargin(-60, -40, 50, 30))[SAssignNew(Fixed, SSpacer)]);
    UI.Layout();
    // Alignment of one half centres the child on its offset: 100 - 40 / 2 = 80 and 50 - 20 / 2 =
    // 40. The zero width and height in its offset are ignored, because the slot sizes itself.
    EXPECT_EQ(UI.PositionOf(Label), FVector2D(80, 40));
    EXPECT_EQ(UI.SizeOf(Label), FVector2D(40, 20));
    EXPECT_EQ(UI.PositionOf(Stretched), FVector2D(10, 5));
    // Where the anchors are apart, the offset's right value is a distance from that edge: 400 - 10
    // - 30 = 360. Where they coincide, as they do vertically here, the bottom value is the height
    // itself.
    EXPECT_EQ(UI.SizeOf(Stretched), FVector2D(360, 12));
    // The offset counts from the anchor at (400, 300), so negative values lead back into the
    // canvas: 400 - 60 and 300 - 40.
    EXPECT_EQ(UI.PositionOf(Fixed), FVector2D(340, 260));
    EXPECT_EQ(UI.SizeOf(Fixed), FVector2D(50, 30));
    // This is the far edge of the centred child: 80 + 40 = 120 and 40 + 20 = 60. The other two
    // children do not make the canvas ask for more.
    EXPECT_EQ(Canvas->GetDesiredSize(), FVector2D(120, 60));
}
