#pragma once
// UWorld: the place where actors live, with its time, timers, ticking and
// subsystems.
//
// Life of a world: CreateWorld (the world subsystems are made and
// OnPostWorldInitialization is raised) -> actors are spawned ->
// InitializeActorsForPlay (components initialise; OnWorldInitializedActors)
// -> BeginPlay (subsystems, then every actor through the game mode) ->
// Tick(delta) every frame -> EndPlay / CleanupWorld (actors end play,
// OnWorldCleanup, subsystems deinitialise, timers cleared) -> DestroyWorld
// (everything in it is marked as garbage).
//
// A frame (Tick): time advances (GetTimeSeconds, GetRealTimeSeconds,
// GetDeltaSeconds); while actors are initialised the tick groups run
// TG_PrePhysics .. TG_PostPhysics, then the timers, then the world's tickable
// objects (tickable world subsystems), then the players' cameras, then
// TG_PostUpdateWork and TG_LastDemotable.
//
// Spawning (SpawnActor, SpawnActorDeferred + FinishSpawning) fails with a
// logged error and null for a missing, abstract or non-actor class, a
// transform that is not finite, a required name that is taken, or a world
// being torn down. Collision handling is accepted but not yet applied: every
// spawn goes ahead.
//
// Lines: GetLineBatcher gives the world's line batchers (LineBatchComponent.h),
// made on first use and emptied when each tick starts.
//
// Collision: the world's collision scene holds the bodies of its registered
// primitive components; the queries (line traces, sweeps, overlap tests,
// with the engine's names) run over it and answer as Collision/CollisionScene.h
// says, their hits naming the actor and component met.

#include "Collision/CollisionQueryParams.h"
#include "Collision/CollisionShape.h"
#include "Core/Delegate.h"
#include "Engine/Actor.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Engine/Level.h"
#include "Engine/TickFunction.h"
#include "Engine/TimerManager.h"
#include "Engine/WorldSubsystem.h"
#include "Math/Transform.h"
#include "Object/SubclassOf.h"
#include "Object/WeakObjectPtr.h"

#include <memory>
#include <vector>

class AGameModeBase;
class FCollisionScene;
class APawn;
class APlayerController;
class UGameInstance;
class UGameViewportClient;
class ULineBatchComponent;
class UPackage;

struct FActorSpawnParameters
{
    FName Name;
    AActor* Owner = nullptr;
    APawn* Instigator = nullptr;
    ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
    ESpawnActorNameMode NameMode = ESpawnActorNameMode::Requested;
    bool bNoFail = false;
    // Leaves construction to FinishSpawning.
    bool bDeferConstruction = false;
    EObjectFlags ObjectFlags = RF_Transactional;
};

struct FWorldInitializationValues
{
    bool bInitializeScenes = true;
    bool bCreateWorldSubsystems = true;
};

class UWorld : public UObject
{
    DECLARE_CLASS(UWorld, UObject)

public:
    UWorld();
    ~UWorld() override;
    static void BindMembers(TClassBuilder<UWorld>& B);

    using InitializationValues = FWorldInitializationValues;

    EWorldType::Type WorldType = EWorldType::None;
    ULevel* PersistentLevel = nullptr;

    // A world named WorldName in its own package ("/Temp/Untitled_N" when no
    // package is given), initialised. With bInformEngineOfWorld the engine
    // gets a world context for it.
    static UWorld* CreateWorld(EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName = NAME_None,
                               UPackage* InWorldPackage = nullptr, const InitializationValues& IVS = {});
    void InitWorld(const InitializationValues& IVS = {});
    void InitializeActorsForPlay(bool bResetTime = true);
    void BeginPlay();
    // Every actor begins play; the game mode's StartPlay calls it.
    void NotifyBeginPlay();
    void Tick(ELevelTick TickType, double DeltaSeconds);
    void EndPlay(EEndPlayReason::Type Reason);
    void CleanupWorld(bool bSessionEnded = true, bool bCleanupResources = true);
    void DestroyWorld(bool bInformEngineOfWorld);

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
    bool IsGameWorld() const;
    bool IsEditorWorld() const { return WorldType == EWorldType::Editor || WorldType == EWorldType::EditorPreview || WorldType == EWorldType::PIE; }
    bool IsPlayInEditor() const { return WorldType == EWorldType::PIE; }
    bool IsInitialized() const { return bIsWorldInitialized; }
    bool AreActorsInitialized() const { return bActorsInitialized; }
    bool HasBegunPlay() const { return bBegunPlay; }
    bool IsTearingDown() const { return bIsTearingDown; }
    bool IsPaused() const { return bPaused; }
    void SetPaused(bool bInPaused) { bPaused = bInPaused; }
    std::string GetMapName() const;

    // Time: game seconds (stopped while paused), real seconds, this frame's delta.
    double GetTimeSeconds() const { return TimeSeconds; }
    double GetUnpausedTimeSeconds() const { return UnpausedTimeSeconds; }
    double GetRealTimeSeconds() const { return RealTimeSeconds; }
    float GetDeltaSeconds() const { return DeltaTimeSeconds; }
    double TimeSince(double Time) const { return TimeSeconds - Time; }
    FTimerManager& GetTimerManager() const { return *TimerManager; }
    FTickTaskManager& GetTickTaskManager() const { return *TickTaskManager; }

