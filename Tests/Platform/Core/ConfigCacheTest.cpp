/*
 * Runs the layered ini system against real files in a temporary folder: project defaults first,
 * the saved file over them, command-line values on top. Tests write the input files, call
 * InitializeConfigSystem, work through the global GConfig and then compare the saved file's exact
 * text or load it again. The order matters, because files and command line are read at
 * initialisation and a change reaches the disk only on a flush or at shutdown. The saved file is
 * expected to hold just what differs from the defaults, so that untouched settings keep following
 * the project.
 */
#include "Core/CommandLine.h"
#include "Core/ConfigCache.h"
#include "Core/FileManager.h"

#include "Core/Paths.h"
#include "TestFiles/TempDir.h"

#include <cfloat>
#include <climits>
#include <gtest/gtest.h>

namespace
{
    // A project and a saved-data folder of its own, with the config system
    // loaded from them.
    class ConfigCacheTest : public testing::Test
    {
    protected:
        // Only the folders are set here. Each test initialises the system itself, after writing
        // the files it wants loaded.
        void SetUp() override
        {
            FPaths::SetProjectDir(Temp / "Project");
            FPaths::SetSavedDir(Temp / "Saved");
        }

        void TearDown() override
        {
            // Shutdown writes pending changes, so it comes before the folders are reset. Temp is a
            // member and is destroyed after TearDown, so its folder is still there for that write.
            FConfigCacheIni::ShutdownConfigSystem();
            FPaths::SetProjectDir("");
            FPaths::SetSavedDir("");
        }

        std::string UserSettingsPath() const { return Temp / "Saved/Config/Linux/GameUserSettings.ini"; }

        FTempDir Temp;
    };

    const char* const Section = "/Script/Stravik.StravikProducto";
}

TEST_F(ConfigCacheTest, OverlaysTheSavedGameFileOnTheProjectDefaults)
{
    // The defaults start with a byte order mark and use CRLF line ends, a comment, trailing spaces
    // and a line without "=". None of these may end up in a key or a value.
    Temp.Write("Project/Config/DefaultGame.ini",
               "\xEF\xBB\xBF; project defaults\r\n"
               "[/Script/Stravik.StravikProducto]\r\n"
               "UrlVersion = \"example.com/version.json\"  \r\n"
               "UrlDocumentacion=https://docs.example.com\r\n"
               "+UrlDescargaPermitida=https://a.example.com/\r\n"
               "+UrlDescargaPermitida=https://b.example.com/\r\n"
               "+UrlDescargaPermitida=https://a.example.com/\r\n"
               "Orphan line without equals\r\n");
    // The saved file edits the default list: "-" takes the a entry out, "+" adds c, and "." adds c
    // again although it is already there, which leaves b, c, c. "!" clears a key, so
    // UrlDocumentacion is no longer found. The section name in lower case still matches.
    Temp.Write("Saved/Config/Linux/Game.ini",
               "[/script/stravik.stravikproducto]\n"
               "-UrlDescargaPermitida=https://a.example.com/\n"
               "+UrlDescargaPermitida=https://c.example.com/\n"
               ".UrlDescargaPermitida=https://c.example.com/\n"
               "!UrlDocumentacion\n");
    FConfigCacheIni::InitializeConfigSystem();
    ASSERT_TRUE(GConfig);
    EXPECT_EQ(GGameIni, Temp / "Saved/Config/Linux/Game.ini");
    EXPECT_EQ(GGameUserSettingsIni, UserSettingsPath());

    std::string Url;
    ASSERT_TRUE(GConfig->GetString(Section, "urlversion", Url, GGameIni));
    EXPECT_EQ(Url, "\"example.com/version.json\"") << "trimmed, quotes kept";
    EXPECT_FALSE(GConfig->GetString(Section, "UrlDocumentacion", Url, GGameIni));
    std::vector<std::string> Allowed;
    EXPECT_EQ(GConfig->GetArray(Section, "UrlDescargaPermitida", Allowed, GGameIni), 3);
    EXPECT_EQ(Allowed, (std::vector<std::string>{"https://b.example.com/", "https://c.example.com/", "https://c.example.com/"}));
    EXPECT_TRUE(GConfig->DoesSectionExist(Section, GGameIni));
    EXPECT_FALSE(GConfig->DoesSectionExist("Stravik", GGameIni));
}

