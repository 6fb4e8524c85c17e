// The module's start-up through the engine's own events: the keys, the VSync
// default, the clean-up 20 s on, the technician's one-second timer per game
// world, and the bindings gone at shut-down.

#include "Cameras/StravikCamaraRig.h"
#include "Frame/StravikModulo.h"

#include "Core/ConfigCache.h"
#include "Core/FileHelper.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Slate/Application/SlateApplication.h"
#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

namespace
{
    // The booted engine, with or without the interface application made before it starts.
    class StravikModulo : public FEngineTest
    {
    protected:
        // The interface application has to exist before FEngineTest::SetUp boots the engine,
        // because the module's start-up behaves differently without it. ConInterfaz is virtual and
        // called from here, not from a constructor, so the derived fixture's answer is used.
        void SetUp() override
        {
            if (ConInterfaz()) FSlateApplication::Create();
            FEngineTest::SetUp();
        }
        // The reverse of SetUp: the engine goes down while the interface application still exists.
        // The check covers the fixture that did not create one.
        void TearDown() override
        {
            FEngineTest::TearDown();
            if (FSlateApplication::IsInitialized()) FSlateApplication::Shutdown();
        }
        virtual bool ConInterfaz() const { return true; }

        static FStravikModule* Modulo() { return FModuleManager::GetModulePtr<FStravikModule>("Stravik"); }
        static UGameUserSettings* Ajustes() { return GEngine->GetGameUserSettings(); }

        // A log file 15 days old, which the clean-up removes.
        std::string LogViejo()
        {
            const std::string Ruta = FPaths::Combine(FPaths::ProjectSavedDir(), "Logs", "viejo.log");
            EXPECT_TRUE(FFileHelper::SaveStringToFile("x", Ruta));
            EXPECT_TRUE(IFileManager::Get().SetTimeStamp(Ruta, FDateTime::UtcNow() - FTimespan::FromDays(15.0)));
            return Ruta;
        }

        // Starts again with the user's settings as given.
        void Reiniciar(bool bVSyncElegido, bool bVSync)
        {
            // The order matters. The settings are saved first, the choice is then written to the
            // same ini and flushed, and only after the last write is the file dated back. Any
            // later change of its time must therefore come from the restart.
            Ajustes()->SetVSyncEnabled(bVSync);
            ASSERT_TRUE(Ajustes()->SaveSettings());
            GConfig->SetBool("Stravik", "VSyncElegido", bVSyncElegido, GGameUserSettingsIni);
            GConfig->Flush(false, GGameUserSettingsIni);
            ASSERT_TRUE(IFileManager::Get().SetTimeStamp(GGameUserSettingsIni, Antiguo));
            RestartEngine();
        }

        // A marker rather than a real date: a settings file that still has this time after a
        // restart was not written by it.
        const FDateTime Antiguo = FDateTime(2020, 1, 1);
    };

    class StravikModuloSinInterfaz : public StravikModulo
    {
    protected:
        bool ConInterfaz() const override { return false; }
    };
}

TEST_F(StravikModulo, TheUserWhoHasNotChosenGetsVSyncOnceEachStart)
{
    ASSERT_NE(Modulo(), nullptr);
    EXPECT_TRUE(Modulo()->IsGameModule());
    // The first boot has no recorded choice, so the start-up has already turned VSync on and saved
    // it before the test body runs.
    EXPECT_TRUE(Ajustes()->IsVSyncEnabled());
    EXPECT_NE(FTempDir::Read(GGameUserSettingsIni).find("bUseVSync=True"), std::string::npos) << "saved";

    struct FCaso
    {
        const char* Nombre;
        bool bElegido;
        bool bVSync;
        bool bDespues;
        bool bGuardado;
    };
    // Columns are the recorded choice, VSync before the restart, VSync after it, and whether the
    // ini was written. In the first row false/false becomes true and the file loses its 2020 time;
    // in the third VSync is already on, so the file keeps it.
    const FCaso Casos[] = {
        {"not chosen, off: turned on and saved", false, false, true, true},
        {"chosen off: stays off", true, false, false, false},
        {"already on: nothing to apply or save", false, true, true, false},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Nombre);
        Reiniciar(Caso.bElegido, Caso.bVSync);
        EXPECT_EQ(Ajustes()->IsVSyncEnabled(), Caso.bDespues);
        EXPECT_EQ(IFileManager::Get().GetTimeStamp(GGameUserSettingsIni) != Antiguo, Caso.bGuardado);
        // Starts as the opposite of the expected value, so a key that is missing after the restart
        // fails the check instead of passing by luck.
        bool bElegido = !Caso.bElegido;
        GConfig->GetBool("Stravik", "VSyncElegido", bElegido, GGameUserSettingsIni);
        EXPECT_EQ(bElegido, Caso.bElegido) << "the start never writes the choice";
    }
}

