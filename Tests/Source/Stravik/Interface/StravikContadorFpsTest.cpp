// The FPS counter: the readout of a half second and the counter's own ticker.

#include "Interface/StravikContadorFps.h"
#include "InterfazDePrueba.h"

#include "Core/ConsoleManager.h"
#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"

#include <gtest/gtest.h>

// Checks LeerFps as a plain function of frames, seconds, GPU time and frame limit, with no ticker
// or engine state involved.
TEST(StravikContadorFps, ReadoutsAndLevels)
{
    struct FCaso
    {
        int32_t Cuadros;
        double Segundos;
        double MsGPU;
        float Limite;
        const char* Texto;
        int32_t Nivel;
    };
    // The rate is frames over seconds: 59 / 0.5 = 118. The GPU part is left out at 0.05 ms and at
    // 1500, but shown at 0.051 and 999.9. Level 0 is best, judged against the limit: 28 of 30
    // gives 0, while 52 of 60 gives 1. Zero seconds must read 0 FPS and not divide.
    const FCaso Casos[] = {
        {59, 0.5, 0.0, 60.0f, "118 FPS", 0},
        {26, 0.5, 4.25, 60.0f, "52 FPS  \xC2\xB7  GPU 4.2 ms", 1},
        {12, 0.5, 999.9, 60.0f, "24 FPS  \xC2\xB7  GPU 999.9 ms", 2},
        {14, 0.5, 0.03, 30.0f, "28 FPS", 0},
        {10, 0.5, 1500.0, 30.0f, "20 FPS", 1},
        {17, 1.0, 0.05, 30.0f, "17 FPS", 2},
        {30, 0.6, 0.051, 60.0f, "50 FPS  \xC2\xB7  GPU 0.1 ms", 1},
        {5, 0.0, 0.0, 60.0f, "0 FPS", 2},
    };
    for (const FCaso& Caso : Casos)
    {
        const FLecturaFps Lectura = LeerFps(Caso.Cuadros, Caso.Segundos, Caso.MsGPU, Caso.Limite);
        EXPECT_EQ(Lectura.Texto, Caso.Texto) << Caso.Cuadros << " / " << Caso.Segundos;
        EXPECT_EQ(Lectura.Nivel, Caso.Nivel) << Caso.Texto;
    }
}

namespace
{
    class StravikContadorFpsTest : public FInterfazTest
    {
    };
}

TEST_F(StravikContadorFpsTest, CountsTheFramesOfEveryHalfSecond)
{
    // The counter lives for the process: its first readout may come from an earlier test.
    IniciarContadorFps();
    // A second start must change nothing: a frame counted twice would turn the 2 FPS below into 4.
    IniciarContadorFps();
    EXPECT_TRUE(TextoFps().ToString() == "-- FPS" || TextoFps().ToString().find(" FPS") != std::string::npos);
    // Without a frame limit the counter measures against 60.
    GEngine->GetGameUserSettings()->SetFrameRateLimit(0.0f);
    // The limit can come from the user settings or from this variable, so both are cleared.
    IConsoleManager::Get().FindConsoleVariable("t.MaxFPS")->Set(0.0f, ECVF_SetByCode);
    // A single frame of half a second closes the window whatever was pending: 1 / 0.5 = 2.
    AdvanceTime(0.5, 0.5);
    // Only the start is compared, since a GPU time may follow.
    EXPECT_EQ(TextoFps().ToString().substr(0, 5), "2 FPS");
    EXPECT_EQ(ColorFps().GetSpecifiedColor(), FLinearColor(1.0f, 0.38f, 0.38f, 1.0f));
    // Frames of 1/32 s add up exactly in binary, so the half second closes on the 16th frame: 16 /
    // 0.5 = 32.
    AdvanceTime(0.25, 1.0 / 32.0);
    EXPECT_EQ(TextoFps().ToString().substr(0, 5), "2 FPS") << "a quarter second is too early";
    AdvanceTime(0.25, 1.0 / 32.0);
    EXPECT_EQ(TextoFps().ToString().substr(0, 6), "32 FPS");
    // The bounds are not one fixed share of the limit: 32 of 60 is level 1 here, while 17 of 30 is
    // level 2 in the table above.
    EXPECT_EQ(NivelFps(), 1);
    EXPECT_EQ(ColorFps().GetSpecifiedColor(), FLinearColor(1.0f, 0.82f, 0.30f, 1.0f));
    AdvanceTime(0.5, 1.0 / 128.0);
    EXPECT_EQ(TextoFps().ToString().substr(0, 7), "128 FPS");
    EXPECT_EQ(ColorFps().GetSpecifiedColor(), FLinearColor(0.35f, 0.95f, 0.55f, 1.0f));

    FijarIdioma(true, false);
    EXPECT_EQ(AyudaFps().substr(0, 25), "FPS: cuadros por segundo ");
}
