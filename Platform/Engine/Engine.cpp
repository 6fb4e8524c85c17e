/*
 * Owns the world contexts and the game instance, and takes them from start to exit. Init creates
 * the settings, the instance and the first player; Start then loads the default map into the
 * instance's context. Loading a map replaces the world held by a context, while the context and
 * the instance live on. Tick advances the worlds first, then the instance's timers, the global
 * tickables and the on-screen messages.
 */
#include "Engine/Engine.h"

#include "Core/ConfigCache.h"
#include "Core/ConsoleManager.h"
#include "Core/Logging.h"
#include "Core/StringUtil.h"
#include "Engine/GameInstance.h"
#include "Engine/GameMaps.h"
#include "Engine/GameUserSettings.h"
#include "Engine/LocalPlayer.h"
#include "Engine/PlayerController.h"
#include "Engine/Tickable.h"
#include "Engine/World.h"
#include "Object/ObjectGlobals.h"

#include <algorithm>

// Category for the messages logged in this file.
DEFINE_LOG_CATEGORY_STATIC(LogEngine, Log, All);

UEngine* GEngine = nullptr;

IMPLEMENT_CLASS(UEngine, "/Script/Engine", CLASS_None)

void UEngine::BindMembers(TClassBuilder<UEngine>& B)
{
    B.Property<&UEngine::GameUserSettings>("GameUserSettings", CPF_Transient);
    B.Property<&UEngine::GameInstance>("GameInstance", CPF_Transient);
}

namespace
{
    // The class named by the configuration, when it is one of Base's; Base otherwise.
    UClass* ConfiguredClass(const char* Key, UClass* Base)
    {
        std::string Path;
        // A missing or empty setting falls back to Base silently. Only a path that was given but
        // names no class, an unrelated class or an abstract one is worth a warning.
        if (!GConfig || !GConfig->GetString("/Script/EngineSettings.GameMapsSettings", Key, Path, GEngineIni) || Path.empty()) return Base;
        UClass* Class = FindObject<UClass>(nullptr, Path);
        if (Class && Class->IsChildOf(Base) && !Class->HasAnyClassFlags(CLASS_Abstract)) return Class;
        UE_LOG(LogEngine, Warning, "%s %s is not a usable class; using %s", Key, Path.c_str(), Base->GetName().c_str());
        return Base;
    }
}

void UEngine::Init()
{
    GameUserSettings = NewObject<UGameUserSettings>(this, UGameUserSettings::StaticClass(), "GameUserSettings");
    GameUserSettings->LoadSettings();
    GameUserSettings->ApplyNonResolutionSettings();

    GameInstance = NewObject<UGameInstance>(this, ConfiguredClass("GameInstanceClass", UGameInstance::StaticClass()));
    GameInstance->InitializeStandalone();
    // The context is fetched after InitializeStandalone and is what Start checks for; without it
    // no map is loaded.
    GameContext = GameInstance->GetWorldContext();
    GameInstance->CreateInitialPlayer();
}

void UEngine::Start()
{
    if (!GameContext) return;
    const std::string Map = FGameMaps::GetDefaultMap();
    // An empty path skips the unknown-map check, so a bad default map ends in an empty world named
    // "Untitled" and not in none.
    if (!LoadMap(*GameContext, Map)) LoadMap(*GameContext, "");
}

bool UEngine::LoadMap(FWorldContext& Context, const std::string& MapPath)
{
    const FGameMapDefinition* Map = FGameMaps::Find(MapPath);
    // Checked before the old world is touched: a mistyped path returns false and the current map
    // keeps running.
    if (!MapPath.empty() && !Map)
    {
        UE_LOG(LogEngine, Error, "Cannot load the map %s: no such map", MapPath.c_str());
        return false;
    }
    if (UWorld* Old = Context.World())
    {
        Old->EndPlay(EEndPlayReason::LevelTransition);
        Old->DestroyWorld(false);
        // The context lets go of the old world before garbage is collected, so it does not point
        // at a collected object.
        Context.SetCurrentWorld(nullptr);
        // The old map goes before the new one takes its names.
        CollectGarbage();
    }

    UPackage* Package = Map ? CreatePackage(Map->Path) : nullptr;
    // Takes the part after the last slash, so "/Game/Maps/Arena" gives "Arena". Without a slash,
    // find_last_of returns npos, adding 1 wraps to 0, and the whole path is used.
    const std::string Name = Map ? Map->Path.substr(Map->Path.find_last_of('/') + 1) : std::string("Untitled");
    UWorld* World = UWorld::CreateWorld(Context.WorldType, false, FName(Name), Package);
    if (!World) return false;
    World->SetGameInstance(Context.OwningGameInstance);
    Context.SetCurrentWorld(World);

    // The map's own actors are placed before the game mode is set and before actors are
    // initialised, so that they go through InitializeActorsForPlay and BeginPlay with the rest.
    if (Map && Map->Populate) Map->Populate(*World);
    World->SetGameMode(Map ? Map->GameModeClass : nullptr);
    World->InitializeActorsForPlay(true);
    World->SpawnPlayActors();
    World->BeginPlay();
    UE_LOG(LogEngine, Log, "Loaded the map %s", Map ? Map->Path.c_str() : "(empty)");
    return true;
}

