// The video inputs: the probe in another process sends a numbered pattern
// by Spout or NDI, "strv.Entrada" gives it to channel 1 and the screens show
// their parts of it while it is connected; the test card otherwise.

#include "Principal/CanalesEntrada.h"
#include "Principal/ComandoEntrada.h"
#include "Principal/MenuPrincipal.h"

#include "Cameras/StravikCamaras.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Content/CartaDePrueba.h"

#include "ChildProcess/ChildProcess.h"
#include "Core/ConsoleManager.h"
#include "Core/OutputDevice.h"
#include "Core/PlatformProcess.h"
#include "Engine/Actor.h"
#include "Engine/CameraTypes.h"
#include "Object/FunctionCall.h"
#include "Render/Scene/GameViewRenderer.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "RenderTesting/RenderingTest.h"
#include "STRVSpout.h"
#include "Support/TestFiles/TempDir.h"
#include "TestFiles/SharedNamespace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
    const std::string Fixtures = STRAVIK_FIXTURES;
    constexpr int32_t AnchoSonda = 320;

    class Entradas : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            FPlatformProcess::SetUserDir(Temporal / "Documentos");
            FRenderingTest::SetUp();
            ASSERT_TRUE(FSTRVSpoutModule::Get() && FSTRVSpoutModule::Get()->LoadSDK({STRAVIK_SPOUT_LIBRARY_DIR}));
            Menu = BuscarMenuPrincipal();
            ASSERT_NE(Menu, nullptr);
        }
        void TearDown() override
        {
            FRenderingTest::TearDown();
            FPlatformProcess::SetUserDir("");
        }

        std::string Consola(const std::string& Linea)
        {
            FStringOutputDevice Salida;
            IConsoleManager::Get().ProcessUserConsoleInput(Linea.c_str(), Salida, GetWorld());
            return Salida.GetText();
        }
        // Frames drawn while real time passes, until Hecho or the time-out.
        template <class F>
        bool Mientras(double Segundos, F&& Hecho)
        {
            const auto Inicio = std::chrono::steady_clock::now();
            while (std::chrono::duration<double>(std::chrono::steady_clock::now() - Inicio).count() < Segundos)
            {
                UITick(1.0 / 60.0);
                if (Hecho()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
            }
            return false;
        }
        UCanalesEntrada* Canales() const { return UCanalesEntrada::DelDataManager(GetDataManager()); }

        // Made before the engine boots, so that every shared name lands in it.
        FSharedNamespace Espacio;
        FTempDir Temporal;
        UUserWidget* Menu = nullptr;
    };

    // A screen's centre as the front of house sees it, and its card hue.
    struct FMuestra
    {
        FIntPoint Pixel;
        FColor Carta;
    };
}

