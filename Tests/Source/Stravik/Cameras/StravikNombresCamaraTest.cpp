// Camera and view names, view counts and the toast label.

#include "Cameras/StravikNombresCamara.h"

#include <gtest/gtest.h>

// Runs a table of camera and view numbers through the name, count, label and clamping functions,
// including numbers outside their ranges. A camera of zero or below is treated as TECH with a
// single view. A view out of range gets its camera's fallback name, which need not be the name of
// the clamped view.
TEST(StravikNombresCamara, NamesCountsAndLabelsOfEveryCamera)
{
    struct FCaso
    {
        int32_t Camara;
        int32_t Variante;
        int32_t Vistas;
        const char* Nombre;
        const char* NombreVista;
        const char* Etiqueta;
    };
    const FCaso Casos[] = {
        {0, 0, 1, "TECH", "", "TECH VIEW"},
        {-3, 1, 1, "TECH", "", "TECH VIEW"},
        {1, 0, 4, "FOH", "FLOOR", "CAM 1  \xC2\xB7  FOH  \xC2\xB7  FLOOR"},
        {1, 1, 4, "FOH", "EYES", "CAM 1  \xC2\xB7  FOH  \xC2\xB7  EYES"},
        {1, 3, 4, "FOH", "HIGH", "CAM 1  \xC2\xB7  FOH  \xC2\xB7  HIGH"},
        {3, 9, 4, "LEFT", "MID", "CAM 3  \xC2\xB7  LEFT  \xC2\xB7  MID"},
        {4, -1, 4, "RIGHT", "MID", "CAM 4  \xC2\xB7  RIGHT  \xC2\xB7  MID"},
        {2, 0, 3, "X-RAY", "SLOW", "CAM 2  \xC2\xB7  X-RAY  \xC2\xB7  SLOW"},
        {2, 7, 3, "X-RAY", "MEDIUM", "CAM 2  \xC2\xB7  X-RAY  \xC2\xB7  MEDIUM"},
        {6, 2, 3, "ORBIT", "FAST", "CAM 6  \xC2\xB7  ORBIT  \xC2\xB7  FAST"},
        {7, 1, 3, "TRAVEL", "MEDIUM", "CAM 7  \xC2\xB7  TRAVEL  \xC2\xB7  MEDIUM"},
        {5, 1, 2, "STAGE", "SCREENS", "CAM 5  \xC2\xB7  STAGE  \xC2\xB7  SCREENS"},
        {5, 4, 2, "STAGE", "AUDIENCE", "CAM 5  \xC2\xB7  STAGE  \xC2\xB7  AUDIENCE"},
        // An unknown camera is named TECH, but its label still counts it as a camera.
        {9, 0, 1, "TECH", "", "CAM 9  \xC2\xB7  TECH  \xC2\xB7  "},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(testing::Message() << "camera " << Caso.Camara << " view " << Caso.Variante);
        EXPECT_EQ(NumVariantes(Caso.Camara), Caso.Vistas);
        EXPECT_EQ(NombreCamara(Caso.Camara), Caso.Nombre);
        EXPECT_EQ(NombreVariante(Caso.Camara, Caso.Variante), Caso.NombreVista);
        EXPECT_EQ(EtiquetaCamara(Caso.Camara, Caso.Variante), Caso.Etiqueta);
        // Clamping and naming differ on purpose-built rows: view 9 of camera 3 clamps to 3, the
        // number of HIGH, yet is named MID; view -1 of camera 4 clamps to 0, yet is also MID.
        // Vistas is at least 1 in the table, which std::clamp needs for its upper bound not to
        // fall below 0.
        EXPECT_EQ(LimitarVariante(Caso.Camara, Caso.Variante), std::clamp(Caso.Variante, 0, Caso.Vistas - 1));
    }
}
