// What painting leaves for the painter, and how fonts resolve to files.

#include "SlateTesting/SlateTestHarness.h"

#include "Object/ObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
    // Returns the first box element drawn with the given brush type, or null if there is none, so
    // callers assert before using it. The pointer leads into the list that was passed in, so look
    // it up again after anything that repaints.
    const FSlateDrawElement* FindBox(const std::vector<FSlateDrawElement>& Elements, ESlateBrushDrawType::Type DrawAs)
    {
        for (const FSlateDrawElement& Element : Elements)
        {
            // Image brushes arrive as box elements too, so the element type alone does not tell a
            // plain image from a rounded panel.
            if (Element.Type == ESlateDrawElementType::Box && Element.Brush.DrawAs == DrawAs) return &Element;
        }
        return nullptr;
    }
}

// Places a tinted border inside a half transparent box and reads the final colours from the draw
// elements. The painter gets colours already multiplied and does not need the widget tree.
TEST(SlatePaintTest, TintsMultiplyDownTheTreeAndOutlinesTravel)
{
    FSlateTestHarness UI({300, 200});
    // The border is given this brush by address, so the brush has to stay alive for as long as the
    // border paints.
    const FSlateRoundedBoxBrush Panel(FLinearColor(0.5f, 0.5f, 1.0f, 0.8f), 6.0f, FLinearColor(0.35f, 0.5f, 1.0f, 0.45f), 1.0f);
    UI.SetContent(SNew(SBox).Padding(10).RenderOpacity(0.5f)
                  [
                      SNew(SBorder).BorderImage(&Panel).ColorAndOpacity(FLinearColor(0.5f, 1.0f, 1.0f, 1.0f)).Padding(4)
                      [
                          SNew(STextBlock).Text("HELLO").ColorAndOpacity(FLinearColor::White)
                      ]
                  ]);
    UI.Layout();
    const FSlateDrawElement* Box = FindBox(UI.DrawElements(), ESlateBrushDrawType::RoundedBox);
    ASSERT_NE(Box, nullptr);
    // Red is 0.5 from the brush times 0.5 from the border's colour, and alpha is 0.8 times the
    // outer opacity of 0.5. Green and blue are multiplied by 1 and stay as they are.
    EXPECT_TRUE(Box->Tint.Equals(FLinearColor(0.25f, 0.5f, 1.0f, 0.4f)));
    EXPECT_EQ(Box->Brush.OutlineSettings.RoundingType, ESlateBrushRoundingType::FixedRadius);
    // The single radius given to the brush is spread to all four corners.
    EXPECT_EQ(Box->Brush.OutlineSettings.CornerRadii, FVector4(6, 6, 6, 6));
    EXPECT_FLOAT_EQ(Box->Brush.OutlineSettings.Width, 1.0f);
    EXPECT_EQ(Box->Position, FVector2D(10, 10));
    // The outer padding of 10 on each side leaves 300 - 20 by 200 - 20. The border's own padding
    // of 4 moves its content, not its box.
    EXPECT_EQ(Box->Size, FVector2D(280, 180));

    const FSlateDrawElement* Text = nullptr;
    for (const FSlateDrawElement& Element : UI.DrawElements()) if (Element.Type == ESlateDrawElementType::Text) Text = &Element;
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->Text, "HELLO");
    // White text takes the border's colour and the outer opacity, but not the border brush's own
    // tint: its red is 0.5, not 0.25.
    EXPECT_TRUE(Text->Tint.Equals(FLinearColor(0.5f, 1.0f, 1.0f, 0.5f)));
    // Text has to be on a higher layer than the panel, or the panel could cover it.
    EXPECT_GT(Text->Layer, Box->Layer);
}

