// The 3D editor's top bar drawn headless with LIVE on: the "XML  v" button in
// its red tint and its drop-down right under it, the accented LIVE option.

#include "Resolume/StravikBotonXML.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Resolume/StravikLive.h"

#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"

#include "RenderTesting/RenderingTest.h"
#include "Support/TestFiles/TempDir.h"

#include <gtest/gtest.h>

namespace
{
    class StravikBotonXMLPintura : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            FRenderingTest::SetUp();
            // The test finds its widgets by their English text, so the language must not depend on
            // what ran before.
            FijarIdioma(false, false);
            // Gives the pointer a known starting place, since a button under it may be drawn with
            // its hover brush.
            UI().MoveMouse(FVector2D(1200.0, 700.0));
        }
        void TearDown() override
        {
            if (LiveActivo()) AlternarLive();
            // Open menus belong to the application and not to the fixture, so the drop-down is
            // dismissed and given a tick to close before the base tears down.
            FSlateApplication::Get().DismissAllMenus();
            UITick();
            FRenderingTest::TearDown();
        }

        // Some pixel of the rectangle is within Tolerance of Color.
        static bool Hay(const FPicture& Foto, const FVector2D& Desde, const FVector2D& Tamano, const FColor& Color, int32_t Tolerancia)
        {
            // Leaves out a border of one pixel so that a neighbour's edge cannot match. For a
            // rectangle from 100 with size 10, the pixels 101 to 108 are looked at.
            for (int32_t Y = int32_t(Desde.Y) + 1; Y < int32_t(Desde.Y + Tamano.Y) - 1; ++Y)
            {
                for (int32_t X = int32_t(Desde.X) + 1; X < int32_t(Desde.X + Tamano.X) - 1; ++X)
                {
                    if (ColorsNear(Foto.At(X, Y), Color, Tolerancia)) return true;
                }
            }
            return false;
        }

        FTempDir Temporal;
    };
}

// Opens the editor, turns LIVE on and clicks the button, then takes a single picture. The widget
// positions used to probe it are read afterwards, with no further tick in between, so they still
// match what was drawn.
TEST_F(StravikBotonXMLPintura, TheTintedDropDownButtonAndItsMenuUnderIt)
{
    UUserWidget* Menu = BuscarMenuPrincipal();
    ASSERT_NE(Menu, nullptr);
    UITick();
    LlamarFuncionContenido(Menu, "ToggleEditor3D");
    UI().Layout();
    auto* Editor = Cast<UUserWidget>(ObtenerPropiedadObjeto(Menu, "Ref_Editor3D"));
    ASSERT_NE(Editor, nullptr);
    auto* Boton = Cast<UStravikBotonXML>(Editor->GetWidgetFromName("BTN_EdXML"));
    ASSERT_NE(Boton, nullptr);
    // LIVE is on before the drop-down opens, so its option is built with the ON label and the
    // accent.
    ActivarLive(Temporal.Write("Sala.xml", "<XmlState/>"));
    UI().Layout();
    ASSERT_TRUE(UI().Click(Boton->GetCachedWidget()));
    UI().Layout();
    UITick();
    const FPicture Foto = ReadPicture();
    ASSERT_FALSE(Foto.IsEmpty());
    SavePNG(PicturePath("BotonXML"));

    const std::shared_ptr<SWidget> Propio = Boton->GetCachedWidget();
    const FVector2D Donde = FSlateTestHarness::PositionOf(Propio);
    const FVector2D Tamano = FSlateTestHarness::SizeOf(Propio);
    // The tint (1.6, 0.4, 0.56) over the button's brush: red ahead of blue ahead of green.
    const FColor Centro = Foto.At(int32_t(Donde.X + 3), int32_t(Donde.Y + Tamano.Y / 2));
    // The sample is 3 pixels in from the left edge at half height, which keeps it off the label.
    // Comparing channels instead of exact values leaves room for the brush's own colour.
    EXPECT_GT(Centro.R, Centro.B) << Centro.ToString();
    EXPECT_GT(Centro.B, Centro.G) << Centro.ToString();

    const std::shared_ptr<SWidget> Lista = FSlateTestHarness::FindAncestorOfType(UI().FindByText("LIVE: ON"), "SDPIScaler");
    ASSERT_NE(Lista, nullptr);
    const FVector2D ListaDonde = FSlateTestHarness::PositionOf(Lista);
    EXPECT_NEAR(ListaDonde.X, Donde.X, 1.0);
    // The list starts 2 units below the button's lower edge; the tolerance of 1 absorbs rounding.
    EXPECT_NEAR(ListaDonde.Y, Donde.Y + Tamano.Y + 2.0, 1.0);
    const std::shared_ptr<SWidget> Live = FSlateTestHarness::FindAncestorOfType(UI().FindByText("LIVE: ON"), "SButton");
    // The menu's own UPDATE VENUE is hidden under the editor: the option is the one in the drop-down.
    std::shared_ptr<SWidget> Actualizar;
    for (const std::shared_ptr<SWidget>& Texto : UI().FindAll([](const SWidget& W) {
             const auto* Bloque = dynamic_cast<const STextBlock*>(&W);
             return Bloque && Bloque->GetText() == "UPDATE VENUE";
         }))
    {
        // A text inside an SDPIScaler belongs to the drop-down, the same ancestor used above to
        // find the list.
        if (FSlateTestHarness::FindAncestorOfType(Texto, "SDPIScaler")) Actualizar = FSlateTestHarness::FindAncestorOfType(Texto, "SButton");
    }
    ASSERT_TRUE(Live && Actualizar);
    const FLinearColor Peligro = EstiloUI().BtnPeligro.Normal.TintColor.GetSpecifiedColor();
    // The style colour is linear, so it is converted to sRGB before being compared with the
    // picture's pixels.
    EXPECT_TRUE(Hay(Foto, FSlateTestHarness::PositionOf(Live), FSlateTestHarness::SizeOf(Live), Peligro.ToFColor(true), 6)) << "the accented option";
    // The plain option must lack the accent colour; otherwise the check above could be matching
    // something every option draws.
    EXPECT_FALSE(Hay(Foto, FSlateTestHarness::PositionOf(Actualizar), FSlateTestHarness::SizeOf(Actualizar), Peligro.ToFColor(true), 6));
}
