// The 3D editor drawn headless: the INSPECTOR's anchor chips lit for the
// selected screens' common anchor, and the slice name labels over the
// screens of the sample stage with LABELS on.

#include "Principal/Editor3D.h"

#include "Cameras/StravikCamaras.h"
#include "Frame/StravikUtils.h"
#include "Interface/StravikBarraLateral.h"
#include "Language/StravikIdioma.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Venue/AnclasSlices.h"
#include "Venue/StravikAncla.h"

#include "Engine/Actor.h"
#include "Engine/World.h"
#include "Object/FunctionCall.h"
#include "Object/PropertyValue.h"
#include "RenderTesting/RenderingTest.h"
#include "ScreenTesting/ScreenTesting.h"
#include "Viewport/SlateBlueprintLibrary.h"

#include <gtest/gtest.h>

namespace
{
    // Checks the editor by the pixels it draws. A test sets up screens, opens the editor through
    // the menu, lets frames pass and reads the picture, then looks up widgets by their layout
    // rectangles and compares the colours found there.
    class Editor3DPintura : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            FRenderingTest::SetUp();
            // The chips are looked up by their English captions, so the language has to be fixed
            // before the editor is built.
            FijarIdioma(false, false);
            // Anchors are kept outside the fixture, so they are cleared before and after a test;
            // one left over would light other chips.
            BorrarAnclas();
            // Parks the pointer far from the left panel, so that no chip is drawn in its hovered
            // look when its colour is read.
            UI().MoveMouse(FVector2D(1200.0, 700.0));
            Menu = BuscarMenuPrincipal();
            ASSERT_NE(Menu, nullptr);
        }
        void TearDown() override
        {
            DestruirBarraLateral();
            BorrarAnclas();
            FRenderingTest::TearDown();
        }

        // Toggles, so it opens the editor only when it is closed. The layout pass gives the new
        // widgets positions before anything is clicked or measured. The result is null if the menu
        // holds no editor afterwards.
        UUserWidget* AbrirEditor()
        {
            EXPECT_TRUE(FFunctionCall(Menu, "ToggleEditor3D").Invoke());
            UI().Layout();
            return Cast<UUserWidget>(ObtenerPropiedadObjeto(Menu, "Ref_Editor3D"));
        }

        static FSlateRect Rect(const std::shared_ptr<SWidget>& Widget)
        {
            const FVector2D P = FSlateTestHarness::PositionOf(Widget);
            const FVector2D S = FSlateTestHarness::SizeOf(Widget);
            return FSlateRect(P.X, P.Y, P.X + S.X, P.Y + S.Y);
        }

        UUserWidget* Menu = nullptr;
    };
}

TEST_F(Editor3DPintura, TheChipsOfTheCommonAnchorDrawLitAndTheOthersDimmed)
{
    const std::vector<AActor*> Pantallas = SpawnScreens(GetWorld(), {{.Name = "A"}, {.Name = "B", .X = 1920}});
    ASSERT_EQ(Pantallas.size(), 2u);
    // Both screens get the same anchor, as the chips light for an anchor the selection has in
    // common. The pair 0, 0 stands for LEFT and BOTTOM, as the table below expects.
    UStravikAncla::FijarAncla(Pantallas, 0, 0);
    UUserWidget* Editor = AbrirEditor();
    ASSERT_NE(Editor, nullptr);
    // The selection is written straight into the editor's actor, which spares the test any
    // clicking in the 3D view.
    SetPropertyByName(ObtenerPropiedadObjeto(Editor, "Ref_Actor"), "Seleccionadas", Pantallas);
    UITick();
    UITick();
    const FPicture Foto = ReadPicture();
    ASSERT_FALSE(Foto.IsEmpty());
    SavePNG(PicturePath("Editor3DSelectorAncla"));

    const std::vector<std::shared_ptr<SWidget>> Chips = UI().FindAll([](const SWidget& W) {
        return W.GetTypeAsString() == "SButton" && FSlateTestHarness::FindAncestorOfType(const_cast<SWidget&>(W).shared_from_this(), "SObjectWidget") != nullptr;
    });
    struct FChip
    {
        const char* Etiqueta;
        FLinearColor Tinte;
    };
    const FLinearColor Lit(1.0f, 1.0f, 1.0f, 1.0f);
    // In the picture this is about 179, 179, 188 against 255 for the lit tint, so a margin of 6
    // cannot take one for the other.
    const FLinearColor Dim(0.45f, 0.45f, 0.5f, 1.0f);
    const FChip Esperados[] = {{"LEFT", Lit}, {"RIGHT", Dim}, {"BOTTOM", Lit}, {"TOP", Dim}};
    for (const FChip& Chip : Esperados)
    {
        const std::shared_ptr<SWidget> Boton = FSlateTestHarness::FindAncestorOfType(UI().FindByText(Chip.Etiqueta), "SButton");
        ASSERT_NE(Boton, nullptr) << Chip.Etiqueta;
        const FSlateRect R = Rect(Boton);
        EXPECT_GT(R.Left, 0.0) << Chip.Etiqueta;
        EXPECT_LT(R.Right, 262.0) << Chip.Etiqueta << ": inside the editor's left panel";
        // The corners inside the chip, clear of its label.
        for (const FVector2D Punto : {FVector2D(R.Left + 2, R.Top + 2), FVector2D(R.Right - 3, R.Bottom - 3)})
        {
            // The two points leave the same border of two pixels. A chip from 100 to 140 is read
            // at 102 and at 137, with 100, 101 and 138, 139 outside.
            const FColor Pixel = Foto.At(int32_t(Punto.X), int32_t(Punto.Y));
            EXPECT_TRUE(ColorsNear(Pixel, Chip.Tinte.ToFColor(true), 6)) << Chip.Etiqueta << " at " << Punto.ToString() << ": " << Pixel.ToString();
        }
    }
    // The two CENTER chips are dimmed as well.
    for (const auto& Texto : UI().FindAll([](const SWidget& W) { return W.GetTypeAsString() == "STextBlock" && static_cast<const STextBlock&>(W).GetText() == "CENTER"; }))
    {
        // Both axes have a chip with this caption, so they are gathered with FindAll and not by a
        // single text search.
        const FSlateRect R = Rect(FSlateTestHarness::FindAncestorOfType(Texto, "SButton"));
        EXPECT_TRUE(ColorsNear(Foto.At(int32_t(R.Left) + 2, int32_t(R.Top) + 2), Dim.ToFColor(true), 6));
    }
}

