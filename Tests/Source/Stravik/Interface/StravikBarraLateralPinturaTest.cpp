// The side toolbar drawn headless beside a menu's left panel: the P and gear
// tabs at the panel's right edge, the PANELS AND ACTIONS box slid out, and a
// section's floating panel beside it, each in the pixels where layout put it.

#include "BarraDePrueba.h"

#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikSeccionFlotante.h"

#include "RenderTesting/RenderingTest.h"

#include <gtest/gtest.h>

namespace
{
    // Fixture for checks on real pixels: each expected colour is computed from the brush tint and
    // the view behind it, and each sample point comes from the laid-out widgets, so a widget laid
    // out correctly but painted elsewhere still fails.
    class StravikBarraLateralPintura : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            FRenderingTest::SetUp();
            // The buttons are looked up by their English tool tips, so the language is fixed
            // before anything is built.
            FijarIdioma(false, false);
            HideContentRoom();
            // The pointer is parked far from the tabs, because a hovered button would not be
            // painted with the normal brush the test compares against.
            UI().MoveMouse(FVector2D(1200.0, 700.0));
        }
        // The floating section and the bar are reached through global accessors and would outlive
        // the test, so both go before the base fixture takes the world down.
        void TearDown() override
        {
            CerrarSeccionFlotante();
            DestruirBarraLateral();
            FRenderingTest::TearDown();
        }

        static FSlateRect Rect(const std::shared_ptr<SWidget>& Widget)
        {
            const FVector2D P = FSlateTestHarness::PositionOf(Widget);
            const FVector2D S = FSlateTestHarness::SizeOf(Widget);
            return FSlateRect(P.X, P.Y, P.X + S.X, P.Y + S.Y);
        }

        // The tool tip is matched whole and changes with the bar's state and language, so a null
        // result can also mean that the bar is in another state.
        std::shared_ptr<SWidget> BotonConAyuda(const char* Ayuda)
        {
            return UI().Find<SWidget>([Ayuda](const SWidget& W) { return W.GetTypeAsString() == "SButton" && W.GetToolTipText() == Ayuda; });
        }

        // Some pixel of the rectangle's inside is light (a label or an icon drawn there).
        static bool HayClaro(const FPicture& Foto, const FSlateRect& R)
        {
            // The scan leaves out 3 pixels on each side so that a light border does not count. A
            // rectangle from 12 to 42 is read from 15 to 38, and one of 6 pixels or less has
            // nothing to read and gives false.
            for (int32_t Y = int32_t(R.Top) + 3; Y < int32_t(R.Bottom) - 3; ++Y)
            {
                for (int32_t X = int32_t(R.Left) + 3; X < int32_t(R.Right) - 3; ++X)
                {
                    const FColor C = Foto.At(X, Y);
                    // Red is not tested, so a label tinted towards blue still counts as light.
                    if (C.G > 150 && C.B > 150) return true;
                }
            }
            return false;
        }

        // The brush colour over what the view shows there.
        static FColor Sobre(const FLinearColor& Encima, const FColor& Debajo)
        {
            // The FColor constructor decodes sRGB, so the mix is done in linear space. White at
            // alpha 0.5 over black gives 0.5 linear, which encodes to about 188 and not 128.
            const FLinearColor Fondo(Debajo);
            const FLinearColor Mezcla = Encima * Encima.A + Fondo * (1.0f - Encima.A);
            // Alpha is forced to 1 because the sum above mixes it too: alpha 0.5 over an opaque
            // pixel would leave 0.25 + 0.5 = 0.75.
            return FLinearColor(Mezcla.R, Mezcla.G, Mezcla.B, 1.0f).ToFColor(true);
        }
    };
}

