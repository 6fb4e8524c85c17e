/*
 * Checks the order and timing of actor, component and subsystem ticks. Recording actors write each
 * tick to a shared journal; a test runs one frame and compares the entries in order. Tick settings
 * are put on an actor between its deferred spawn and FinishSpawning, while prerequisites,
 * intervals and enabling are changed on actors already in the world.
 */
#include "EngineTestTypes.h"

#include "Engine/World.h"
#include "Harness/EngineTest.h"

namespace
{
    class FTickTest : public FEngineTest
    {
    protected:
        ARecordingActor* Spawn(const char* Name, ETickingGroup Group)
        {
            FActorSpawnParameters Parameters;
            Parameters.Name = Name;
            // Deferring leaves a gap before FinishSpawning in which the tick group and the
            // component's tick flag can still be set.
            Parameters.bDeferConstruction = true;
            auto* Actor = Cast<ARecordingActor>(GetWorld()->SpawnActor(ARecordingActor::StaticClass(), &FTransform::Identity, Parameters));
            Actor->PrimaryActorTick.TickGroup = Group;
            // Without this the part would add its own entry to each frame's journal.
            Actor->Part->PrimaryComponentTick.bCanEverTick = false;
            Actor->FinishSpawning(FTransform::Identity);
            return Actor;
        }

        // Empties the journal first, so the result holds just this frame's entries, in the order
        // they were written.
        std::vector<std::string> TicksOfOneFrame(double Seconds = 0.125)
        {
            Journal().clear();
            Tick(Seconds);
            return Journal();
        }
    };
}

TEST_F(FTickTest, GroupsRunInOrderAndPrerequisitesFirst)
{
    // The latest group is spawned before the earlier ones, so spawn order alone cannot give the
    // expected result. First and Second share a group and run as they were spawned.
    Spawn("Late", TG_PostUpdateWork);
    ARecordingActor* Physics = Spawn("Physics", TG_DuringPhysics);
    ARecordingActor* First = Spawn("First", TG_PrePhysics);
    ARecordingActor* Second = Spawn("Second", TG_PrePhysics);
    Spawn("Last", TG_LastDemotable);
    EXPECT_EQ(TicksOfOneFrame(), (std::vector<std::string>{"First:Tick", "Second:Tick", "Physics:Tick", "Late:Tick", "Last:Tick"}));

    // Inside a group a prerequisite runs first; one in a later group pulls the dependent after it.
    First->AddTickPrerequisiteActor(Second);
    // Second now waits for Physics, and First for Second, so both leave the pre-physics slot and
    // run after Physics, in the order Second, First.
    Second->AddTickPrerequisiteActor(Physics);
    EXPECT_EQ(TicksOfOneFrame(), (std::vector<std::string>{"Physics:Tick", "Second:Tick", "First:Tick", "Late:Tick", "Last:Tick"}));

    // A cycle does not stop the frame.
    Physics->AddTickPrerequisiteActor(First);
    EXPECT_EQ(TicksOfOneFrame().size(), 5u);

    // A dead prerequisite no longer counts.
    Physics->Destroy();
    EXPECT_EQ(TicksOfOneFrame(), (std::vector<std::string>{"Second:Tick", "First:Tick", "Late:Tick", "Last:Tick"}));
}

TEST_F(FTickTest, ComponentsTickAfterTheirActorInTheirOwnGroup)
{
    FActorSpawnParameters Parameters;
    Parameters.Name = "Owner";
    // Spawned without deferral, so the part keeps its own tick and follows its owner.
    GetWorld()->SpawnActor(ARecordingActor::StaticClass(), &FTransform::Identity, Parameters);
    EXPECT_EQ(TicksOfOneFrame(), (std::vector<std::string>{"Owner:Tick", "Owner.Part:Tick"}));
}

TEST_F(FTickTest, IntervalsEnableAndStartDisabled)
{
    ARecordingActor* Slow = Spawn("Slow", TG_PrePhysics);
    Slow->bJournalDeltas = true;
    Slow->SetActorTickInterval(0.3f);
    // Frames of 0.125 s: it runs on the first frame (due again at 0.425), then at
    // 0.5 (due at 0.725), 0.75 (due at 1.025) and 1.125, with the time since it last ran.
    std::vector<std::string> Ticks;
    // Due times step on from the previous due time, not from the actual run. Counted from the run
    // at 0.5, the next would be due at 0.8 and fall on the frame at 0.875 instead of 0.75.
    for (int Frame = 0; Frame < 9; ++Frame)
    {
        for (const std::string& Entry : TicksOfOneFrame()) Ticks.push_back(Entry);
    }
    EXPECT_EQ(Ticks, (std::vector<std::string>{"Slow:Tick 0.125", "Slow:Tick 0.375", "Slow:Tick 0.250", "Slow:Tick 0.375"}));

    Slow->SetActorTickEnabled(false);
    EXPECT_FALSE(Slow->IsActorTickEnabled());
    EXPECT_TRUE(TicksOfOneFrame().empty());
    Slow->SetActorTickEnabled(true);
    EXPECT_EQ(TicksOfOneFrame(), (std::vector<std::string>{"Slow:Tick 0.125"})) << "re-enabled: runs at once, with the frame's delta";

    FActorSpawnParameters Parameters;
    Parameters.Name = "Quiet";
    Parameters.bDeferConstruction = true;
    auto* Quiet = Cast<ARecordingActor>(GetWorld()->SpawnActor(ARecordingActor::StaticClass(), &FTransform::Identity, Parameters));
    // Has to be set before FinishSpawning: the actor can tick, but waits to be enabled.
    Quiet->PrimaryActorTick.bStartWithTickEnabled = false;
    Quiet->Part->PrimaryComponentTick.bCanEverTick = false;
    Quiet->FinishSpawning(FTransform::Identity);
    EXPECT_TRUE(JournalOf("Quiet:Tick").empty());
    TicksOfOneFrame();
    EXPECT_TRUE(JournalOf("Quiet:Tick").empty());
    Quiet->SetActorTickEnabled(true);
    TicksOfOneFrame();
    // Slow still ticks in these frames, so the journal is filtered by name.
    EXPECT_EQ(JournalOf("Quiet:Tick").size(), 1u);
}

TEST_F(FTickTest, TickableWorldSubsystemsTickWithTheirWorld)
{
    auto* Subsystem = GetWorld()->GetSubsystem<UGameOnlyTickableSubsystem>();
    ASSERT_NE(Subsystem, nullptr);
    const int32_t Before = Subsystem->Ticks;
    AdvanceTime(0.5, 0.125);
    // 0.5 s in frames of 0.125 s makes four ticks.
    EXPECT_EQ(Subsystem->Ticks - Before, 4);
}