// Paints a button first with the pointer away and then with the pointer over it, and compares its
// background and text colours. An image with an empty brush sits below it to show that it adds no
// element.
TEST(SlatePaintTest, ButtonsDrawTheirStateAndNoDrawBrushesDrawNothing)
{
    FSlateTestHarness UI({300, 200});
    FButtonStyle Style;
    Style.SetNormal(FSlateRoundedBoxBrush(FLinearColor(0.1f, 0.1f, 0.1f, 1.0f), 3.0f))
        .SetHovered(FSlateRoundedBoxBrush(FLinearColor(0.14f, 0.14f, 0.14f, 1.0f), 3.0f))
        .SetNormalForeground(FLinearColor(0.62f, 0.69f, 0.82f, 1.0f))
        .SetHoveredForeground(FLinearColor::White);
    std::shared_ptr<SButton> Button;
    UI.SetContent(SNew(SVerticalBox)
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)
                  [
                      SAssignNew(Button, SButton).ButtonStyle(&Style).ButtonColorAndOpacity(FLinearColor(0.5f, 0.5f, 0.5f, 1.0f))
                      [
                          SNew(STextBlock).Text("GO").ColorAndOpacity(FSlateColor::UseForeground())
                      ]
                  ]
                  + SVerticalBox::Slot().AutoHeight()[SNew(SImage).Image(FCoreStyle::Get().GetBrush("NoBorder"))]);
    UI.Layout();
    // Moves the pointer to the far corner first, so that the normal state does not depend on where
    // the pointer starts.
    UI.MoveMouse({290, 190});
    // Reads the element list afresh on each call, so it can be used before and after the hover.
    // Transparent means no text was drawn, which matches neither expected colour.
    auto TextTint = [&UI] {
        for (const FSlateDrawElement& Element : UI.DrawElements()) if (Element.Type == ESlateDrawElementType::Text) return Element.Tint;
        return FLinearColor::Transparent;
    };
    const FSlateDrawElement* Normal = FindBox(UI.DrawElements(), ESlateBrushDrawType::RoundedBox);
    ASSERT_NE(Normal, nullptr);
    // The button's colour multiplies the style's brush: 0.1 * 0.5 = 0.05.
    EXPECT_TRUE(Normal->Tint.Equals(FLinearColor(0.05f, 0.05f, 0.05f, 1.0f)));
    // The text follows the style's foreground because it asked for it. The button's 0.5 colour
    // darkens the background only.
    EXPECT_TRUE(TextTint().Equals(FLinearColor(0.62f, 0.69f, 0.82f, 1.0f)));
    UI.Hover(Button);
    // Searched again, because the hover changes what is painted and the earlier pointer belongs to
    // the earlier paint.
    const FSlateDrawElement* Hovered = FindBox(UI.DrawElements(), ESlateBrushDrawType::RoundedBox);
    ASSERT_NE(Hovered, nullptr);
    // The hovered brush is multiplied in the same way: 0.14 * 0.5 = 0.07.
    EXPECT_TRUE(Hovered->Tint.Equals(FLinearColor(0.07f, 0.07f, 0.07f, 1.0f)));
    EXPECT_TRUE(TextTint().Equals(FLinearColor::White));
    // The NoBorder image made no element: one box, one text.
    EXPECT_EQ(UI.DrawElements().size(), 2u);
}

// Puts an image 200 high into a scroll box limited to 50, and checks which part of the clipping is
// left to the painter.
TEST(SlatePaintTest, ScrolledContentIsClippedToTheScrollBox)
{
    FSlateTestHarness UI({300, 300});
    std::shared_ptr<SScrollBox> Scroll;
    UI.SetContent(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[SNew(SBox).HeightOverride(50)[SAssignNew(Scroll, SScrollBox)]]);
    Scroll->AddSlot()[SNew(SImage).Image(FCoreStyle::Get().GetBrush("WhiteBrush")).DesiredSizeOverride(FVector2D(100, 200))];
    UI.Layout();
    const FSlateDrawElement* White = FindBox(UI.DrawElements(), ESlateBrushDrawType::Image);
    ASSERT_NE(White, nullptr);
    // Asserted, because the next line reads the optional's value.
    ASSERT_TRUE(White->ClipRect.has_value());
    // The clip rectangle is the scroll box's own area, the full window width by 50.
    EXPECT_EQ(*White->ClipRect, FSlateRect(0, 0, 300, 50));
    // The element is not cut down to the visible part. It keeps its full height, and the clip
    // rectangle alone limits what is seen.
    EXPECT_DOUBLE_EQ(White->Size.Y, 200.0);
}

