/*
 * Tests the language state itself: how it starts from the setting or the OS, when a change is
 * announced and saved, and how interface strings and live content texts are translated. The
 * fixture gives each test its own folders and an empty language environment, but leaves the config
 * system off until ConAjustes starts it. The language is global, so tests set it first and the
 * fixture resets it last.
 */
#include "Language/StravikIdioma.h"
#include "Language/StravikTraducciones.h"

#include "TestFiles/TempDir.h"

#include "Core/ConfigCache.h"
#include "Core/Paths.h"
#include "Core/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace
{
    // A saved-data folder of its own with the config system loaded from it,
    // and an OS language of the test's choosing.
    class StravikIdiomaTest : public testing::Test
    {
    protected:
        void SetUp() override
        {
            // Paths are set before any config starts, so settings are read from and written to the
            // temporary folder and not the user's own.
            FPaths::SetProjectDir(Temp / "Project");
            FPaths::SetSavedDir(Temp / "Saved");
            for (const char* Variable : Variables)
            {
                const char* Value = std::getenv(Variable);
                // The value is copied into a string because the pointer from getenv may not
                // survive the unsetenv that follows. A variable that was absent is kept as
                // nullopt, which differs from one set to an empty text.
                Saved.emplace_back(Value ? std::optional<std::string>(Value) : std::nullopt);
                unsetenv(Variable);
            }
        }

        void TearDown() override
        {
            // The config goes down while the paths still point into the temporary folder. The
            // language is reset at the very end, when there is no config left to write to.
            FConfigCacheIni::ShutdownConfigSystem();
            FPaths::SetProjectDir("");
            FPaths::SetSavedDir("");
            for (size_t I = 0; I < std::size(Variables); ++I)
            {
                // Saved and Variables share their index, so both loops must walk the array in the
                // same order.
                if (Saved[I]) setenv(Variables[I], Saved[I]->c_str(), 1);
                else unsetenv(Variables[I]);
            }
            FijarIdioma(false, false);
        }

        // Starts the config system over a user settings file with these lines.
        void ConAjustes(std::optional<std::string> Lineas)
        {
            // The file has to exist before the config system loads it. With nullopt nothing is
            // written, so whatever file is already there stays in force.
            if (Lineas) Temp.Write("Saved/Config/Linux/GameUserSettings.ini", *Lineas);
            FConfigCacheIni::InitializeConfigSystem();
        }

        // Reads the file and not the config cache, so it shows what was really flushed; a file
        // that does not exist gives "".
        std::string AjustesEnDisco() const { return FTempDir::Read(Temp / "Saved/Config/Linux/GameUserSettings.ini"); }

        static constexpr const char* Variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        std::vector<std::optional<std::string>> Saved;
        FTempDir Temp;
    };

    // Takes both languages because the English alone is ambiguous: "UPDATE" has several rows, each
    // with its own key and Spanish. Without a match the result is an empty view.
    std::string_view ClaveDeContenido(std::string_view Ingles, std::string_view Espanol)
    {
        for (const FSTRVFilaTextoContenido& Fila : TablaTextosContenido())
        {
            if (Fila.Ingles == Ingles && Fila.Espanol == Espanol) return Fila.Clave;
        }
        return {};
    }
}