TEST_F(StravikModulo, WindowKeysAndTheCleanUpComeWithTheInterface)
{
    EXPECT_EQ(FSlateApplication::Get().GetNumInputPreProcessors(), 1);
    const std::string Viejo = LogViejo();
    // 19.9 s is just short of the delay, and the 0.2 s below takes the total to 20.1 s, just past
    // it.
    AdvanceTime(19.9, 0.5);
    EXPECT_TRUE(IFileManager::Get().FileExists(Viejo));
    AdvanceTime(0.2, 0.1);
    FlushAsyncTasks();
    EXPECT_FALSE(IFileManager::Get().FileExists(Viejo)) << "cleaned on the thread pool 20 s after start";

    // Shut down, the keys and the world binding are gone.
    Modulo()->ShutdownModule();
    EXPECT_EQ(FSlateApplication::Get().GetNumInputPreProcessors(), 0);
    // A world made after shut-down. A Game world normally gets one timer when its actors
    // initialise, so zero shows that the module no longer listens.
    UWorld* Otro = UWorld::CreateWorld(EWorldType::Game, false);
    Otro->InitializeActorsForPlay();
    EXPECT_EQ(Otro->GetTimerManager().NumTimers(), 0);
    Otro->DestroyWorld(false);
}

TEST_F(StravikModuloSinInterfaz, WithoutTheInterfaceOnlyTheWorldTimerRuns)
{
    // Nobody has chosen here either, yet VSync stays off: the default is applied only when the
    // interface exists.
    EXPECT_FALSE(Ajustes()->IsVSyncEnabled());
    const std::string Viejo = LogViejo();
    // 21 s is past the clean-up's 20 s, so the old log can only survive if the clean-up was not
    // scheduled.
    AdvanceTime(21.0, 0.5);
    FlushAsyncTasks();
    EXPECT_TRUE(IFileManager::Get().FileExists(Viejo));
    EXPECT_NE(ObtenerRig(GetWorld(), false), nullptr) << "the technician's timer made the rig";
}

TEST_F(StravikModuloSinInterfaz, EveryGameWorldGetsOneSecondTimerAndPreviewsNone)
{
    // 0.98 s and then 1.02 s in total bracket the timer's first firing at one second. With false,
    // ObtenerRig only looks the rig up, which is why it can be null here.
    AdvanceTime(0.98);
    EXPECT_EQ(ObtenerRig(GetWorld(), false), nullptr);
    AdvanceTime(0.04);
    AStravikCamaraRig* Rig = ObtenerRig(GetWorld(), false);
    ASSERT_NE(Rig, nullptr) << "one second after the world's actors initialised";
    AdvanceTime(3.0);
    // The timer has fired several more times by now, and each firing must find the existing rig
    // rather than make another.
    EXPECT_EQ(ObtenerRig(GetWorld(), false), Rig);

    for (const auto& [Tipo, Timers] : {std::pair{EWorldType::Game, 1}, std::pair{EWorldType::PIE, 1}, std::pair{EWorldType::GamePreview, 1},
                                       std::pair{EWorldType::EditorPreview, 0}, std::pair{EWorldType::Editor, 0}})
    {
        UWorld* Otro = UWorld::CreateWorld(Tipo, false);
        // This is the step the module reacts to. The count is taken straight after it, with no
        // time advanced, so it shows timers that were set and not ones that fired.
        Otro->InitializeActorsForPlay();
        EXPECT_EQ(Otro->GetTimerManager().NumTimers(), Timers) << static_cast<int>(Tipo);
        Otro->DestroyWorld(false);
    }
}
