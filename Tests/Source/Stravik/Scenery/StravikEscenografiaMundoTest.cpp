// The scenery world subsystem: where it lives, its starting state, what its
// tick leaves alone, what its end puts back, and the ambient-light command.

#include "Scenery/StravikEscenografiaMundo.h"

#include "Scenery/StravikCargaModelo.h"

#include "Core/ConsoleManager.h"
#include "Core/OutputDevice.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"

#include <gtest/gtest.h>

namespace
{
    class StravikMundoEscenografia : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            // The settings and the model list are shared by the whole process, so each test starts
            // from a reset instead of what the one before left.
            ReiniciarEscenografia();
        }

        USTRVEscenografiaMundo* Mundo() const { return GetWorld()->GetSubsystem<USTRVEscenografiaMundo>(); }
    };
}

TEST_F(StravikMundoEscenografia, LivesInGameWorldsWithItsStartingState)
{
    ASSERT_NE(Mundo(), nullptr);
    const auto* Nuevo = NewObject<USTRVEscenografiaMundo>();
    for (EWorldType::Type Tipo : {EWorldType::Game, EWorldType::PIE}) EXPECT_TRUE(Nuevo->DoesSupportWorldType(Tipo));
    for (EWorldType::Type Tipo : {EWorldType::None, EWorldType::Editor, EWorldType::EditorPreview, EWorldType::GamePreview, EWorldType::Inactive})
    {
        EXPECT_FALSE(Nuevo->DoesSupportWorldType(Tipo));
    }
    // The negative starting marks lie outside the real values: no list version is -1, no light is
    // below 0 and no hour is -100. The first comparison with a real value therefore sees a change.
    EXPECT_EQ(Nuevo->VersionVista, -1);
    EXPECT_TRUE(Nuevo->ActoresModelo.empty());
    EXPECT_EQ(Nuevo->UltimaLuzAmbiente, -1.0f);
    EXPECT_EQ(Nuevo->UltimoColorAmbiente, FLinearColor(1, 1, 1, 1));
    EXPECT_EQ(Nuevo->UltimaHoraCielo, -100.0f);
    EXPECT_EQ(Nuevo->UltimoSolCielo, -1.0f);
    // The same numbers the console variables start with, so putting them back is harmless even if
    // the sky never read them.
    EXPECT_EQ(Nuevo->FactorLuzDirectaGuardado, 32);
    EXPECT_EQ(Nuevo->FactorRadiosidadGuardado, 64);
    EXPECT_FALSE(Nuevo->bLumenAcelerado);
    EXPECT_EQ(Nuevo->TiempoCambioHora, 0.0);
    EXPECT_EQ(Nuevo->TrabadoDesde, -1.0);
    EXPECT_EQ(Nuevo->EmpujandoDesde, -1.0);
    EXPECT_EQ(Nuevo->ProximaRevisionTecnico, 0.0);
    EXPECT_FALSE(Nuevo->bPosicionBuenaValida);
    EXPECT_FALSE(Nuevo->bRecintoOculto);
    EXPECT_TRUE(Nuevo->MallasRecinto.empty());
}

TEST_F(StravikMundoEscenografia, ATickBeforeTheActorsAreInitialisedTouchesNothing)
{
    // This world is created but its actors are never initialised, which is the state the tick has
    // to recognise. Its subsystem exists all the same.
    UWorld* Otro = UWorld::CreateWorld(EWorldType::Game, false);
    auto* Suyo = Otro->GetSubsystem<USTRVEscenografiaMundo>();
    ASSERT_NE(Suyo, nullptr);
    FSTRVModelo& Modelo = ModelosEscenografia().emplace_back();
    Modelo.Ruta = std::string(STRAVIK_FIXTURES) + "/Gltf/Caja.glb";
    // Called directly, with a model waiting and its path set, so a tick that went through the list
    // would have something to start on. The model must still be waiting afterwards.
    Suyo->Tick(0.1f);
    EXPECT_EQ(Modelo.Estado, ESTRVEstadoModelo::EnEspera);
    EXPECT_EQ(Suyo->VersionVista, -1);
    Otro->DestroyWorld(false);
}

