/*
 * Spawns, iterates, destroys and shuts down recording actors in an engine world and compares the
 * order of events with expected lists. The actors and their parts write into the shared Journal;
 * the tests clear it before a phase and read it back whole or by name prefix. A change in when an
 * engine callback runs therefore shows up as a differing list.
 */
#include "EngineTestTypes.h"

#include "Engine/ActorIterator.h"
#include "Engine/CameraComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/ObjectGlobals.h"

#include <cmath>
#include <limits>

namespace
{
    class FActorLifecycleTest : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            // The journal is one list for the whole process, so entries from earlier tests or from
            // engine start must go first.
            Journal().clear();
        }

        ARecordingActor* Spawn(const char* Name, const FVector& Location = FVector::ZeroVector)
        {
            FActorSpawnParameters Parameters;
            Parameters.Name = Name;
            return GetWorld()->SpawnActor<ARecordingActor>(nullptr, Location, FRotator::ZeroRotator, Parameters);
        }
    };

    std::vector<std::string> Without(const std::vector<std::string>& Entries, const std::string& Part)
    {
        std::vector<std::string> Kept;
        for (const std::string& Entry : Entries)
        {
            if (Entry.find(Part) == std::string::npos) Kept.push_back(Entry);
        }
        return Kept;
    }
}

TEST_F(FActorLifecycleTest, SpawnRunsTheLifeCycleInOrderAndDestroyEndsIt)
{
    ARecordingActor* Actor = Spawn("A", FVector(100.0, 0.0, 0.0));
    ASSERT_NE(Actor, nullptr);
    EXPECT_EQ(Actor->GetName(), "A");
    EXPECT_EQ(Actor->GetWorld(), GetWorld());
    EXPECT_EQ(Actor->GetActorLocation(), FVector(100.0, 0.0, 0.0));
    EXPECT_TRUE(Actor->HasActorBegunPlay());
    // The part precedes its actor because the actor records BeginPlay after calling Super, which
    // starts the components. The 0 is the untouched Setting as OnConstruction sees it.
    const std::vector<std::string> Spawned = {"A:PostActorCreated", "A:OnConstruction 0", "A:PostInitializeComponents", "A.Part:BeginPlay",
                                              "A:BeginPlay"};
    EXPECT_EQ(Journal(), Spawned);

    Journal().clear();
    Tick(0.25);
    // The prefix A matches both the actor's own entries and those of A.Part.
    EXPECT_EQ(JournalOf("A"), (std::vector<std::string>{"A:Tick", "A.Part:Tick"}));

    Journal().clear();
    const TWeakObjectPtr<ARecordingActor> Weak(Actor);
    const TWeakObjectPtr<URecordingComponent> WeakPart(Actor->Part);
    EXPECT_TRUE(Actor->Destroy());
    // Here the actor comes first, since it records EndPlay before Super passes it on to the part.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A:EndPlay Destroyed", "A.Part:EndPlay Destroyed"}));
    // Gone for weak pointers and iteration at once, deleted by the collector later.
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_FALSE(WeakPart.IsValid());
    EXPECT_TRUE(Weak.IsStale());
    EXPECT_FALSE(TActorIterator<ARecordingActor>(GetWorld()));
    // The raw pointer still works here because the object has not been collected yet; after
    // CollectGarbage it must not be touched.
    EXPECT_TRUE(Actor->Destroy()) << "destroying twice is harmless";

    Journal().clear();
    Tick(0.25);
    EXPECT_TRUE(JournalOf("A").empty()) << "a destroyed actor no longer ticks";
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
}

TEST_F(FActorLifecycleTest, IterationFindsLiveActorsOfAClassInSpawnOrder)
{
    ARecordingActor* First = Spawn("First");
    ARecordingActor* Second = Spawn("Second");
    ARecordingActor* Third = Spawn("Third");
    Second->Destroy();

    std::vector<std::string> Names;
    for (ARecordingActor* Actor : TActorRange<ARecordingActor>(GetWorld())) Names.push_back(Actor->GetName());
    EXPECT_EQ(Names, (std::vector<std::string>{"First", "Third"}));

    // Destroyed while iterating: skipped.
    Names.clear();
    for (TActorIterator<ARecordingActor> It(GetWorld()); It; ++It)
    {
        Names.push_back(It->GetName());
        // The iterator stands on First when Third goes, so the next increment has to check whether
        // the following actors are still alive.
        if (*It == First) Third->Destroy();
    }
    EXPECT_EQ(Names, (std::vector<std::string>{"First"}));
    EXPECT_TRUE(TActorIterator<ACameraActor>(GetWorld()) ? false : true);
}

