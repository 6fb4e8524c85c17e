// The scenery panels drawn headless as the program draws them: the SCENERY
// panel with a loaded model and a missing one (its information box, the red
// MISSING row, and at scale 200 the size warning), and the SCENERY LIGHT
// panel in its 302-wide box, without and with a model.

#include "PanelesDePrueba.h"

#include "Scenery/StravikEscenografiaMundo.h"
#include "Scenery/StravikPanelLuz.h"

#include "Engine/World.h"
#include "RenderTesting/RenderingTest.h"
#include "Slate/Widgets/SBox.h"

#include <gtest/gtest.h>

namespace
{
    // Draws real frames and judges the result by the pixels of the picture read back. Widgets are
    // located through their layout rectangles, and the colours inside or beside them are compared
    // with a tolerance. The order matters: change the state, let the layout and a frame run, and
    // only then read the picture, since an earlier one would show the old state.
    class StravikPanelesEscenografiaPintura : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            // Set before the base class starts, so whatever looks for the user's documents during
            // start-up already gets the temporary folder and not the real one.
            FPlatformProcess::SetUserDir(Temporal / "Docs");
            FRenderingTest::SetUp();
            FijarIdioma(false, false);
            HideContentRoom();
            ReiniciarEscenografia();
            // Keeps the pointer off the widgets, whose hover colours would otherwise disturb the
            // samples.
            UI().MoveMouse(FVector2D(1270.0, 710.0));
        }
        // Undoes SetUp in reverse: the widget and the models go while the world still exists, and
        // the user folder is given back last.
        void TearDown() override
        {
            if (Caja) GetViewport()->RemoveViewportWidgetContent(Caja);
            ReiniciarEscenografia();
            FRenderingTest::TearDown();
            FPlatformProcess::SetUserDir("");
        }

        // Turns position and size into left, top, right and bottom edges, the form that the pixel
        // search below works with.
        static FSlateRect Rect(const std::shared_ptr<SWidget>& Widget)
        {
            const FVector2D P = FSlateTestHarness::PositionOf(Widget);
            const FVector2D S = FSlateTestHarness::SizeOf(Widget);
            return FSlateRect(P.X, P.Y, P.X + S.X, P.Y + S.Y);
        }

        // The text block whose shown text starts with Inicio.
        std::shared_ptr<SWidget> TextoQueEmpieza(const std::string& Inicio)
        {
            return UI().Find<SWidget>([&Inicio](const SWidget& W) {
                const auto* Texto = dynamic_cast<const STextBlock*>(&W);
                return Texto && Texto->GetText().starts_with(Inicio);
            });
        }

        // Some pixel of the rectangle (in pixels of the picture) is close to the colour.
        static bool HayColor(const FPicture& Foto, const FSlateRect& R, const FLinearColor& Color, int32_t Tolerancia = 24)
        {
            // The colours of the interface are linear, while the picture holds sRGB bytes, so the
            // wanted colour is converted before comparing.
            const FColor Buscado = Color.ToFColor(true);
            for (int32_t Y = int32_t(R.Top); Y < int32_t(R.Bottom); ++Y)
            {
                for (int32_t X = int32_t(R.Left); X < int32_t(R.Right); ++X)
                {
                    // One pixel is enough: the edges of text are blended with the background, and
                    // its full colour appears only inside the strokes. An empty rectangle finds
                    // nothing.
                    if (ColorsNear(Foto.At(X, Y), Buscado, Tolerancia)) return true;
                }
            }
            return false;
        }

        // Builds the editor that contains the SCENERY panel and puts it on the viewport.
        void AbrirEscenografia()
        {
            Menu = CreateWidget<UUserWidget>(GetWorld(), PanelesDePrueba::ClaseMenu());
            Editor = CreateWidget<UUserWidget>(GetWorld(), PanelesDePrueba::ClaseEditor());
            // The menu is linked before the editor goes on the viewport, so it is already there
            // when the editor's widgets are constructed.
            SetPropertyByName<UObject*>(Editor, "Ref_Menu", Menu);
            Editor->AddToViewport(20);
        }

        // Fills the list with a model read from a real file and one marked as missing by hand, and
        // returns once the panel shows both.
        void ConCajaYFalta()
        {
            FSTRVModelo& Modelo = ModelosEscenografia().emplace_back();
            Modelo.Archivo = "Caja.glb";
            Modelo.Ruta = std::string(STRAVIK_FIXTURES) + "/Gltf/Caja.glb";
            Modelo.Tipo = ESTRVTipoModelo::Recinto;
            FSTRVModelo& Falta = ModelosEscenografia().emplace_back();
            Falta.Archivo = "Escenario.glb";
            Falta.Estado = ESTRVEstadoModelo::NoEncontrado;
            // Selecting the first model is what brings up its information box and makes its row
            // white.
            AjustesEscenografia().ModeloSeleccionado = 0;
            // Loading takes a varying number of frames, so they are drawn until the state changes,
            // for 20 s at most. A failed ASSERT leaves only this helper, and the test that called
            // it goes on.
            ASSERT_TRUE(DrawUntil(20.0, [] { return ModelosEscenografia()[0].Estado == ESTRVEstadoModelo::Cargado; }));
            // The list's timer, then a frame of the rebuilt list.
            for (int Paso = 0; Paso < 20; ++Paso) UITick(0.02);
            UI().Layout();
            UITick();
        }

        FTempDir Temporal;
        UUserWidget* Menu = nullptr;
        UUserWidget* Editor = nullptr;
        std::shared_ptr<SWidget> Caja;
    };
}

