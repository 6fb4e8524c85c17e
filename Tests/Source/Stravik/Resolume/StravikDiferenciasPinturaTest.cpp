// The difference dialog drawn headless with its four sections: each title is
// in its colour where layout put it, the sections in order from the top.

#include "Resolume/StravikDiferenciasXML.h"

#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"

#include "RenderTesting/RenderingTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    // Prepares an empty, repeatable scene for the picture and offers Distancia, which the test
    // uses to look for a title's colour inside the rectangle that layout gave it.
    class StravikDiferenciasPintura : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            FRenderingTest::SetUp();
            // The titles are looked up below by their English text, so the language has to be
            // fixed before the dialog is built.
            FijarIdioma(false, false);
            HideContentRoom();
            // Parks the pointer near the top left corner, so that its position is the same in
            // every run.
            UI().MoveMouse(FVector2D(1.0, 1.0));
        }
        void TearDown() override
        {
            CerrarVentanaAyuda();
            FRenderingTest::TearDown();
        }

        // The pixel of the rectangle nearest to Color, and how far it is (the largest channel difference).
        static int32_t Distancia(const FPicture& Foto, const FVector2D& Desde, const FVector2D& Tamano, const FColor& Color)
        {
            // 255 is the largest difference a channel can have, so an empty rectangle reports no
            // match at all.
            int32_t Mejor = 255;
            // Positions are cut to whole pixels and the end is excluded. A top of 40.6 with a
            // height of 20 covers rows 40 to 59.
            for (int32_t Y = int32_t(Desde.Y); Y < int32_t(Desde.Y + Tamano.Y); ++Y)
            {
                for (int32_t X = int32_t(Desde.X); X < int32_t(Desde.X + Tamano.X); ++X)
                {
                    const FColor C = Foto.At(X, Y);
                    // A pixel is as far away as its worst channel: (100, 200, 50) against (110,
                    // 190, 80) differs by 10, 10 and 30, which counts as 30.
                    Mejor = std::min(Mejor, std::max({std::abs(C.R - Color.R), std::abs(C.G - Color.G), std::abs(C.B - Color.B)}));
                }
            }
            return Mejor;
        }
    };
}

TEST_F(StravikDiferenciasPintura, FourSectionsShowEachTitleInItsColour)
{
    // Every list gets at least one entry, so that all four sections have something to show.
    FResultadoActualizacionXML R;
    R.RutaXML = "/presets/Escenario_v2.xml";
    R.Actualizados = {"Izquierda", "Derecha"};
    R.Renombrados = {"Centro  \u2192  Centro principal"};
    R.Nuevos = {"Lateral"};
    R.Eliminados = {"Fondo"};
    R.SinCambios = 3;
    MostrarDiferenciasXML(R);
    // Layout and a tick come before the picture is read, so that the positions asked for below
    // belong to what was drawn.
    UI().Layout();
    UITick();
    const FPicture Foto = ReadPicture();
    ASSERT_FALSE(Foto.IsEmpty());
    SavePNG(PicturePath("DiferenciasXML"));

    const struct
    {
        const char* Titulo;
        FLinearColor Color;
        const char* Elemento;
    } Secciones[] = {
        {"UPDATED (mapping, size, rotation, flip...)", FLinearColor(0.35f, 0.90f, 1.00f, 1.00f), "\u2022 Izquierda"},
        {"RENAMED", FLinearColor(0.62f, 0.74f, 1.00f, 1.00f), "\u2022 Centro  \u2192  Centro principal"},
        {"NEW (they come in like a new import, place them)", FLinearColor(0.40f, 1.00f, 0.55f, 1.00f), "\u2022 Lateral"},
        {"REMOVED (they are no longer in Resolume)", FLinearColor(1.00f, 0.35f, 0.45f, 1.00f), "\u2022 Fondo"},
    };
    double Arriba = 0.0;
    for (const auto& Seccion : Secciones)
    {
        SCOPED_TRACE(Seccion.Titulo);
        const std::shared_ptr<SWidget> Titulo = UI().FindByText(Seccion.Titulo);
        const std::shared_ptr<SWidget> Elemento = UI().FindByText(Seccion.Elemento);
        ASSERT_TRUE(Titulo && Elemento);
        const FVector2D Donde = FSlateTestHarness::PositionOf(Titulo);
        const FVector2D Tamano = FSlateTestHarness::SizeOf(Titulo);
        EXPECT_GT(Donde.Y, Arriba) << "below the section before";
        EXPECT_GT(FSlateTestHarness::PositionOf(Elemento).Y, Donde.Y) << "its items under its title";
        // Carries this title's height to the next round, so the sections must follow each other
        // downwards in the order of the table.
        Arriba = Donde.Y;
        // The glyphs carry the title's colour; the rest of the line is the panel.
        EXPECT_LE(Distancia(Foto, Donde, Tamano, Seccion.Color.ToFColor(true)), 24);
        for (const auto& Otra : Secciones)
        {
            // Compares addresses to skip the section itself. The others must stay beyond the same
            // limit, which works because the colours are further apart: the first two differ by
            // about 46 in red once converted.
            if (&Otra == &Seccion) continue;
            EXPECT_GT(Distancia(Foto, Donde, Tamano, Otra.Color.ToFColor(true)), 24) << "not in " << Otra.Titulo << "'s colour";
        }
    }
}
