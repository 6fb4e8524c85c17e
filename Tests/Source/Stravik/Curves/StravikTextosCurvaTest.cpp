// The curve panel's texts, exactly, in English and Spanish: every error and
// mode of the validation text, the summary of every mode, and the filling of
// placeholders.

#include "CurvasDePrueba.h"

#include "Curves/StravikTextosCurva.h"

#include "Language/StravikIdioma.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    // The language is shared state that Comprobar leaves in Spanish. The fixture restores it after
    // each test, so later tests do not depend on the order in which they run.
    class StravikTextosCurva : public ::testing::Test
    {
    protected:
        void TearDown() override { FijarIdioma(false, false); }
    };

    // The input of one plan with its exact text in both languages, line breaks and accents
    // included.
    struct FCaso
    {
        const char* Caso;
        FSTRVCurvaSlice Curva;
        double Largo;
        int32_t Px;
        const char* Ingles;
        const char* Espanol;
    };

    // The validation and summary functions share this signature, so one check serves both tables.
    void Comprobar(const FCaso& Caso, std::string (*Texto)(bool, const FSTRVCurvaSlice&, const FSTRVPlanCurva&))
    {
        // One plan serves both languages: the words have to be chosen when Texto is called, not
        // when the plan is made.
        const FSTRVPlanCurva Plan = PlanYPerfilCurva(Caso.Curva, Caso.Largo, Caso.Px);
        FijarIdioma(false, false);
        EXPECT_EQ(Texto(false, Caso.Curva, Plan), Caso.Ingles) << Caso.Caso;
        // With true as first argument the text says that the selection is mixed, whatever the plan
        // holds.
        EXPECT_EQ(Texto(true, Caso.Curva, Plan), "The selected slices have different curves.") << Caso.Caso;
        FijarIdioma(true, false);
        EXPECT_EQ(Texto(false, Caso.Curva, Plan), Caso.Espanol) << Caso.Caso;
        EXPECT_EQ(Texto(true, Caso.Curva, Plan), "Los slices elegidos tienen curvas distintas.") << Caso.Caso;
    }
}

TEST_F(StravikTextosCurva, ValidationTellsWhyAndHowToMendIt)
{
    // Segments are counted from 1 in the text, so index 0 reads as "Segment 1". 400 px is 2 * 192
    // = 384 plus 16, which offers 384 or 576; when the plan has no shorter length, a single one is
    // named. The same error can read differently: a missing angle asks for an angle with cabinets
    // and for one segment's angle with segments, and a piece count out of range names the limit
    // that was crossed, 2 or 512.
    const FCaso Casos[] = {
        {"a cabinet segment with pixels left over", CurvaTramos({TramoCabinets(400), TramoArco(5)}), 500, 1920,
         "Segment 1: the cabinet doesn't fit, 16 px left over.\nCorrect length: 384 or 576 px.\nThe screen stays flat until it matches.",
         "Tramo 1: el gabinete no entra, sobran 16 px.\nLargo correcto: 384 o 576 px.\nLa pantalla queda plana hasta que coincida."},
        {"a cabinet segment smaller than a cabinet", CurvaTramos({TramoArco(500), TramoCabinets(100), TramoRecto(5)}), 500, 1920,
         "Segment 2: the cabinet doesn't fit, 100 px left over.\nCorrect length: 192 px.\nThe screen stays flat until it matches.",
         "Tramo 2: el gabinete no entra, sobran 100 px.\nLargo correcto: 192 px.\nLa pantalla queda plana hasta que coincida."},
        {"slice pixels left over", CurvaCabinets(), 500, 1900,
         "Slice pixels don't match this cabinet: 172 px left over.\nCorrect slice width: 1728 or 1920 px.\nThe screen stays flat until it matches.",
         "Los píxeles del slice no coinciden con este gabinete: sobran 172 px.\nAncho correcto del slice: 1728 o 1920 px.\nLa pantalla queda plana hasta que "
         "coincida."},
        {"slice pixels of one cabinet and a bit", CurvaCabinets(), 500, 300,
         "Slice pixels don't match this cabinet: 108 px left over.\nCorrect slice width: 384 px.\nThe screen stays flat until it matches.",
         "Los píxeles del slice no coinciden con este gabinete: sobran 108 px.\nAncho correcto del slice: 384 px.\nLa pantalla queda plana hasta que coincida."},
        {"a segment of 0 px", CurvaTramos({TramoArco(500), TramoRecto(0), TramoRecto(5)}), 500, 1920,
         "The segments are longer than the slice (1920 px).\nThe screen stays flat until it matches.",
         "Los tramos son más largos que el slice (1920 px).\nLa pantalla queda plana hasta que coincida."},
        {"a single cabinet", CurvaCabinets(), 500, 192, "At least 2 pieces are needed to curve the screen.",
         "Hacen falta al menos 2 piezas para curvar la pantalla."},
        {"513 cabinets", CurvaCabinets(), 500, 513 * 192, "At most 512 pieces can curve one screen.",
         "Se pueden curvar como máximo 512 piezas por pantalla."},
        {"more than 512 cabinets over the segments", CurvaTramos({TramoCabinets(300), TramoCabinets(5)}, 1), 500, 1920,
         "At most 512 pieces can curve one screen.", "Se pueden curvar como máximo 512 piezas por pantalla."},
        {"cabinets at 0 degrees", CurvaCabinets(192, 0.0f), 500, 1920, "Set an angle greater than 0 to curve the screen.",
         "Poné un ángulo mayor que 0 para curvar la pantalla."},
        {"straight segments only", CurvaTramos({TramoRecto(500), TramoRecto(5)}), 500, 1920, "Give at least one segment an angle to curve the screen.",
         "Dale un ángulo al menos a un tramo para curvar la pantalla."},
    };
    for (const FCaso& Caso : Casos) Comprobar(Caso, &TextoValidacionCurva);
}

