// Notices, dialogs and option menus over the game viewport: one window at a
// time, answers on the next tick after the window has gone, and their layout.

#include "InterfazDePrueba.h"

#include "Interface/StravikAyuda.h"
#include "Interface/StravikEstiloUI.h"

#include "Engine/Engine.h"

#include <gtest/gtest.h>

namespace
{
    class StravikVentanasTest : public FInterfazTest
    {
    };

    // A label's place here is the index its button answers with, so APPLY answers 2.
    const std::vector<std::string> ThreeButtons = {"CANCEL", "KEEP MINE", "APPLY"};
}

TEST_F(StravikVentanasTest, NoticeReplacesADialogWhoseCallbackThenNeverRuns)
{
    std::vector<int32_t> Answers;
    MostrarDialogo("UPDATE VENUE", "Apply the changes?", {}, "", ThreeButtons, [&Answers](int32_t Index) { Answers.push_back(Index); });
    UI().Layout();
    // Kept now, because once the notice is up VentanaAbierta gives the notice and the dialog could
    // no longer be asked for.
    const std::shared_ptr<SWidget> Dialog = VentanaAbierta().Ventana;
    ASSERT_NE(Dialog, nullptr);
    EXPECT_TRUE(GetViewport()->HasViewportWidgetContent(Dialog));

    // A click whose answer is still pending when the notice comes.
    ButtonWithText("APPLY")->SimulateClick();
    MostrarAviso("IMPORT VENUE", "The package could not be opened.");
    UI().Layout();
    EXPECT_TRUE(Answers.empty());
    EXPECT_FALSE(GetViewport()->HasViewportWidgetContent(Dialog));
    // Dialogs and notices share this key, so the texts below are what tells which of them is open.
    EXPECT_EQ(OpenKey(), "aviso");
    EXPECT_NE(UI().FindByText("The package could not be opened."), nullptr);
    EXPECT_EQ(UI().FindByText("APPLY"), nullptr);
}

TEST_F(StravikVentanasTest, ButtonAnswersWithItsIndexOnTheNextTickAfterTheWindowClosed)
{
    for (int32_t Clicked = 0; Clicked < 3; ++Clicked)
    {
        SCOPED_TRACE(ThreeButtons[Clicked]);
        int32_t Answer = -1;
        int32_t Answers = 0;
        bool bGoneWhenAnswered = false;
        // Filled in after the window is open; the callback captures it by reference and so sees
        // the final value when it runs.
        std::shared_ptr<SWidget> Dialog;
        // Everything is captured by reference to this pass's variables, which is sound because the
        // tick below runs before they go out of scope.
        MostrarDialogo("QUESTION", "Which one?", {}, "", ThreeButtons, [&](int32_t Index) {
            Answer = Index;
            ++Answers;
            // Evaluated inside the callback, since only there can it show that the window had left
            // both the slot and the viewport before the answer.
            bGoneWhenAnswered = !HayVentanaAbierta() && !GetViewport()->HasViewportWidgetContent(Dialog);
        });
        UI().Layout();
        Dialog = VentanaAbierta().Ventana;
        const std::shared_ptr<SButton> Button = ButtonWithText(ThreeButtons[Clicked]);
        ASSERT_NE(Button, nullptr);
        EXPECT_TRUE(Button->SimulateClick().IsEventHandled());
        // A second click before the tick: the window answers once.
        Button->SimulateClick();
        EXPECT_EQ(Answer, -1) << "nothing happens inside the click";
        // The window also stays open until the tick.
        EXPECT_EQ(OpenKey(), "aviso");
        UITick();
        EXPECT_EQ(Answer, Clicked);
        EXPECT_EQ(Answers, 1);
        EXPECT_TRUE(bGoneWhenAnswered);
    }
}

