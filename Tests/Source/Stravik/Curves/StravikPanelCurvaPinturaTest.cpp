// The curve panel drawn headless, as the user sees it over a dark view: one
// selected 1920 px slice curved by cabinets of 192 px at 5 degrees shows the
// profile line in its box and the summary below; at 1900 px the cabinets do
// not fit, the validation text shows in its colour and the profile goes.

#include "CurvasDePrueba.h"
#include "PanelCurvaDePrueba.h"

#include "Curves/SSTRVPerfilCurva.h"
#include "Curves/StravikCurvas.h"
#include "Language/StravikIdioma.h"
#include "Object/PropertyValue.h"
#include "RenderTesting/RenderingTest.h"
#include "ScreenTesting/ScreenTesting.h"
#include "Slate/Widgets/STextBlock.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace PanelCurvaDePrueba;

namespace
{
    class StravikPanelCurvaPintura : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            FRenderingTest::SetUp();
            FijarIdioma(false, false);
            BorrarCurvas();
            HideContentRoom();
            SetViewSize({260, 600});
            UI().MoveMouse(FVector2D(250.0, 590.0));
        }
        void TearDown() override
        {
            if (Contenedor) Contenedor->RemoveFromParent();
            BorrarCurvas();
            FRenderingTest::TearDown();
        }

        // The panel over the view with the screen of the slice selected.
        void Mostrar(const char* Slice, int32_t Ancho)
        {
            const std::vector<AActor*> Pantallas = SpawnScreens(GetWorld(), {{Slice, static_cast<double>(Ancho), 1080}});
            ASSERT_EQ(Pantallas.size(), 1u);
            FijarCurvaSlice(Slice, CurvaCabinets(192, 5.0f));
            AActor* Editor = GetWorld()->SpawnActor(ClaseEditor(EEditor::Normal));
            Seleccionar(Editor, {Pantallas[0]});
            Contenedor = CreateWidgetOfClass(GetWorld(), ClaseContenedor(false));
            ASSERT_NE(Contenedor, nullptr);
            Panel = Cast<UStravikPanelCurva>(Contenedor->GetWidgetFromName("PanelCurva"));
            Contenedor->AddToViewport();
            UI().Layout();
            UITick();
        }

        std::shared_ptr<SWidget> TextoQueEmpiezaCon(const std::string& Inicio)
        {
            return UI().Find<SWidget>(
                [&Inicio](const SWidget& W) { return W.GetTypeAsString() == "STextBlock" && static_cast<const STextBlock&>(W).GetText().starts_with(Inicio); });
        }

        // Some pixel of the rectangle is near Color.
        static bool Muestra(const FPicture& Foto, const FVector2D& Desde, const FVector2D& Tamano, const FColor& Color, int32_t Tolerancia)
        {
            for (int32_t Y = int32_t(Desde.Y); Y < int32_t(Desde.Y + Tamano.Y); ++Y)
            {
                for (int32_t X = int32_t(Desde.X); X < int32_t(Desde.X + Tamano.X); ++X)
                {
                    if (ColorsNear(Foto.At(X, Y), Color, Tolerancia)) return true;
                }
            }
            return false;
        }

        UUserWidget* Contenedor = nullptr;
        UStravikPanelCurva* Panel = nullptr;
    };

    const FColor Linea = FLinearColor(0.45f, 0.85f, 1.0f, 1.0f).ToFColor(true);
}

TEST_F(StravikPanelCurvaPintura, ACurveThatFitsShowsItsProfileAndSummary)
{
    Mostrar("Diez", 1920);
    ASSERT_TRUE(Panel->Plan.bValido);
    const FPicture Foto = ReadPicture();
    const FPicture Vista = ReadPicture(false);
    ASSERT_FALSE(Foto.IsEmpty());
    SavePNG(PicturePath("PanelCurva"));

    const std::shared_ptr<SWidget> Perfil = UI().FindByType("SSTRVPerfilCurva");
    ASSERT_TRUE(Perfil && UI().IsShown(Perfil));
    const FVector2D Origen = FSlateTestHarness::PositionOf(Perfil);
    const FVector2D Tamano = FSlateTestHarness::SizeOf(Perfil);
    EXPECT_EQ(Tamano.Y, 64.0);
    EXPECT_GT(Tamano.X, 200.0) << "the box takes the panel's width";

    // The line at both mapped ends, within the pixel or two its width and smoothing take.
    const std::vector<FVector2D> Puntos = PuntosEnCaja(PuntosPerfil(Panel), Tamano);
    ASSERT_GE(Puntos.size(), 2u);
    for (const FVector2D& Extremo : {Puntos.front(), Puntos.back()})
    {
        const FVector2D Centro = Origen + Extremo;
        EXPECT_TRUE(Muestra(Foto, Centro - FVector2D(2, 2), FVector2D(5, 5), Linea, 40)) << Extremo.X << ", " << Extremo.Y;
    }
    // The box's dark fill over the view in a corner the line stays away from.
    const FLinearColor Fondo(0.02f, 0.035f, 0.08f, 0.9f);
    const FLinearColor Debajo(Vista.At(int32_t(Origen.X) + 4, int32_t(Origen.Y) + 4));
    const FLinearColor Mezcla = Fondo * Fondo.A + Debajo * (1.0f - Fondo.A);
    EXPECT_TRUE(ColorsNear(Foto.At(int32_t(Origen.X) + 4, int32_t(Origen.Y) + 4), FLinearColor(Mezcla.R, Mezcla.G, Mezcla.B, 1.0f).ToFColor(true), 4))
        << Foto.At(int32_t(Origen.X) + 4, int32_t(Origen.Y) + 4).ToString();
    EXPECT_FALSE(Muestra(Foto, Origen + FVector2D(1, 1), FVector2D(5, 5), Linea, 40));

    // The summary below the box, in its light colour.
    const std::shared_ptr<SWidget> Resumen = TextoQueEmpiezaCon("10 CABINETS");
    ASSERT_TRUE(Resumen && UI().IsShown(Resumen));
    EXPECT_GT(FSlateTestHarness::PositionOf(Resumen).Y, Origen.Y + Tamano.Y);
    EXPECT_TRUE(Muestra(Foto, FSlateTestHarness::PositionOf(Resumen), FSlateTestHarness::SizeOf(Resumen), FLinearColor(0.8f, 0.86f, 1.0f, 1.0f).ToFColor(true), 40));
}

TEST_F(StravikPanelCurvaPintura, ACurveThatDoesNotFitShowsWhyInItsColourAndNoProfile)
{
    Mostrar("Casi", 1900);
    ASSERT_FALSE(Panel->Plan.bValido);
    const FPicture Foto = ReadPicture();
    ASSERT_FALSE(Foto.IsEmpty());
    SavePNG(PicturePath("PanelCurvaNoEncaja"));

    EXPECT_FALSE(UI().IsShown(UI().FindByType("SSTRVPerfilCurva")));
    const std::shared_ptr<SWidget> Validacion = TextoQueEmpiezaCon("Slice pixels don't match this cabinet");
    ASSERT_TRUE(Validacion && UI().IsShown(Validacion));
    EXPECT_TRUE(Muestra(Foto, FSlateTestHarness::PositionOf(Validacion), FSlateTestHarness::SizeOf(Validacion),
                        FLinearColor(1.0f, 0.42f, 0.42f, 1.0f).ToFColor(true), 40));
    EXPECT_EQ(TextoQueEmpiezaCon("10 CABINETS"), nullptr);
}
