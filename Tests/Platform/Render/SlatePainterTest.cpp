/*
 * Draws Slate element lists into a 96 x 64 off-screen target and checks the pixels that come back.
 * The elements come either from a widget tree laid out by the harness or from a list filled by
 * hand. Both go through Paint, which clears to black, paints and reads back, and the checks then
 * probe single pixels or count the lit ones in a rectangle. The renderer is a shared singleton, so
 * a draw count has to be read right after the Paint it describes.
 */
#include "RenderTestUtil.h"

#include "Render/Slate/SlateRHIRenderer.h"
#include "SlateTesting/SlateTestHarness.h"

namespace
{
    constexpr int Width = 96;
    constexpr int Height = 64;

    // Each call creates its own target and clears it, so no pixels carry over from an earlier call
    // in the same test. The result is row by row, Width pixels to a row, which is how PixelAt is
    // asked to read it.
    std::vector<FColor> Paint(const std::vector<FSlateDrawElement>& Elements, const FVector2D& Origin = FVector2D(0, 0))
    {
        FRHIRenderTargetRef Target = FRHIRenderTarget::Create({Width, Height, PF_B8G8R8A8, true}, false);
        FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
        RHICmdList.SetRenderTarget(Target.get());
        RHICmdList.Clear(FLinearColor::Black);
        FSlatePaintList List = FSlatePaintList::FromElements(Elements);
        // The screen position that lands on pixel (0, 0): with an origin of (300, 200), an element
        // at (310, 210) starts at pixel (10, 10).
        List.Origin = Origin;
        FSlateRHIRenderer::Get().Paint(RHICmdList, *Target, List);
        std::vector<FColor> Pixels;
        Target->ReadPixels(Pixels);
        return Pixels;
    }

    // Pixels of the rectangle that are brighter than the background.
    int LitPixels(const std::vector<FColor>& Pixels, int X0, int Y0, int X1, int Y1)
    {
        int Lit = 0;
        // The far edges are excluded, so the rectangle (10, 10, 30, 30) covers 20 x 20 = 400
        // pixels and neighbouring rectangles share none.
        for (int Y = Y0; Y < Y1; ++Y)
        {
            // Only green is compared, so white and green content counts while pure red or pure
            // blue does not. Each true comparison adds 1.
            for (int X = X0; X < X1; ++X) Lit += PixelAt(Pixels, Width, X, Y).G > 60;
        }
        return Lit;
    }
}

TEST_F(FRenderTest, ARoundedBoxPaintsWhereLayoutPutItWithItsOutline)
{
    FSlateTestHarness UI({Width, Height});
    // The border below is given this brush's address, so the brush has to stay in scope until
    // painting is over.
    const FSlateRoundedBoxBrush Brush(FLinearColor(1, 0, 0, 1), 6.0f, FLinearColor(0, 1, 0, 1), 2.0f);
    std::shared_ptr<SWidget> Box;
    // Left and top alignment keep the box at its own 40 x 24 size instead of stretching it. With
    // the padding it covers columns 10 to 49 and rows 8 to 31.
    UI.SetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top).Padding(FMargin(10, 8, 0, 0))
                  [SAssignNew(Box, SBox).WidthOverride(40).HeightOverride(24)[SNew(SBorder).BorderImage(&Brush)]]);
    UI.Layout();
    // The pixel positions probed below are worked out from this corner, so the test stops here if
    // layout put the box elsewhere.
    ASSERT_EQ(FSlateTestHarness::PositionOf(Box), FVector2D(10, 8));
    const std::vector<FColor> Pixels = Paint(UI.DrawElements());

    // The middle of the box, (10 + 20, 8 + 12), far from the outline.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Width, 30, 20), FColor(255, 0, 0, 255)));
    // The outline runs along the inside of the edge: 2 pixels of green.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Width, 10, 20), FColor(0, 255, 0, 255), 8));
    // Row 31 is the last row of the box, 8 + 24 - 1, so this is the bottom outline.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Width, 30, 31), FColor(0, 255, 0, 255), 8));
    // Outside the box, and in its rounded corner, the background shows.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Width, 8, 20), FColor(0, 0, 0, 255)));
    // Column 51 lies just past the last column, 49, as column 8 lies just before the first.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Width, 51, 20), FColor(0, 0, 0, 255)));
    // The corner pixel lies outside the arc of radius 6. The wider tolerance leaves room for a
    // little edge blending.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Width, 10, 8), FColor(0, 0, 0, 255), 24));
}