    // Actors
    AActor* SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    template <class T>
    T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastSpawned<T>(SpawnActor(T::StaticClass(), static_cast<const FVector*>(nullptr), nullptr, SpawnParameters));
    }
    template <class T>
    T* SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastSpawned<T>(SpawnActor(Class ? Class : T::StaticClass(), &Transform, SpawnParameters));
    }
    template <class T>
    T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastSpawned<T>(SpawnActor(Class ? Class : T::StaticClass(), &Location, &Rotation, SpawnParameters));
    }
    template <class T>
    T* SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner = nullptr, APawn* Instigator = nullptr,
                          ESpawnActorCollisionHandlingMethod CollisionHandling = ESpawnActorCollisionHandlingMethod::Undefined)
    {
        FActorSpawnParameters Parameters;
        Parameters.Owner = Owner;
        Parameters.Instigator = Instigator;
        Parameters.SpawnCollisionHandlingOverride = CollisionHandling;
        Parameters.bDeferConstruction = true;
        return CastSpawned<T>(SpawnActor(Class ? Class : T::StaticClass(), &Transform, Parameters));
    }
    // True when the actor was destroyed now or is already being destroyed.
    bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

    // Game
    UGameInstance* GetGameInstance() const { return OwningGameInstance; }
    void SetGameInstance(UGameInstance* NewGameInstance) { OwningGameInstance = NewGameInstance; }
    AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
    // Spawns the game mode of that class (AGameModeBase when null) for this world.
    bool SetGameMode(UClass* GameModeClass);
    // Local players join: each gets a player controller (and a pawn) from the game mode.
    bool SpawnPlayActors();
    APlayerController* GetFirstPlayerController() const;
    std::vector<APlayerController*> GetPlayerControllers() const;
    void AddController(APlayerController* Controller);
    void RemoveController(APlayerController* Controller);
    // The viewport client of this world's context; the interface area sets it.
    UGameViewportClient* GetGameViewport() const;

    // Collision
    const std::shared_ptr<FCollisionScene>& GetCollisionScene() const { return CollisionScene; }
    bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
                                  const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                                  const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
    bool LineTraceMultiByChannel(std::vector<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
                                 const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                                 const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
    bool LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                     const FCollisionObjectQueryParams& ObjectQueryParams,
                                     const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
    bool LineTraceMultiByObjectType(std::vector<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                    const FCollisionObjectQueryParams& ObjectQueryParams,
                                    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
    bool SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
                              const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                              const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
    bool OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                                      const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                                      const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

    // Lines
    enum class ELineBatcherType : uint8_t
    {
        World,
        Foreground,
    };
    ULineBatchComponent* GetLineBatcher(ELineBatcherType Type);
    // Null until something drew.
    const ULineBatchComponent* FindLineBatcher(ELineBatcherType Type) const;

    // Subsystems
    UWorldSubsystem* GetSubsystemBase(const UClass* SubsystemClass) const { return static_cast<UWorldSubsystem*>(Subsystems.GetSubsystemInternal(SubsystemClass)); }
    template <class T>
    T* GetSubsystem() const { return Subsystems.GetSubsystem<T>(); }
    template <class T>
    std::vector<T*> GetSubsystemArray() const { return Subsystems.GetSubsystemArray<T>(); }

    TMulticastDelegate<void()> OnWorldBeginPlay;

private:
    AActor* SpawnActorAt(UClass* Class, const FTransform& Transform, bool bKeepRootScale, const FActorSpawnParameters& Parameters);
    template <class T>
    static T* CastSpawned(AActor* Actor)
    {
        return Cast<T>(Actor);
    }

    std::shared_ptr<FCollisionScene> CollisionScene;
    std::unique_ptr<FTimerManager> TimerManager;
    std::unique_ptr<FTickTaskManager> TickTaskManager;
    FObjectSubsystemCollection<UWorldSubsystem> Subsystems;
    std::vector<TWeakObjectPtr<APlayerController>> PlayerControllers;
    UGameInstance* OwningGameInstance = nullptr;
    AGameModeBase* AuthorityGameMode = nullptr;
    ULineBatchComponent* LineBatcher = nullptr;
    ULineBatchComponent* ForegroundLineBatcher = nullptr;

    double TimeSeconds = 0.0;
    double UnpausedTimeSeconds = 0.0;
    double RealTimeSeconds = 0.0;
    float DeltaTimeSeconds = 0.0f;
    bool bIsWorldInitialized = false;
    bool bActorsInitialized = false;
    bool bBegunPlay = false;
    bool bIsTearingDown = false;
    bool bCleanedUp = false;
    bool bPaused = false;
};

// World events, raised on the game thread.
struct FWorldDelegates
{
    struct FActorsInitializedParams
    {
        UWorld* World = nullptr;
        bool ResetTime = true;
    };

    static inline constinit TMulticastDelegate<void(UWorld*)> OnPostWorldCreation;
    static inline constinit TMulticastDelegate<void(UWorld*, const UWorld::InitializationValues&)> OnPreWorldInitialization;
    static inline constinit TMulticastDelegate<void(UWorld*, const UWorld::InitializationValues&)> OnPostWorldInitialization;
    static inline constinit TMulticastDelegate<void(const FActorsInitializedParams&)> OnWorldInitializedActors;
    static inline constinit TMulticastDelegate<void(UWorld*, ELevelTick, float)> OnWorldTickStart;
    static inline constinit TMulticastDelegate<void(UWorld*, ELevelTick, float)> OnWorldPostActorTick;
    // World, session ended, clean-up of resources.
    static inline constinit TMulticastDelegate<void(UWorld*, bool, bool)> OnWorldCleanup;
    static inline constinit TMulticastDelegate<void(UWorld*)> OnPreWorldFinishDestroy;
};
