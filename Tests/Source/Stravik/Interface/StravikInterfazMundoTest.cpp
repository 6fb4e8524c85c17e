// The scenery subsystem's tick starts the native interface of a game world
// (keys, splash, side toolbar) unless "strv.Interfaz" is 0.

#include "BarraDePrueba.h"

#include "Interface/StravikIntro.h"

#include "Core/ConsoleManager.h"

#include <gtest/gtest.h>

namespace
{
    class StravikInterfazMundoTest : public FBarraTest
    {
    protected:
        void TearDown() override
        {
            // Switched off before the splash is removed, so that a tick in between cannot start
            // the interface again. The variable also outlives this test.
            Interfaz(0);
            QuitarIntro();
            FBarraTest::TearDown();
        }
        static void Interfaz(int32_t Valor) { IConsoleManager::Get().FindConsoleVariable("strv.Interfaz")->Set(Valor, ECVF_SetByCode); }
    };
}

TEST_F(StravikInterfazMundoTest, TheSceneryTickStartsKeysSplashAndToolbarUnlessTurnedOff)
{
    // The starting number of input processors, to be compared by difference.
    const int32_t Procesadores = UI().App().GetNumInputPreProcessors();
    UITick();
    EXPECT_EQ(BarraLateral().Raiz, nullptr);
    EXPECT_FALSE(IntroEnPantalla());
    EXPECT_EQ(UI().App().GetNumInputPreProcessors(), Procesadores);

    Interfaz(1);
    UITick();
    // The second tick is the point: starting the interface again must not register a second key
    // processor, so the count rises by one only.
    UITick();
    EXPECT_NE(BarraLateral().Raiz, nullptr);
    EXPECT_TRUE(IntroEnPantalla());
    EXPECT_EQ(UI().App().GetNumInputPreProcessors(), Procesadores + 1) << "registered once";
    EXPECT_TRUE(GetViewport()->HasViewportWidgetContent(BarraLateral().Raiz));
}
