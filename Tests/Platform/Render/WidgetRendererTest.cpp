// Widgets painted into a render target: where layout put them, at the
// target's scale, in the colours they name.

#include "RenderTestUtil.h"

#include "Render/Slate/WidgetRenderer.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Slate/Slate.h"

namespace
{
    // A failed read is reported with EXPECT, since ASSERT cannot leave a function that returns a
    // value. Callers may then get an empty vector.
    std::vector<FColor> Pixels(UTextureRenderTarget2D* Target)
    {
        std::vector<FColor> Read;
        EXPECT_TRUE(Target->GameThread_GetRenderTargetResource()->ReadPixels(Read));
        return Read;
    }
}

TEST_F(FRenderTest, AWidgetIsPaintedOverTheWholeTargetAtItsScale)
{
    // 64 x 32 units on 128 x 64 pixels: two pixels a unit.
    UTextureRenderTarget2D* Target = FWidgetRenderer::CreateTargetFor(FVector2D(128, 64));
    ASSERT_EQ(Target->SizeX, 128);
    // The widgets hold the addresses of these two brushes, so the brushes have to outlive both
    // paintings.
    const FSlateColorBrush Red(FLinearColor(1, 0, 0, 1));
    const FSlateColorBrush Grey(FLinearColor(0.5f, 0.5f, 0.5f, 1));
    // At two pixels a unit the red box covers columns 0 to 31 and the grey one columns 32 to 63.
    const std::shared_ptr<SWidget> Card = SNew(SHorizontalBox)
        + SHorizontalBox::Slot().AutoWidth()[SNew(SBox).WidthOverride(16)[SNew(SBorder).BorderImage(&Red)]]
        + SHorizontalBox::Slot().AutoWidth()[SNew(SBox).WidthOverride(16)[SNew(SBorder).BorderImage(&Grey)]];
    // The scale comes from the two sizes: 128 pixels for 64 units across, and 64 for 32 down.
    ASSERT_TRUE(FWidgetRenderer().DrawWidget(Target, Card, FVector2D(64, 32)));
    const std::vector<FColor> Read = Pixels(Target);
    ASSERT_EQ(Read.size(), 128u * 64u);
    // Row 40 is past the widget's 32 units, so red there shows that the picture was scaled up to
    // the target.
    EXPECT_TRUE(ColorNear(PixelAt(Read, 128, 10, 40), FColor(255, 0, 0, 255)));
    // The linear grey goes through the sRGB curve and arrives as about 188, not 128.
    EXPECT_TRUE(ColorNear(PixelAt(Read, 128, 40, 10), FLinearColor(0.5f, 0.5f, 0.5f, 1).ToFColor(true), 4));
    // Beyond the two boxes the target stays cleared.
    EXPECT_EQ(PixelAt(Read, 128, 80, 10).A, 0);

    // Without clearing, a second painting lands over the first.
    const std::shared_ptr<SWidget> Right = SNew(SHorizontalBox) + SHorizontalBox::Slot().FillWidth(1.0f)[SNullWidget::NullWidget]
        + SHorizontalBox::Slot().AutoWidth()[SNew(SBox).WidthOverride(8)[SNew(SBorder).BorderImage(&Red)]];
    // Passing false turns the clearing off. The filling slot pushes the 8-unit box to the right
    // edge, onto columns 112 to 127.
    ASSERT_TRUE(FWidgetRenderer(false).DrawWidget(Target, Right, FVector2D(64, 32)));
    const std::vector<FColor> Over = Pixels(Target);
    // This red is left from the first painting, since the second has nothing at column 10.
    EXPECT_TRUE(ColorNear(PixelAt(Over, 128, 10, 40), FColor(255, 0, 0, 255)));
    EXPECT_TRUE(ColorNear(PixelAt(Over, 128, 120, 40), FColor(255, 0, 0, 255)));
}

TEST_F(FRenderTest, NothingIsDrawnWithoutATargetAWidgetOrASize)
{
    UTextureRenderTarget2D* Target = FWidgetRenderer::CreateTargetFor(FVector2D(8, 8));
    const std::shared_ptr<SWidget> Widget = SNew(SSpacer);
    // Each call spoils one argument and leaves the other two usable, so each refusal has a single
    // cause.
    EXPECT_FALSE(FWidgetRenderer().DrawWidget(nullptr, Widget, FVector2D(8, 8)));
    EXPECT_FALSE(FWidgetRenderer().DrawWidget(Target, nullptr, FVector2D(8, 8)));
    // One side of zero is enough to refuse the drawing.
    EXPECT_FALSE(FWidgetRenderer().DrawWidget(Target, Widget, FVector2D(0, 8)));
}