TEST_F(FRenderTest, TextPaintsInsideTheRectangleLayoutGaveIt)
{
    FSlateTestHarness UI({Width, Height});
    std::shared_ptr<SWidget> Text;
    UI.SetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top).Padding(FMargin(20, 16, 0, 0))
                  [SAssignNew(Text, STextBlock).Text("HI").Font(FCoreStyle::GetDefaultFontStyle("Regular", 14)).ColorAndOpacity(FLinearColor::White)]);
    UI.Layout();
    const FVector2D Position = FSlateTestHarness::PositionOf(Text);
    const FVector2D Size = FSlateTestHarness::SizeOf(Text);
    // An empty measure would leave no pixels to count in the halves below.
    ASSERT_GT(Size.X, 4.0);
    const std::vector<FColor> Pixels = Paint(UI.DrawElements());
    // The near corner is cut down to whole pixels and the far one is rounded to the nearest, so a
    // far edge at 33.6 becomes 34 and one at 33.4 becomes 33.
    const int X0 = static_cast<int>(Position.X), Y0 = static_cast<int>(Position.Y);
    const int X1 = static_cast<int>(Position.X + Size.X + 0.5), Y1 = static_cast<int>(Position.Y + Size.Y + 0.5);

    // Glyphs cover a fair part of their box and nothing outside it.
    const int Inside = LitPixels(Pixels, X0, Y0, X1, Y1);
    EXPECT_GT(Inside, (X1 - X0) * (Y1 - Y0) / 10);
    // The count over the whole target equals the count in the box only if no pixel outside the box
    // is lit.
    EXPECT_EQ(LitPixels(Pixels, 0, 0, Width, Height), Inside);
    // Both letters: lit pixels in the left and the right half of the box.
    EXPECT_GT(LitPixels(Pixels, X0, Y0, (X0 + X1) / 2, Y1), 4);
    // The middle column belongs to this half only, because LitPixels leaves out the far edge of
    // the other half.
    EXPECT_GT(LitPixels(Pixels, (X0 + X1) / 2, Y0, X1, Y1), 4);
}

TEST_F(FRenderTest, ClippingLayersAndBatchesFollowTheElementList)
{
    FSlateWindowElementList List;
    const FSlateColorBrush White(FLinearColor::White);
    FSlateDrawElement Under;
    Under.Layer = 1;
    Under.Position = FVector2D(0, 0);
    Under.Size = FVector2D(Width, Height);
    Under.Brush = White;
    Under.Tint = FLinearColor(0, 0, 1, 1);
    // The copy shares position, size and brush with Under, so the two differ only in layer, tint
    // and the clip added below.
    FSlateDrawElement Over = Under;
    Over.Layer = 2;
    Over.Tint = FLinearColor(1, 0, 0, 1);
    // Clipped to the left half (below).
    // Listed first, drawn last: layers order the drawing.
    List.PushClip(FSlateRect(0, 0, Width / 2, Height));
    // An element takes the clip in force when it is added. Popping before Under goes in leaves
    // Under free to cover the right half too.
    List.AddElement(Over);
    List.PopClip();
    List.AddElement(Under);

    const std::vector<FColor> Pixels = Paint(List.GetDrawElements());
    // Both elements cover this pixel and it lies inside the clip, left of column 48, so the higher
    // layer wins.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Width, 10, 10), FColor(255, 0, 0, 255)));
    // Column 70 is past the clip, so only the blue element reaches it.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Width, 70, 10), FColor(0, 0, 255, 255)));
    // Two elements, two clipping rectangles: two draws.
    EXPECT_EQ(FSlateRHIRenderer::Get().GetLastDrawCount(), 2);

    // Many solid quads under one clip go out as one draw.
    std::vector<FSlateDrawElement> Many(50, Under);
    // These copies share layer, brush, tint and clip, so nothing between them forces a new draw.
    Paint(Many);
    // The count covers the last Paint alone: it reads 1 here, not 3 with the two draws from
    // before.
    EXPECT_EQ(FSlateRHIRenderer::Get().GetLastDrawCount(), 1);
}

