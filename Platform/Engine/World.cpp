/*
 * Carries a world from creation through play to destruction and runs its frames. A set of flags
 * orders the stages: actors must be initialised before play can begin or actor ticks can run, and
 * after clean-up the start, tick and spawn calls do nothing or fail. Spawning funnels into
 * SpawnActorAt, which adds to the persistent level's actor list, the same list that the play,
 * end-play and destroy passes walk. Because actor code run from those passes can spawn or destroy
 * others, they go by index or over a copy where the list may change.
 */
#include "Engine/World.h"

#include "Collision/CollisionScene.h"
#include "Core/Logging.h"
#include "Core/StringUtil.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameModeBase.h"
#include "Engine/LineBatchComponent.h"
#include "Engine/LocalPlayer.h"
#include "Engine/PlayerController.h"
#include "Engine/SceneComponent.h"
#include "Engine/Tickable.h"
#include "Object/ObjectGlobals.h"

#include <algorithm>
#include <atomic>
#include <cmath>

DEFINE_LOG_CATEGORY_STATIC(LogWorld, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogSpawn, Log, All);

IMPLEMENT_CLASS(UWorld, "/Script/Engine", CLASS_None)

void UWorld::BindMembers(TClassBuilder<UWorld>& B)
{
    // The raw object pointers are bound here, all transient. PlayerControllers is a list of weak
    // references and is not bound.
    B.Property<&UWorld::PersistentLevel>("PersistentLevel", CPF_Transient);
    B.Property<&UWorld::OwningGameInstance>("OwningGameInstance", CPF_Transient);
    B.Property<&UWorld::AuthorityGameMode>("AuthorityGameMode", CPF_Transient);
    B.Property<&UWorld::LineBatcher>("LineBatcher", CPF_Transient);
    B.Property<&UWorld::ForegroundLineBatcher>("ForegroundLineBatcher", CPF_Transient);
}

// The scene, timer manager and tick manager exist from construction on, so their accessors and
// Tick dereference them without a null check.
UWorld::UWorld()
    : CollisionScene(std::make_shared<FCollisionScene>()), TimerManager(std::make_unique<FTimerManager>()),
      TickTaskManager(std::make_unique<FTickTaskManager>())
{
}

UWorld::~UWorld() = default;

UWorld* UWorld::CreateWorld(EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName, UPackage* InWorldPackage,
                            const InitializationValues& IVS)
{
    // Advances only when no package is given: the first such world gets "/Temp/Untitled_1", the
    // next "/Temp/Untitled_2". Being atomic, it gives concurrent callers different numbers.
    static std::atomic<int> UntitledCount{0};
    UPackage* Package = InWorldPackage ? InWorldPackage : CreatePackage(Printf("/Temp/Untitled_%d", ++UntitledCount));
    if (WorldName.IsNone()) WorldName = "Untitled";
    UWorld* World = NewObject<UWorld>(Package, UWorld::StaticClass(), WorldName);
    if (!World) return nullptr;
    World->WorldType = InWorldType;
    World->PersistentLevel = NewObject<ULevel>(World, ULevel::StaticClass(), "PersistentLevel");
    World->PersistentLevel->OwningWorld = World;
    // Listeners get a world that has its level but is not initialised: IsInitialized() is still
    // false and no subsystems have been set up.
    FWorldDelegates::OnPostWorldCreation.Broadcast(World);
    // A world the engine already has a context for, perhaps made by a listener just above, does
    // not get a second one.
    if (bInformEngineOfWorld && GEngine && !GEngine->GetWorldContextFromWorld(World))
    {
        GEngine->CreateNewWorldContext(InWorldType).SetCurrentWorld(World);
    }
    World->InitWorld(IVS);
    return World;
}