TEST_F(FActorLifecycleTest, DeferredSpawningWaitsForFinishSpawning)
{
    const FTransform Place(FRotator(0.0, 90.0, 0.0), FVector(0.0, 50.0, 0.0));
    ARecordingActor* Actor = GetWorld()->SpawnActorDeferred<ARecordingActor>(nullptr, FTransform::Identity);
    ASSERT_NE(Actor, nullptr);
    // No name was asked for, so the expected entry uses the one the world gave. Construction and
    // BeginPlay are still held back.
    EXPECT_EQ(Journal(), (std::vector<std::string>{Actor->GetName() + ":PostActorCreated"}));
    EXPECT_FALSE(Actor->HasActorBegunPlay());

    // Set between the spawn and FinishSpawning, so OnConstruction already sees it and records 7
    // instead of 0.
    Actor->Setting = 7;
    Actor->FinishSpawning(Place);
    EXPECT_EQ(JournalOf(Actor->GetName() + ":OnConstruction"), (std::vector<std::string>{Actor->GetName() + ":OnConstruction 7"}));
    EXPECT_TRUE(Actor->HasActorBegunPlay());
    EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(0.0, 50.0, 0.0)));
    EXPECT_NEAR(Actor->GetActorRotation().Yaw, 90.0, 1e-9);
}

TEST_F(FActorLifecycleTest, BadSpawnRequestsFailWithNull)
{
    Spawn("Taken");
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    struct FCase
    {
        const char* What;
        UClass* Class;
        FTransform Transform;
        FName Name;
        ESpawnActorNameMode NameMode;
    };
    const FCase Cases[] = {
        {"no class", nullptr, FTransform::Identity, NAME_None, ESpawnActorNameMode::Requested},
        {"not an actor class", UWorld::StaticClass(), FTransform::Identity, NAME_None, ESpawnActorNameMode::Requested},
        {"abstract class", UActorComponent::StaticClass(), FTransform::Identity, NAME_None, ESpawnActorNameMode::Requested},
        {"location not finite", ARecordingActor::StaticClass(), FTransform(FVector(NaN, 0.0, 0.0)), NAME_None, ESpawnActorNameMode::Requested},
        {"required name taken", ARecordingActor::StaticClass(), FTransform::Identity, "Taken", ESpawnActorNameMode::Required_ReturnNull},
    };
    // Counted after Taken is spawned, so a refused request that still left an actor in the level
    // would show.
    const size_t ActorsBefore = GetWorld()->PersistentLevel->Actors.size();
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        FActorSpawnParameters Parameters;
        Parameters.Name = Case.Name;
        Parameters.NameMode = Case.NameMode;
        EXPECT_EQ(GetWorld()->SpawnActor(Case.Class, &Case.Transform, Parameters), nullptr);
    }
    EXPECT_EQ(GetWorld()->PersistentLevel->Actors.size(), ActorsBefore);

    // A requested name that is taken gets a free variant.
    ARecordingActor* Renamed = Spawn("Taken");
    // Spawn leaves NameMode at its default, which yields a fresh name, whereas Required_ReturnNull
    // refused the same name above.
    ASSERT_NE(Renamed, nullptr);
    EXPECT_NE(Renamed->GetName(), "Taken");
}

TEST_F(FActorLifecycleTest, DestroyInsideBeginPlayWaitsForBeginPlayToFinish)
{
    FActorSpawnParameters Parameters;
    Parameters.Name = "Early";
    Parameters.bDeferConstruction = true;
    auto* Actor = Cast<ARecordingActor>(GetWorld()->SpawnActor(ARecordingActor::StaticClass(), &FTransform::Identity, Parameters));
    ASSERT_NE(Actor, nullptr);
    // Construction is deferred so that the flag and the OnEndPlay handler are in place before
    // BeginPlay runs inside FinishSpawning.
    Actor->bDestroyInBeginPlay = true;
    Actor->OnEndPlay.AddLambda([](AActor* Ended, EEndPlayReason::Type) { Journal().push_back(Ended->GetName() + ":OnEndPlay"); });
    Journal().clear();
    Actor->FinishSpawning(FTransform::Identity);
    // Destroy is called before Early:BeginPlay is recorded, yet the EndPlay entries follow it,
    // because the end of play is put off until BeginPlay has returned. OnEndPlay lies between the
    // actor's entry and the part's: Super::EndPlay raises it before ending the components.
    const std::vector<std::string> Expected = {"Early:OnConstruction 0", "Early:PostInitializeComponents", "Early.Part:BeginPlay", "Early:BeginPlay",
                                               "Early:EndPlay Destroyed", "Early:OnEndPlay", "Early.Part:EndPlay Destroyed"};
    EXPECT_EQ(Journal(), Expected);
    EXPECT_TRUE(Actor->IsActorBeingDestroyed());
}

TEST_F(FActorLifecycleTest, ExitEndsPlayForEveryActorWithQuit)
{
    Spawn("Stays");
    Journal().clear();
    RestartEngine();
    // Frames may run around the restart, so ticks are filtered out and just the end of play is
    // compared.
    EXPECT_EQ(Without(JournalOf("Stays"), "Tick"), (std::vector<std::string>{"Stays:EndPlay Quit", "Stays.Part:EndPlay Quit"}));
}
