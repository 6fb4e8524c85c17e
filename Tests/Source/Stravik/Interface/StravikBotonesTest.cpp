// The interface's buttons laid out: fixed and natural widths, labels that
// keep their width in both languages, and the help button's tool tip.

#include "InterfazDePrueba.h"

#include "Interface/StravikBotones.h"
#include "Interface/StravikEstiloUI.h"
#include "Language/StravikIdioma.h"

#include "SlateTesting/SlateTestHarness.h"

#include <gtest/gtest.h>

namespace
{
    // Runs on a Slate harness of its own, without a world. The language is global state, so it is
    // set to English both before and after each test.
    class StravikBotonesTest : public testing::Test
    {
    protected:
        void SetUp() override { FijarIdioma(false, false); }
        void TearDown() override { FijarIdioma(false, false); }

        // Laid out at its desired size at the top left of the window.
        double WidthOf(const std::shared_ptr<SWidget>& Button)
        {
            // An AutoWidth slot gives the button its desired width, and the top alignment keeps it
            // from being stretched to the window's height. SetContent replaces what was there, so
            // the button measured last is the one that FindByText and Click can reach.
            UI.SetContent(SNew(SHorizontalBox) + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Top)[Button]);
            UI.Layout();
            return FSlateTestHarness::SizeOf(Button).X;
        }

        // Collects the texts that take up room without being drawn. In Slate a Hidden widget keeps
        // its space while a Collapsed one does not, and that space is how a button reserves the
        // width of its other label.
        static std::vector<std::string> HiddenTexts(const std::shared_ptr<SWidget>& Root)
        {
            std::vector<std::string> Texts;
            // A std::function, because a plain lambda cannot name itself to recurse. It visits a
            // parent before its children and the children in order, so the result can be compared
            // as an ordered list.
            std::function<void(const std::shared_ptr<SWidget>&)> Walk = [&](const std::shared_ptr<SWidget>& Widget) {
                if (const auto* Text = dynamic_cast<const STextBlock*>(Widget.get()); Text && Widget->GetVisibility() == EVisibility::Hidden)
                {
                    Texts.push_back(Text->GetText());
                }
                FChildren* Children = Widget->GetChildren();
                for (int32_t Index = 0; Index < Children->Num(); ++Index) Walk(Children->GetChildAt(Index));
            };
            Walk(Root);
            return Texts;
        }

        FSlateTestHarness UI;
    };
}

TEST_F(StravikBotonesTest, StyledButtonKeepsOneWidthInBothLanguages)
{
    const FButtonStyle& Danger = EstiloUI().BtnPeligro;
    const std::shared_ptr<SWidget> BuiltInEnglish = CrearBotonEstilo(Danger, "CLOSE", 1.0f, {}, "Close this window");
    const double English = WidthOf(BuiltInEnglish);
    // The label is passed in English, and the button adds the Spanish form by itself as a hidden
    // copy.
    EXPECT_EQ(HiddenTexts(BuiltInEnglish), std::vector<std::string>{"CERRAR"});

    FijarIdioma(true, false);
    // The same widget is laid out again, not a new one, so this covers a switch while the button
    // is on screen.
    EXPECT_EQ(WidthOf(BuiltInEnglish), English) << "switching the language moves nothing";
    const std::shared_ptr<SWidget> BuiltInSpanish = CrearBotonEstilo(Danger, "CLOSE", 1.0f, {}, "Close this window");
    EXPECT_EQ(WidthOf(BuiltInSpanish), English);
    EXPECT_NE(UI.FindByText("CERRAR"), nullptr);
    // Built under Spanish, the two forms trade places: CERRAR is drawn and CLOSE only holds the
    // width.
    EXPECT_EQ(HiddenTexts(BuiltInSpanish), std::vector<std::string>{"CLOSE"});
}

