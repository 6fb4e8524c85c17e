// The toast over the game viewport: shown until three seconds after the
// latest message, one per viewport, never in the way of a click.

#include "InterfazDePrueba.h"

#include "Interface/StravikToast.h"

#include "Engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
    // Adds nothing to the base fixture, which starts each test in English; a test that switches
    // the language relies on the base to switch it back.
    class StravikToastTest : public FInterfazTest
    {
    };
}

TEST_F(StravikToastTest, StaysUntilThreeSecondsAfterTheLatestMessage)
{
    MostrarToast("Venue updated");
    const std::shared_ptr<SWidget> First = UI().FindByText("Venue updated");
    ASSERT_NE(First, nullptr);
    EXPECT_TRUE(UI().IsShown(First));
    // Counted with the toast already up, so an equal count later means that no second toast was
    // added.
    const int32_t Layers = GetViewport()->GetNumViewportWidgets();

    // Uses up two of the first message's three seconds.
    AdvanceTime(2.0);
    FijarIdioma(true, false);
    // The text is passed in English and shown in Spanish, so the toast translates it under the
    // language set just before.
    MostrarToast("Help for this panel");
    EXPECT_EQ(UI().FindByText("Venue updated"), nullptr) << "the new text replaces the old at once";
    const std::shared_ptr<SWidget> Second = UI().FindByText("Ayuda de este panel");
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(GetViewport()->GetNumViewportWidgets(), Layers) << "the same toast shows it";

    // This is 2.9 s into the second message but past the first one's end at 3.0 s, so a countdown
    // that did not restart would have hidden the toast.
    AdvanceTime(2.9);
    EXPECT_TRUE(UI().IsShown(Second)) << "4.9 s after the first message";
    AdvanceTime(0.2);
    EXPECT_FALSE(UI().IsShown(Second));

    MostrarToast("Again");
    EXPECT_TRUE(UI().IsShown(UI().FindByText("Again")));
    EXPECT_EQ(GetViewport()->GetNumViewportWidgets(), Layers);
}

TEST_F(StravikToastTest, ANewViewportGetsItsOwnToast)
{
    MostrarToast("First viewport");
    FWorldContext* Context = GEngine->GetWorldContextFromWorld(GetWorld());
    ASSERT_NE(Context, nullptr);
    // The new viewport also takes over the world, as the next check confirms, so the second
    // message has to go there.
    UGameViewportClient* Second = UGameViewportClient::CreateForWorldContext(*Context, UI().GetWindow());
    ASSERT_EQ(GetWorld()->GetGameViewport(), Second);
    MostrarToast("Second viewport");
    EXPECT_EQ(Second->GetNumViewportWidgets(), 1);
    EXPECT_TRUE(UI().IsShown(UI().FindByText("Second viewport")));
    AdvanceTime(3.1);
    EXPECT_FALSE(UI().IsShown(UI().FindByText("Second viewport")));
    Second->MarkAsGarbage();
    // The world gets the fixture's viewport back before the base tear-down runs.
    Context->GameViewport = GetViewport();
}

TEST_F(StravikToastTest, ClicksPassThroughIt)
{
    int Clicks = 0;
    GetViewport()->AddViewportWidgetContent(SNew(SButton).OnClicked_Lambda([&Clicks] {
        ++Clicks;
        return FReply::Handled();
    }));
    MostrarToast("A long message over the button below it");
    // The click is aimed at the centre of the text, which has no position until layout has run.
    UI().Layout();
    UI().ClickAt(FSlateTestHarness::CenterOf(UI().FindByText("A long message over the button below it")));
    EXPECT_EQ(Clicks, 1);
}

TEST_F(StravikToastTest, WithoutAViewportTheMessageIsDropped)
{
    MostrarToastEnMundo(nullptr, "Nowhere");
    FWorldContext* Context = GEngine->GetWorldContextFromWorld(GetWorld());
    // The second way to have no viewport: the world exists but its context holds none.
    Context->GameViewport = nullptr;
    MostrarToast("Nowhere");
    // Put back before the search, which would otherwise say nothing about the viewport in use.
    Context->GameViewport = GetViewport();
    EXPECT_EQ(UI().FindByText("Nowhere"), nullptr);
}

TEST_F(StravikToastTest, LiesOverTheGameViewAndUnderTheWindows)
{
    MostrarToast("Venue updated");
    MostrarAviso("NOTICE", "Text");
    // Layers added later go above the earlier ones of their z-order and
    // below those of a higher one: these pin the toast to 50, the window to 62.
    std::vector<std::shared_ptr<SWidget>> Marcas;
    // The markers come after the toast and the window, so a marker with an equal z-order lands
    // above them and one with a lower z-order below.
    for (int32_t Capa : {49, 50, 61, 62})
    {
        Marcas.push_back(SNew(SBox));
        GetViewport()->AddViewportWidgetContent(Marcas.back(), Capa);
    }
    UI().Layout();
    const std::shared_ptr<SWidget> Capas = Marcas[0]->GetParentWidget();
    ASSERT_NE(Capas, nullptr);
    // Gives the index of the layer that is the widget or contains it, or -1. The toast is known
    // only by its text, which lies deeper than the layer itself.
    const auto Posicion = [&Capas](const std::shared_ptr<SWidget>& Widget) {
        FChildren* Hijos = Capas->GetChildren();
        for (int32_t Indice = 0; Indice < Hijos->Num(); ++Indice)
        {
            const std::shared_ptr<SWidget> Capa = Hijos->GetChildAt(Indice);
            if (Capa == Widget || Widget->IsChildOf(Capa.get())) return Indice;
        }
        return -1;
    };
    const std::shared_ptr<SWidget> Toast = UI().FindByText("Venue updated");
    const std::shared_ptr<SWidget> Ventana = VentanaAbierta().Ventana;
    ASSERT_TRUE(Toast && Ventana);
    const std::vector<int32_t> Orden = {Posicion(Marcas[0]), Posicion(Toast), Posicion(Marcas[1]), Posicion(Marcas[2]), Posicion(Ventana), Posicion(Marcas[3])};
    // Finds the first neighbours that do not strictly rise, so reaching the end proves the order:
    // 0,1,2,3,4,5 passes and 0,2,1 stops at the pair 2,1. With the first index at least 0, no
    // later one can be -1.
    EXPECT_TRUE(Orden.front() >= 0 && std::adjacent_find(Orden.begin(), Orden.end(), std::greater_equal<>()) == Orden.end())
        << ::testing::PrintToString(Orden);
}