TEST_F(StravikTextosCurva, TheSummaryOfEveryMode)
{
    // This flag alone separates the case from the ten cabinets, so the noun changes and the
    // numbers do not.
    FSTRVCurvaSlice Modulos = CurvaCabinets();
    Modulos.bPiezaModulo = true;
    // Pieces are shown in centimetres and the other measures in metres: a radius of 573.14 reads
    // 5.73 and a depth of 53.70 reads 0.54. The decimal point stays in Spanish. Segments have
    // neither a piece line nor a radius. Their last one may be 0 px, because it takes the rest,
    // here 1920 - 1200 = 720.
    const FCaso Casos[] = {
        {"ten cabinets", CurvaCabinets(), 500, 1920, "10 CABINETS  x  50.0 cm\nTOTAL 45.0°   RADIUS 5.73 m\nCHORD 4.84 m\nDEPTH 0.54 m",
         "10 GABINETES  x  50.0 cm\nTOTAL 45.0°   RADIO 5.73 m\nCUERDA 4.84 m\nPROFUNDIDAD 0.54 m"},
        {"ten modules", Modulos, 500, 1920, "10 MODULES  x  50.0 cm\nTOTAL 45.0°   RADIUS 5.73 m\nCHORD 4.84 m\nDEPTH 0.54 m",
         "10 MÓDULOS  x  50.0 cm\nTOTAL 45.0°   RADIO 5.73 m\nCUERDA 4.84 m\nPROFUNDIDAD 0.54 m"},
        {"an arc", CurvaCurvada(30), 314.16, 1920, "TOTAL 30.0°   RADIUS 6.00 m\nCHORD 3.11 m\nDEPTH 0.20 m", "TOTAL 30.0°   RADIO 6.00 m\nCUERDA 3.11 m\nPROFUNDIDAD 0.20 m"},
        {"segments", CurvaTramos({TramoRecto(500), TramoArco(700), TramoRecto(0)}), 500, 1920, "TOTAL 30.0°\nCHORD 4.87 m\nDEPTH 0.52 m",
         "TOTAL 30.0°\nCUERDA 4.87 m\nPROFUNDIDAD 0.52 m"},
    };
    for (const FCaso& Caso : Casos) Comprobar(Caso, &TextoResumenCurva);
}

// The two numbers go in from left to right, and text without a placeholder comes back unchanged.
TEST(StravikFormatearLlaves, FillsTheFirstTwoPlaceholdersInOrder)
{
    struct FCaso
    {
        const char* Texto;
        const char* Esperado;
    };
    // A third pair of braces stays as it is, a value without a placeholder is dropped, and braces
    // with a space between them or without a partner are plain text.
    const FCaso Casos[] = {
        {"Correct length: {} or {} px.", "Correct length: 384 or -5 px."},
        {"{}{}{}", "384-5{}"},
        {"only {} here", "only 384 here"},
        {"none", "none"},
        {"", ""},
        {"{ }{", "{ }{"},
    };
    for (const FCaso& Caso : Casos) EXPECT_EQ(FormatearLlaves(Caso.Texto, 384, -5), Caso.Esperado) << Caso.Texto;
}