void UWorld::InitWorld(const InitializationValues& IVS)
{
    // CreateWorld has already called this, so a later call returns here without raising the events
    // twice.
    if (bIsWorldInitialized) return;
    FWorldDelegates::OnPreWorldInitialization.Broadcast(this, IVS);
    if (IVS.bCreateWorldSubsystems)
    {
        Subsystems.Initialize(this);
        // A second pass, after the whole collection is initialised, so that PostInitialize can
        // look up other subsystems whatever their order.
        for (UWorldSubsystem* Subsystem : Subsystems.GetSubsystemArray<UWorldSubsystem>()) Subsystem->PostInitialize();
    }
    // Raised after the subsystems: PostInitialize still sees IsInitialized() false, while
    // listeners of the next event see it true.
    bIsWorldInitialized = true;
    FWorldDelegates::OnPostWorldInitialization.Broadcast(this, IVS);
}

ULineBatchComponent* UWorld::GetLineBatcher(ELineBatcherType Type)
{
    // A reference to the member pointer, so the batcher made on the next line is stored in the
    // world and later calls return the same one.
    ULineBatchComponent*& Batcher = Type == ELineBatcherType::Foreground ? ForegroundLineBatcher : LineBatcher;
    if (!Batcher) Batcher = NewObject<ULineBatchComponent>(this, ULineBatchComponent::StaticClass(), Type == ELineBatcherType::Foreground ? "ForegroundLineBatcher" : "LineBatcher");
    return Batcher;
}

const ULineBatchComponent* UWorld::FindLineBatcher(ELineBatcherType Type) const
{
    return Type == ELineBatcherType::Foreground ? ForegroundLineBatcher : LineBatcher;
}

bool UWorld::IsGameWorld() const
{
    // PIE counts here and in IsEditorWorld as well, so the two tests do not exclude each other.
    return WorldType == EWorldType::Game || WorldType == EWorldType::PIE || WorldType == EWorldType::GamePreview ||
           WorldType == EWorldType::GameRPC;
}

