#pragma once
// FGeneralProjectSettings: the project's description, kept in section
// [/Script/EngineSettings.GeneralProjectSettings] of the game configuration
// (GGameIni), as the engine's project settings keep it:
//
//   const std::string Version = FGeneralProjectSettings::Get().ProjectVersion;   // "1.0.0.0"
//
// Get reads the configuration on every call, so a changed setting shows at
// once; keys that are absent keep the engine's defaults below.

#include <string>

struct FGeneralProjectSettings
{
    std::string ProjectVersion = "1.0.0.0";

    static FGeneralProjectSettings Get();
};