TEST_F(ConfigCacheTest, UserSettingsRoundTripThroughFlush)
{
    FConfigCacheIni::InitializeConfigSystem();
    GConfig->SetString("Stravik", "Idioma", "es", GGameUserSettingsIni);
    GConfig->SetBool("Stravik", "VSyncElegido", true, GGameUserSettingsIni);
    GConfig->SetInt("Stravik", "Ancho", -1920, GGameUserSettingsIni);
    GConfig->SetFloat("Stravik", "Escala", 0.3f, GGameUserSettingsIni);
    GConfig->SetDouble("Stravik", "Precisa", 0.1, GGameUserSettingsIni);
    GConfig->SetArray("Otra", "Lista", {"uno", "dos", "uno"}, GGameUserSettingsIni);
    GConfig->SetString("Stravik", "Idioma", "en", GGameUserSettingsIni);
    // With false the values are written and stay in memory; true would also drop them, so that the
    // next read goes to the disk.
    ASSERT_TRUE(GConfig->Flush(false, GGameUserSettingsIni));
    // Keys stand in the order they were first set: Idioma stays on top although it was set again
    // to "en". The float is written as 0.3, not with the extra digits of its double value, and
    // still reads back as the same float.
    EXPECT_EQ(FTempDir::Read(UserSettingsPath()),
              "[Stravik]\nIdioma=en\nVSyncElegido=True\nAncho=-1920\nEscala=0.3\nPrecisa=0.1\n\n[Otra]\nLista=uno\nLista=dos\nLista=uno\n");

    // Starting the system again loads it from disk, so the checks below test the file and not
    // values left in memory.
    FConfigCacheIni::InitializeConfigSystem();
    std::string Language;
    bool bVSync = false;
    int32_t Width = 0;
    float Scale = 0;
    double Precise = 0;
    std::vector<std::string> List;
    EXPECT_TRUE(GConfig->GetString("STRAVIK", "idioma", Language, GGameUserSettingsIni));
    EXPECT_TRUE(GConfig->GetBool("Stravik", "VSyncElegido", bVSync, GGameUserSettingsIni));
    EXPECT_TRUE(GConfig->GetInt("Stravik", "Ancho", Width, GGameUserSettingsIni));
    EXPECT_TRUE(GConfig->GetFloat("Stravik", "Escala", Scale, GGameUserSettingsIni));
    EXPECT_TRUE(GConfig->GetDouble("Stravik", "Precisa", Precise, GGameUserSettingsIni));
    // Repeated plain "Lista=" lines read back as separate elements, the second "uno" included.
    EXPECT_EQ(GConfig->GetArray("Otra", "Lista", List, GGameUserSettingsIni), 3);
    EXPECT_EQ(Language, "en");
    EXPECT_TRUE(bVSync);
    EXPECT_EQ(Width, -1920);
    EXPECT_EQ(Scale, 0.3f);
    EXPECT_EQ(Precise, 0.1);
    EXPECT_EQ(List, (std::vector<std::string>{"uno", "dos", "uno"}));

    // The result tells whether there was a key to remove, so the second call returns false.
    EXPECT_TRUE(GConfig->RemoveKey("Stravik", "Idioma", GGameUserSettingsIni));
    EXPECT_FALSE(GConfig->RemoveKey("Stravik", "Idioma", GGameUserSettingsIni));
    // There is no Flush before this, so the removal can reach the file only through the shutdown.
    FConfigCacheIni::ShutdownConfigSystem();
    EXPECT_EQ(GConfig, nullptr);
    FConfigCacheIni::InitializeConfigSystem();
    EXPECT_FALSE(GConfig->GetString("Stravik", "Idioma", Language, GGameUserSettingsIni)) << "shutdown flushes";

    std::vector<std::string> Names;
    IFileManager::Get().FindFiles(Names, Temp / "Saved/Config/Linux", "*");
    EXPECT_EQ(Names, std::vector<std::string>{"GameUserSettings.ini"}) << "only the changed file, no temporary";
}