std::string UWorld::GetMapName() const
{
    // The name comes from the outermost package, not from the world object: a world in
    // "/Temp/Untitled_3" answers "Untitled_3" even if it was created under another name. A path
    // without a slash is returned whole.
    const std::string Path = GetOutermost()->GetName();
    const size_t Slash = Path.find_last_of('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

void UWorld::InitializeActorsForPlay(bool bResetTime)
{
    if (bActorsInitialized || bCleanedUp) return;
    if (bResetTime)
    {
        TimeSeconds = 0.0;
        UnpausedTimeSeconds = 0.0;
        RealTimeSeconds = 0.0;
    }
    // Set before the loop, so a nested call returns at once and actor code run from the loop sees
    // AreActorsInitialized() true.
    bActorsInitialized = true;
    // By index: actors spawned meanwhile (a controller's camera manager) are reached too.
    for (size_t Index = 0; Index < PersistentLevel->Actors.size(); ++Index)
    {
        AActor* Actor = PersistentLevel->Actors[Index];
        // An actor spawned with deferred construction is passed over until its spawning has been
        // finished.
        if (IsValid(Actor) && !Actor->IsDeferredSpawn()) Actor->InitializeComponentsForPlay();
    }
    FWorldDelegates::OnWorldInitializedActors.Broadcast(FWorldDelegates::FActorsInitializedParams{this, bResetTime});
}

void UWorld::BeginPlay()
{
    // Without a prior InitializeActorsForPlay this returns silently, and play does not begin.
    if (bBegunPlay || !bActorsInitialized || bCleanedUp) return;
    for (UWorldSubsystem* Subsystem : Subsystems.GetSubsystemArray<UWorldSubsystem>()) Subsystem->OnWorldBeginPlay(*this);
    // With a game mode, the actors begin play through its StartPlay, which calls NotifyBeginPlay;
    // without one, the world calls it directly.
    if (AuthorityGameMode) AuthorityGameMode->StartPlay();
    else NotifyBeginPlay();
    OnWorldBeginPlay.Broadcast();
}

void UWorld::NotifyBeginPlay()
{
    if (bBegunPlay) return;
    // An index survives the list growing when BeginPlay spawns an actor, where an iterator could
    // be invalidated. The size is read again on each pass, so newcomers are reached.
    for (size_t Index = 0; Index < PersistentLevel->Actors.size(); ++Index)
    {
        AActor* Actor = PersistentLevel->Actors[Index];
        if (IsValid(Actor)) Actor->DispatchBeginPlay();
    }
    // Set after the loop, so HasBegunPlay() answers false while these actors are beginning play.
    bBegunPlay = true;
}

void UWorld::Tick(ELevelTick TickType, double DeltaSeconds)
{
    if (bCleanedUp) return;
    // A NaN, infinite or negative delta becomes zero: the frame still runs, but the clocks neither
    // go backwards nor turn into NaN.
    if (!std::isfinite(DeltaSeconds) || DeltaSeconds < 0.0) DeltaSeconds = 0.0;
    const float Delta = static_cast<float>(DeltaSeconds);
    DeltaTimeSeconds = Delta;
    RealTimeSeconds += DeltaSeconds;
    UnpausedTimeSeconds += DeltaSeconds;
    // Only game time stops for a pause. With all clocks at 10.0, a paused tick of 0.5 leaves
    // TimeSeconds at 10.0 and takes the other two to 10.5.
    if (!bPaused) TimeSeconds += DeltaSeconds;

    // Emptied before anything in this frame can draw, so lines added during a tick last until the
    // next one starts.
    for (ULineBatchComponent* Batcher : {LineBatcher, ForegroundLineBatcher})
    {
        if (Batcher) Batcher->Flush();
    }
    FWorldDelegates::OnWorldTickStart.Broadcast(this, TickType, Delta);
    // Decided once for the frame. If an actor pauses the world halfway through, the later groups
    // and EndFrame still run, and StartFrame keeps its matching end.
    const bool bDoingActorTicks = bActorsInitialized && !bPaused && TickType != LEVELTICK_TimeOnly;
    if (bDoingActorTicks)
    {
        TickTaskManager->StartFrame(TimeSeconds, Delta, TickType);
        for (ETickingGroup Group : {TG_PrePhysics, TG_StartPhysics, TG_DuringPhysics, TG_EndPhysics, TG_PostPhysics})
        {
            TickTaskManager->RunTickGroup(Group);
        }
        TimerManager->Tick(DeltaSeconds);
    }
    // Outside the actor condition, so it is called on paused and time-only frames too and is
    // handed the current pause state.
    FTickableGameObject::TickObjects(this, TickType, bPaused, Delta);
    if (bDoingActorTicks)
    {
        // Cameras update after the physics groups, timers and tickables have moved things. The
        // list is a copy, so controllers may join or leave during the loop.
        for (APlayerController* Controller : GetPlayerControllers()) Controller->UpdateCameraManager(Delta);
        TickTaskManager->RunTickGroup(TG_PostUpdateWork);
        TickTaskManager->RunTickGroup(TG_LastDemotable);
        TickTaskManager->EndFrame();
    }
    FWorldDelegates::OnWorldPostActorTick.Broadcast(this, TickType, Delta);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
    // The caller supplied a whole transform, so its scale is applied as given; a null transform
    // means identity.
    return SpawnActorAt(Class, Transform ? *Transform : FTransform::Identity, false, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
    const FTransform Transform(Rotation ? *Rotation : FRotator::ZeroRotator, Location ? *Location : FVector::ZeroVector);
    // Location and rotation carry no scale, so true asks for the root component's own scale to be
    // kept.
    return SpawnActorAt(Class, Transform, true, SpawnParameters);
}

// Every spawn overload ends here. The checks come before any object is made, so a refused spawn
// leaves nothing behind in the level.
AActor* UWorld::SpawnActorAt(UClass* Class, const FTransform& Transform, bool bKeepRootScale, const FActorSpawnParameters& Parameters)
{
    if (!Class)
    {
        UE_LOG(LogSpawn, Error, "SpawnActor failed: no class was given");
        return nullptr;
    }
    if (!Class->IsChildOf(AActor::StaticClass()))
    {
        UE_LOG(LogSpawn, Error, "SpawnActor failed: %s is not an actor class", Class->GetName().c_str());
        return nullptr;
    }
    if (Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Deprecated))
    {
        UE_LOG(LogSpawn, Error, "SpawnActor failed: class %s is abstract or deprecated", Class->GetName().c_str());
        return nullptr;
    }
    if (bIsTearingDown || bCleanedUp || !PersistentLevel)
    {
        UE_LOG(LogSpawn, Error, "SpawnActor failed: the world %s is being torn down", GetName().c_str());
        return nullptr;
    }
    if (Transform.ContainsNaN())
    {
        UE_LOG(LogSpawn, Error, "SpawnActor failed: the transform for %s is not finite", Class->GetName().c_str());
        return nullptr;
    }
    FName Name = Parameters.Name;
    if (!Name.IsNone() && StaticFindObjectFast(nullptr, PersistentLevel, Name))
    {
        // Requested swaps a taken name for a unique one and goes on. Required_ReturnNull fails
        // without a log line, and the other two modes log before returning null.
        switch (Parameters.NameMode)
        {
        case ESpawnActorNameMode::Requested: Name = MakeUniqueObjectName(PersistentLevel, Class, Name); break;
        case ESpawnActorNameMode::Required_ReturnNull: return nullptr;
        case ESpawnActorNameMode::Required_Fatal:
        case ESpawnActorNameMode::Required_ErrorAndReturnNull:
            UE_LOG(LogSpawn, Error, "SpawnActor failed: an actor named %s already exists", Name.ToString().c_str());
            return nullptr;
        }
    }

    AActor* Actor = NewObject<AActor>(PersistentLevel, Class, Name, Parameters.ObjectFlags);
    if (!Actor) return nullptr;
    // Listed before initialisation, so an actor destroyed while it is still being set up can be
    // found and removed by DestroyActor.
    PersistentLevel->Actors.push_back(Actor);

    FTransform Placed = Transform;
    // For example, a root component with a default scale of 2 stays at 2 instead of being reset to
    // the transform's 1.
    if (bKeepRootScale && Actor->GetRootComponent()) Placed.SetScale3D(Actor->GetRootComponent()->GetRelativeScale3D());
    Actor->bDeferredSpawn = Parameters.bDeferConstruction;
    Actor->PostSpawnInitialize(Placed, Parameters.Owner, Parameters.Instigator);
    if (!Parameters.bDeferConstruction) Actor->FinishSpawning(Placed, true);
    // Actor code has run by now and may have destroyed the actor, in which case the caller gets
    // null.
    return Actor->IsActorBeingDestroyed() ? nullptr : Actor;
}

bool UWorld::DestroyActor(AActor* Actor, bool /*bNetForce*/, bool /*bShouldModifyLevel*/)
{
    if (!Actor || Actor->GetWorld() != this) return false;
    if (Actor->bActorIsBeingDestroyed) return true;
    // The actor is in the middle of BeginPlay, so the request is only recorded. True is returned
    // although the actor is still in the level.
    if (Actor->bActorBeginningPlay)
    {
        Actor->bActorWantsDestroyDuringBeginPlay = true;
        return true;
    }
    // Set before Destroyed() runs, so a nested DestroyActor on the same actor returns true above
    // instead of tearing it down twice.
    Actor->bActorIsBeingDestroyed = true;
    Actor->Destroyed();

    // What was attached stays where it is in the world.
    std::vector<AActor*> Attached;
    Actor->GetAttachedActors(Attached);
    for (AActor* Child : Attached) Child->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
    Actor->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);

    Actor->UnregisterAllComponents();
    Actor->MarkComponentsAsGarbage();
    std::erase(PersistentLevel->Actors, Actor);
    // Clearing the pointer keeps it from dangling and lets SetGameMode spawn a new mode.
    if (Actor == AuthorityGameMode) AuthorityGameMode = nullptr;
    Actor->MarkAsGarbage();
    return true;
}

void UWorld::EndPlay(EEndPlayReason::Type Reason)
{
    // A copy, because EndPlay code may destroy actors and so shrink the level's list. Those
    // destroyed by an earlier actor fail the IsValid check.
    const std::vector<AActor*> Actors = PersistentLevel ? PersistentLevel->Actors : std::vector<AActor*>();
    for (AActor* Actor : Actors)
    {
        if (IsValid(Actor)) Actor->RouteEndPlay(Reason);
    }
    bBegunPlay = false;
}

void UWorld::CleanupWorld(bool bSessionEnded, bool bCleanupResources)
{
    if (bCleanedUp) return;
    // Raised before the actors end play, so SpawnActorAt refuses whatever their EndPlay code tries
    // to spawn.
    bIsTearingDown = true;
    EndPlay(EEndPlayReason::RemovedFromWorld);
    // Sent while the subsystems are still up, so listeners can use them one last time.
    FWorldDelegates::OnWorldCleanup.Broadcast(this, bSessionEnded, bCleanupResources);
    Subsystems.Deinitialize();
    TimerManager->ClearAllTimers();
    bCleanedUp = true;
}

void UWorld::DestroyWorld(bool bInformEngineOfWorld)
{
    // Does nothing if the world was already cleaned up, so callers may run CleanupWorld themselves
    // first.
    CleanupWorld();
    FWorldDelegates::OnPreWorldFinishDestroy.Broadcast(this);
    if (PersistentLevel)
    {
        for (AActor* Actor : PersistentLevel->Actors)
        {
            if (!IsValid(Actor)) continue;
            // The whole level is going, so actors skip DestroyActor: Destroyed() is not called and
            // nothing is detached.
            Actor->bActorIsBeingDestroyed = true;
            Actor->UnregisterAllComponents();
        }
        PersistentLevel->Actors.clear();
    }
    PlayerControllers.clear();
    if (bInformEngineOfWorld && GEngine) GEngine->DestroyWorldContext(this);
    ForEachObjectWithOuter(this, [](UObject* Inner) { Inner->MarkAsGarbage(); });
    MarkAsGarbage();
    // The transient package is shared with other objects, so it must outlive this world.
    if (UPackage* Package = GetPackage(); Package && Package != GetTransientPackage()) Package->MarkAsGarbage();
}

bool UWorld::SetGameMode(UClass* GameModeClass)
{
    // An existing game mode wins: the call reports success even when another class was asked for.
    if (AuthorityGameMode) return true;
    UClass* Class = GameModeClass ? GameModeClass : AGameModeBase::StaticClass();
    if (!Class->IsChildOf(AGameModeBase::StaticClass()))
    {
        UE_LOG(LogWorld, Error, "%s is not a game mode class", Class->GetName().c_str());
        return false;
    }
    AuthorityGameMode = SpawnActor<AGameModeBase>(Class, FTransform::Identity);
    return AuthorityGameMode != nullptr;
}

bool UWorld::SpawnPlayActors()
{
    if (!OwningGameInstance) return false;
    bool bAll = true;
    for (ULocalPlayer* Player : OwningGameInstance->GetLocalPlayers())
    {
        // One player's failure does not keep the others from joining. With no local players the
        // result is true.
        if (!Player->SpawnPlayActor(this)) bAll = false;
    }
    return bAll;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
    for (const TWeakObjectPtr<APlayerController>& Controller : PlayerControllers)
    {
        // The references are weak, so a controller that is gone reads as null and is skipped, as
        // is one being destroyed. The earliest added live controller is returned.
        if (APlayerController* Live = Controller.Get(); Live && !Live->IsActorBeingDestroyed()) return Live;
    }
    return nullptr;
}

std::vector<APlayerController*> UWorld::GetPlayerControllers() const
{
    std::vector<APlayerController*> Live;
    for (const TWeakObjectPtr<APlayerController>& Controller : PlayerControllers)
    {
        if (APlayerController* Found = Controller.Get(); Found && !Found->IsActorBeingDestroyed()) Live.push_back(Found);
    }
    return Live;
}

void UWorld::AddController(APlayerController* Controller)
{
    if (!Controller) return;
    const TWeakObjectPtr<APlayerController> Weak(Controller);
    // Adding the same controller twice keeps one entry, so GetPlayerControllers does not list it
    // twice and its camera updates once a frame.
    if (std::find(PlayerControllers.begin(), PlayerControllers.end(), Weak) == PlayerControllers.end()) PlayerControllers.push_back(Weak);
}

void UWorld::RemoveController(APlayerController* Controller)
{
    std::erase(PlayerControllers, TWeakObjectPtr<APlayerController>(Controller));
}

UGameViewportClient* UWorld::GetGameViewport() const
{
    const FWorldContext* Context = GEngine ? GEngine->GetWorldContextFromWorld(this) : nullptr;
    return Context ? Context->GameViewport : nullptr;
}