// Samples the box, the two rows and, at double scale, the warning, each at the place where the
// layout puts it.
TEST_F(StravikPanelesEscenografiaPintura, TheSceneryPanelShowsItsInformationBoxTheMissingRowAndTheWarning)
{
    AbrirEscenografia();
    ConCajaYFalta();
    const FPicture Foto = ReadPicture();
    ASSERT_FALSE(Foto.IsEmpty());
    SavePNG(PicturePath("PanelEscenografia"));

    const UStravikPanelEscenografia* Panel = Cast<UStravikPanelEscenografia>(FindWidget(Editor, "PNL_Escenografia"));
    ASSERT_NE(Panel, nullptr);
    EXPECT_NEAR(Rect(Panel->GetCachedWidget()).GetSize().X, 250.0, 0.5);

    // The information box: its dark fill left of its statistics text, the text light inside it.
    const std::shared_ptr<SWidget> Estadisticas = TextoQueEmpieza("12 triangles");
    ASSERT_NE(Estadisticas, nullptr);
    const FSlateRect Info = Rect(FSlateTestHarness::FindAncestorOfType(Estadisticas, "SBorder"));
    // Three pixels in from the left edge at half height: inside the fill and short of where the
    // text begins.
    const FColor Fondo = Foto.At(int32_t(Info.Left) + 3, int32_t((Info.Top + Info.Bottom) / 2));
    const FLinearColor Oscuro = EscenografiaColores::Caja;
    // The alpha is set to 1 for the comparison, because the pixel read back is the finished,
    // opaque result.
    EXPECT_TRUE(ColorsNear(Fondo, FLinearColor(Oscuro.R, Oscuro.G, Oscuro.B, 1.0f).ToFColor(true), 10)) << Fondo.ToString();
    // Six pixels outside the same edge lies the panel's own background. If the two matched, the
    // box could not be told from the panel.
    EXPECT_FALSE(ColorsNear(Fondo, Foto.At(int32_t(Info.Left) - 6, int32_t((Info.Top + Info.Bottom) / 2)), 4)) << "darker than the panel around it";
    // The wider tolerance of 40 allows for small text, whose thin strokes hardly reach their full
    // colour.
    EXPECT_TRUE(HayColor(Foto, Rect(Estadisticas), EscenografiaColores::Etiqueta, 40)) << "the statistics text";

    // The missing model's row in red, the loaded one in white (selected).
    const std::shared_ptr<SWidget> Falta = UI().FindByText("Escenario  \u00B7  MISSING");
    ASSERT_NE(Falta, nullptr);
    EXPECT_TRUE(HayColor(Foto, Rect(Falta), FLinearColor(1.0f, 0.45f, 0.45f, 1.0f)));
    // The same red must be absent from the loaded row, or the check above would prove nothing
    // about the missing one.
    EXPECT_FALSE(HayColor(Foto, Rect(UI().FindByText("Caja")), FLinearColor(1.0f, 0.45f, 0.45f, 1.0f)));

    // At scale 200 the very-small warning of a 1 m full venue.
    UI().SetDPIScale(2.0f);
    UI().Layout();
    UITick();
    UITick();
    SavePNG(PicturePath("PanelEscenografia200"));
    const std::shared_ptr<SWidget> Aviso = UI().FindByText("Very small for a venue: it may be in another unit. Raise the SCALE.");
    ASSERT_NE(Aviso, nullptr);
    ASSERT_TRUE(UI().IsShown(Aviso));
    // A new picture is needed, since the first was taken at scale 1 and its pixels no longer match
    // the layout.
    const FPicture Grande = ReadPicture();
    EXPECT_TRUE(HayColor(Grande, Rect(Aviso), FLinearColor(1.0f, 0.72f, 0.3f, 1.0f)));
    UI().SetDPIScale(1.0f);
}