TEST_F(StravikVentanasTest, CallbackThatOpensAnotherWindowLeavesItStanding)
{
    // The old window must be closed before its callback runs; closing it afterwards would take the
    // second question away with it.
    MostrarDialogo("FIRST QUESTION", "", {}, "", {"NO", "YES"}, [](int32_t Index) {
        if (Index == 1) MostrarDialogo("SECOND QUESTION", "Sure?", {}, "", {"NO", "YES"}, {});
    });
    UI().Layout();
    // Unlike SimulateClick, this needs no UITick after it: the answer has already run when the
    // checks below look.
    ASSERT_TRUE(UI().Click(UI().FindByText("YES")));
    UI().Layout();
    EXPECT_EQ(UI().FindByText("FIRST QUESTION"), nullptr);
    EXPECT_NE(UI().FindByText("SECOND QUESTION"), nullptr);
    EXPECT_TRUE(HayVentanaAbierta());
    EXPECT_TRUE(GetViewport()->HasViewportWidgetContent(VentanaAbierta().Ventana));
    // A window without a callback closes all the same.
    ASSERT_TRUE(UI().Click(UI().FindByText("YES")));
    EXPECT_FALSE(HayVentanaAbierta());
}

TEST_F(StravikVentanasTest, DialogShowsOnlyWhatHasContentAndSharesItsRowEqually)
{
    // One section with items and one without, next to an empty message below, to cover both things
    // that must leave no trace.
    const std::vector<FSTRVSeccionDialogo> Sections = {
        {"NEW SLICES", FLinearColor(0.4f, 1.0f, 0.5f, 1.0f), {"Screen 3", "Screen 4"}},
        {"REMOVED SLICES", FLinearColor(1.0f, 0.4f, 0.4f, 1.0f), {}},
    };
    MostrarDialogo("UPDATE VENUE", "", Sections, "Positions are kept.", ThreeButtons, {});
    UI().Layout();
    const std::shared_ptr<SWidget> Heading = UI().FindByText("NEW SLICES");
    ASSERT_NE(Heading, nullptr);
    EXPECT_EQ(std::static_pointer_cast<STextBlock>(Heading)->GetColorAndOpacity().GetSpecifiedColor(), Sections[0].Color);
    EXPECT_NE(UI().FindByText("\xE2\x80\xA2 Screen 4"), nullptr);
    EXPECT_EQ(UI().FindByText("REMOVED SLICES"), nullptr) << "a section without items shows nothing";
    EXPECT_NE(UI().FindByText("Positions are kept."), nullptr);
    // The type name is tested first, which makes the static_cast valid for the widgets that reach
    // it.
    EXPECT_EQ(UI().FindAll([](const SWidget& W) { return W.GetTypeAsString() == "STextBlock" && static_cast<const STextBlock&>(W).GetText().empty(); }).size(), 0u)
        << "the empty text leaves no block";

    const FSTRVEstiloUI& Style = EstiloUI();
    std::vector<double> Widths;
    for (const std::string& Label : ThreeButtons)
    {
        const std::shared_ptr<SButton> Button = ButtonWithText(Label);
        ASSERT_NE(Button, nullptr) << Label;
        Widths.push_back(FSlateTestHarness::SizeOf(Button).X);
        // Only the first button is the danger one; the brushes are compared by value here.
        const FSlateBrush& Expected = Label == ThreeButtons[0] ? Style.BtnPeligro.Normal : Style.Btn.Normal;
        EXPECT_EQ(Button->GetButtonStyle()->Normal, Expected) << Label;
    }
    // The labels differ in length, so equal widths show that the row is shared out and not sized
    // by the text.
    EXPECT_NEAR(Widths[0], Widths[1], 0.5);
    EXPECT_NEAR(Widths[1], Widths[2], 0.5);
}

TEST_F(StravikVentanasTest, LongDialogScrollsWhileANoticeGrows)
{
    std::vector<std::string> Items;
    // Sixty lines are enough to pass the 420 limit, so the scroll bar has to appear.
    for (int Index = 0; Index < 60; ++Index) Items.push_back("Screen " + std::to_string(Index));
    MostrarDialogo("UPDATE VENUE", "Many changes.", {{"NEW SLICES", FLinearColor::Green, Items}}, "", {"OK"}, {});
    UI().Layout();
    const auto Scroll = UI().Find<SScrollBox>([](const SWidget& W) { return W.GetTypeAsString() == "SScrollBox"; });
    ASSERT_NE(Scroll, nullptr);
    EXPECT_LE(FSlateTestHarness::SizeOf(Scroll).Y, 420.0);
    EXPECT_TRUE(Scroll->IsScrollBarVisible());

    // Replaces the dialog, which is why no scroll box may be left at the end of the test.
    MostrarAviso("NOTICE", "Short.");
    UI().Layout();
    const double Short = FSlateTestHarness::SizeOf(UI().FindByText("Short.")).Y;
    std::string Long;
    // Eighty times 50 characters gives 4000, far more than fits in 420 of height at the notice's
    // width.
    for (int Index = 0; Index < 80; ++Index) Long += "This sentence wraps around the notice many times. ";
    MostrarAviso("NOTICE", Long);
    UI().Layout();
    EXPECT_GT(FSlateTestHarness::SizeOf(UI().FindByText(Long)).Y, 420.0) << "a notice never scrolls";
    EXPECT_EQ(UI().FindAll([](const SWidget& W) { return W.GetTypeAsString() == "SScrollBox"; }).size(), 0u);
    // Shows that the short text really was laid out and measured.
    EXPECT_GT(Short, 0.0);
}

