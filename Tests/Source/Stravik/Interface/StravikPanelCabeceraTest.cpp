// The side panels' header strip with and without its help button.

#include "Language/StravikIdioma.h"
#include "Interface/StravikPanelCabecera.h"

#include "SlateTesting/SlateTestHarness.h"

#include <gtest/gtest.h>

TEST(StravikPanelCabecera, WithAKeyTheStripHugsTheTitleAndHelpSitsAtTheRightEnd)
{
    FijarIdioma(false, false);
    FSlateTestHarness UI;
    const auto Place = [&UI](const std::shared_ptr<SWidget>& Header) {
        UI.SetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[SNew(SBox).WidthOverride(300.0f)[Header]]);
        UI.Layout();
    };
    Place(CrearCabeceraPanel("CAMERAS", "camaras"));
    const std::shared_ptr<SWidget> Strip = FSlateTestHarness::FindAncestorOfType(UI.FindByText("CAMERAS"), "SBorder");
    const std::shared_ptr<SWidget> Help = FSlateTestHarness::FindAncestorOfType(UI.FindByText("i"), "SBox");
    ASSERT_NE(Strip, nullptr);
    ASSERT_NE(Help, nullptr);
    EXPECT_LT(FSlateTestHarness::SizeOf(Strip).X, 200.0);
    EXPECT_EQ(FSlateTestHarness::PositionOf(Help).X + FSlateTestHarness::SizeOf(Help).X, 300.0);

    Place(CrearCabeceraPanel("LIGHTS", ""));
    EXPECT_EQ(FSlateTestHarness::SizeOf(FSlateTestHarness::FindAncestorOfType(UI.FindByText("LIGHTS"), "SBorder")).X, 300.0);
    EXPECT_EQ(UI.FindByText("i"), nullptr);
}
