// The start-up splash on the manual clock: the reveal while the content
// loads, the end of loading (the menu after 21 ticks and 1.4 s, or 10 s),
// the fill, the fade, once per process, and gone with its viewport. The
// splash shows once per process, so each test stands alone (as CTest runs them).

#include "BarraDePrueba.h"

#include "Interface/StravikIntro.h"

#include "Engine/Engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    class StravikIntroTest : public FBarraTest
    {
    protected:
        // The expected reveal while loading: it nears 0.85 and never gets past it. At 0.625 s the
        // exponent is -1, which gives 0.85 times 0.632, or 0.5373.
        static float Reparto(double Segundos) { return float(0.85 * (1.0 - std::exp(-1.6 * Segundos))); }
    };
}

TEST_F(StravikIntroTest, TheRevealCreepsUntilTheTimeOutThenFillsWaitsAndFades)
{
    // A call without a world shows nothing and does not use up the one showing, since the next
    // call still works.
    MostrarIntro(nullptr);
    EXPECT_FALSE(IntroEnPantalla());
    MostrarIntro(GetWorld());
    ASSERT_TRUE(IntroEnPantalla());
    AdvanceTime(0.625);
    EXPECT_NEAR(ProgresoIntro(), 0.5373, 1e-3);
    AdvanceTime(10.0 - 0.625, 0.25);
    EXPECT_NEAR(ProgresoIntro(), Reparto(10.0), 1e-5) << "still loading at 10 s";
    Tick(0.5);
    const float Hecho = ProgresoIntro();
    // The fill runs at 2.5 per second, so 0.05 s adds 0.125. By 10 s the creep has practically
    // reached 0.85.
    EXPECT_NEAR(Hecho, 0.85f + 0.125f, 1e-3) << "a 0.5 s frame counts as 0.05 s";
    Tick(0.5);
    // Another 0.125 would pass 1, so the progress stops there.
    EXPECT_FLOAT_EQ(ProgresoIntro(), 1.0f);
    EXPECT_FLOAT_EQ(AlfaIntro(), 1.0f) << "it waits 0.6 s after loading";
    // The wait counts real frame time, not the shortened step: 0.5 s has gone since loading ended,
    // 0.09 makes 0.59, and the next 0.02 crosses 0.6.
    AdvanceTime(0.09);
    EXPECT_FLOAT_EQ(AlfaIntro(), 1.0f);
    AdvanceTime(0.02);
    EXPECT_LT(AlfaIntro(), 1.0f) << "0.6 s after loading it fades";
    AdvanceTime(0.4);
    EXPECT_TRUE(IntroEnPantalla());
    AdvanceTime(0.06);
    EXPECT_FALSE(IntroEnPantalla()) << "a fade of about 0.45 s";

    MostrarIntro(GetWorld());
    EXPECT_FALSE(IntroEnPantalla()) << "once per process";
}

TEST_F(StravikIntroTest, AnEarlyMenuStillWaitsOnePointFourSeconds)
{
    AbrirMenu();
    MostrarIntro(GetWorld());
    // This is 89/64 s, just short of 1.4. One more tick of 1/64 makes 1.40625.
    AdvanceTime(1.390625);
    EXPECT_NEAR(ProgresoIntro(), Reparto(1.390625), 1e-5);
    Tick(1.0 / 64.0);
    EXPECT_NEAR(ProgresoIntro(), Reparto(1.390625) + 2.5f / 64.0f, 1e-4) << "loading ends after 1.4 s";
}

TEST_F(StravikIntroTest, AnEarlyMenuStillWaits21Ticks)
{
    AbrirMenu();
    MostrarIntro(GetWorld());
    // Twenty ticks of 0.1 s are 2 s, well past 1.4, so only the tick count still holds loading
    // open.
    for (int32_t I = 0; I < 20; ++I) Tick(0.1);
    EXPECT_NEAR(ProgresoIntro(), Reparto(2.0), 1e-5) << "20 ticks";
    Tick(0.1);
    EXPECT_NEAR(ProgresoIntro(), Reparto(2.0) + 0.125f, 1e-4) << "the 21st tick ends loading";
}

TEST_F(StravikIntroTest, ItTakesClicksAndGoesWithItsViewport)
{
    int32_t Clics = 0;
    // A button under the splash: its counter shows whether a click gets through.
    GetViewport()->AddViewportWidgetContent(SNew(SButton).OnClicked_Lambda([&Clics] {
        ++Clics;
        return FReply::Handled();
    }));
    MostrarIntro(GetWorld());
    UI().Layout();
    UI().ClickAt(FVector2D(640.0, 360.0));
    EXPECT_EQ(Clics, 0);
    const std::shared_ptr<SWidget> Logo = UI().FindByType("SImage");
    ASSERT_NE(Logo, nullptr);
    EXPECT_EQ(FSlateTestHarness::SizeOf(Logo), FVector2D(320.0, 320.0));
    // In a view of 1280 by 720: (1280 - 320) / 2 is 480 and (720 - 320) / 2 is 200.
    EXPECT_EQ(FSlateTestHarness::PositionOf(Logo), FVector2D(480.0, 200.0)) << "centred";

    FWorldContext* Contexto = GEngine->GetWorldContextFromWorld(GetWorld());
    UGameViewportClient* Otro = UGameViewportClient::CreateForWorldContext(*Contexto, UI().GetWindow());
    GetViewport()->MarkAsGarbage();
    // The splash finds out about its lost viewport on a tick, not at the moment of marking.
    Tick(DefaultFrameStep);
    EXPECT_FALSE(IntroEnPantalla());
    MostrarIntro(GetWorld());
    EXPECT_FALSE(IntroEnPantalla()) << "not again in the process";
    (void)Otro;
}
