// When outputs capture and send: every 1 / FPS of the engine clock, never
// twice in a frame and never a burst after a hitch; the measured rate is
// what the sender really sent over the last whole second.

#include "Video/SalidasDePrueba.h"
#include "Video/StravikSalidas.h"

#include "Core/ConsoleManager.h"
#include "Render/Scene/SceneCaptureComponent2D.h"
#include "Video/NDI/NDILib.h"

#include <gtest/gtest.h>

namespace
{
    // One engine frame at 60 fps, the upper bound of what an output can reach here, since it
    // captures at most once per tick.
    constexpr double Paso = 1.0 / 60.0;

    class StravikSalidasRitmo : public FSalidasTest
    {
    protected:
        // The console variable outlives the fixture, so a test that changed it must hand mode 0
        // back to the tests that run after it.
        void TearDown() override
        {
            Modo()->Set(0, ECVF_SetByCode);
            FSalidasTest::TearDown();
        }
        static IConsoleVariable* Modo() { return IConsoleManager::Get().FindConsoleVariable("strv.out.modo"); }

        AStravikSalidasRig* Encender(int32_t Numero, int32_t Fuente, int32_t FPS) { return FSalidasTest::Encender(Numero, Fuente, {32, 18}, FPS, true); }
        // The half-step margin keeps rounding in the summed T from adding a tick: Correr(1.0)
        // makes 60 ticks, because the next T, about 1.0, is above 1.0 - 1/120.
        void Correr(double Segundos)
        {
            for (double T = 0.0; T < Segundos - Paso / 2; T += Paso) Tick(Paso);
        }
    };
}

TEST_F(StravikSalidasRitmo, TheRateFollowsFpsUpToTheEnginesFrames)
{
    struct FCaso
    {
        int32_t FPS;
        float Medido;
    };
    const FCaso Casos[] = {{30, 30.0f}, {60, 60.0f}, {120, 60.0f}};
    for (const FCaso& Caso : Casos)
    {
        AStravikSalidasRig* Rig = Encender(1, 1, Caso.FPS);
        ASSERT_TRUE(Rig);
        Correr(3.0);
        EXPECT_NEAR(UStravikSalidas::FpsSalida(GetWorld(), 1), Caso.Medido, 1.0f) << Caso.FPS << " fps";
        // At 120 fps asked, one capture per tick leaves min(120, 60) * 3 = 180 in three seconds.
        EXPECT_NEAR(Rig->GetContabilidad(1).Capturas, std::min(Caso.FPS, 60) * 3, 2) << Caso.FPS << " fps";
    }
}

TEST_F(StravikSalidasRitmo, AHitchIsFollowedByOneFrameNotABurst)
{
    AStravikSalidasRig* Rig = Encender(2, 0, 30);
    Correr(1.0);
    const int64_t Antes = Rig->GetContabilidad(2).Capturas;
    // Two seconds hold 60 periods of 1/30, yet they count as one capture.
    Tick(2.0);
    EXPECT_EQ(Rig->GetContabilidad(2).Capturas, Antes + 1);
    // A tick of 1/60 is half the period of 1/30, so nothing is due yet.
    Tick(Paso);
    EXPECT_EQ(Rig->GetContabilidad(2).Capturas, Antes + 1) << "the next one is a period after the hitch";
    // Long enough for a whole second without the hitch in it, which the measured rate needs.
    Correr(2.0);
    EXPECT_NEAR(UStravikSalidas::FpsSalida(GetWorld(), 2), 30.0f, 1.0f);
}

TEST_F(StravikSalidasRitmo, MeasuringModesCaptureOrSendAlone)
{
    Modo()->Set(1, ECVF_SetByCode);
    AStravikSalidasRig* Rig = Encender(3, 1, 60);
    Correr(2.5);
    EXPECT_EQ(UStravikSalidas::FpsSalida(GetWorld(), 3), 0.0f) << "captured, never sent";
    // 2.5 s at 60 fps give about 150 captures; 100 leaves room for a late start.
    EXPECT_GT(Rig->GetCaptura(3)->GetCaptureCount(), 100);
    EXPECT_EQ(Rig->GetContabilidad(3).Envios, 0);

    Modo()->Set(2, ECVF_SetByCode);
    const int32_t Capturadas = Rig->GetCaptura(3)->GetCaptureCount();
    Correr(2.5);
    EXPECT_EQ(Rig->GetCaptura(3)->GetCaptureCount(), Capturadas) << "sent, never captured";
    EXPECT_NEAR(UStravikSalidas::FpsSalida(GetWorld(), 3), 60.0f, 1.0f);
}

TEST_F(StravikSalidasRitmo, ANameAnotherSourceHoldsSendsNothing)
{
    NDIlib_send_create_t Ajustes;
    // It differs from the output's own name, "STRV OUT 1", only in case, so the clash must be
    // found whatever the case.
    Ajustes.p_ndi_name = "strv out 1";
    NDIlib_send_instance_t Otra = NDIlib_send_create(&Ajustes);
    ASSERT_TRUE(Otra);
    Encender(1, 0, 30);
    Correr(3.0);
    EXPECT_EQ(UStravikSalidas::FpsSalida(GetWorld(), 1), 0.0f) << "the other source keeps its name";
    NDIlib_send_destroy(Otra);
}