TEST_F(StravikIdiomaTest, StartsFromTheSavedSettingElseFromTheOsLanguage)
{
    // A null Language or Lang leaves that variable unset. An absent Ajustes means a settings file
    // without the entry, which must act like an empty entry.
    struct FCaso
    {
        std::optional<std::string> Ajustes;
        const char* Language;
        const char* Lang;
        bool bEspanol;
    };
    const FCaso Casos[] = {
        {"[Stravik]\nIdioma=ES\n", nullptr, "en_US.UTF-8", true},
        {"[Stravik]\nIdioma= es \n", nullptr, "en_US.UTF-8", true},
        {"[Stravik]\nIdioma=spanish\n", nullptr, "es_AR.UTF-8", false},
        // "es" in ASCII letters of either case only.
        {"[Stravik]\nIdioma=eS\n", nullptr, "en_US.UTF-8", true},
        {"[Stravik]\nIdioma=\xC3\x89S\n", nullptr, "es_AR.UTF-8", false},
        {"[Stravik]\nIdioma=en\n", "es", "es_MX.UTF-8", false},
        // Empty or absent: the OS decides, LANGUAGE before the locale.
        {"[Stravik]\nIdioma=\n", nullptr, "es_AR.UTF-8", true},
        {std::nullopt, nullptr, "es_MX.UTF-8", true},
        {std::nullopt, nullptr, "en_US.UTF-8", false},
        {std::nullopt, "es_ES:en", "en_US.UTF-8", true},
        {std::nullopt, nullptr, nullptr, false},
    };
    for (const FCaso& Caso : Casos)
    {
        const std::string Nombre = Caso.Ajustes.value_or("(none)") + " LANGUAGE=" + (Caso.Language ? Caso.Language : "") + " LANG=" + (Caso.Lang ? Caso.Lang : "");
        for (const char* Variable : Variables) unsetenv(Variable);
        if (Caso.Language) setenv("LANGUAGE", Caso.Language, 1);
        if (Caso.Lang) setenv("LANG", Caso.Lang, 1);
        // Clears the file of the row before: ConAjustes writes nothing for nullopt, and the old
        // setting would otherwise decide this case.
        Temp.Write("Saved/Config/Linux/GameUserSettings.ini", "");
        ConAjustes(Caso.Ajustes);

        // Starts from the opposite language, so a restart that did nothing would fail every row.
        FijarIdioma(!Caso.bEspanol, false);
        ReiniciarIdioma();
        EXPECT_EQ(EsEspanol(), Caso.bEspanol) << Nombre;
        // Once started, the setting is not read again.
        GConfig->SetString("Stravik", "Idioma", Caso.bEspanol ? "en" : "es", GGameUserSettingsIni);
        // The setting now contradicts the live language; unlike ReiniciarIdioma, this call must
        // leave a started language alone.
        IniciarIdioma();
        EXPECT_EQ(EsEspanol(), Caso.bEspanol) << Nombre;
        // Lets the next row load its own file into a fresh config.
        FConfigCacheIni::ShutdownConfigSystem();
    }
}

TEST_F(StravikIdiomaTest, WithoutAConfigSystemTheOsDecidesAndNothingIsSaved)
{
    setenv("LC_ALL", "es_AR.UTF-8", 1);
    // Makes sure no earlier test left a config running, since the point here is that toggling
    // works and writes no file without one.
    ASSERT_EQ(GConfig, nullptr);
    ReiniciarIdioma();
    EXPECT_TRUE(EsEspanol());
    AlternarIdioma();
    EXPECT_FALSE(EsEspanol());
    EXPECT_EQ(AjustesEnDisco(), "");
}

TEST_F(StravikIdiomaTest, EveryChangeRaisesTheEventAndSavesOnlyWhenAsked)
{
    ConAjustes("[Stravik]\nIdioma=en\n");
    ReiniciarIdioma();
    int Veces = 0;
    const FDelegateHandle Handle = AlCambiarIdioma().AddLambda([&] { ++Veces; });

    FijarIdioma(false, false);
    EXPECT_EQ(Veces, 1) << "raised also when the language stays";
    FijarIdioma(true, false);
    EXPECT_EQ(Veces, 2);
    EXPECT_EQ(AjustesEnDisco(), "[Stravik]\nIdioma=en\n") << "not saved";

    // Each switch writes the setting and flushes the file at once.
    AlternarIdioma();
    // The toggle starts from the live Spanish, not from the saved "en", so it lands on English and
    // the file reads as before. The second toggle is the one that shows the write.
    EXPECT_FALSE(EsEspanol());
    EXPECT_EQ(AjustesEnDisco(), "[Stravik]\nIdioma=en\n");
    AlternarIdioma();
    EXPECT_TRUE(EsEspanol());
    EXPECT_EQ(AjustesEnDisco(), "[Stravik]\nIdioma=es\n");
    EXPECT_EQ(Veces, 4);

    // A new game instance reads what was saved.
    FConfigCacheIni::InitializeConfigSystem();
    // Makes the live language differ from the file before reading it. This call and the restart
    // below each raise the event once, which takes the count from 4 to 6.
    FijarIdioma(false, false);
    ReiniciarIdioma();
    EXPECT_TRUE(EsEspanol());

    // The lambda refers to the local counter, so it must be removed before the test ends; TearDown
    // changes the language once more. The toggle after it leaves the count at 6.
    AlCambiarIdioma().Remove(Handle);
    AlternarIdioma();
    EXPECT_EQ(Veces, 6);
}