TEST_F(FRenderTest, AWindowAwayFromTheScreensCornerPaintsItsElementsAndClipsFromItsOwnCorner)
{
    // Elements lie on the screen; the window's target starts at its position there.
    const FVector2D Origin(300, 200);
    FSlateWindowElementList List;
    FSlateDrawElement Box;
    // Both origin coordinates are larger than the target's sides, so a box painted without taking
    // the origin away would miss the target altogether.
    Box.Position = Origin + FVector2D(10, 10);
    Box.Size = FVector2D(40, 20);
    Box.Brush = FSlateColorBrush(FLinearColor::White);
    Box.Tint = FLinearColor(0, 1, 0, 1);
    // The clip is in screen coordinates as well. It ends 30 units from the window's left edge,
    // while the box would reach to 50.
    List.PushClip(FSlateRect(Origin.X, Origin.Y, Origin.X + 30, Origin.Y + Height));
    List.AddElement(Box);
    List.PopClip();

    const std::vector<FColor> Pixels = Paint(List.GetDrawElements(), Origin);
    // The clip leaves columns 10 to 29 of the box, and its rows 10 to 29 are whole: 400 pixels,
    // all of them lit.
    EXPECT_EQ(LitPixels(Pixels, 10, 10, 30, 30), 20 * 20) << "the box, up to the clip";
    EXPECT_EQ(LitPixels(Pixels, 30, 0, Width, Height), 0) << "clipped from the window's corner";
    EXPECT_EQ(LitPixels(Pixels, 0, 0, Width, 10), 0);
}

TEST_F(FRenderTest, CustomVerticesPaintTheirTrianglesAndDropBadIndices)
{
    FSlateWindowElementList List;
    const FSlateColorBrush White(FLinearColor::White);
    // A right-angled triangle with its corner at (10, 10), 50 wide and 40 high.
    std::vector<FSlateVertex> Vertices(3);
    Vertices[0].Position = FVector2D(10, 10);
    Vertices[1].Position = FVector2D(60, 10);
    Vertices[2].Position = FVector2D(10, 50);
    for (FSlateVertex& Vertex : Vertices) Vertex.Color = FColor(0, 255, 0);
    // The first triangle names a vertex that does not exist: it is left out, the second still draws.
    FSlateDrawElement::MakeCustomVerts(List, 0, &White, Vertices, {0, 2, 7, 0, 1, 2});
    const std::vector<FColor> Pixels = Paint(List.GetDrawElements());
    // Inside: 10/50 + 10/40 = 0.45, which is below 1.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Width, 20, 20), FColor(0, 255, 0, 255)));
    // Beyond the long side: 45/50 + 35/40 = 1.775, which is above 1.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Width, 55, 45), FColor(0, 0, 0, 255)));
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Width, 5, 5), FColor(0, 0, 0, 255)));
}