// Resolves fonts to file names through a font asset and through the default style, including names
// and files that do not exist.
TEST(SlateFontTest, FontAssetsResolveTheirTypefacesAndFallBack)
{
    UFont* Font = NewObject<UFont>(GetTransientPackage(), nullptr, "SairaStandIn");
    // Pairs typeface names with files. The second names a file that cannot be found, which is a
    // different failure from asking for a typeface that was not listed.
    Font->Typefaces = {{"Default", "DejaVuSans-Bold.ttf"}, {"Missing", "NoSuchFont.ttf"}};
    FSlateFontRegistry& Registry = FSlateFontRegistry::Get();
    auto FileOf = [&](const FSlateFontInfo& Info) {
        const std::string Path = Registry.ResolveFontFile(Info);
        // Keeps only the file name, since the folder depends on the machine. If the path has no
        // slash, the search gives npos, adding 1 wraps it to 0, and the whole string is kept.
        return Path.substr(Path.find_last_of('/') + 1);
    };
    // With no typeface named, the asset's Default entry is used.
    EXPECT_EQ(FileOf(FSlateFontInfo(Font, 9.0f)), "DejaVuSans-Bold.ttf");
    // A missing file falls back to the regular default font, not to the asset's own Default
    // typeface, which is bold here.
    EXPECT_EQ(FileOf(FSlateFontInfo(Font, 9.0f, "Missing")), "DejaVuSans.ttf");
    EXPECT_EQ(FileOf(FCoreStyle::GetDefaultFontStyle("Bold", 9.0f)), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(FileOf(FCoreStyle::GetDefaultFontStyle("Regular", 9.0f)), "DejaVuSans.ttf");
    EXPECT_EQ(FileOf(FCoreStyle::GetDefaultFontStyle("NoSuchTypeface", 9.0f)), "DejaVuSans.ttf");
    // The asset's file measures like the default Bold.
    EXPECT_EQ(FSlateFontMeasure::Get().Measure("VENUE", FSlateFontInfo(Font, 9.0f)),
              FSlateFontMeasure::Get().Measure("VENUE", FCoreStyle::GetDefaultFontStyle("Bold", 9.0f)));
}

// Draws the same letter at two pixel scales and compares the bitmaps with each other and with the
// advance used for layout.
TEST(SlateFontTest, GlyphsRasteriseAtThePixelScale)
{
    const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Regular", 12.0f);
    const std::optional<FGlyphBitmap> One = FSlateFontCache::Get().RasterizeGlyph(Font, U'A', 1.0f);
    const std::optional<FGlyphBitmap> Two = FSlateFontCache::Get().RasterizeGlyph(Font, U'A', 2.0f);
    ASSERT_TRUE(One && Two);
    EXPECT_GT(One->Width, 4);
    // One coverage value per pixel, with no padding at the end of a row, so a pixel's index is Y *
    // Width + X.
    EXPECT_EQ(One->Coverage.size(), static_cast<size_t>(One->Width * One->Height));
    // Bitmap sizes are whole pixels, so doubling the scale doubles the height only to within a
    // couple of pixels.
    EXPECT_NEAR(Two->Height, One->Height * 2, 2);
    EXPECT_NEAR(One->Advance, FSlateFontCache::Get().GetAdvance(Font, U'A'), 1.0);
    // A scale that is not finite gives no bitmap, so callers have to check the result before using
    // it.
    EXPECT_FALSE(FSlateFontCache::Get().RasterizeGlyph(Font, U'A', std::numeric_limits<float>::infinity()));
    // Text that is not UTF-8 still measures.
    EXPECT_GT(FSlateFontMeasure::Get().Measure(std::string("caf\xe9"), Font).X, 0.0);
}

namespace
{
    // A custom drawing, as a decorative widget makes one: a line and a triangle, repainted by a timer.
    class SSketch : public SLeafWidget
    {
    public:
        SLATE_BEGIN_ARGS(SSketch) {}
        SLATE_END_ARGS()

        void Construct(const FArguments&)
        {
            // A period of 0 runs the timer on every tick. It asks for a repaint only, as the
            // drawing changes but the desired size does not, and returning Continue keeps it
            // registered.
            RegisterActiveTimer(0.0f, FWidgetActiveTimerDelegate::CreateLambda([this](double, float) {
                ++Frames;
                Invalidate(EInvalidateWidgetReason::Paint);
                return EActiveTimerReturnType::Continue;
            }));
        }
        // Counts the timer's runs, and is public so that the test can see them.
        int Frames = 0;

    protected:
        // Deliberately not whole numbers, so the test would notice if layout rounded sizes.
        FVector2D ComputeDesiredSize(float) const override { return FVector2D(113.4, 72.9); }
        int32_t OnPaint(const FPaintArgs&, const FGeometry& Geometry, const FSlateRect&, FSlateWindowElementList& Out, int32_t LayerId,
                        const FWidgetStyle&, bool) const override
        {
            // Line points are in local units, and the paint geometry passed along carries the
            // scale and offset to the window.
            FSlateDrawElement::MakeLines(Out, LayerId, Geometry.ToPaintGeometry(), {FVector2D(0, 0), FVector2D(10, 5)}, ESlateDrawEffect::None,
                                         FLinearColor::Red, true, 2.0f);
            std::vector<FSlateVertex> Vertices(3);
            const FVector2D Corners[] = {{0, 0}, {20, 0}, {20, 10}};
            // Custom vertices are passed without any geometry, so they have to be turned into
            // window positions here. Left local, they would ignore the window scale and the
            // widget's place.
            for (int I = 0; I < 3; ++I) Vertices[static_cast<size_t>(I)].Position = Geometry.LocalToAbsolute(Corners[I]);
            FSlateDrawElement::MakeCustomVerts(Out, LayerId + 1, FCoreStyle::Get().GetBrush("WhiteBrush"), Vertices, {0, 1, 2});
            // Returns the highest layer used, so that whatever is painted next can go above the
            // triangle.
            return LayerId + 1;
        }
    };
}

// Places the sketch with padding, a render transform and a window scale of 2, then checks that
// lines and vertices end up in the same space.
TEST(SlatePaintTest, CustomWidgetsDrawLinesAndVerticesInAbsoluteSpace)
{
    FSlateTestHarness UI({400, 300}, 2.0f);
    std::shared_ptr<SSketch> Sketch;
    UI.SetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top).Padding(FMargin(10, 20, 0, 0))
                  [SAssignNew(Sketch, SSketch).RenderTransform(std::optional<FSlateRenderTransform>(FSlateRenderTransform(FVector2D(5, 0))))]);
    UI.Layout();
    // The size is still in local units and keeps its fraction. Neither the scale nor the render
    // transform changes it.
    EXPECT_EQ(UI.SizeOf(Sketch), FVector2D(113.4, 72.9));
    // One layout call has to tick the widget at least twice for this to hold.
    EXPECT_GE(Sketch->Frames, 2);
    const FSlateDrawElement* Lines = nullptr;
    const FSlateDrawElement* Triangle = nullptr;
    for (const FSlateDrawElement& Element : UI.DrawElements())
    {
        if (Element.Type == ESlateDrawElementType::Lines) Lines = &Element;
        if (Element.Type == ESlateDrawElementType::CustomVerts) Triangle = &Element;
    }
    ASSERT_TRUE(Lines && Triangle);
    // Window pixels: (10 + 5, 20) units at scale 2.
    EXPECT_EQ(Lines->Points[0], FVector2D(30, 40));
    // The second point adds its local (10, 5) before scaling: (25, 25) * 2. Thickness is scaled as
    // well, from 2 to 4.
    EXPECT_EQ(Lines->Points[1], FVector2D(50, 50));
    EXPECT_FLOAT_EQ(Lines->Thickness, 4.0f);
    // The corner (20, 10) lands at (15 + 20, 20 + 10) * 2, the same mapping the lines get from
    // their geometry.
    EXPECT_EQ(Triangle->Vertices[2].Position, FVector2D(70, 60));
    EXPECT_EQ(Triangle->Indices, (std::vector<SlateIndex>{0, 1, 2}));
    EXPECT_GT(Triangle->Layer, Lines->Layer);
    EXPECT_NE(FSlateTestHarness::DumpTree(UI.GetWindow()).find("SSketch Visible 113.4x72.9"), std::string::npos);
}

