#include "Language/StravikTraductor.h"

#include <gtest/gtest.h>

namespace
{
    const FSTRVTraductor& Tabla()
    {
        static const FSTRVTraductor Traductor(TablaTraducciones());
        return Traductor;
    }

    struct FCaso
    {
        const char* Ingles;
        const char* Esperado;
    };
}

TEST(StravikTraductor, LooksUpExactKeysThenPatternsInTableOrder)
{
    const FCaso Casos[] = {
        {"", ""},
        {"UPDATE", "ACTUALIZACIÓN"},
        // Keys are exact: case, blanks and one blank more or less all count.
        {"update", "update"},
        {"UPDATE ", "UPDATE "},
        {"CLOSE  (C)", "CERRAR  (C)"},
        {"CLOSE (C)", "CLOSE (C)"},
        // Pattern pieces keep their blanks around the capture.
        {"UPDATE  v1.4.2", "ACTUALIZACIÓN  v1.4.2"},
        // A "{t}" capture is looked up by exact key only.
        {"Could not check for updates.\nno connection", "No se pudo buscar actualizaciones.\nsin conexión"},
        {"Could not check for updates.\nno connection ", "No se pudo buscar actualizaciones.\nno connection "},
        {"Could not check for updates.\nUPDATE  v2", "No se pudo buscar actualizaciones.\nUPDATE  v2"},
        {"ATTACHED: Left wall is on the LEFT of Main (anchor).", "UNIDO: Left wall va en el lado IZQ de Main (ancla)."},
        {"CAM 3  ·  FOH  ·  HIGH", "CAM 3  ·  FOH  ·  ALTO"},
        // A "{}" capture is kept as it is, even when it is a key.
        {"1 slice selected: LEFT", "1 slice elegido: LEFT"},
        // The two-capture pattern comes first and fails on its missing " or ".
        {"Correct length: 1920 px.", "Largo correcto: 1920 px."},
        {"Correct length: 1920 or 2048 px.", "Largo correcto: 1920 o 2048 px."},
        // The longer recording pattern comes first, so "Recording{}" does not take it.
        {"Recording 1, 2 (OUT3 skipped: it is off)", "Grabando 1, 2 (OUT3 salteada: está apagada)"},
        {"Recording 1, 2", "Grabando 1, 2"},
        {"Recording", "Grabando"},
        {"{}\n{} slices  ·  {} m2 of LED", "{}\n{} slices  ·  {} m2 de LED"},
        {"Nothing like a key", "Nothing like a key"},
    };
    for (const FCaso& Caso : Casos)
    {
        EXPECT_EQ(Tabla().EnEspanol(Caso.Ingles), Caso.Esperado) << Caso.Ingles;
    }
}

TEST(StravikTraductor, SplitsRowsIntoPatternsOnlyWhenThePiecesPair)
{
    const FSTRVFilaTraduccion Filas[] = {
        {"Hi {}", "Hola"},           // Spanish without the placeholder: exact entry only
        {"A{}{}B", "X{}{}Y"},        // adjacent placeholders: an empty middle piece never matches
        {"Got {T} from {}", "Llegó {} de {t}"},
        {"a{}b{}b", "1{}2{}3"},
        {"red", "rojo"},
        {"red", "colorado"},         // a repeated row replaces the earlier one
        {"See {\xC5\xA2}", "Ver {}"}, // "{" + a non-ASCII T + "}" is no placeholder: exact entry only
    };
    const FSTRVTraductor Traductor(Filas);

    ASSERT_EQ(Traductor.GetPatrones().size(), 3u);
    const PatronTraduccion& Got = Traductor.GetPatrones()[1];
    EXPECT_EQ(Got.Ingles, (std::vector<std::string>{"Got ", " from ", ""}));
    EXPECT_EQ(Got.Espanol, (std::vector<std::string>{"Llegó ", " de ", ""}));
    EXPECT_EQ(Got.Traducido, (std::vector<bool>{true, false}));

    const FCaso Casos[] = {
        {"Hi {}", "Hola"},
        {"Hi Ana", "Hi Ana"},
        {"AxyB", "AxyB"},
        {"A{}{}B", "X{}{}Y"},
        // Only the Spanish placeholder kind is ignored: the English "{T}" translates its capture.
        {"Got red from red", "Llegó colorado de red"},
        {"Got  from ", "Llegó  de "},
        // The middle piece may not reach into the last one.
        {"ab", "ab"},
        {"abb", "123"},
        {"axbyb", "1x2y3"},
    };
    for (const FCaso& Caso : Casos)
    {
        EXPECT_EQ(Traductor.EnEspanol(Caso.Ingles), Caso.Esperado) << Caso.Ingles;
    }
}