TEST_F(FRenderTest, AnOutlinedTextHasARingOfTheOutlineColourAroundItsGlyphsAndMeasuresTheSame)
{
    FSlateTestHarness UI({Width, Height});
    FSlateFontInfo Plain = FCoreStyle::GetDefaultFontStyle("Regular", 14);
    FSlateFontInfo Outlined = Plain;
    Outlined.OutlineSettings.OutlineSize = 2;
    Outlined.OutlineSettings.OutlineColor = FLinearColor(1, 0, 0, 1);
    // Replaces the harness's content, lays it out and paints it, and hands the text widget back so
    // its size can be read afterwards. Both runs use the same letter and padding, so their pixels
    // can be compared place by place.
    const auto Draw = [&](const FSlateFontInfo& Font, std::shared_ptr<SWidget>& Text) {
        UI.SetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top).Padding(FMargin(20, 16, 0, 0))
                      [SAssignNew(Text, STextBlock).Text("I").Font(Font).ColorAndOpacity(FLinearColor::White)]);
        UI.Layout();
        return Paint(UI.DrawElements());
    };
    const auto Count = [](const std::vector<FColor>& Pixels, const auto& Test) {
        int N = 0;
        for (const FColor& C : Pixels) N += Test(C);
        return N;
    };
    // Blended edge pixels pass neither this test nor the red one, so the counts cover clear
    // colours only.
    const auto IsWhite = [](const FColor& C) { return C.R > 200 && C.G > 200 && C.B > 200; };
    const auto IsRed = [](const FColor& C) { return C.R > 200 && C.G < 60 && C.B < 60; };

    std::shared_ptr<SWidget> PlainText, OutlinedText;
    const std::vector<FColor> Without = Draw(Plain, PlainText);
    const FVector2D PlainSize = FSlateTestHarness::SizeOf(PlainText);
    const std::vector<FColor> With = Draw(Outlined, OutlinedText);
    EXPECT_EQ(FSlateTestHarness::SizeOf(OutlinedText), PlainSize) << "the outline changes no measure";
    EXPECT_EQ(Count(Without, IsRed), 0);
    const int White = Count(With, IsWhite);
    EXPECT_EQ(White, Count(Without, IsWhite)) << "the glyphs lie over their outline";
    EXPECT_GT(Count(With, IsRed), White / 2);
    // The ring keeps to about the outline size around the glyph.
    for (int Y = 0; Y < Height; ++Y)
    {
        for (int X = 0; X < Width; ++X)
        {
            if (!IsRed(PixelAt(With, Width, X, Y))) continue;
            bool bNearGlyph = false;
            // Searches 3 pixels to each side, one more than the outline size of 2.
            for (int DY = -3; DY <= 3 && !bNearGlyph; ++DY)
            {
                for (int DX = -3; DX <= 3 && !bNearGlyph; ++DX)
                {
                    // Neighbours beyond the target are ruled out before PixelAt is asked for them.
                    const bool bInside = X + DX >= 0 && X + DX < Width && Y + DY >= 0 && Y + DY < Height;
                    // The glyph is looked up in the picture without outline, so the red ring
                    // cannot vouch for itself.
                    bNearGlyph = bInside && PixelAt(Without, Width, X + DX, Y + DY).G > 60;
                }
            }
            EXPECT_TRUE(bNearGlyph) << X << "," << Y;
        }
    }
}

TEST_F(FRenderTest, LinesPaintAlongTheirPointsInsideTheirWidget)
{
    // A horizontal line 20 units long and 4 thick, local to a widget at (30, 24).
    FSlateTestHarness UI({Width, Height});
    const std::vector<FSlateDrawElement> Elements = [] {
        FSlateWindowElementList List;
        // The points count from the widget's corner: (30 + 5, 24 + 10) gives (35, 34), and the
        // line ends at (55, 34). A thickness of 4 spreads it over rows 32 to 35.
        FSlateDrawElement::MakeLines(List, 0, FPaintGeometry{FVector2D(30, 24), FVector2D(40, 20), 1.0f}, {FVector2D(5, 10), FVector2D(25, 10)},
                                     ESlateDrawEffect::None, FLinearColor(0, 1, 0, 1), false, 4.0f);
        return List.GetDrawElements();
    }();
    const std::vector<FColor> Pixels = Paint(Elements);

    // The rectangle holds 20 x 4 = 80 pixels, and more than 60 of them have to be lit.
    EXPECT_GT(LitPixels(Pixels, 35, 32, 55, 36), 60) << "from (35, 34) to (55, 34)";
    EXPECT_EQ(LitPixels(Pixels, 0, 0, Width, Height), LitPixels(Pixels, 34, 31, 56, 37)) << "nothing beside it";
}