TEST_F(StravikVentanasTest, CloseActsOnTheNextTickAndOnlyOnItsOwnWindow)
{
    // Taken before a notice opens, so that an equal count afterwards shows that closing left no
    // widget behind.
    const int32_t Layers = GetViewport()->GetNumViewportWidgets();
    MostrarAviso("FIRST NOTICE", "One.");
    UI().Layout();
    ASSERT_TRUE(ButtonWithText("CLOSE")->SimulateClick().IsEventHandled());
    EXPECT_EQ(OpenKey(), "aviso");
    UITick();
    EXPECT_FALSE(HayVentanaAbierta());
    EXPECT_EQ(GetViewport()->GetNumViewportWidgets(), Layers);

    // A notice that comes between the click and its tick stays.
    MostrarAviso("FIRST NOTICE", "One.");
    UI().Layout();
    // The close is now pending for the first notice only; the tick must not apply it to whatever
    // window is open by then.
    ButtonWithText("CLOSE")->SimulateClick();
    MostrarAviso("SECOND NOTICE", "Two.");
    UITick();
    UI().Layout();
    // Both notices have the key "aviso", so the title decides which one survived.
    EXPECT_NE(UI().FindByText("SECOND NOTICE"), nullptr);
    EXPECT_EQ(OpenKey(), "aviso");
}

TEST_F(StravikVentanasTest, ClosingWhenNothingIsOpenChangesNothing)
{
    const int32_t Layers = GetViewport()->GetNumViewportWidgets();
    // The base set-up has already closed both slots, so these calls find them empty.
    CerrarVentanaAyuda();
    CerrarSeccionFlotante();
    EXPECT_FALSE(HayVentanaAbierta());
    EXPECT_EQ(VentanaAbierta().Ventana, nullptr);
    EXPECT_EQ(GetViewport()->GetNumViewportWidgets(), Layers);
}

TEST_F(StravikVentanasTest, AFloatingPanelLeavesItsViewportAndIsOnlyForgottenWhenTheViewportHasGone)
{
    const int32_t Layers = GetViewport()->GetNumViewportWidgets();
    // The slot is filled by hand and the panel added to the viewport separately; closing uses the
    // slot to learn which viewport to remove the panel from.
    SeccionFlotante() = {SNew(SBox), GetViewport(), nullptr};
    GetViewport()->AddViewportWidgetContent(SeccionFlotante().Panel, 44);
    CerrarSeccionFlotante();
    EXPECT_EQ(SeccionFlotante().Panel, nullptr);
    EXPECT_EQ(GetViewport()->GetNumViewportWidgets(), Layers);

    // The panel's viewport goes (another takes the world) before the panel is closed.
    FWorldContext* Context = GEngine->GetWorldContextFromWorld(GetWorld());
    ASSERT_NE(Context, nullptr);
    // Creating it makes it the world's viewport, so the context has to be pointed back below.
    UGameViewportClient* Gone = UGameViewportClient::CreateForWorldContext(*Context, UI().GetWindow());
    const std::shared_ptr<SWidget> Panel = SNew(SBox);
    SeccionFlotante() = {Panel, Gone, nullptr};
    Gone->AddViewportWidgetContent(Panel, 44);
    // From here the slot's reference to the viewport no longer counts as valid, while the slot
    // still holds the panel.
    Gone->MarkAsGarbage();
    Context->GameViewport = GetViewport();
    // Has to empty the slot without calling the viewport, so the panel stays listed there.
    CerrarSeccionFlotante();
    EXPECT_EQ(SeccionFlotante().Panel, nullptr);
    EXPECT_FALSE(SeccionFlotante().Viewport.IsValid());
    EXPECT_TRUE(Gone->HasViewportWidgetContent(Panel)) << "nothing is asked of a viewport that has gone";
    EXPECT_EQ(GetViewport()->GetNumViewportWidgets(), Layers);
}