TEST_F(StravikMundoEscenografia, TheAmbientLightCommandReadsTheLeadingNumberWithinLimits)
{
    struct FCase
    {
        const char* Linea;
        float Luz;
    };
    // Only the number at the start of the argument counts, held between 0 and 10. 2.5x gives 2.5,
    // and 0x1A gives 0 because reading stops at the x. 1e400 is a number too large to hold and
    // ends at 10, while the words nan and inf count as no number and give 0.
    const FCase Cases[] = {
        {"strv.Escenografia.Luz 0.5", 0.5f}, {"strv.Escenografia.Luz 25", 10.0f},  {"strv.Escenografia.Luz 5", 5.0f},
        {"strv.Escenografia.Luz -1", 0.0f},  {"strv.Escenografia.Luz -2", 0.0f},   {"strv.Escenografia.Luz abc", 0.0f},
        {"strv.Escenografia.Luz nan", 0.0f}, {"strv.Escenografia.Luz inf", 0.0f},  {"strv.Escenografia.Luz 0x1A", 0.0f},
        {"strv.Escenografia.Luz 2.5x", 2.5f}, {"strv.Escenografia.Luz .25", 0.25f}, {"strv.Escenografia.Luz 1e400", 10.0f},
        // Without an argument nothing changes.
        {"strv.Escenografia.Luz", 0.123f},
    };
    for (const FCase& Case : Cases)
    {
        // 0.123 is not the result of any row with an argument, so an unchanged setting can be told
        // from a written one.
        AjustesEscenografia().LuzAmbiente = 0.123f;
        FStringOutputDevice Salida;
        // The console reports the command as handled even when its argument is no number, and
        // nothing is printed.
        EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(Case.Linea, Salida, GetWorld())) << Case.Linea;
        EXPECT_FLOAT_EQ(AjustesEscenografia().LuzAmbiente, Case.Luz) << Case.Linea;
        EXPECT_TRUE(Salida.GetLines().empty()) << Case.Linea;
    }
    const IConsoleObject* Comando = IConsoleManager::Get().FindConsoleObject("strv.Escenografia.Luz");
    ASSERT_NE(Comando, nullptr);
    EXPECT_EQ(Comando->GetHelp(), "Luz ambiente de la escenografia (0 = apagada, 0.01 a 1). Se guarda en el venue.");
}

TEST_F(StravikMundoEscenografia, TheWorldsEndUnloadsTheSceneryAndPutsTheEngineBack)
{
    IConsoleVariable* Directa = IConsoleManager::Get().FindConsoleVariable("r.LumenScene.DirectLighting.UpdateFactor");
    IConsoleVariable* Radiosidad = IConsoleManager::Get().FindConsoleVariable("r.LumenScene.Radiosity.UpdateFactor");
    ASSERT_TRUE(Directa && Radiosidad);
    EXPECT_EQ(Directa->GetInt(), 32);
    EXPECT_EQ(Radiosidad->GetInt(), 64);

    USTRVEscenografiaMundo* Suyo = Mundo();
    AActor* Modelo = GetWorld()->SpawnActor<AActor>();
    AActor* Luz = GetWorld()->SpawnActor<AActor>();
    AActor* Sol = GetWorld()->SpawnActor<AActor>();
    // Plain actors are enough here, as the end only has to destroy what the subsystem holds.
    Suyo->ActoresModelo.emplace_back(Modelo);
    Suyo->LuzCieloActor = Luz;
    Suyo->SolActor = Sol;
    Suyo->UltimaHoraCielo = 12.0f;
    // The sky lowered the factors while the hour changed (never having read them: 32 and 64 are kept).
    Suyo->bLumenAcelerado = true;
    // Lowered by hand, as the sky would do it. The saved factors keep their starting 32 and 64,
    // and those are what the end must write back.
    ASSERT_TRUE(Directa->Set(4, ECVF_SetByCode));
    ASSERT_TRUE(Radiosidad->Set(8, ECVF_SetByCode));
    ModelosEscenografia().emplace_back().Archivo = "sala.glb";
    AjustesEscenografia().LuzAmbiente = 0.7f;

    // Called directly rather than by ending the world, so the subsystem's fields can still be read
    // afterwards.
    Suyo->Deinitialize();
    EXPECT_TRUE(ModelosEscenografia().empty());
    EXPECT_FLOAT_EQ(AjustesEscenografia().LuzAmbiente, 0.03f);
    EXPECT_FALSE(IsValid(Modelo));
    EXPECT_FALSE(IsValid(Luz));
    EXPECT_FALSE(IsValid(Sol));
    EXPECT_TRUE(Suyo->ActoresModelo.empty());
    EXPECT_EQ(Suyo->UltimaHoraCielo, -100.0f);
    EXPECT_FALSE(Suyo->bLumenAcelerado);
    EXPECT_EQ(Directa->GetInt(), 32);
    EXPECT_EQ(Radiosidad->GetInt(), 64);
    // Put back at the sky's own priority: the next world's sky may lower them again.
    EXPECT_TRUE(Directa->Set(4, ECVF_SetByCode));
    EXPECT_TRUE(Directa->Set(32, ECVF_SetByCode));
}