void UEngine::Tick(double DeltaSeconds, bool /*bIdleMode*/)
{
    // The worlds are copied out first, because a tick may load a map or add or remove a context,
    // which would invalidate an iterator over WorldContexts.
    std::vector<UWorld*> Worlds;
    for (const std::unique_ptr<FWorldContext>& Context : WorldContexts)
    {
        if (UWorld* World = Context->World(); IsValid(World)) Worlds.push_back(World);
    }
    for (UWorld* World : Worlds)
    {
        if (IsValid(World)) World->Tick(LEVELTICK_All, DeltaSeconds);
    }
    // The instance's timers run once per frame here, however many worlds ticked above.
    if (GameInstance) GameInstance->GetTimerManager().Tick(DeltaSeconds);
    FTickableGameObject::TickObjects(nullptr, LEVELTICK_All, false, static_cast<float>(DeltaSeconds));
    ScreenMessages.Tick(DeltaSeconds);
}

void UEngine::PreExit()
{
    // Every world ends play while the game instance still works; the worlds are destroyed only
    // after it has shut down.
    for (const std::unique_ptr<FWorldContext>& Context : WorldContexts)
    {
        if (UWorld* World = Context->World(); IsValid(World)) World->EndPlay(EEndPlayReason::Quit);
    }
    if (GameInstance) GameInstance->Shutdown();
    // The list is gathered after Shutdown, so worlds that it removed are not destroyed again.
    std::vector<UWorld*> Worlds;
    for (const std::unique_ptr<FWorldContext>& Context : WorldContexts)
    {
        if (UWorld* World = Context->World(); IsValid(World)) Worlds.push_back(World);
    }
    for (UWorld* World : Worlds) World->DestroyWorld(false);
    // This frees the contexts, so the two plain pointers to them, here and in the instance, are
    // cleared straight after.
    WorldContexts.clear();
    GameContext = nullptr;
    if (GameInstance) GameInstance->SetWorldContext(nullptr);
}

FWorldContext& UEngine::CreateNewWorldContext(EWorldType::Type WorldType)
{
    // Each context is a separate allocation, so the returned reference stays good when the vector
    // grows.
    auto Context = std::make_unique<FWorldContext>();
    Context->WorldType = WorldType;
    Context->ContextHandle = FName(Printf("Context_%d", NextContextHandle++));
    WorldContexts.push_back(std::move(Context));
    return *WorldContexts.back();
}

void UEngine::DestroyWorldContext(UWorld* World)
{
    auto Found = std::find_if(WorldContexts.begin(), WorldContexts.end(), [World](const auto& Context) { return Context->World() == World; });
    if (Found == WorldContexts.end()) return;
    // Plain pointers to the context are cleared before the erase, which frees it.
    if (Found->get() == GameContext) GameContext = nullptr;
    if (GameInstance && GameInstance->GetWorldContext() == Found->get()) GameInstance->SetWorldContext(nullptr);
    WorldContexts.erase(Found);
}

FWorldContext* UEngine::GetWorldContextFromWorld(const UWorld* World) const
{
    // Without this check, null would match a context that has no world at the moment.
    if (!World) return nullptr;
    for (const std::unique_ptr<FWorldContext>& Context : WorldContexts)
    {
        if (Context->World() == World) return Context.get();
    }
    return nullptr;
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const
{
    UWorld* World = IsValid(Object) ? Object->GetWorld() : nullptr;
    // The error mode only decides whether the failure is logged; the result is null either way.
    if (!World && ErrorMode != EGetWorldErrorMode::ReturnNull)
    {
        UE_LOG(LogEngine, Error, "No world was found for %s", Object ? Object->GetPathName().c_str() : "a missing object");
    }
    return World;
}

ULocalPlayer* UEngine::GetFirstGamePlayer(const UWorld* /*World*/) const
{
    // The world is ignored, as the players belong to the one game instance.
    return GameInstance ? GameInstance->GetFirstGamePlayer() : nullptr;
}

APlayerController* UEngine::GetFirstLocalPlayerController(const UWorld* World) const
{
    return GameInstance ? GameInstance->GetFirstLocalPlayerController(World) : nullptr;
}

float UEngine::GetMaxTickRate() const
{
    // A positive limit in the user settings wins over the console variable: 60 there and 30 in
    // t.MaxFPS gives 60, while 0 there gives 30. A result of 0 means that neither sets a limit.
    if (GameUserSettings && GameUserSettings->GetFrameRateLimit() > 0.0f) return GameUserSettings->GetFrameRateLimit();
    const IConsoleVariable* MaxFPS = IConsoleManager::Get().FindConsoleVariable("t.MaxFPS");
    const float Limit = MaxFPS ? MaxFPS->GetFloat() : 0.0f;
    return Limit > 0.0f ? Limit : 0.0f;
}

void UEngine::AddOnScreenDebugMessage(int32_t Key, float TimeToDisplay, FColor DisplayColor, const std::string& DebugMessage, bool bNewerOnTop,
                                      const FVector2D& TextScale)
{
    UE_LOG(LogEngine, Log, "%s", DebugMessage.c_str());
    ScreenMessages.Add(Key, TimeToDisplay, DisplayColor, DebugMessage, bNewerOnTop, TextScale);
}