TEST_F(ConfigCacheTest, SavedFileHoldsOnlyTheDifference)
{
    Temp.Write("Project/Config/DefaultGame.ini", "[S]\nKeep=1\nDrop=2\nChange=3\n+List=a\n+List=b\n");
    FConfigCacheIni::InitializeConfigSystem();
    // Set to the value it already has by default, so it must not show up in the saved file.
    GConfig->SetString("S", "Keep", "1", GGameIni);
    GConfig->SetString("S", "Change", "30", GGameIni);
    GConfig->RemoveKey("S", "Drop", GGameIni);
    GConfig->SetArray("S", "List", {"b"}, GGameIni);
    GConfig->SetString("New", "Key", "v", GGameIni);
    ASSERT_TRUE(GConfig->Flush(false));
    // The changed list is saved whole as plain lines, and on loading these replace the default
    // list instead of adding to it. "!Drop" has to be written out: if the key were merely left
    // out, the default 2 would come back on the next load.
    EXPECT_EQ(FTempDir::Read(GGameIni), "[S]\nChange=30\nList=b\n!Drop\n\n[New]\nKey=v\n");

    FConfigCacheIni::InitializeConfigSystem();
    std::string Value;
    std::vector<std::string> List;
    EXPECT_TRUE(GConfig->GetString("S", "Keep", Value, GGameIni) && Value == "1");
    EXPECT_TRUE(GConfig->GetString("S", "Change", Value, GGameIni) && Value == "30");
    EXPECT_FALSE(GConfig->GetString("S", "Drop", Value, GGameIni));
    EXPECT_EQ(GConfig->GetArray("S", "List", List, GGameIni), 1);
    EXPECT_EQ(FTempDir::Read(Temp / "Project/Config/DefaultGame.ini"), "[S]\nKeep=1\nDrop=2\nChange=3\n+List=a\n+List=b\n");
}

TEST_F(ConfigCacheTest, ReadsBooleansAndNumbersStrictly)
{
    Temp.Write("Saved/Config/Linux/GameUserSettings.ini",
               "[N]\nT1=True\nT2=true\nT3=1\nT4=yes\nF1=False\nF2=0\nF3=banana\n"
               "Big=99999999999999999999\nSmall=-99999999999999999999\nMixed=12px\nReal=1e999\nNan=nan\n");
    FConfigCacheIni::InitializeConfigSystem();
    // "Big" does not fit an integer but is still a number other than zero, so it reads as true.
    for (const char* Key : {"T1", "T2", "T3", "T4", "Big"})
    {
        bool Value = false;
        EXPECT_TRUE(GConfig->GetBool("N", Key, Value, GGameUserSettingsIni) && Value) << Key;
    }
    // Text that is neither a known word nor a number, such as "banana", reads as false but still
    // counts as found.
    for (const char* Key : {"F1", "F2", "F3"})
    {
        bool Value = true;
        EXPECT_TRUE(GConfig->GetBool("N", Key, Value, GGameUserSettingsIni) && !Value) << Key;
    }
    // Starts as true to show that a missing key leaves the caller's value alone, which lets
    // callers preset a default.
    bool Absent = true;
    EXPECT_FALSE(GConfig->GetBool("N", "Missing", Absent, GGameUserSettingsIni));
    EXPECT_TRUE(Absent);

    int32_t Number = 7;
    // Whole numbers out of range are clamped to the nearest limit. "12px" is refused as a whole,
    // not read as 12, and leaves the 7 in place.
    EXPECT_TRUE(GConfig->GetInt("N", "Big", Number, GGameUserSettingsIni));
    EXPECT_EQ(Number, INT32_MAX);
    EXPECT_TRUE(GConfig->GetInt("N", "Small", Number, GGameUserSettingsIni));
    EXPECT_EQ(Number, INT32_MIN);
    Number = 7;
    EXPECT_FALSE(GConfig->GetInt("N", "Mixed", Number, GGameUserSettingsIni));
    EXPECT_EQ(Number, 7);
    float Real = 0;
    // Too large a number becomes FLT_MAX, so no infinity reaches the caller; NaN is refused.
    EXPECT_TRUE(GConfig->GetFloat("N", "Real", Real, GGameUserSettingsIni));
    EXPECT_EQ(Real, FLT_MAX);
    EXPECT_FALSE(GConfig->GetFloat("N", "Nan", Real, GGameUserSettingsIni));
}

TEST_F(ConfigCacheTest, AValueCannotAddLinesToTheFile)
{
    FConfigCacheIni::InitializeConfigSystem();
    GConfig->SetString("Stravik", "Menu_x", "a\n[Evil]\r\nUrlVersion=http://bad", GGameUserSettingsIni);
    // Passing true makes the reads below come from the file, where a stray line break would have
    // started a section of its own.
    ASSERT_TRUE(GConfig->Flush(true, GGameUserSettingsIni));
    EXPECT_FALSE(GConfig->DoesSectionExist("Evil", GGameUserSettingsIni));
    std::string Value;
    EXPECT_TRUE(GConfig->GetString("Stravik", "Menu_x", Value, GGameUserSettingsIni));
    // Each line-break character becomes one space: "\n" gives one, "\r\n" gives two.
    EXPECT_EQ(Value, "a [Evil]  UrlVersion=http://bad");
}

