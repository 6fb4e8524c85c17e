#pragma once
// UEngine: the engine singleton GEngine, made by the engine loop.
//
// It holds the world contexts (one per world it runs, with that world's
// game instance and viewport client), the game user settings and the game
// instance. Init loads the user settings and makes the game instance (its
// subsystems and its local player); Start loads the default map into the
// game context (FGameMaps); Tick ticks every world, the game instance's
// timers and the world-less tickable objects; PreExit ends play, shuts the
// game instance down and destroys the worlds.
//
// On-screen debug messages (OnScreenDebugMessages.h) are kept here, aged by
// Tick and drawn by the game viewport over its layers; each one added is
// also logged.

#include "Engine/EngineTypes.h"
#include "Engine/OnScreenDebugMessages.h"
#include "Object/Reflection.h"

#include <memory>
#include <string>
#include <vector>

class APlayerController;
class UGameInstance;
class UGameUserSettings;
class UGameViewportClient;
class ULocalPlayer;
class UWorld;

struct FWorldContext
{
    EWorldType::Type WorldType = EWorldType::None;
    FName ContextHandle;
    UGameInstance* OwningGameInstance = nullptr;
    // Set by the interface area when it makes the game's viewport client.
    UGameViewportClient* GameViewport = nullptr;

    UWorld* World() const { return ThisCurrentWorld; }
    void SetCurrentWorld(UWorld* World) { ThisCurrentWorld = World; }

private:
    UWorld* ThisCurrentWorld = nullptr;
};

enum class EGetWorldErrorMode : uint8_t
{
    ReturnNull,
    LogAndReturnNull,
    // Logged as an error; null is returned all the same.
    Assert,
};

class UEngine : public UObject
{
    DECLARE_CLASS(UEngine, UObject)

public:
    static void BindMembers(TClassBuilder<UEngine>& B);

    // The game viewport client of the game context (the interface area sets it).
    UGameViewportClient* GameViewport = nullptr;

    void Init();
    void Start();
    void Tick(double DeltaSeconds, bool bIdleMode = false);
    void PreExit();

    // Loads a map registered with FGameMaps into Context: a new game world,
    // its level, game mode and players, actors initialised and play begun.
    // The context's previous world is ended and destroyed first. False when
    // the map is unknown.
    bool LoadMap(FWorldContext& Context, const std::string& MapPath);

    FWorldContext& CreateNewWorldContext(EWorldType::Type WorldType);
    void DestroyWorldContext(UWorld* World);
    const std::vector<std::unique_ptr<FWorldContext>>& GetWorldContexts() const { return WorldContexts; }
    FWorldContext* GetWorldContextFromWorld(const UWorld* World) const;
    UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode = EGetWorldErrorMode::ReturnNull) const;

    UGameUserSettings* GetGameUserSettings() const { return GameUserSettings; }
    UGameInstance* GetGameInstance() const { return GameInstance; }
    ULocalPlayer* GetFirstGamePlayer(const UWorld* World) const;
    APlayerController* GetFirstLocalPlayerController(const UWorld* World) const;

    // Frames per second the loop may run at: the settings' limit, else
    // t.MaxFPS; 0 is unlimited.
    float GetMaxTickRate() const;

    // Key -1 adds a message; a key of 0 or more replaces its own.
    void AddOnScreenDebugMessage(int32_t Key, float TimeToDisplay, FColor DisplayColor, const std::string& DebugMessage,
                                 bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector);
    const FOnScreenDebugMessages& GetOnScreenDebugMessages() const { return ScreenMessages; }
    void ClearOnScreenDebugMessages() { ScreenMessages.Clear(); }

private:
    FOnScreenDebugMessages ScreenMessages;
    std::vector<std::unique_ptr<FWorldContext>> WorldContexts;
    UGameUserSettings* GameUserSettings = nullptr;
    UGameInstance* GameInstance = nullptr;
    FWorldContext* GameContext = nullptr;
    int32_t NextContextHandle = 0;
};

extern UEngine* GEngine;
