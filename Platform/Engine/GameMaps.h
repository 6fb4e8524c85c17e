#pragma once
// The maps the content offers, by package path ("/Game/Maps/Principal"):
// the game mode class of the map and a function that places the map's
// actors in a fresh world. The engine loads the default map at start: the
// GameDefaultMap of [/Script/EngineSettings.GameMapsSettings] in the engine
// configuration when set, else the first map registered.
// Registered from the content's module start-up; game thread only.

#include "Object/SubclassOf.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class AGameModeBase;
class UWorld;

struct FGameMapDefinition
{
    std::string Path;
    // Null: the engine's AGameModeBase.
    UClass* GameModeClass = nullptr;
    std::function<void(UWorld& World)> Populate;
};

class FGameMaps
{
public:
    // A second definition of a path replaces the first.
    static void Register(FGameMapDefinition Map);
    static void Unregister(std::string_view Path);
    static const FGameMapDefinition* Find(std::string_view Path);
    static std::string GetDefaultMap();
};