// The panel is built once and stays on screen: first with its message, then, after a model has
// loaded, with its rows.
TEST_F(StravikPanelesEscenografiaPintura, TheLightPanelShowsItsMessageAloneThenItsRows)
{
    Menu = CreateWidget<UUserWidget>(GetWorld(), PanelesDePrueba::ClaseMenu());
    UStravikPanelLuz* Luz = ObtenerPanelLuz(GetWorld()->GetSubsystem<USTRVEscenografiaMundo>(), Menu);
    // The padding of 20 puts the panel between 20 and 322, and the positions checked below are
    // derived from that.
    Caja = SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top).Padding(FMargin(20.0f))[SNew(SBox).WidthOverride(302.0f)[Luz->TakeWidget()]];
    GetViewport()->AddViewportWidgetContent(Caja, 30);
    UI().Layout();
    UITick();
    SavePNG(PicturePath("PanelLuzSinModelo"));
    const std::string TextoMensaje = "Load a 3D model in SCENERY (3D editor, SPACE) to adjust its light and the day / night.";
    const std::shared_ptr<SWidget> Mensaje = UI().FindByText(TextoMensaje);
    ASSERT_NE(Mensaje, nullptr);
    EXPECT_TRUE(HayColor(ReadPicture(), Rect(Mensaje), FLinearColor(0.69f, 0.76f, 0.89f, 1.0f), 40));
    EXPECT_LE(Rect(Mensaje).Right, 322.5) << "wrapped inside the 302 box";
    // The rows exist in the tree from the start and are merely hidden, so finding the text is not
    // enough and its visibility is asked for.
    EXPECT_FALSE(UI().IsShown(UI().FindByText("AMBIENT")));

    AbrirEscenografia();
    // Taken off the viewport at once, so that the SCENERY panel is not painted over the light
    // panel.
    Editor->RemoveFromParent();
    ConCajaYFalta();
    // Pure red is easy to tell from the panel and from the white that RESET would give.
    AjustesEscenografia().ColorLuces = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);
    UITick();
    SavePNG(PicturePath("PanelLuzConModelo"));
    const FPicture Foto = ReadPicture();
    EXPECT_FALSE(UI().IsShown(UI().FindByText(TextoMensaje)));
    // All eight rows must start at the same left edge, which is the padding of the box.
    for (const char* Fila : {"AMBIENT", "MODEL LIGHTS", "LIGHTS COLOR", "DAY / NIGHT", "EVENT START", "EVENT END", "NOW", "SUN / MOON"})
    {
        const std::shared_ptr<SWidget> Etiqueta = UI().FindByText(Fila);
        ASSERT_TRUE(Etiqueta && UI().IsShown(Etiqueta)) << Fila;
        EXPECT_NEAR(Rect(Etiqueta).Left, 20.0, 0.5) << Fila;
        EXPECT_TRUE(HayColor(Foto, Rect(Etiqueta), EscenografiaColores::Etiqueta, 40)) << Fila;
    }
    // The swatch at the right of LIGHTS COLOR, in the lights' colour.
    const FSlateRect Color = Rect(UI().FindByText("LIGHTS COLOR"));
    // 302 across, which is 20 short of the panel's right edge at 322, at the height of the row's
    // label.
    const FColor Muestra = Foto.At(int32_t(20 + 302 - 20), int32_t((Color.Top + Color.Bottom) / 2));
    EXPECT_TRUE(ColorsNear(Muestra, FColor(255, 0, 0, 255))) << Muestra.ToString();
    EXPECT_TRUE(UI().IsShown(UI().FindByText("18:00"))) << "the start and the hour now";
}