TEST_F(StravikBotonesTest, AlternativeLabelsAddOneHiddenCopyPerDistinctForm)
{
    const FButtonStyle& Style = EstiloUI().Btn;
    const double Plain = WidthOf(CrearBotonEstilo(Style, "ON", 1.0f, {}, ""));

    // Forms are compared without regard to case, so these three all equal the label and add no
    // copy.
    const std::shared_ptr<SWidget> SameButCase = CrearBotonEstilo(Style, "ON", 1.0f, {}, "", {"on", "On", "oN"});
    EXPECT_TRUE(HiddenTexts(SameButCase).empty());
    EXPECT_EQ(WidthOf(SameButCase), Plain);

    const std::shared_ptr<SWidget> Switch = CrearBotonEstilo(Style, "ON", 0.5f, {}, "", {"OFF", "off", "A MUCH LONGER LABEL"});
    // OFF and off count as one form, the first spelling is kept, and the copies follow the order
    // given.
    EXPECT_EQ(HiddenTexts(Switch), (std::vector<std::string>{"OFF", "A MUCH LONGER LABEL"}));
    EXPECT_GT(WidthOf(Switch), Plain) << "as wide as its widest form";
}

TEST_F(StravikBotonesTest, PanelButtonIsExactlyItsWidthOrItsLabels)
{
    // A width of 0 asks for the label's natural width.
    const double Natural = WidthOf(CrearBotonPanel("60", true, {}, 0.0f, ""));
    EXPECT_GT(Natural, 0.0);
    // If the natural width happened to be 52, the next check would pass even with the fixed width
    // ignored.
    EXPECT_NE(Natural, 52.0);
    EXPECT_EQ(WidthOf(CrearBotonPanel("60", true, {}, 52.0f, "")), 52.0);
    // A fixed width also wins over a longer label, so the button does not grow with its text.
    EXPECT_EQ(WidthOf(CrearBotonPanel("A LABEL WIDER THAN THE BOX", false, {}, 52.0f, "")), 52.0);
}

TEST_F(StravikBotonesTest, AnUnlitPanelButtonIsDrawnAtHalfBrightness)
{
    const std::shared_ptr<SWidget> Lit = CrearBotonPanel("60", true, {}, 52.0f, "");
    const std::shared_ptr<SWidget> Unlit = CrearBotonPanel("60", false, {}, 52.0f, "");
    UI.SetContent(SNew(SHorizontalBox) + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Top)[Lit] +
                  SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Top)[Unlit]);
    // Keeps the pointer off both buttons, as a hover would change one brush and spoil the
    // comparison.
    UI.MoveMouse(FVector2D(1000.0, 700.0));
    UI.Layout();
    // The brush and the label alike.
    const std::vector<FLinearColor> Full = TintesDibujados(UI, Lit);
    // Exactly two tints, brush and label. The count also keeps the comparison below from passing
    // on empty lists.
    EXPECT_EQ(Full.size(), 2u);
    EXPECT_TRUE(AMitadDeBrillo(TintesDibujados(UI, Unlit), Full));
}

TEST_F(StravikBotonesTest, ClickRunsTheActionInsideTheClickAndIsHandled)
{
    int Runs = 0;
    // The width is not used here: the call is made to put the button in the window, where the
    // click can find it.
    WidthOf(CrearBotonPanel("SAVE", true, [&Runs] { ++Runs; }, 0.0f, "Save the venue"));
    EXPECT_TRUE(UI.Click(UI.FindByText("SAVE")));
    // Read straight after the click with no tick between, so an action put off to the next frame
    // would still count 0.
    EXPECT_EQ(Runs, 1);
    WidthOf(CrearBotonPanel("NOTHING", true, {}, 0.0f, ""));
    EXPECT_TRUE(UI.Click(UI.FindByText("NOTHING"))) << "an empty action is still a handled click";
}

TEST_F(StravikBotonesTest, InfoButtonIsSmallAndItsToolTipFollowsTheLanguage)
{
    const std::shared_ptr<SWidget> Info = CrearBotonInfo("camaras");
    WidthOf(Info);
    EXPECT_EQ(FSlateTestHarness::SizeOf(Info), FVector2D(24.0, 22.0));
    // Found upwards from its letter, because the widget that CrearBotonInfo returns need not be
    // the SButton itself.
    const std::shared_ptr<SWidget> Button = FSlateTestHarness::FindAncestorOfType(UI.FindByText("i"), "SButton");
    ASSERT_NE(Button, nullptr);
    // A button that takes keyboard focus would draw key presses to itself once clicked.
    EXPECT_FALSE(Button->SupportsKeyboardFocus());
    EXPECT_EQ(Button->GetToolTipText(), "Help for this panel");
    FijarIdioma(true, false);
    // The button is the one built under English, so its tool tip has to be worked out when read
    // and not stored as text.
    EXPECT_EQ(Button->GetToolTipText(), "Ayuda de este panel");
}
