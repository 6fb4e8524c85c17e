// The outputs' console commands: what they configure and print, and what
// they refuse with the usage or the one-program rule.

#include "Cameras/StravikNombresCamara.h"
#include "Video/StravikSalidas.h"

#include "Core/ConsoleManager.h"
#include "Core/OutputDevice.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "TestFiles/SharedNamespace.h"

#include <gtest/gtest.h>

namespace
{
    // Runs the commands as typed console lines and reads the resulting configuration back from
    // UStravikSalidas, so the text printed and the state stored are checked separately.
    class StravikComandosSalidas : public FEngineTest
    {
    protected:
        FSharedNamespace Namespace;

        // The console must accept the line even when the command refuses its arguments; a refusal
        // therefore shows only in the returned text.
        std::string Ejecutar(const std::string& Linea)
        {
            FStringOutputDevice Salida;
            EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(Linea.c_str(), Salida, GetWorld())) << Linea;
            return Salida.GetText();
        }
        FSTRVSalida Salida(int32_t Numero) const { return UStravikSalidas::ObtenerSalida(GetWorld(), Numero); }
    };
}

TEST_F(StravikComandosSalidas, ConfiguresAndPrintsTheOutput)
{
    struct FCaso
    {
        const char* Linea;
        std::string Impreso;
    };
    // The cases share one world and run in order, each building on the last. The fifth gives only
    // a camera and must still print the 1280 x 720, 60 FPS and NDI set by the first. The third
    // shows the limits: a huge width becomes 7680, height 0 becomes 16 and rate 0 becomes 1.
    const FCaso Casos[] = {
        {"strv.Salida 2 cam 1 1280x720 60 ndi", "OUT 2: CAM 1 FOH 1280 x 720 at 60 FPS, NDI \"STRV OUT 2\""},
        {"strv.Salida 1 PGM", "OUT 1: PROGRAM 1920 x 1080 at 30 FPS, SPOUT \"STRV OUT 1\""},
        {"strv.Salida 3 tech 99999999999x0 spout 0", "OUT 3: TECH VIEW 7680 x 16 at 1 FPS, SPOUT \"STRV OUT 3\""},
        {"strv.Salida 4 cam 5 view 1 XRAY 640X360 ndi",
         "OUT 4: CAM 5 " + NombreCamara(5) + " " + NombreVariante(5, 1) + " X-RAY 640 x 360 at 30 FPS, NDI \"STRV OUT 4\""},
        {"strv.Salida 2 cam 1", "OUT 2: CAM 1 FOH 1280 x 720 at 60 FPS, NDI \"STRV OUT 2\""},
        {"strv.Salida 3 off", "OUT 3: OFF"},
    };
    for (const FCaso& Caso : Casos) EXPECT_EQ(Ejecutar(Caso.Linea), Caso.Impreso) << Caso.Linea;
    EXPECT_EQ(Salida(2).Ancho, 1280) << "what is not given keeps its value";
    EXPECT_TRUE(Salida(4).bRayosX);
    EXPECT_EQ(Salida(4).Variante, 1);

    // An output that is off prints no rate, and the others show 0.0 because this test draws no
    // frames.
    const std::string Lista = Ejecutar("strv.Salidas");
    EXPECT_EQ(Lista, "OUT 1: PROGRAM 1920 x 1080 at 30 FPS, SPOUT \"STRV OUT 1\", sending 0.0 FPS\n"
                     "OUT 2: CAM 1 FOH 1280 x 720 at 60 FPS, NDI \"STRV OUT 2\", sending 0.0 FPS\n"
                     "OUT 3: OFF\n"
                     "OUT 4: CAM 5 " + NombreCamara(5) + " " + NombreVariante(5, 1) + " X-RAY 640 x 360 at 30 FPS, NDI \"STRV OUT 4\", sending 0.0 FPS");
}

TEST_F(StravikComandosSalidas, BadArgumentsAndASecondProgramChangeNothing)
{
    Ejecutar("strv.Salida 1 pgm 640x360");
    Ejecutar("strv.Salida 2 tech");
    // Copies taken before the refused commands, to compare with at the end.
    const FSTRVSalida Uno = Salida(1);
    const FSTRVSalida Dos = Salida(2);
    EXPECT_EQ(Ejecutar("strv.Salida 2 pgm"), "Only one output can be PROGRAM.");
    EXPECT_EQ(Ejecutar("strv.Salida 1 pgm 1280x720"), "OUT 1: PROGRAM 1280 x 720 at 30 FPS, SPOUT \"STRV OUT 1\"") << "the program itself may change";

    // Output numbers outside 1 to 4, cameras outside 1 to 7, half-written sizes, and options with
    // a missing or unknown value. Several begin with a valid source, so a command that applied its
    // words one by one would already have changed output 2.
    const char* Malas[] = {
        "strv.Salida",
        "strv.Salida 2",
        "strv.Salida 5 tech",
        "strv.Salida 0 tech",
        "strv.Salida -1 tech",
        "strv.Salida x tech",
        "strv.Salida 2 tv",
        "strv.Salida 2 cam",
        "strv.Salida 2 cam 8",
        "strv.Salida 2 cam 0",
        "strv.Salida 2 tech 12x",
        "strv.Salida 2 tech x720",
        "strv.Salida 2 tech -5",
        "strv.Salida 2 tech 30fps",
        "strv.Salida 2 tech view",
        "strv.Salida 2 tech view two",
        "strv.Salida 2 tech ndi loud",
    };
    for (const char* Linea : Malas)
    {
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the text begins with the usage.
        EXPECT_EQ(Ejecutar(Linea).rfind("Usage: strv.Salida N off|pgm|tech|cam C", 0), 0u) << Linea;
    }
    EXPECT_EQ(Salida(2), Dos);
    // Only the source is compared, because the accepted command above changed output 1 from
    // 640x360 to 1280x720.
    EXPECT_EQ(Salida(1).Fuente, Uno.Fuente);
}