TEST_F(Editor3DPintura, WithLabelsOnEachShownScreenCarriesItsNameAndTheSwitchedOffOnesNone)
{
    std::string Venue, Nombre;
    int32_t Slices = 0;
    ASSERT_TRUE(UStravikUtils::LeerXMLResolume(std::string(STRAVIK_SOURCE_DIR) + "/Samples/Escenario.xml", Venue, Nombre, Slices));
    // Hands the venue read from the XML directly to the menu, which builds the stage without a
    // file dialog.
    ASSERT_TRUE(LlamarFuncionContenido(Menu, "ProcesarVenueJSON", Venue));
    UUserWidget* Editor = AbrirEditor();
    ASSERT_NE(Editor, nullptr);
    ASSERT_TRUE(UI().Click(Editor->GetWidgetFromName("BTN_Etiquetas")->GetCachedWidget()));
    // Comes after the editor is opened, so that this camera, and not a view set on opening, is the
    // one in both pictures.
    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    UITick();
    UITick();
    const FPicture Foto = ReadPicture();
    // The same view without the interface. Compared pixel by pixel with the first picture, it
    // tells a label from a bright patch on a screen.
    const FPicture Vista = ReadPicture(false);
    ASSERT_FALSE(Foto.IsEmpty());
    SavePNG(PicturePath("Editor3DEtiquetas"));

    // Label pixels: light, and not what the view shows there.
    const auto HayEtiqueta = [&](const FVector2D& Centro, int32_t MitadX, int32_t MitadY) {
        for (int32_t Y = int32_t(Centro.Y) - MitadY; Y <= int32_t(Centro.Y) + MitadY; ++Y)
        {
            for (int32_t X = int32_t(Centro.X) - MitadX; X <= int32_t(Centro.X) + MitadX; ++X)
            {
                const FColor C = Foto.At(X, Y);
                // Both conditions are needed: lightness alone would accept bright screen content,
                // and a difference alone would accept a dark part of the interface. One such pixel
                // is enough.
                if (C.R > 190 && C.G > 200 && C.B > 210 && !ColorsNear(C, Vista.At(X, Y), 40)) return true;
            }
        }
        return false;
    };
    int32_t Vistas = 0, Ocultas = 0;
    for (AActor* Pantalla : ObtenerPantallasActivas(GetDataManager()))
    {
        const FBox Caja = Pantalla->GetComponentsBoundingBox(true, false);
        FVector2D Centro;
        if (!UWidgetLayoutLibrary::ProjectWorldLocationToWidgetPosition(GetWorld()->GetFirstPlayerController(), (Caja.Min + Caja.Max) / 2.0, Centro, false)) continue;
        // Leaves out centres under the left panel or the top bar. The margin of 20 at the right
        // and bottom also keeps the widest search, 12 pixels to a side, inside the picture.
        if (Centro.X < 300.0 || Centro.X > GetViewSize().X - 20 || Centro.Y < 50.0 || Centro.Y > GetViewSize().Y - 20) continue;
        if (Pantalla->IsHidden())
        {
            ++Ocultas;
            // The area searched is 7 by 5 pixels, against 25 by 9 for a shown screen, so that a
            // neighbour's label is less likely to reach into it.
            EXPECT_FALSE(HayEtiqueta(Centro, 3, 2)) << "a switched-off screen at " << Centro.ToString();
        }
        else
        {
            ++Vistas;
            EXPECT_TRUE(HayEtiqueta(Centro, 12, 4)) << "a screen at " << Centro.ToString();
        }
    }
    // Screens may be skipped above, so these counts make sure that both kinds were really checked.
    EXPECT_GT(Vistas, 10);
    EXPECT_GT(Ocultas, 0);
}
