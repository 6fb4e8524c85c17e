// A notice and a three-button dialog painted headless: the dimmed view, the
// panel, its title tab and its buttons are in the pixels where layout put them.

#include "InterfazDePrueba.h"

#include "Interface/StravikEstiloUI.h"

#include "Render/RHI/RHI.h"
#include "Render/RHI/RHICommandList.h"
#include "Render/Slate/SlateRHIRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    constexpr int Width = 1280;
    constexpr int Height = 720;
    // The game view under the windows.
    const FLinearColor Ground(0.5f, 0.5f, 0.5f, 1.0f);

    // Draws the interface into an offscreen target and compares single pixels with the colours the
    // styles call for. A test opens its window, calls Paint, then checks; the sample points come
    // from the layout that Paint has just run.
    class StravikVentanasPinturaTest : public FInterfazTest
    {
    protected:
        void SetUp() override
        {
            FInterfazTest::SetUp();
            // Needs the base set-up first. A fatal failure here makes gtest skip the test body, so
            // no test paints without a device.
            ASSERT_TRUE(FRHI::Init(CreateHeadlessGLContext())) << "no headless OpenGL 3.3 core";
            // Nothing hovered.
            UI().MoveMouse(FVector2D(1.0, 1.0));
        }
        void TearDown() override
        {
            // Taken down in the reverse order of SetUp, while the engine is still there.
            FRHI::Shutdown();
            FInterfazTest::TearDown();
        }

        void Paint()
        {
            // Layout comes first, since the draw elements take their places from it.
            UI().Layout();
            // The size must match Width and Height, because At works out its index from Width.
            FRHIRenderTargetRef Target = FRHIRenderTarget::Create({Width, Height, PF_B8G8R8A8, true}, false);
            FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
            RHICmdList.SetRenderTarget(Target.get());
            // The clear colour plays the part of the game picture, so every expected blend starts
            // from Ground.
            RHICmdList.Clear(Ground);
            FSlateRHIRenderer::Get().Paint(RHICmdList, *Target, FSlatePaintList::FromElements(UI().DrawElements()));
            Target->ReadPixels(Pixels);
        }

        // Rounds to the nearest pixel and counts row by row: (8, 8) is entry 8 * 1280 + 8 = 10248.
        // Paint must have run, and the rounded point must lie within 1280 by 720.
        FColor At(double X, double Y) const { return Pixels[static_cast<size_t>(std::lround(Y)) * Width + static_cast<size_t>(std::lround(X))]; }

        static FSlateRect RectOf(const std::shared_ptr<SWidget>& Widget)
        {
            const FVector2D Position = FSlateTestHarness::PositionOf(Widget);
            const FVector2D Size = FSlateTestHarness::SizeOf(Widget);
            return FSlateRect(Position.X, Position.Y, Position.X + Size.X, Position.Y + Size.Y);
        }

        // The border whose brush is Brush, around Widget.
        static std::shared_ptr<SWidget> BorderAround(std::shared_ptr<SWidget> Widget, const FSlateBrush& Brush)
        {
            // Starts at the widget itself and climbs, so the nearest matching border wins.
            for (; Widget; Widget = Widget->GetParentWidget())
            {
                // Compares the brush's address, not its contents: pass the style's own brush, as a
                // copy would never match.
                if (const auto* Border = dynamic_cast<const SBorder*>(Widget.get()); Border && Border->GetBorderImage() == &Brush) return Widget;
            }
            return nullptr;
        }

        // Opaque colours land exactly; translucent ones over the ground within a few steps.
        static testing::AssertionResult Near(const FColor& Actual, const FLinearColor& Over, const FLinearColor& Under, int Tolerance)
        {
            // Blends in linear colour. Black at alpha 0.45 over the 0.5 ground gives 0.5 * 0.55 =
            // 0.275 in each channel.
            const FLinearColor Blend = Over * Over.A + Under * (1.0f - Over.A);
            // Alpha is set to 1 because the blend scaled it too. The sRGB conversion turns 0.275
            // into about 143, and the tolerance counts in these 8-bit steps.
            const FColor Expected = FLinearColor(Blend.R, Blend.G, Blend.B, 1.0f).ToFColor(true);
            if (std::abs(Actual.R - Expected.R) <= Tolerance && std::abs(Actual.G - Expected.G) <= Tolerance &&
                std::abs(Actual.B - Expected.B) <= Tolerance)
            {
                return testing::AssertionSuccess();
            }
            return testing::AssertionFailure() << Actual.ToString() << " is not within " << Tolerance << " of " << Expected.ToString();
        }

        // The checks shared by both windows; returns the panel's rectangle.
        FSlateRect ExpectWindowFrame(const std::string& Title, int32_t PanelWidth)
        {
            const FSTRVEstiloUI& Style = EstiloUI();
            // The ground under the black veil of alpha 0.45, which lets 1 - 0.45 = 0.55 of it
            // through.
            const FLinearColor Dimmed = Ground * 0.55f;
            const std::shared_ptr<SWidget> TitleText = UI().FindByText(Title);
            // Both borders are found by climbing from the title text, each told apart by its
            // brush.
            const std::shared_ptr<SWidget> Tab = BorderAround(TitleText, Style.FondoTitulo);
            const std::shared_ptr<SWidget> Panel = BorderAround(TitleText, Style.FondoPanel);
            EXPECT_NE(Tab, nullptr);
            EXPECT_NE(Panel, nullptr);
            // The function returns a value, so gtest's ASSERT macros cannot be used here; this
            // return keeps the null widgets from being measured.
            if (!Tab || !Panel) return {};
            const FSlateRect PanelRect = RectOf(Panel);
            const FSlateRect TabRect = RectOf(Tab);
            // Centred, the given width plus its padding.
            EXPECT_NEAR(PanelRect.GetSize().X, PanelWidth + 28.0, 0.5);
            EXPECT_NEAR((PanelRect.Left + PanelRect.Right) / 2.0, Width / 2.0, 1.0);
            EXPECT_NEAR((PanelRect.Top + PanelRect.Bottom) / 2.0, Height / 2.0, 1.0);

            EXPECT_TRUE(Near(At(PanelRect.Left - 20, PanelRect.Top + 20), FLinearColor(0, 0, 0, 0.45f), Ground, 2)) << "the dimmed view";
            // A point near the corner shows that the dimming reaches far beyond the panel.
            EXPECT_TRUE(Near(At(8, 8), FLinearColor(0, 0, 0, 0.45f), Ground, 2));
            const FLinearColor PanelFill = Style.FondoPanel.TintColor.GetSpecifiedColor();
            // Seven pixels in is the middle of the 14 pixel padding, where no content is drawn.
            EXPECT_TRUE(Near(At(PanelRect.Left + 7, (PanelRect.Top + PanelRect.Bottom) / 2), PanelFill, Dimmed, 3)) << "the panel's padding";
            // The title tab: its own colour right of the title text, the panel beyond it.
            EXPECT_NEAR(TabRect.Left, PanelRect.Left + 14.0, 0.5);
            EXPECT_NEAR(TabRect.Top, PanelRect.Top + 14.0, 0.5);
            const FLinearColor TabFill = Style.FondoTitulo.TintColor.GetSpecifiedColor();
            EXPECT_TRUE(Near(At(TabRect.Right - 20, (TabRect.Top + TabRect.Bottom) / 2), TabFill, Dimmed, 2)) << "inside the title tab";
            EXPECT_TRUE(Near(At(TabRect.Right + 6, (TabRect.Top + TabRect.Bottom) / 2), PanelFill, Dimmed, 3)) << "right of the title tab";
            return PanelRect;
        }

        void ExpectButtonAt(const std::string& Label, const FButtonStyle& Style, const FSlateRect& Panel)
        {
            const std::shared_ptr<SButton> Button = ButtonWithText(Label);
            ASSERT_NE(Button, nullptr) << Label;
            const FSlateRect Rect = RectOf(Button);
            EXPECT_GT(Rect.Top, Panel.Top) << Label;
            EXPECT_LT(Rect.Bottom, Panel.Bottom) << Label;
            const FLinearColor Fill = Style.Normal.TintColor.GetSpecifiedColor();
            const double Middle = (Rect.Top + Rect.Bottom) / 2.0;
            // With the same colour over and under, alpha cancels out and the fill itself is
            // expected. Five pixels from the edge keeps the sample off the label.
            EXPECT_TRUE(Near(At(Rect.Left + 5, Middle), Fill, Fill, 2)) << Label << ": left inside";
            EXPECT_TRUE(Near(At(Rect.Right - 5, Middle), Fill, Fill, 2)) << Label << ": right inside";
            // Passes when at least one channel is more than 6 steps away from the fill, so the
            // button really ends at its laid-out edge.
            EXPECT_FALSE(Near(At(Rect.Left - 2, Middle), Fill, Fill, 6)) << Label << ": just outside";
        }

        // The last painted frame, filled by Paint and read by At.
        std::vector<FColor> Pixels;
    };
}

