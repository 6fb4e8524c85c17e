// The side panels drawn headless as the program draws them: CAMERAS in the
// panel host with FOH on air (its grid cell lit, TECH's dimmed), and the
// SETTINGS page with the FPS readout in its level's colour right of
// GRAPHICS, each checked in the pixels where layout put them; and the key C
// opening CAMERAS, whose ORBIT (6) changes the 3D view.

#include "BarraDePrueba.h"

#include "Cameras/StravikCamaras.h"
#include "Cameras/StravikRayosX.h"
#include "Interface/StravikContadorFps.h"
#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikTeclas.h"

#include "RenderTesting/RenderingTest.h"

#include <gtest/gtest.h>

namespace
{
    class StravikPanelesPintura : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            FRenderingTest::SetUp();
            FijarIdioma(false, false);
            FijarRayosXEnPantalla(false);
            UI().MoveMouse(FVector2D(5.0, 715.0));
        }
        void TearDown() override
        {
            for (ESTRVPanelLateral Panel : {ESTRVPanelLateral::Camaras, ESTRVPanelLateral::Rec, ESTRVPanelLateral::Luz})
            {
                if (PanelAbierto(Panel)) AlternarPanel(GetWorld(), Panel);
            }
            TextosDePanel() = {};
            DestruirBarraLateral();
            BarraLateral().bMostrada = false;
            BarraLateral().Modo = 0;
            FRenderingTest::TearDown();
        }

        std::shared_ptr<SWidget> BotonDe(const std::string& Texto)
        {
            return FSlateTestHarness::FindAncestorOfType(UI().FindByText(Texto), "SButton");
        }

        // A point inside the button's brush, left of its centred label.
        static FIntPoint Fondo(const std::shared_ptr<SWidget>& Boton)
        {
            const FVector2D P = FSlateTestHarness::PositionOf(Boton);
            return FIntPoint(int32_t(P.X) + 5, int32_t(P.Y) + 4);
        }
    };
}

TEST_F(StravikPanelesPintura, CamerasShowsTheCameraOnAirLitInItsGridCell)
{
    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    UStravikCamaras::AlternarPanelCamaras(GetWorld());
    UI().Layout();
    UITick();
    const FPicture Foto = ReadPicture();
    ASSERT_FALSE(Foto.IsEmpty());
    SavePNG(PicturePath("PanelCamaras"));

    const std::shared_ptr<SWidget> Foh = BotonDe("FOH (1)");
    const std::shared_ptr<SWidget> Tech = BotonDe("TECH (T)");
    ASSERT_TRUE(Foh && Tech);
    EXPECT_LT(FSlateTestHarness::PositionOf(Tech).X, FSlateTestHarness::PositionOf(Foh).X) << "TECH first in its row";
    EXPECT_NEAR(FSlateTestHarness::PositionOf(Tech).Y, FSlateTestHarness::PositionOf(Foh).Y, 0.5);
    EXPECT_GT(FSlateTestHarness::PositionOf(Foh).X, 1280.0 - 330.0) << "the host at the right edge";

    const FIntPoint EnFoh = Fondo(Foh);
    const FIntPoint EnTech = Fondo(Tech);
    const FColor Encendido = Foto.At(EnFoh.X, EnFoh.Y);
    const FColor Tenue = Foto.At(EnTech.X, EnTech.Y);
    const FSTRVEstiloUI& Estilo = EstiloUI();
    if (!Estilo.MaterialBtnNormal)
    {
        const FLinearColor Boton = Estilo.Btn.Normal.TintColor.GetSpecifiedColor();
        EXPECT_TRUE(ColorsNear(Encendido, FLinearColor(Boton.R, Boton.G, Boton.B, 1.0f).ToFColor(true), 6)) << Encendido.ToString();
        EXPECT_TRUE(ColorsNear(Tenue, FLinearColor(Boton.R * 0.5f, Boton.G * 0.5f, Boton.B * 0.5f, 1.0f).ToFColor(true), 6)) << Tenue.ToString();
    }
    EXPECT_GT(int32_t(Encendido.R) + Encendido.G + Encendido.B, int32_t(Tenue.R) + Tenue.G + Tenue.B + 20) << "FOH lit, TECH dimmed";
}

TEST_F(StravikPanelesPintura, SettingsShowsTheReadoutInItsLevelColourRightOfGraphics)
{
    UUserWidget* Menu = CreateWidget<UUserWidget>(GetWorld(), BarraDePrueba::DefinirMenuSiFalta());
    Menu->AddToViewport(10);
    MostrarBarraLateral(GetWorld());
    PulsarAjustes();
    AdvanceTime(0.8);
    UI().Layout();
    UITick();
    const FPicture Foto = ReadPicture();
    ASSERT_FALSE(Foto.IsEmpty());
    SavePNG(PicturePath("PanelAjustes"));

    const std::shared_ptr<SWidget> Graficos = UI().FindByText("GRAPHICS");
    const auto Lectura = UI().Find<STextBlock>([](const SWidget& W) { return W.GetTypeAsString() == "STextBlock" && W.GetToolTipText() == AyudaFps(); });
    ASSERT_TRUE(Graficos && Lectura);
    const FVector2D P = FSlateTestHarness::PositionOf(Lectura);
    const FVector2D S = FSlateTestHarness::SizeOf(Lectura);
    EXPECT_GT(P.X, FSlateTestHarness::PositionOf(Graficos).X + FSlateTestHarness::SizeOf(Graficos).X) << "right of GRAPHICS";
    EXPECT_NEAR(P.Y + S.Y * 0.5, FSlateTestHarness::PositionOf(Graficos).Y + FSlateTestHarness::SizeOf(Graficos).Y * 0.5, 1.5) << "on its line";

    const FLinearColor Nivel = ColorFps().GetSpecifiedColor();
    const FColor Esperado = FLinearColor(Nivel.R, Nivel.G, Nivel.B, 1.0f).ToFColor(true);
    int32_t Cerca = 0;
    for (int32_t Y = int32_t(P.Y); Y < int32_t(P.Y + S.Y); ++Y)
    {
        for (int32_t X = int32_t(P.X); X < int32_t(P.X + S.X); ++X) Cerca += ColorsNear(Foto.At(X, Y), Esperado, 24) ? 1 : 0;
    }
    EXPECT_GT(Cerca, 3) << "the readout's glyphs in " << Esperado.ToString();
}

TEST_F(StravikPanelesPintura, TheKeyCOpensCamerasAndOrbitChangesTheView)
{
    RegistrarTeclas();
    UITick();
    const FPicture Antes = ReadPicture(false);
    UI().PressKey(EKeys::C);
    UI().Layout();
    ASSERT_TRUE(PanelAbierto(ESTRVPanelLateral::Camaras));
    const std::shared_ptr<SWidget> Orbita = BotonDe("ORBIT (6)");
    ASSERT_TRUE(Orbita && UI().Click(Orbita));
    UITick();
    UITick();
    const FPicture Despues = ReadPicture(false);
    SavePNG(PicturePath("OrbitaDesdePanel"));
    ASSERT_EQ(Antes.Pixels.size(), Despues.Pixels.size());
    size_t Distintos = 0;
    for (size_t I = 0; I < Antes.Pixels.size(); ++I) Distintos += ColorsNear(Antes.Pixels[I], Despues.Pixels[I], 8) ? 0 : 1;
    // The bare room looks alike from most places: a few percent of its pixels show the move.
    EXPECT_GT(Distintos, Antes.Pixels.size() / 50) << "the view moved to the orbit camera";
    EXPECT_EQ(UStravikCamaras::CamaraActual(GetWorld()), 6);
}