TEST_F(StravikVentanasTest, WithoutAGameViewportNothingShowsAndTheCallbackIsDropped)
{
    // Captured by value in the callback, so its use count is 2 while the callback lives and 1 once
    // it has been destroyed.
    const auto Sentinel = std::make_shared<int>(0);
    FWorldContext* Context = GEngine->GetWorldContextFromWorld(GetWorld());
    ASSERT_NE(Context, nullptr);
    Context->GameViewport = nullptr;
    MostrarDialogo("QUESTION", "Text", {}, "", {"OK"}, [Sentinel](int32_t) { ++*Sentinel; });
    MostrarAviso("NOTICE", "Text");
    // Restored before the checks, which therefore also show that the window did not wait for a
    // viewport to come back.
    Context->GameViewport = GetViewport();
    EXPECT_FALSE(HayVentanaAbierta());
    EXPECT_EQ(VentanaAbierta().Ventana, nullptr);
    EXPECT_EQ(Sentinel.use_count(), 1) << "the callback was released";
}

TEST_F(StravikVentanasTest, MenuOptionClosesTheMenuAtOnceAndAnswersOnTheNextTick)
{
    int32_t Chosen = -1;
    // Two marks for three options: IMPORT false, UPDATE true, and LIVE at index 2 has no mark.
    const std::shared_ptr<SWidget> Menu = CrearMenuOpciones({"IMPORT", "UPDATE", "LIVE"}, {false, true}, [&Chosen](int32_t Index) { Chosen = Index; });
    FSlateApplication::Get().PushMenu(UI().GetWindow(), Menu, FVector2D(100.0, 100.0));
    UI().Layout();
    EXPECT_GE(FSlateTestHarness::SizeOf(Menu).X, 230.0);
    const FSTRVEstiloUI& Style = EstiloUI();
    EXPECT_EQ(ButtonWithText("UPDATE")->GetButtonStyle()->Normal, Style.BtnPeligro.Normal);
    EXPECT_EQ(ButtonWithText("IMPORT")->GetButtonStyle()->Normal, Style.Btn.Normal);
    EXPECT_EQ(ButtonWithText("LIVE")->GetButtonStyle()->Normal, Style.Btn.Normal) << "a missing mark is false";

    ButtonWithText("LIVE")->SimulateClick();
    // A menu goes within the click itself, unlike a window, which waits for the tick; only the
    // answer is put off.
    EXPECT_FALSE(FSlateApplication::Get().AnyMenusVisible());
    EXPECT_EQ(Chosen, -1);
    UITick();
    EXPECT_EQ(Chosen, 2);
}

TEST_F(StravikVentanasTest, LanguageChangeReopensHelpOnlyAndClosesNotices)
{
    MostrarAviso("NOTICE", "Text");
    FijarIdioma(true, false);
    // A notice's text was given by its caller in one language, so it is closed and not shown
    // again.
    RefrescarVentanaPorIdioma();
    EXPECT_FALSE(HayVentanaAbierta());

    // Back to English, so that the help window opens with an English title that the next switch
    // can change.
    FijarIdioma(false, false);
    MostrarVentanaAyuda(GetWorld(), "camaras");
    UI().Layout();
    ASSERT_NE(UI().FindByText("CAMERAS  (C)"), nullptr);
    FijarIdioma(true, false);
    RefrescarVentanaPorIdioma();
    UI().Layout();
    // The same key with a new title shows that the same help topic was opened again in the new
    // language.
    EXPECT_EQ(OpenKey(), "camaras");
    EXPECT_NE(UI().FindByText("CÁMARAS  (C)"), nullptr);
    EXPECT_EQ(UI().FindByText("CAMERAS  (C)"), nullptr);
}