TEST_F(StravikVentanasPinturaTest, NoticeShowsItsFrameTitleTabAndCloseButton)
{
    MostrarAviso("IMPORT VENUE", "The package could not be opened.");
    Paint();
    const FSlateRect Panel = ExpectWindowFrame("IMPORT VENUE", 470);
    ExpectButtonAt("CLOSE", EstiloUI().BtnPeligro, Panel);

    // Hovered, the danger tint times 1.4 goes over 1 in alpha: drawn clamped, opaque.
    const FSlateRect Close = RectOf(ButtonWithText("CLOSE"));
    // The mouse rests on the very point that is sampled below.
    UI().MoveMouse(FVector2D(Close.Left + 5, (Close.Top + Close.Bottom) / 2));
    // Pixels still holds the frame without the hover, so it has to be painted again.
    Paint();
    FLinearColor Hovered = EstiloUI().BtnPeligro.Hovered.TintColor.GetSpecifiedColor();
    // Guards the case under test: with a tint of 1 or less there would be nothing to clamp.
    ASSERT_GT(Hovered.A, 1.0f);
    Hovered.A = 1.0f;
    EXPECT_TRUE(Near(At(Close.Left + 5, (Close.Top + Close.Bottom) / 2), Hovered, Hovered, 2));
}

TEST_F(StravikVentanasPinturaTest, DialogShowsThreeButtonsSideBySide)
{
    MostrarDialogo("UPDATE VENUE", "Apply the changes from Resolume?", {}, "", {"CANCEL", "KEEP MINE", "APPLY"}, {});
    Paint();
    const FSlateRect Panel = ExpectWindowFrame("UPDATE VENUE", 500);
    const FSTRVEstiloUI& Style = EstiloUI();
    // With several buttons the first has the danger style and the others the plain one.
    ExpectButtonAt("CANCEL", Style.BtnPeligro, Panel);
    ExpectButtonAt("KEEP MINE", Style.Btn, Panel);
    ExpectButtonAt("APPLY", Style.Btn, Panel);
    const FSlateRect First = RectOf(ButtonWithText("CANCEL"));
    const FSlateRect Last = RectOf(ButtonWithText("APPLY"));
    // With 16 on each side, the row fills 528 - 32 = 496 pixels of the panel.
    EXPECT_NEAR(First.Left, Panel.Left + 16.0, 0.5) << "the row's padding";
    EXPECT_NEAR(Last.Right, Panel.Right - 16.0, 0.5);
    EXPECT_NEAR(First.Top, Last.Top, 0.5);
}