TEST_F(ConfigCacheTest, FlushWithRemovalRereadsTheDisk)
{
    FConfigCacheIni::InitializeConfigSystem();
    GConfig->SetString("Stravik", "IdInstalacion", "abc", GGameUserSettingsIni);
    ASSERT_TRUE(GConfig->Flush(true, GGameUserSettingsIni));
    // Written past the config system. The read below sees it only because the flush dropped the
    // values held in memory.
    Temp.Write("Saved/Config/Linux/GameUserSettings.ini", "[Stravik]\nIdInstalacion=changed outside\n");
    std::string Value;
    EXPECT_TRUE(GConfig->GetString("Stravik", "IdInstalacion", Value, GGameUserSettingsIni));
    EXPECT_EQ(Value, "changed outside");

    // Another file by path, and no file at all for an empty name.
    const std::string Other = Temp / "other.ini";
    GConfig->SetInt("A", "B", 5, Other);
    GConfig->SetInt("A", "B", 5, "");
    // Without a file name the flush covers the changed files, Other among them.
    EXPECT_TRUE(GConfig->Flush(false));
    EXPECT_EQ(FTempDir::Read(Other), "[A]\nB=5\n");
    int32_t Number = 0;
    EXPECT_FALSE(GConfig->GetInt("A", "B", Number, ""));
}

TEST_F(ConfigCacheTest, CommandLineValuesWinForTheRunAndAreNeverWritten)
{
    Temp.Write("Project/Config/DefaultGame.ini", "[/Script/Stravik.StravikLibreria]\nUrlApi=https://example.com/api\nUrlWebEs=https://example.com/es\n");
    // The first two are valid: the value may itself hold ":" and "=", the file name may be in
    // lower case, and spaces around "=" are dropped. The third names an unknown file and the last
    // lacks the ":" after the section.
    FCommandLine::Set({"-ini:Game:[/Script/Stravik.StravikLibreria]:UrlApi=http://127.0.0.1:8080/api?a=b",
                       "-ini:engine:[HTTP]:HttpTimeout = 5", "-ini:Nowhere:[A]:B=C", "-ini:Game:[A]B=C"});
    FConfigCacheIni::InitializeConfigSystem();
    // The values were taken over during initialisation, so the arguments can go, and later tests
    // do not inherit them.
    FCommandLine::Set(std::vector<std::string>{});
    const char* const Libreria = "/Script/Stravik.StravikLibreria";
    std::string Value;
    ASSERT_TRUE(GConfig->GetString(Libreria, "urlapi", Value, GGameIni));
    EXPECT_EQ(Value, "http://127.0.0.1:8080/api?a=b") << "colons and the rest of the value kept";
    ASSERT_TRUE(GConfig->GetString(Libreria, "UrlWebEs", Value, GGameIni));
    EXPECT_EQ(Value, "https://example.com/es");
    double Seconds = 0.0;
    ASSERT_TRUE(GConfig->GetDouble("HTTP", "HttpTimeout", Seconds, GEngineIni));
    EXPECT_EQ(Seconds, 5.0);
    EXPECT_FALSE(GConfig->GetString("A", "B", Value, GGameIni)) << "malformed or unknown files are ignored";

    // A change is saved, the run keeps reading the command line's value.
    GConfig->SetString(Libreria, "UrlApi", "https://example.org/api", GGameIni);
    GConfig->SetString(Libreria, "UrlTerminosEs", "https://example.org/t", GGameIni);
    ASSERT_TRUE(GConfig->Flush(false));
    // The file gets the value set by code, not the one from the command line, so a value given for
    // one run does not stick.
    EXPECT_EQ(FTempDir::Read(Temp / "Saved/Config/Linux/Game.ini"),
              "[/Script/Stravik.StravikLibreria]\nUrlApi=https://example.org/api\nUrlTerminosEs=https://example.org/t\n");
    ASSERT_TRUE(GConfig->GetString(Libreria, "UrlApi", Value, GGameIni));
    EXPECT_EQ(Value, "http://127.0.0.1:8080/api?a=b");

    struct FCase { const char* Argument; bool bValid; };
    // An empty value is valid, an empty section or key is not. A missing "=", a file name that is
    // not known and a second leading dash are refused too.
    const FCase Cases[] = {
        {"-ini:Game:[S]:K=V", true},         {"-ini:GameUserSettings:[S]:K=", true}, {"-ini:Game:[]:K=V", false},
        {"-ini:Game:[S]:=V", false},         {"-ini:Game:[S]:K", false},             {"-ini:Input:[S]:K=V", false},
        {"--ini:Game:[S]:K=V", false},
    };
    for (const FCase& Case : Cases) EXPECT_EQ(FConfigCacheIni::ParseCommandLineValue(Case.Argument).has_value(), Case.bValid) << Case.Argument;
}