TEST_F(StravikIdiomaTest, TranslatesInterfaceTextsOnlyInSpanish)
{
    ConAjustes(std::nullopt);
    FijarIdioma(false, false);
    EXPECT_EQ(Traducir("UPDATE"), "UPDATE");
    // The version text matches no exact row; in Spanish it goes through the pattern "UPDATE  v{}",
    // which carries "2.1" over. The two spaces are part of the pattern.
    EXPECT_EQ(Traducir("UPDATE  v2.1"), "UPDATE  v2.1");
    EXPECT_EQ(TextoEnEspanol("UPDATE"), "ACTUALIZACIÓN") << "whatever the language";
    FijarIdioma(true, false);
    EXPECT_EQ(Traducir("UPDATE"), "ACTUALIZACIÓN");
    EXPECT_EQ(Traducir("UPDATE  v2.1"), "ACTUALIZACIÓN  v2.1");
    EXPECT_EQ(Traducir("Unknown text"), "Unknown text");
}

TEST_F(StravikIdiomaTest, LiveContentTextsFollowTheLanguage)
{
    ConAjustes(std::nullopt);
    FijarIdioma(false, false);
    const FText Mas = FText::AsLocalizable("", "5B1D0E7A4C2F9A31B8E64D20STRVMI01", "LEARN MORE");
    const FText Boton = FText::AsLocalizable("STRV", "Menu_BotonIdioma", "ENGLISH");
    const FText Importar = FText::AsLocalizable("", ClaveDeContenido("IMPORT XML (Create New Venue)", "IMPORTAR (venue nuevo)"), "IMPORT XML (Create New Venue)");
    const FText Cambiar = FText::AsLocalizable("", ClaveDeContenido("UPDATE", "CAMBIAR"), "UPDATE");
    // The key is in no row, so the text stays English in both languages, even though the interface
    // table knows the word "UPDATE".
    const FText Ajeno = FText::AsLocalizable("", "00000000000000000000000000000000", "UPDATE");

    struct FCaso
    {
        // Refers to the texts created above, so the same objects are read in each language; they
        // have to look the language up at ToString and not when they are made.
        const FText& Texto;
        const char* EnIngles;
        const char* EnEspanol;
    };
    // The import text shows its own English wording even before any switch, unlike the source text
    // it was created with.
    const FCaso Casos[] = {
        {Mas, "LEARN MORE", "MÁS INFO"},
        {Boton, "ENGLISH", "ESPAÑOL"},
        {Importar, "IMPORT (new venue)", "IMPORTAR (venue nuevo)"},
        // The content's key decides, not the interface table ("ACTUALIZACIÓN").
        {Cambiar, "UPDATE", "CAMBIAR"},
        {Ajeno, "UPDATE", "UPDATE"},
    };
    for (const FCaso& Caso : Casos)
    {
        EXPECT_EQ(Caso.Texto.ToString(), Caso.EnIngles);
    }
    FijarIdioma(true, false);
    for (const FCaso& Caso : Casos)
    {
        EXPECT_EQ(Caso.Texto.ToString(), Caso.EnEspanol);
    }
    FijarIdioma(false, false);
    EXPECT_EQ(Importar.ToString(), "IMPORT (new venue)");
}
