// The REC OUTPUT panel: drawn at the right of the view, one row per output;
// its buttons switch outputs on and off, step the source, change the
// mechanism and refuse a second program; ALL OFF stops them all.

#include "Video/SalidasDePrueba.h"
#include "Video/StravikPanelSalidas.h"
#include "Video/StravikSalidas.h"

#include "Engine/World.h"
#include "Slate/Widgets/SBox.h"

#include <gtest/gtest.h>

namespace
{
    class StravikPanelSalidas : public FSalidasTest
    {
    protected:
        FSTRVSalida Salida(int32_t Numero) const { return UStravikSalidas::ObtenerSalida(GetWorld(), Numero); }
        // Clicks the first widget showing Texto (in paint order: the rows top to bottom), then lets the panel rebuild.
        void Clic(const std::string& Texto)
        {
            const std::shared_ptr<SWidget> Widget = UI().FindByText(Texto);
            ASSERT_TRUE(Widget) << Texto;
            UI().Click(Widget);
            UI().Tick();
            UI().Tick();
        }
    };
}

TEST_F(StravikPanelSalidas, RowsDrawAtTheRightAndTheirButtonsConfigureTheOutputs)
{
    UITick();
    const FPicture Antes = ReadPicture();
    bool bCerrado = false;
    GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Right).VAlign(VAlign_Top)[CrearPanelSalidas(GetWorld(), [&] { bCerrado = true; })], 10);
    UI().Layout();
    UITick();
    const FPicture Panel = ReadPicture();
    SavePNG(PicturePath("PanelSalidas"));
    ASSERT_EQ(Panel.Width, Antes.Width);
    int32_t CambiadosDentro = 0;
    int32_t CambiadosFuera = 0;
    for (int32_t Y = 0; Y < 300; ++Y)
    {
        for (int32_t X = 0; X < Panel.Width; ++X)
        {
            const bool bCambio = !ColorsNear(Panel.At(X, Y), Antes.At(X, Y), 2);
            (X >= Panel.Width - 332 ? CambiadosDentro : CambiadosFuera) += bCambio ? 1 : 0;
        }
    }
    EXPECT_GT(CambiadosDentro, 330 * 100) << "the panel covers the right of the view";
    EXPECT_EQ(CambiadosFuera, 0) << "and nothing else";
    for (const char* Texto : {"OUTPUTS", "OUT 1", "OUT 4", "ALL OFF", "CLOSE  (O)"}) EXPECT_TRUE(UI().FindByText(Texto)) << Texto;

    Clic("OFF");
    EXPECT_EQ(Salida(1).Fuente, 8) << "output 1 starts as the program";
    Clic("OFF");
    EXPECT_EQ(Salida(2).Fuente, 1) << "output 2 as camera 1";
    Clic("CAM 1");
    EXPECT_EQ(Salida(2).Fuente, 2) << "its source steps on";
    Clic("SPOUT");
    EXPECT_TRUE(Salida(1).bNDI);
    Clic("1920 x 1080");
    EXPECT_EQ(Salida(1).Ancho, 1280);
    EXPECT_TRUE(UI().FindByText("Find this output in OBS / Resolume as \"STRV OUT 1\" (NDI source)"));

    // Output 2 steps through CAM 3 .. CAM 7 to PGM, which output 1 already is.
    for (int32_t Camara = 2; Camara < 7; ++Camara) Clic("CAM " + std::to_string(Camara));
    EXPECT_EQ(Salida(2).Fuente, 7);
    Clic("CAM 7");
    EXPECT_EQ(Salida(2).Fuente, 7) << "only one output can be PROGRAM";
    EXPECT_TRUE(UI().FindByText("Only one output can be PROGRAM."));

    Clic("ALL OFF");
    for (int32_t Numero = 1; Numero <= 4; ++Numero) EXPECT_EQ(Salida(Numero).Fuente, -1) << Numero;
    Clic("CLOSE  (O)");
    EXPECT_TRUE(bCerrado);
}