TEST_F(StravikBarraLateralPintura, TheTabsTheSlidBoxAndAFloatingSectionAreWhereLayoutPutThem)
{
    UUserWidget* Menu = CreateWidget<UUserWidget>(GetWorld(), BarraDePrueba::DefinirMenuSiFalta());
    Menu->AddToViewport(10);
    MostrarBarraLateral(GetWorld());
    Cast<UStravikSeccion>(Menu->GetWidgetFromName("SEC_Room"))->FijarEnPestana(true);
    PulsarListaPaneles();
    // Longer than the 0.22 s slide, so the box is at rest when its position is read.
    AdvanceTime(0.3);
    UI().Layout();
    MostrarSeccionFlotante(Cast<UStravikSeccion>(Menu->GetWidgetFromName("SEC_Room")));
    // Positions come from the last layout, so the newly shown section needs another pass before
    // the picture is taken.
    UI().Layout();
    UITick();
    const FPicture Foto = ReadPicture();
    // The same view without the interface, which Sobre needs as the background under the
    // translucent brushes.
    const FPicture Vista = ReadPicture(false);
    ASSERT_FALSE(Foto.IsEmpty());
    SavePNG(PicturePath("BarraLateral"));

    const FSTRVEstiloUI& Estilo = EstiloUI();
    const FLinearColor Boton = Estilo.Btn.Normal.TintColor.GetSpecifiedColor();
    const std::shared_ptr<SWidget> P = BotonConAyuda("Hide the list of panels");
    const std::shared_ptr<SWidget> Engranaje = BotonConAyuda("Settings: graphics and language");
    ASSERT_TRUE(P && Engranaje);
    const FSlateRect RP = Rect(P);
    const FSlateRect RE = Rect(Engranaje);
    const double Ancho = AnchoPanelBarra();
    // 300 is the right edge of the menu's left panel. The box takes the next Ancho pixels and
    // pushes the tabs along.
    EXPECT_NEAR(RP.Left, 300.0 + Ancho, 0.5) << "the tabs stand right of the slid-out box";
    EXPECT_NEAR(RP.Top, 12.0, 0.5);
    EXPECT_NEAR(RE.Top, RP.Bottom + 4.0, 0.5);
    // The sample, 3 pixels in from the left and 8 up from the bottom, avoids the letter in the
    // middle. The lit factor multiplies only the colour; its alpha of 1 leaves the brush as
    // translucent as before.
    EXPECT_TRUE(ColorsNear(Foto.At(int32_t(RP.Left) + 3, int32_t(RP.Bottom) - 8), Sobre(Boton * FLinearColor(0.55f, 0.85f, 1.0f, 1.0f), Vista.At(int32_t(RP.Left) + 3, int32_t(RP.Bottom) - 8)), 10))
        << "P is lit while its box is out: " << Foto.At(int32_t(RP.Left) + 3, int32_t(RP.Bottom) - 8).ToString();
    // The box shows the list and not the settings, so the gear keeps the plain button tint.
    EXPECT_TRUE(ColorsNear(Foto.At(int32_t(RE.Left) + 3, int32_t(RE.Bottom) - 8), Sobre(Boton, Vista.At(int32_t(RE.Left) + 3, int32_t(RE.Bottom) - 8)), 10))
        << Foto.At(int32_t(RE.Left) + 3, int32_t(RE.Bottom) - 8).ToString();
    EXPECT_TRUE(HayClaro(Foto, RP)) << "the letter P";
    EXPECT_TRUE(HayClaro(Foto, RE)) << "the gear";

    // The box: its panel's brush from the menu's edge to the tabs.
    const FLinearColor Panel = Estilo.FondoPanel.TintColor.GetSpecifiedColor();
    // Inside the panel's top padding, above its title.
    const int32_t Y = int32_t(FSlateTestHarness::PositionOf(BarraLateral().CajaPanel).Y) + 5;
    // One column near each end proves that the brush spans the whole box: with a width of 250 they
    // are x 312 and x 538.
    for (const int32_t X : {int32_t(300 + 12), int32_t(300 + Ancho - 12)})
    {
        EXPECT_TRUE(ColorsNear(Foto.At(X, Y), Sobre(Panel, Vista.At(X, Y)), 6)) << "box at x " << X << ": " << Foto.At(X, Y).ToString();
    }
    EXPECT_NE(UI().FindByText("PANELS AND ACTIONS"), nullptr);

    // The floating section: right of the tabs, with its moved text.
    const double Izquierda = 300.0 + Ancho + 30.0;
    // The tab column takes 30 pixels after the box, so with a 250 box the section starts at 580.
    EXPECT_NEAR(FSlateTestHarness::PositionOf(SeccionFlotante().Panel->GetChildren()->GetChildAt(0)).X, Izquierda, 0.5);
    EXPECT_TRUE(ColorsNear(Foto.At(int32_t(Izquierda) + 10, 14), Sobre(Panel, Vista.At(int32_t(Izquierda) + 10, 14)), 6))
        << Foto.At(int32_t(Izquierda) + 10, 14).ToString();
    const std::shared_ptr<SWidget> Movido = UI().FindByText("ROOM TEXT");
    ASSERT_NE(Movido, nullptr);
    // The text was built inside the menu's section, so a position past the tabs shows that the
    // content itself moved.
    EXPECT_GT(FSlateTestHarness::PositionOf(Movido).X, Izquierda);
    const FSlateRect Texto = Rect(Movido);
    // HayClaro drops 3 pixels per side, so the rectangle is grown by 3 first and the scan covers
    // the text exactly.
    EXPECT_TRUE(HayClaro(Foto, FSlateRect(Texto.Left - 3, Texto.Top - 3, Texto.Right + 3, Texto.Bottom + 3)));
}
