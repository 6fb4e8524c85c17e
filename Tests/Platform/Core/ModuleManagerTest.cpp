/*
 * Checks the order in which modules start and stop, and that a module registered by macro reaches
 * the process-wide manager. Recording modules append to one shared event list as they start and
 * stop, and the first test compares that list with the expected sequence on a manager of its own.
 * The second test uses the engine's manager, which other tests in the process share, and shuts it
 * down at the end.
 */
#include "Core/App.h"
#include "Core/ModuleManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    // Outlives each test, so it has to be cleared before a sequence is compared.
    std::vector<std::string> GEvents;

    class FRecordingModule : public IModuleInterface
    {
    public:
        explicit FRecordingModule(std::string InName, FModuleManager* InManager = nullptr, const char* InNeeds = nullptr)
            : Name(std::move(InName)), Manager(InManager), Needs(InNeeds)
        {
        }
        void StartupModule() override
        {
            // The needed module is loaded before this one records its own start, so its event
            // comes first. Manager must be set whenever Needs is.
            if (Needs) Manager->LoadModule(Needs);
            GEvents.push_back("start " + Name);
        }
        void ShutdownModule() override { GEvents.push_back("stop " + Name); }

    private:
        std::string Name;
        FModuleManager* Manager;
        const char* Needs;
    };

    class FGameModule : public IModuleInterface
    {
    public:
        bool IsGameModule() const override { return true; }
    };
}

// Registers the module under "TestGame"; the last argument is what FApp::GetProjectName returns
// below.
IMPLEMENT_PRIMARY_GAME_MODULE(FGameModule, TestGame, "StravikTests");

TEST(ModuleManager, StartsInRegistrationOrderAndStopsInReverse)
{
    GEvents.clear();
    FModuleManager Manager;
    Manager.RegisterStaticModule("Alpha", [] { return std::make_unique<FRecordingModule>("Alpha"); });
    // Beta needs Gamma: Gamma starts first and stops after Beta.
    Manager.RegisterStaticModule("Beta", [&] { return std::make_unique<FRecordingModule>("Beta", &Manager, "gamma"); });
    Manager.RegisterStaticModule("Gamma", [] { return std::make_unique<FRecordingModule>("Gamma"); });
    // Names match without regard to case, so this second Alpha is ignored and "start duplicate"
    // never shows up.
    Manager.RegisterStaticModule("ALPHA", [] { return std::make_unique<FRecordingModule>("duplicate"); });

    EXPECT_FALSE(Manager.IsModuleLoaded("Alpha"));
    Manager.StartupAll();
    // Starting Beta pulls in Gamma, and when the manager reaches Gamma's own turn it does not
    // start it again.
    EXPECT_EQ(GEvents, (std::vector<std::string>{"start Alpha", "start Gamma", "start Beta"}));
    EXPECT_TRUE(Manager.IsModuleLoaded("beta"));
    EXPECT_EQ(Manager.GetLoadedModuleNames(), (std::vector<FName>{"Alpha", "Gamma", "Beta"}));
    EXPECT_EQ(Manager.LoadModule("Alpha"), Manager.GetModule("alpha"));
    EXPECT_EQ(Manager.LoadModule("Missing"), nullptr);

    GEvents.clear();
    Manager.ShutdownAll();
    EXPECT_EQ(GEvents, (std::vector<std::string>{"stop Beta", "stop Gamma", "stop Alpha"}));
    EXPECT_FALSE(Manager.IsModuleLoaded("Alpha"));
}

TEST(ModuleManager, StaticRegistrationReachesTheEngineManagerAndNamesTheProject)
{
    EXPECT_EQ(FApp::GetProjectName(), "StravikTests");
    // Registration alone does not load the module; the next call does.
    EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded("TestGame"));
    FGameModule& Game = FModuleManager::LoadModuleChecked<FGameModule>("TestGame");
    EXPECT_TRUE(Game.IsGameModule());
    EXPECT_EQ(FModuleManager::GetModulePtr<FGameModule>("testgame"), &Game);
    FModuleManager::Get().ShutdownAll();
    EXPECT_EQ(FModuleManager::GetModulePtr<FGameModule>("TestGame"), nullptr);
}
