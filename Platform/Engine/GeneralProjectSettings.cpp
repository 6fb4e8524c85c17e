/*
 * Reads the project version over a struct already filled with defaults, which is returned
 * unchanged when GConfig is null.
 */
#include "Engine/GeneralProjectSettings.h"

#include "Core/ConfigCache.h"

FGeneralProjectSettings FGeneralProjectSettings::Get()
{
    FGeneralProjectSettings Settings;
    if (GConfig) GConfig->GetString("/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion", Settings.ProjectVersion, GGameIni);
    return Settings;
}
