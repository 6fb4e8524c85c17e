/*
 * Tests how the language code shows itself to the engine: a function library that content calls by
 * name, and a subsystem that applies the saved language for each game instance. The first test
 * looks the functions up through reflection and invokes them with no object. The second restarts
 * the engine to see which value wins.
 */
#include "Language/StravikIdioma.h"

#include "Harness/EngineTest.h"

#include "Core/ConfigCache.h"
#include "Engine/GameInstance.h"
#include "Object/FunctionCall.h"

#include <gtest/gtest.h>

namespace
{
    class StravikIdiomaClasesTest : public FEngineTest
    {
    protected:
        void TearDown() override
        {
            // Puts the shared language back to English without writing the setting, before the
            // engine goes down.
            FijarIdioma(false, false);
            FEngineTest::TearDown();
        }
    };
}

TEST_F(StravikIdiomaClasesTest, TheContentCallsTheLanguageByName)
{
    UClass* Lib = FindObject<UClass>(nullptr, "/Script/Stravik.StravikIdiomaLib");
    ASSERT_NE(Lib, nullptr);
    EXPECT_EQ(Lib->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());

    struct FCaso
    {
        const char* Nombre;
        bool bPura;
    };
    // The two readers are pure and callable at once; the toggle changes state, so it must not be
    // pure.
    for (const FCaso& Caso : {FCaso{"AlternarIdioma", false}, FCaso{"EsEspanol", true}, FCaso{"Traducir", true}})
    {
        UFunction* Funcion = Lib->FindFunctionByName(Caso.Nombre);
        ASSERT_NE(Funcion, nullptr) << Caso.Nombre;
        EXPECT_TRUE(Funcion->HasAnyFunctionFlags(FUNC_Static)) << Caso.Nombre;
        EXPECT_EQ(Funcion->HasAnyFunctionFlags(FUNC_BlueprintPure), Caso.bPura) << Caso.Nombre;
        EXPECT_TRUE(Funcion->HasAnyFunctionFlags(FUNC_BlueprintCallable)) << Caso.Nombre;
    }

    FijarIdioma(false, false);
    // The order matters: this call turns English into Spanish, and the two calls after it expect
    // that state, "CLOSE" giving "CERRAR".
    FFunctionCall Alternar(nullptr, Lib->FindFunctionByName("AlternarIdioma"));
    ASSERT_TRUE(Alternar.Invoke());
    FFunctionCall Traducir(nullptr, Lib->FindFunctionByName("Traducir"));
    ASSERT_TRUE(Traducir.Parms().Set("Ingles", std::string("CLOSE")));
    ASSERT_TRUE(Traducir.Invoke());
    EXPECT_EQ(Traducir.Parms().GetReturn<std::string>(), "CERRAR");
    FFunctionCall Es(nullptr, Lib->FindFunctionByName("EsEspanol"));
    ASSERT_TRUE(Es.Invoke());
    EXPECT_EQ(Es.Parms().GetReturn<bool>(), true);
}

TEST_F(StravikIdiomaClasesTest, EachGameInstanceAppliesTheSavedLanguage)
{
    EXPECT_EQ(FindObject<UClass>(nullptr, "/Script/Stravik.StravikIdiomaSubsystem"), UStravikIdiomaSubsystem::StaticClass());
    ASSERT_NE(GetGameInstance()->GetSubsystem<UStravikIdiomaSubsystem>(), nullptr);
    FijarIdioma(true, true);
    // The live language now differs from the saved one, so Spanish after the restart can come just
    // from the setting, not from a leftover value.
    FijarIdioma(false, false);
    RestartEngine();
    EXPECT_TRUE(EsEspanol());

    // Changes the setting behind the language code's back, leaving Spanish live; the restart has
    // to read it again to end in English.
    GConfig->SetString("Stravik", "Idioma", "en", GGameUserSettingsIni);
    RestartEngine();
    EXPECT_FALSE(EsEspanol());
}