// Checks a sparse grid by its size and its last cell, and a progress bar by the width of its
// filled part.
TEST(SlatePaintTest, GridCellsAndProgressFill)
{
    FSlateTestHarness UI({400, 300});
    std::shared_ptr<SUniformGridPanel> Grid;
    std::shared_ptr<SSpacer> Last;
    // The bar reads this through its lambda, so the value is fetched while the bar is in use and
    // not fixed when it is built.
    float Percent = 0.25f;
    std::shared_ptr<SProgressBar> Bar;
    UI.SetContent(SNew(SVerticalBox)
                  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)
                  [
                      SAssignNew(Grid, SUniformGridPanel).SlotPadding(2)
                      + SUniformGridPanel::Slot(0, 0)[SNew(SSpacer).Size(FVector2D(20, 10))]
                      + SUniformGridPanel::Slot(3, 1)[SAssignNew(Last, SSpacer).Size(FVector2D(30, 10))]
                  ]
                  + SVerticalBox::Slot().AutoHeight()[SNew(SBox).HeightOverride(10)[SAssignNew(Bar, SProgressBar).Percent_Lambda([&Percent] {
                                                          return std::optional<float>(Percent);
                                                      })]]);
    UI.Layout();
    // Cells as big as the biggest child with padding: 34 x 14, four columns, two rows.
    EXPECT_EQ(Grid->GetDesiredSize(), FVector2D(136, 28));
    EXPECT_EQ(UI.PositionOf(Last), FVector2D(3 * 34 + 2, 14 + 2));
    double Fill = 0.0;
    for (const FSlateDrawElement& Element : UI.DrawElements())
    {
        // The fill is recognised by its brush and by lying level with the bar. If none is drawn,
        // the width stays 0 and the check below fails.
        if (Element.Position.Y == UI.PositionOf(Bar).Y && Element.Brush == FProgressBarStyle::GetDefault().FillImage) Fill = Element.Size.X;
    }
    // The bar is as wide as the window, 400, and a quarter of that is filled.
    EXPECT_DOUBLE_EQ(Fill, 100.0);
}
