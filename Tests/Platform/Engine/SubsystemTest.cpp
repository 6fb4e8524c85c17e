/*
 * Checks when subsystems are made, ticked and shut down, for worlds of several types and for the
 * game instance. Creating a world makes the subsystems its type allows, and destroying it takes
 * them down. Test subsystems write to a shared journal or count their ticks, so the journal has to
 * be cleared before the step whose entries are compared.
 */
#include "EngineTestTypes.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"

namespace
{
    class FSubsystemTest : public FEngineTest
    {
    };
}

TEST_F(FSubsystemTest, WorldTypesDecideWhichSubsystemsAreMade)
{
    struct FCase
    {
        EWorldType::Type Type;
        bool bJournal;
        bool bGameOnly;
    };
    // The journal subsystem is expected in game, PIE and editor worlds, the tickable one only in
    // game and PIE worlds; preview, RPC, inactive and untyped worlds get neither.
    const FCase Cases[] = {
        {EWorldType::Game, true, true},          {EWorldType::PIE, true, true},          {EWorldType::Editor, true, false},
        {EWorldType::EditorPreview, false, false}, {EWorldType::GamePreview, false, false}, {EWorldType::GameRPC, false, false},
        {EWorldType::Inactive, false, false},    {EWorldType::None, false, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(static_cast<int>(Case.Type));
        // Cleared before the world is created, because Initialize is journaled during creation.
        Journal().clear();
        UWorld* World = UWorld::CreateWorld(Case.Type, false, "Probe");
        ASSERT_NE(World, nullptr);
        EXPECT_EQ(World->GetSubsystem<UJournalWorldSubsystem>() != nullptr, Case.bJournal);
        EXPECT_EQ(World->GetSubsystem<UGameOnlyTickableSubsystem>() != nullptr, Case.bGameOnly);
        // Found through their base classes too.
        EXPECT_EQ(World->GetSubsystem<UTickableWorldSubsystem>() != nullptr, Case.bGameOnly);
        // Destruction has to drop the subsystem from lookup as well as journal its Deinitialize.
        World->DestroyWorld(false);
        EXPECT_EQ(World->GetSubsystem<UJournalWorldSubsystem>(), nullptr);
        const std::vector<std::string> Expected =
            Case.bJournal ? std::vector<std::string>{"Subsystem:Initialize Probe", "Subsystem:Deinitialize Probe"} : std::vector<std::string>{};
        EXPECT_EQ(JournalOf("Subsystem:"), Expected);
    }
}

TEST_F(FSubsystemTest, TickableSubsystemsOfOtherWorldsDoNotTickWithTheGame)
{
    UWorld* Other = UWorld::CreateWorld(EWorldType::PIE, false, "Other");
    auto* OtherSubsystem = Other->GetSubsystem<UGameOnlyTickableSubsystem>();
    auto* GameSubsystem = GetWorld()->GetSubsystem<UGameOnlyTickableSubsystem>();
    ASSERT_TRUE(OtherSubsystem && GameSubsystem);
    // The fixture's world may have ticked already, so only the difference counts.
    const int32_t GameTicks = GameSubsystem->Ticks;
    // Half a second in steps of 0.25 makes two frames.
    AdvanceTime(0.5, 0.25);
    EXPECT_EQ(GameSubsystem->Ticks - GameTicks, 2);
    EXPECT_EQ(OtherSubsystem->Ticks, 0) << "the engine ticks only the worlds of its contexts";
    // Ticked by hand, the other world does run its subsystem, so the zero above came from the
    // engine loop and not from a subsystem unable to tick.
    Other->Tick(LEVELTICK_All, 0.25);
    EXPECT_EQ(OtherSubsystem->Ticks, 1);
    Other->DestroyWorld(false);
    EXPECT_FALSE(OtherSubsystem->IsInitialized());
}

TEST_F(FSubsystemTest, GameInstanceSubsystemsLiveFromInitToShutdown)
{
    EXPECT_NE(GetGameInstance()->GetSubsystem<UJournalGameInstanceSubsystem>(), nullptr);
    // Drops the entries of the first start, leaving the restart's pair: the old instance shuts
    // down before the new one starts.
    Journal().clear();
    RestartEngine();
    EXPECT_EQ(JournalOf("GameInstanceSubsystem:"),
              (std::vector<std::string>{"GameInstanceSubsystem:Deinitialize", "GameInstanceSubsystem:Initialize"}));
}