TEST_F(Entradas, TheCommandReadsItsWordsStrictly)
{
    struct FCaso
    {
        std::vector<std::string> Palabras;
        std::optional<std::string> Descrita;
    };
    const FCaso Casos[] = {
        {{"spout"}, "CH 01: SPOUT (the active sender)"},
        {{"SPOUT", "Sala", "Ñ"}, "CH 01: SPOUT \"Sala Ñ\""},
        {{"ndi", "HOST (STRV OUT 2)"}, "CH 01: NDI \"HOST (STRV OUT 2)\""},
        {{"Off"}, "CH 01: OFF"},
        {{"ndi"}, std::nullopt},
        {{"off", "now"}, std::nullopt},
        {{"hdmi", "1"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const FCaso& Caso : Casos)
    {
        const std::optional<FEntrada> Leida = LeerComandoEntrada(Caso.Palabras);
        ASSERT_EQ(Leida.has_value(), Caso.Descrita.has_value()) << testing::PrintToString(Caso.Palabras);
        if (Leida)
        {
            EXPECT_EQ(DescribirEntrada(1, *Leida), *Caso.Descrita);
        }
    }
    EXPECT_EQ(Consola("strv.Entrada hdmi"), "Usage: strv.Entrada spout [NAME] | ndi NAME | off");
    EXPECT_EQ(Consola("strv.Entrada ndi \"STRV OUT 2\""), "CH 01: NDI \"STRV OUT 2\"");
    EXPECT_EQ(Consola("strv.Entrada off"), "CH 01: OFF");
}

TEST_F(Entradas, ChannelsAndTheScreensChoicesRefuseWhatIsNotThere)
{
    UCanalesEntrada* C = Canales();
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(C, Canales()) << "one per data manager";
    EXPECT_FALSE(C->FijarEntrada(0, {EFuenteEntrada::Spout, ""}));
    EXPECT_FALSE(C->FijarEntrada(5, {EFuenteEntrada::Spout, ""}));
    EXPECT_FALSE(C->FijarEntrada(2, {EFuenteEntrada::NDI, ""}));
    EXPECT_EQ(C->GetEntrada(2).Tipo, EFuenteEntrada::Ninguna);
    EXPECT_TRUE(C->FijarEntrada(2, {EFuenteEntrada::NDI, "Nadie"}));
    EXPECT_EQ(C->ImagenConectada(2), nullptr) << "no such source";

    EXPECT_EQ(C->CanalDeScreen("Frente"), 1);
    EXPECT_TRUE(C->FijarCanalDeScreen("Frente", 3));
    EXPECT_FALSE(C->FijarCanalDeScreen("Frente", 5));
    EXPECT_EQ(C->CanalDeScreen("FRENTE"), 3);
    EXPECT_EQ(C->CanalDeScreen("Lateral"), 1);
}

TEST_F(Entradas, TheScreensShowTheProbesPatternWhileItIsConnectedAndTheCardOtherwise)
{
    SetViewSize({960, 540});
    FFunctionCall Importar(Menu, "ImportarXML");
    ASSERT_TRUE(Importar.IsValid() && Importar.Parms().Set("Ruta", Fixtures + "/Resolume/Aplicacion.xml") && Importar.Invoke());
    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    for (int I = 0; I < 4; ++I) UITick();
    FMinimalViewInfo Vista;
    ASSERT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), Vista));

    const std::vector<AActor*> Pantallas = ObtenerPantallasActivas(GetDataManager());
    ASSERT_EQ(Pantallas.size(), 4u);
    std::vector<FMuestra> Muestras;
    for (int32_t I = 0; I < 3; ++I)
    {
        FVector2D En;
        ASSERT_TRUE(Vista.ProjectWorldToScreen(Pantallas[I]->GetActorLocation(), GetViewSize(), En));
        Muestras.push_back({FIntPoint(static_cast<int32_t>(En.X), static_cast<int32_t>(En.Y)), Content::TonoDeParte(I).ToFColor(true)});
    }
    // The pattern there: its red rises across the three parts as the
    // pattern's does, its green is the same row's (its blue counts the
    // frames), and no part shows its card hue.
    const auto TodasMuestran = [&](bool bPatron) {
        const FPicture Imagen = ReadPicture(false);
        bool bCarta = true;
        bool bGradiente = true;
        for (size_t I = 0; I < Muestras.size(); ++I)
        {
            const FColor Visto = Imagen.At(Muestras[I].Pixel.X, Muestras[I].Pixel.Y);
            bCarta = bCarta && ColorsNear(Visto, Muestras[I].Carta, 12);
            bGradiente = bGradiente && !ColorsNear(Visto, Muestras[I].Carta, 30);
            if (I == 0) continue;
            const FColor Antes = Imagen.At(Muestras[I - 1].Pixel.X, Muestras[I - 1].Pixel.Y);
            bGradiente = bGradiente && Visto.R > Antes.R + 20 && std::abs(Visto.G - Antes.G) <= 6;
        }
        return bPatron ? bGradiente : bCarta;
    };

    struct FCaso
    {
        const char* Nombre;
        std::vector<std::string> Sonda;
        const char* Comando;
        const char* Respuesta;
    };
    const FCaso Casos[] = {
        {"spout", {"send", "--spout", "Sonda", "--size", "320x180"}, "strv.Entrada spout", "CH 01: SPOUT (the active sender)"},
        {"ndi", {"send", "--ndi", "Sonda", "--size", "320x180"}, "strv.Entrada ndi Sonda", "CH 01: NDI \"Sonda\""},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Nombre);
        ASSERT_TRUE(TodasMuestran(false)) << "the card before";
        FChildProcess Sonda;
        ASSERT_TRUE(Sonda.Start(STRAVIK_VIDEO_PROBE, Caso.Sonda));
        ASSERT_TRUE(Sonda.WaitForLine("sending", 30.0)) << Sonda.GetErrorOutput();
        EXPECT_EQ(Consola(Caso.Comando), Caso.Respuesta);
        ASSERT_TRUE(Mientras(30.0, [&] { return TodasMuestran(true); })) << "the pattern on the screens";
        SavePNG(PicturePath(std::string("Entradas_") + Caso.Nombre), false);
        EXPECT_EQ(Canales()->ImagenConectada(1)->SizeX, AnchoSonda) << "the picture takes the sender's size";

        // Its screen on another channel, which has no source: the card.
        Canales()->FijarCanalDeScreen("Frente", 2);
        EXPECT_TRUE(Mientras(5.0, [&] { return TodasMuestran(false); }));
        Canales()->FijarCanalDeScreen("frente", 1);
        EXPECT_TRUE(Mientras(5.0, [&] { return TodasMuestran(true); }));

        // The sender dies: the card comes back.
        Sonda.Kill(SIGKILL);
        ASSERT_TRUE(Sonda.Wait(10.0));
        EXPECT_TRUE(Mientras(10.0, [&] { return TodasMuestran(false); })) << "the card once the sender is gone";
        EXPECT_EQ(Consola("strv.Entrada off"), "CH 01: OFF");
    }
}
