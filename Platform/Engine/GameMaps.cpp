/*
 * Keeps the map definitions in one list, in order of registration, and finds them by path without
 * regard to case.
 */
#include "Engine/GameMaps.h"

#include "Core/CaseBlind.h"
#include "Core/ConfigCache.h"

#include <algorithm>

namespace
{
    std::vector<FGameMapDefinition>& Maps()
    {
        // Built on first use, so it exists however early the first registration comes.
        static std::vector<FGameMapDefinition> Registered;
        return Registered;
    }
}

void FGameMaps::Register(FGameMapDefinition Map)
{
    // A redefined map moves to the end: with A and B registered, registering A again leaves B
    // first, and B becomes the fallback default.
    Unregister(Map.Path);
    Maps().push_back(std::move(Map));
}

void FGameMaps::Unregister(std::string_view Path)
{
    std::erase_if(Maps(), [Path](const FGameMapDefinition& Map) { return CaseBlind::Equals(Map.Path, Path); });
}

const FGameMapDefinition* FGameMaps::Find(std::string_view Path)
{
    for (const FGameMapDefinition& Map : Maps())
    {
        // Points into the list, so the result must not be kept across Register or Unregister.
        if (CaseBlind::Equals(Map.Path, Path)) return &Map;
    }
    return nullptr;
}

std::string FGameMaps::GetDefaultMap()
{
    std::string Configured;
    if (GConfig && GConfig->GetString("/Script/EngineSettings.GameMapsSettings", "GameDefaultMap", Configured, GEngineIni) &&
        !Configured.empty())
    {
        // The engine writes maps as "/Game/Maps/Main.Main".
        const size_t Dot = Configured.find('.');
        return Dot == std::string::npos ? Configured : Configured.substr(0, Dot);
    }
    return Maps().empty() ? std::string() : Maps().front().Path;
}
